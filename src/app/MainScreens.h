#pragma once

namespace engine {
class GameObject;
}

namespace Orvane {

// Builds the UI of the main scene: the canvas, the screen root with the screen controller, the
// UI starter and the game state, and every screen under the root, hidden. Each screen names its
// layout in assets/ui and binds its own parts.
class MainScreens {
 public:
  static void Build();
};

}  // namespace Orvane
