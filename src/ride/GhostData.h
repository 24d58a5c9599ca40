#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

// One recorded moment of a ride: milliseconds, position and rotation.
struct GhostShot {
  float timeMark = 0;
  engine::Vec3 posMark;
  engine::Quat rotMark;
};

// A recorded ride, saved as {"ghostShots": [{"timeMark", "posMark": {x, y, z}, "rotMark": {x, y, z, w}}]}.
struct GhostData {
  std::vector<GhostShot> ghostShots;

  std::string ToJson() const;
  // None when the text is not a ghost track.
  static std::optional<GhostData> FromJson(const std::string& text);
};
