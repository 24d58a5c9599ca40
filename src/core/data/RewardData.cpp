/*
 * Fills in the derived fields of a reward list: numbers, names and pictures.
 */
#include "core/data/RewardData.h"

#include <string>

#include "core/data/Numbering.h"

namespace Orvane {

void RewardData::ForceDara() {
  // Numbering comes first because the names are made from the IDs.
  NumberFromOne(listItems, &RewardModel::ID);
  for (RewardModel& reward : listItems) {
    reward.Name = std::to_string(reward.ID);
    if (reward.Type == REWARD_TYPE::CASH) {
      reward.Thumb = ThumbCoin;
      reward.Icon = icCoin;
    } else if (reward.Type == REWARD_TYPE::GOLD) {
      reward.Thumb = ThumbGems;
      reward.Icon = icGems;
    }
  }
}

}  // namespace Orvane
