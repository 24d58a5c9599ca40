#pragma once

namespace engine {
class GameObject;
}

namespace Orvane {

// Builds the UI of the main scene: the canvas, the screen root with the screen controller, the
// UI starter and the game state, and every screen under the root, hidden. The screens'
// layouts are the JSON files of assets/ui (one a screen); this wires the behaviour to them.
class MainScreens {
 public:
  static void Build();

 private:
  static void BuildLoading(engine::GameObject* popups);
  static void BuildLanguage(engine::GameObject* popups);
  static void BuildSelectAge(engine::GameObject* popups);
  static void BuildToast(engine::GameObject* popups);
  static void BuildLoadingAds(engine::GameObject* popups);
  // The screens whose own layouts come later: an empty full-screen rectangle each.
  static void BuildLaterScreens(engine::GameObject* popups);
};

}  // namespace Orvane
