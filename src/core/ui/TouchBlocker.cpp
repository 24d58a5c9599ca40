#include "core/ui/TouchBlocker.h"

namespace Orvane {

void TouchBlocker::OnBeginDrag(engine::PointerEventData& /*data*/) {
  // A new drag within the delay keeps the flag: the last release must not clear it mid-drag.
  CancelInvoke();
  IsScrolling = true;
}

void TouchBlocker::OnEndDrag(engine::PointerEventData& /*data*/) {
  Invoke([] { IsScrolling = false; }, kReleaseDelay);
}

}  // namespace Orvane
