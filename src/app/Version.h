#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// A version number of dot-separated whole numbers ("1.4.2").
class Version {
 public:
  Version() = default;

  // Nothing when the text is not two to four dot-separated whole numbers.
  static std::optional<Version> Parse(const std::string& text);

  const std::vector<int>& parts() const { return parts_; }

 private:
  std::vector<int> parts_;
};

}  // namespace Orvane
