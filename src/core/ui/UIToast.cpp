#include "core/ui/UIToast.h"

namespace Orvane {

void UIToast::Toast(const std::string& text, float durationAutoHide) {
  message = text;
  StopAllRoutines();
  Show();
  elapsedTime = durationAutoHide;
  StartRoutine(HideAfter(durationAutoHide));
}

engine::Routine UIToast::HideAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  Hide();
}

}  // namespace Orvane
