#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// Where text sits in its rectangle, or children in a layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// The anchor as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom.
inline Vec2 AnchorFractions(TextAnchor anchor) {
  int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace engine
