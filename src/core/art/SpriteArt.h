#pragma once

#include "engine/render/Bitmap.h"

namespace engine {
class Engine;
}

// The sprites the screens name, drawn as shapes: "Panel", "Button", "Circle", "Coin", "Gem",
// "Star", "Lock", "ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown", "Tick" and "Spinner" with their native
// sizes, and for other names the shape their name suggests ("icon_coin" a coin, "BtnPlay" a
// rounded button, "imgGem" a gem...). Names that suggest nothing draw as plain rectangles.
class SpriteArt {
 public:
  static constexpr int kColorWheelSize = 256;

  // Also the colour wheel picture "ColorWheel".
  static void Register(engine::Engine& engine);
  // A disc of every hue around (red at the right, turning counter-clockwise) and saturation
  // from white at the centre to full at the rim, at full value. Outside the disc the pixels
  // hold the rim's colour, fully transparent.
  static engine::Bitmap ColorWheel(int size);
};
