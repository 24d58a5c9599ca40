#pragma once
#include "engine/render/Bitmap.h"
#include "engine/render/SpriteShapes.h"

namespace engine {

// Paints the icon shapes (coin, gem, star, lock, arrow, tick, spinner) once into pictures that
// the UI renderer draws from: colour in RGB, coverage in alpha, smoothed over a pixel. Rows run
// from the bottom (y up), the shape filling the square.
class SpritePainter {
 public:
  // The first and last shapes painted; rectangles and circles are drawn without pictures.
  static constexpr SpriteShape kFirst = SpriteShape::Coin;
  static constexpr SpriteShape kLast = SpriteShape::Spinner;
  static constexpr int kCount = static_cast<int>(kLast) - static_cast<int>(kFirst) + 1;

  static Bitmap Paint(SpriteShape shape, int size);
};

}  // namespace engine
