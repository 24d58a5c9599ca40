/*
 * Pairs each rewarded-ad reason with its placement name, using the enum value as the index into a
 * name table.
 */
#pragma once
#include <cstdint>
#include <string_view>

namespace Orvane {

// The reason of a rewarded-ad request; its name is the rewarded placement.
enum class ADTYPE : int32_t {
  NONE = 0,
  SPIN = 1,
  REVIVE = 2,
  X2_DAILY_REWARD = 3,
  X2_DAILY_QUEST_1 = 4,
  X2_DAILY_QUEST_2 = 5,
  X2_DAILY_QUEST_3 = 6,
  FREE_CASH = 7,
  FREE_GOLD = 8,
  FREE_PASSIVE_INCOME = 9,
  X2_COMPLETE_CAREER = 10,
  X2_COMPLETE_OTHER = 11
};

constexpr std::string_view ADTYPEName(ADTYPE type) {
  // The order must follow the enum values: FREE_CASH is 7 and picks the eighth entry. A new reason
  // needs its name at the matching place.
  constexpr std::string_view kNames[] = {"NONE",
                                         "SPIN",
                                         "REVIVE",
                                         "X2_DAILY_REWARD",
                                         "X2_DAILY_QUEST_1",
                                         "X2_DAILY_QUEST_2",
                                         "X2_DAILY_QUEST_3",
                                         "FREE_CASH",
                                         "FREE_GOLD",
                                         "FREE_PASSIVE_INCOME",
                                         "X2_COMPLETE_CAREER",
                                         "X2_COMPLETE_OTHER"};
  // The cast turns a negative value into a huge index, so one upper check covers both ends: -1 and
  // 12 both give an empty view.
  const auto index = static_cast<size_t>(type);
  return index < std::size(kNames) ? kNames[index] : std::string_view{};
}

}  // namespace Orvane
