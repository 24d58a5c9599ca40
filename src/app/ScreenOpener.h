#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Orvane {

// The developer option --open SCREEN: once the start sequence has finished and the loading screen
// has handed over, shows the named screen over the others (the live flow does not reach the earlier
// screens).
class ScreenOpener : public engine::ComponentOf<ScreenOpener> {
 public:
  // The screen to open; set before the main scene is built.
  static inline std::string requested;

  std::string screen;

  void Update() override;

  // The names --open takes.
  static std::vector<std::string> Names();
  static bool Known(const std::string& name);
  // Shows the screen; false for a name it does not know or without a screen controller.
  static bool Open(const std::string& name);

 private:
  bool opened_ = false;
};

}  // namespace Orvane
