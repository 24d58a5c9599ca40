/*
 * Holds the engine's set of ride switches and reads a set from text. Parse returns a new set and
 * leaves the current one unchanged.
 */
#include "ride/RideExtras.h"

#include <sstream>

#include "engine/core/Engine.h"

RideExtras& RideExtras::Current() { return engine::Engine::Current().Get<RideExtras>(); }

std::optional<RideExtras> RideExtras::Parse(const std::string& list) {
  RideExtras extras;
  std::stringstream names(list);
  std::string name;
  bool any = false;
  // Names must match exactly: "ghost,nitro" sets two flags, while "ghost, nitro" is refused
  // because of the space. A trailing comma adds no name and is accepted.
  while (std::getline(names, name, ',')) {
    if (name == "ghost") {
      extras.ghost = true;
    } else if (name == "pickups") {
      extras.pickups = true;
    } else if (name == "nitro") {
      extras.nitro = true;
    } else if (name == "lives") {
      extras.lives = true;
    } else {
      return std::nullopt;
    }
    any = true;
  }
  // An empty list gives no set, rather than one with all flags off.
  if (!any) return std::nullopt;
  return extras;
}
