#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"

namespace Orvane {

// A short message that hides itself after a while.
class UIToast : public engine::ComponentOf<UIToast, PopupBase> {
 public:
  std::string message;
  // Seconds the current toast stays up.
  float elapsedTime = 0;

  // Shows message for durationAutoHide seconds of game time; a new toast restarts the countdown.
  void Toast(const std::string& text, float durationAutoHide = 3);

 private:
  engine::Routine HideAfter(float seconds);
};

}  // namespace Orvane
