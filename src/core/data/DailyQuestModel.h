#pragma once
#include <cstdint>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/RewardModel.h"

namespace Orvane {

// A daily quest: what to do, how far the player got and what it pays.
struct DailyQuestModel {
  int32_t Id = 0;
  DailyQuestType Type = DailyQuestType::Nearmiss;
  bool isClaim = false;
  float CurProgress = 0;
  float Target = 0;
  std::vector<RewardModel> rewards;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("Type", self.Type);
    field("isClaim", self.isClaim);
    field("CurProgress", self.CurProgress);
    field("Target", self.Target);
    field("rewards", self.rewards);
  }
};

}  // namespace Orvane
