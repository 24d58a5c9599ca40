#pragma once
#include <string>

#include "core/data/GameEnums.h"

namespace engine {
class Scene;
class SceneManager;
}  // namespace engine

// Builds the twelve race scenes ("highway_day" ... "winter_night"): the road of the map, the
// traffic spawner with its car pools, the ride camera "MoveCam", the crash camera "CamCrash",
// the ride input and the particle effects. The level flow adds the bike when a ride starts.
class RaceSceneBuilder {
 public:
  static void RegisterAll(engine::SceneManager& scenes);
  static void Build(engine::Scene& scene, MAP_TYPE map, MAP_TIME time);
  // The scene name of a map and time of day.
  static std::string SceneName(MAP_TYPE map, MAP_TIME time);
};
