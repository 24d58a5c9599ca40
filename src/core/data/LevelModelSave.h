/*
 * Carries one level's progress inside a ModeModelSave. Its field list drives both JSON writing and
 * reading, and a key the JSON lacks leaves the default set here.
 */
#pragma once
#include <cstdint>

#include "core/data/GameEnums.h"

namespace Orvane {

// Saved progress on one level. Time, Coin, BestTime, Star and the five kinds are kept for the
// file's shape and always written as 0.
struct LevelModelSave {
  float Time = 0;
  int32_t Coin = 0;
  float BestTime = 0;
  int32_t Star = 0;
  // An entry read without an ID key counts as level 1, not as the 0 a catalogue level starts with.
  int32_t ID = 1;
  bool Unlock = false;
  bool Completed = false;
  bool Medal = false;
  // Starts true, so an entry without this key reads as true; the same goes for
  // FirstCompletedBonus.
  bool FirstCompleted = true;
  bool CompletedBonus = false;
  bool FirstCompletedBonus = true;
  int32_t HighestScore = 0;
  int32_t PlayIndex = 0;
  MODE_TYPE Mode = MODE_TYPE::NONE;
  LEVEL_TYPE LvType = LEVEL_TYPE::REACH_FINISH;
  ROAD_TYPE RoadType = ROAD_TYPE::ONE_LANE;
  MAP_TYPE MapType = MAP_TYPE::HIGHWAY;
  MAP_TIME MapTime = MAP_TIME::NOON;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Time", self.Time);
    field("Coin", self.Coin);
    field("BestTime", self.BestTime);
    field("Star", self.Star);
    field("ID", self.ID);
    field("Unlock", self.Unlock);
    field("Completed", self.Completed);
    field("Medal", self.Medal);
    field("FirstCompleted", self.FirstCompleted);
    field("CompletedBonus", self.CompletedBonus);
    field("FirstCompletedBonus", self.FirstCompletedBonus);
    field("HighestScore", self.HighestScore);
    field("PlayIndex", self.PlayIndex);
    field("Mode", self.Mode);
    // The key is LvType here and LevelType in LevelModelBase.
    field("LvType", self.LvType);
    field("RoadType", self.RoadType);
    field("MapType", self.MapType);
    field("MapTime", self.MapTime);
  }
};

}  // namespace Orvane
