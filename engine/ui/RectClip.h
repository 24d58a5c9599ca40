#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

// A corner of a UI triangle: where it lies on the screen and where it reads its shape or picture.
struct UiCorner {
  Vec2 position, uv;
};

// Cuts UI shapes to a mask's rectangle on the CPU, so the shaders need not throw pixels away (a
// software rasteriser shades fastest when no pixel can be discarded).
class RectClip {
 public:
  // The part of the convex polygon inside rect, in the same winding; empty when they do not meet.
  // Texture coordinates are interpolated along the cut edges, so the cut polygon shades exactly as
  // the same pixels of the whole one would.
  static std::vector<UiCorner> Cut(const std::vector<UiCorner>& polygon, const Rect& rect);
};

}  // namespace engine
