#pragma once
#include "engine/core/Component.h"

namespace Orvane {

// Beside a canvas scaler: on screens narrower than 16:9 the canvas matches the screen's width,
// so that nothing is cut off at the sides.
class CanvasScale : public engine::ComponentOf<CanvasScale> {
 public:
  static constexpr float kWideAspect = 1.7777778f;

  void Awake() override;
};

}  // namespace Orvane
