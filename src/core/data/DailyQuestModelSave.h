/*
 * Carries the part of a daily quest that changes in play; DailyQuestData fills it and copies it
 * back by Id.
 */
#pragma once
#include <cstdint>

#include "core/data/GameEnums.h"

namespace Orvane {

// Saved state of one daily quest.
struct DailyQuestModelSave {
  // DailyQuestData::SaveDataList fills these members by position, so their order matters.
  int32_t Id = 0;
  DailyQuestType Type = DailyQuestType::Nearmiss;
  bool isClaim = false;
  float CurProgress = 0;
  float Target = 0;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("Type", self.Type);
    field("isClaim", self.isClaim);
    field("CurProgress", self.CurProgress);
    field("Target", self.Target);
  }
};

}  // namespace Orvane
