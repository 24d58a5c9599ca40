#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/LevelModel.h"

namespace Orvane {

// A career campaign: a run of levels inside a mode.
struct CampaignModel {
  int32_t ID = 0;
  CAMPAIGN_MODE_TYPE Mode = CAMPAIGN_MODE_TYPE::NONE;
  std::string Name;
  std::string Thumb;
  bool Unlock = false;
  std::vector<LevelModel> levels;
  int32_t curLev = 0;

  // Any of its levels is unlocked (the stored flag does not count).
  bool IsUnlock() const;
  LevelModel* GetLevel(int32_t levelId);
  const LevelModel* GetLevel(int32_t levelId) const;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Mode", self.Mode);
    field("Name", self.Name);
    field("Thumb", self.Thumb);
    field("Unlock", self.Unlock);
    field("levels", self.levels);
    field("curLev", self.curLev);
  }
};

}  // namespace Orvane
