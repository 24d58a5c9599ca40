#pragma once

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

namespace Orvane {

class AdsController;
class FirebaseManager;

// Registers the game's scenes with the engine: "1_MainScene" with the managers that live for the
// whole run, "2_GarageScene", and the twelve race scenes.
class MainSceneBuilder {
 public:
  static void RegisterScenes(engine::SceneManager& scenes);
  // The race scenes alone; a later registration of the same name replaces a builder.
  static void RegisterRaceScenes(engine::SceneManager& scenes);
  static void BuildMainScene(engine::Scene& scene);

 private:
  // The remote-configuration and analytics manager, with the attribution components.
  static FirebaseManager* BuildAnalytics();
  // The ad controller, whose interstitial ids remote configuration may replace.
  static AdsController* BuildAds();
  // The music, the effect pools of the sound controller, the screens' simple player and the
  // listener.
  static void BuildAudio();
  static void BuildEconomy();
  static void BuildScreens();
};

}  // namespace Orvane
