#pragma once
#include <string>

namespace engine {
class Camera;
}

// A race scene dressed from the model library as the ride will dress it: road, traffic, the
// bike and a camera behind it.
struct StandInRace {
  // Registers and loads the scene (e.g. "highway_day") with carCount cars ahead of the bike.
  static engine::Camera* Load(const std::string& sceneName, int carCount);
};
