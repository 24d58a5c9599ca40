#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/data/LevelModel.h"

namespace Orvane {

// The first level of the list with that ID, or null.
inline LevelModel* FindLevel(std::vector<LevelModel>& levels, int32_t levelId) {
  auto it = std::ranges::find(levels, levelId, &LevelModel::ID);
  return it == levels.end() ? nullptr : &*it;
}

}  // namespace Orvane
