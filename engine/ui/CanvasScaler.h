#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec2.h"

namespace engine {

// Scales a canvas so that layouts made for the reference resolution fit the screen: by its
// width (match 0), its height (match 1) or a blend between them.
class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;

  // Screen pixels per canvas unit on a screen of that size.
  float ScaleFactor(Vec2 screenSize) const;
};

}  // namespace engine
