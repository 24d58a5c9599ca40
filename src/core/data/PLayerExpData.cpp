/*
 * Computes the player-level table from fixed formulas: ForceData overwrites each entry with
 * RuleEntry, which combines the experience threshold with a cash and a gold reward.
 */
#include "core/data/PLayerExpData.h"

namespace Orvane {
namespace {

// The added base jumps between bands, so level 9 gives 1450 and level 10 gives 2500; outside 1 to
// 49 the RewardModel default applies.
int32_t CashForLevel(int i) {
  if (i == 1) return 1000;
  if (i >= 2 && i <= 9) return 50 * i + 1000;
  if (i >= 10 && i <= 19) return 50 * i + 2000;
  if (i >= 20 && i <= 30) return 50 * i + 4000;
  if (i >= 31 && i <= 39) return 50 * i + 8000;
  if (i >= 40 && i <= 49) return 50 * i + 16000;
  return RewardModel{}.Value;
}

int32_t GoldForLevel(int i) {
  if (i >= 1 && i <= 9) return 1;
  if (i >= 10 && i <= 29) return 2;
  if (i >= 30 && i <= 49) return 3;
  if (i >= 50 && i <= 69) return 4;
  return RewardModel{}.Value;
}

}  // namespace

ExpLevelModel PLayerExpData::RuleEntry(int index) const {
  ExpLevelModel entry;
  entry.Id = index;
  // Index 1 gives 100, index 2 gives 160.
  entry.BaseExp = index == 0 ? 0 : 40 + 60 * index;
  if (index >= 1) {
    RewardModel cash;
    cash.ID = 1;
    cash.Type = REWARD_TYPE::CASH;
    cash.Icon = IconCash;
    cash.Value = CashForLevel(index);
    RewardModel gold;
    gold.ID = 2;
    gold.Type = REWARD_TYPE::GOLD;
    gold.Icon = IconGold;
    gold.Value = GoldForLevel(index);
    entry.ListReward = {cash, gold};
  }
  return entry;
}

void PLayerExpData::ForceData() {
  // The table keeps its size, so an empty one stays empty.
  for (size_t i = 0; i < ListExpLv.size(); ++i) ListExpLv[i] = RuleEntry(static_cast<int>(i));
}

}  // namespace Orvane
