/*
 * Keeps a mode's catalogue data and the player's choices together in one record. GetLevel searches
 * only the mode's own list, and IsUnlock is the question to ask, rather than the flag, when an
 * unlocked level should count too.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CampaignModel.h"
#include "core/data/GameEnums.h"
#include "core/data/LevelModel.h"

namespace Orvane {

// A game mode: its unlock rule, campaigns, own levels and the player's current choices in it.
struct ModeModel {
  int32_t ID = 0;
  MODE_TYPE Mode = MODE_TYPE::NONE;
  std::string Name;
  std::string Thumb;
  CURRENCY_TYPE UnlockType = CURRENCY_TYPE::FREE;
  int32_t Price = 0;
  bool Unlock = false;
  int32_t OneWayUnlockLv = 0;
  int32_t TwoWayUnlockLv = 0;
  std::vector<CampaignModel> campaigns;
  std::vector<LevelModel> levels;
  // The choices start at 0 here but at 1 in ModeModelSave.
  int32_t curCampaign = 0;
  int32_t curLev = 0;
  int32_t curTheme = 0;
  int32_t curWay = 0;
  float trafficDensity = 0;

  // Unlocked, or any of its own levels is.
  bool IsUnlock() const;
  // The pointer leads into levels, so adding or removing levels can leave it dangling; null when
  // no level has the ID.
  LevelModel* GetLevel(int32_t levelId);
  const LevelModel* GetLevel(int32_t levelId) const;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Mode", self.Mode);
    field("Name", self.Name);
    field("Thumb", self.Thumb);
    field("UnlockType", self.UnlockType);
    field("Price", self.Price);
    field("Unlock", self.Unlock);
    field("OneWayUnlockLv", self.OneWayUnlockLv);
    field("TwoWayUnlockLv", self.TwoWayUnlockLv);
    field("campaigns", self.campaigns);
    field("levels", self.levels);
    field("curCampaign", self.curCampaign);
    field("curLev", self.curLev);
    field("curTheme", self.curTheme);
    field("curWay", self.curWay);
    field("trafficDensity", self.trafficDensity);
  }
};

}  // namespace Orvane
