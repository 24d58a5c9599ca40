/*
 * Holds one catalogue level as plain data, with defaults for whatever the JSON leaves out. One
 * field list serves both directions: RecordJson::TextWriter walks it over a const record to write,
 * and RecordJson::Read walks it over a mutable one to fill. LevelModelSave carries a smaller set
 * of progress under its own key names, so the two lists do not match key for key.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"

namespace Orvane {

// A level: its authored mission, road, targets and rewards, then the player's progress on it.
struct LevelModelBase {
  int32_t ID = 0;
  std::string Name;
  bool Unlock = false;
  bool Current = false;
  bool Medal = false;
  MODE_TYPE Mode = MODE_TYPE::NONE;
  LEVEL_TYPE LevelType = LEVEL_TYPE::REACH_FINISH;
  ROAD_TYPE RoadType = ROAD_TYPE::ONE_LANE;
  MAP_TYPE MapType = MAP_TYPE::HIGHWAY;
  MAP_TIME MapTime = MAP_TIME::NOON;
  float HardLv = 0;
  int32_t BaseTime = 0;
  float LevelDistance = 0;
  int32_t TargetFinishTime = 0;
  int32_t TargetNearMiss = 0;
  int32_t TargetSpeed = 0;
  int32_t TargetRideTime = 0;
  int32_t TargetRideDis = 0;
  int32_t BaseCash = 0;
  int32_t BaseCashLvPass = 0;
  int32_t BaseExp = 0;
  int32_t BonusGold = 0;
  int32_t TimeEarlierBonus = 0;
  int32_t PowerNeeded = 0;
  // This spelling is also the JSON key, while LevelModelSave uses Completed. With another key
  // string, Read would not find the stored value and would keep false.
  bool Compeleted = false;
  // A fresh level starts with false, a fresh LevelModelSave with true in FirstCompleted.
  bool FirstCompeleted = false;
  bool CompletedBonus = false;
  bool FirstCompletedBonus = false;
  int32_t HighestScore = 0;
  int32_t PlayIndex = 0;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Name", self.Name);
    field("Unlock", self.Unlock);
    field("Current", self.Current);
    field("Medal", self.Medal);
    // Enums are written as their number; reading takes a number or an enumerator name.
    field("Mode", self.Mode);
    field("LevelType", self.LevelType);
    field("RoadType", self.RoadType);
    field("MapType", self.MapType);
    field("MapTime", self.MapTime);
    field("HardLv", self.HardLv);
    field("BaseTime", self.BaseTime);
    field("LevelDistance", self.LevelDistance);
    field("TargetFinishTime", self.TargetFinishTime);
    field("TargetNearMiss", self.TargetNearMiss);
    field("TargetSpeed", self.TargetSpeed);
    field("TargetRideTime", self.TargetRideTime);
    field("TargetRideDis", self.TargetRideDis);
    field("BaseCash", self.BaseCash);
    field("BaseCashLvPass", self.BaseCashLvPass);
    field("BaseExp", self.BaseExp);
    field("BonusGold", self.BonusGold);
    field("TimeEarlierBonus", self.TimeEarlierBonus);
    field("PowerNeeded", self.PowerNeeded);
    field("Compeleted", self.Compeleted);
    field("FirstCompeleted", self.FirstCompeleted);
    field("CompletedBonus", self.CompletedBonus);
    field("FirstCompletedBonus", self.FirstCompletedBonus);
    field("HighestScore", self.HighestScore);
    field("PlayIndex", self.PlayIndex);
  }
};

}  // namespace Orvane
