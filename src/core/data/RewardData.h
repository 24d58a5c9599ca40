#pragma once
#include <string>
#include <vector>

#include "core/data/RewardModel.h"

namespace Orvane {

// A list of rewards (daily-login rewards, spin items) with the pictures of cash and gold rewards.
struct RewardData {
  std::vector<RewardModel> listItems;
  std::string ThumbCoin;
  std::string icCoin;
  std::string ThumbGems;
  std::string icGems;

  // Authoring: the n-th entry (from 1) gets ID n and the name n; cash and gold entries get the
  // catalogue's coin and gem pictures.
  void ForceDara();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listItems", self.listItems);
    field("ThumbCoin", self.ThumbCoin);
    field("icCoin", self.icCoin);
    field("ThumbGems", self.ThumbGems);
    field("icGems", self.icGems);
  }
};

}  // namespace Orvane
