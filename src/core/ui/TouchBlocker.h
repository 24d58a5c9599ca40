#pragma once
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Orvane {

// Sits on a scroll list: IsScrolling holds while the list is dragged and for 0.2 s after, so
// that the release ending a scroll does not turn the garage camera.
class TouchBlocker : public engine::ComponentOf<TouchBlocker>,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
 public:
  static constexpr float kReleaseDelay = 0.2f;

  // Shared by every scroll list with a TouchBlocker.
  static inline bool IsScrolling = false;

  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;
};

}  // namespace Orvane
