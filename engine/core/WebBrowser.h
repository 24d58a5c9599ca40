#pragma once
#include <functional>
#include <string>

namespace engine {

class Engine;

// Opens web addresses in the desktop's browser. The window backend plugs in its opener; without
// one (headless) an address is logged and not opened.
class WebBrowser {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  explicit WebBrowser(Engine&) {}

  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // True when the address was handed to a browser.
  bool Open(const std::string& url);

 private:
  Opener opener_;
};

}  // namespace engine
