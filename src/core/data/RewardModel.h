#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"

namespace Orvane {

// One grantable thing: an amount of cash or gold, a bike or an item, with its spin-wheel weight.
struct RewardModel {
  int32_t ID = 0;
  int32_t TargetID = 0;
  REWARD_TYPE Type = REWARD_TYPE::NONE;
  int32_t Value = 100;
  std::string Name = "Gold";
  std::string Thumb;
  std::string Icon;
  float RewardRate = 0;

  // A separate copy, so that granting it never changes the catalogue.
  RewardModel clone() const { return *this; }

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("TargetID", self.TargetID);
    field("Type", self.Type);
    field("Value", self.Value);
    field("Name", self.Name);
    field("Thumb", self.Thumb);
    field("Icon", self.Icon);
    field("RewardRate", self.RewardRate);
  }
};

}  // namespace Orvane
