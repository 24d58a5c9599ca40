#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/PlayerModel.h"

namespace Orvane {

// Brings the values read from a save into ranges the game's arithmetic can hold, so that no saved
// number can overflow a sum, index past a table or make a balance negative.
class SavedValueLimits {
 public:
  // Counters are kept this far below the 32-bit limit, leaving room for a lifetime of additions.
  static constexpr int32_t kMaxCount = 1'000'000'000;
  // The last tick of the year 9999: differences of two stamps cannot overflow.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // Clamps the record's values, with the player level within 1..topPlayerLevel (at least 1);
  // returns the keys of the values that had to change.
  static std::vector<std::string> Clamp(PlayerModel& player, int32_t topPlayerLevel);
};

}  // namespace Orvane
