#pragma once

namespace engine {
class Engine;
}

// The sprites the screens name, drawn as shapes: "Panel", "Button", "Circle", "Coin", "Gem",
// "Star", "Lock", "ArrowRight", "ArrowLeft", "ArrowUp", "ArrowDown", "Tick" and "Spinner" with their native
// sizes, and for other names the shape their name suggests ("icon_coin" a coin, "BtnPlay" a
// rounded button, "imgGem" a gem...). Names that suggest nothing draw as plain rectangles.
class SpriteArt {
 public:
  static void Register(engine::Engine& engine);
};
