#pragma once
#include <optional>
#include <string>

namespace engine {
class Engine;
}

// The ride's idle features, all off unless switched on (for tests and by hand): the ghost track,
// the endless pick-ups and letters, the nitro key and the endless lives. One set per engine.
struct RideExtras {
  explicit RideExtras(engine::Engine&) {}
  RideExtras() = default;

  bool ghost = false;
  bool pickups = false;
  bool nitro = false;
  bool lives = false;

  static RideExtras& Current();
  // A comma-separated list of "ghost", "pickups", "nitro" and "lives"; none on an unknown name.
  static std::optional<RideExtras> Parse(const std::string& list);
};
