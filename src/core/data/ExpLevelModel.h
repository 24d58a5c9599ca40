#pragma once
#include <cstdint>
#include <vector>

#include "core/data/RewardModel.h"

namespace Orvane {

// One player level: the experience needed to reach it and what reaching it pays.
struct ExpLevelModel {
  int32_t Id = 0;
  int32_t BaseExp = 0;
  std::vector<RewardModel> ListReward;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("BaseExp", self.BaseExp);
    field("ListReward", self.ListReward);
  }
};

}  // namespace Orvane
