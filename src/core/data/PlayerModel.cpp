/*
 * Builds and resets the player record and decides when the daily reward shows.
 */
#include "core/data/PlayerModel.h"

namespace Orvane {

PlayerModel::PlayerModel() {
  ResetData();
  ResetCustomData();
}

void PlayerModel::ResetCustomData() {
  freeCoin = 0;
  magnet = 0;
  nitro = 0;
  multiCoin = 0;
  trialCar = 0;
}

bool PlayerModel::ShowDaily() const {
  if (dailyReward || dailyRewardShow) return false;
  // With maxDaily 6, day 5 still qualifies and day 6 does not.
  return dayLogin < maxDaily;
}

}  // namespace Orvane
