#pragma once

namespace Orvane {

// The rewarded-ad slots.
enum class RewardName { None = 0, Reward_Default = 1 };

// The native-ad slots.
enum class NativeName {
  None = 0,
  Native_Language = 1,
  Native_Age = 2,
  Native_Banner = 3,
  Native_Daily = 4,
  Native_Level = 5,
  Native_Inter = 6,
  Native_Default = 7,
  Native_Start_Level = 8,
  Native_End_Level = 9,
  Native_Exit = 10
};

// Where a medium rectangle goes; None means the unit's own position.
enum class RectanglePosition {
  None = 0,
  Center = 1,
  Left = 2,
  Right = 3,
  Top = 4,
  Bottom = 5,
  TopLeft = 6,
  TopRight = 7,
  BottomLeft = 8,
  BottomRight = 9
};

// Which mediation path the show operations take.
enum class AD_MEDIATION { NONE = 0, MAX = 1, IRON = 2, ADMOB = 3 };

inline const char* RewardNameText(RewardName name) {
  return name == RewardName::Reward_Default ? "Reward_Default" : "None";
}

inline const char* RectanglePositionText(RectanglePosition position) {
  constexpr const char* kNames[] = {"None", "Center", "Left",    "Right",      "Top",
                                    "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight"};
  const int index = static_cast<int>(position);
  return index >= 0 && index < 10 ? kNames[index] : "None";
}

}  // namespace Orvane
