/*
 * Nests a mode's saved campaigns and levels so that the player record can hold them in listMode.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CampaginModelSave.h"
#include "core/data/LevelModelSave.h"

namespace Orvane {

// Saved state of one mode: its campaigns, its own levels and the player's choices in it.
struct ModeModelSave {
  std::string Name;
  // The key is Id, not ID as in ModeModel, and JSON keys are case-sensitive.
  int32_t Id = 1;
  bool Unlock = false;
  std::vector<CampaginModelSave> listCampaign;
  std::vector<LevelModelSave> listLevel;
  int32_t CurCampaign = 1;
  int32_t CurLev = 1;
  int32_t CurTheme = 1;
  int32_t CurWay = 1;
  // A save without this key reads as 50, whereas a ModeModel starts at 0.
  float TrafficDensity = 50;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Name", self.Name);
    field("Id", self.Id);
    field("Unlock", self.Unlock);
    field("listCampaign", self.listCampaign);
    field("listLevel", self.listLevel);
    field("CurCampaign", self.CurCampaign);
    field("CurLev", self.CurLev);
    field("CurTheme", self.CurTheme);
    field("CurWay", self.CurWay);
    field("TrafficDensity", self.TrafficDensity);
  }
};

}  // namespace Orvane
