/*
 * Passes a reward on to the data manager or the currency manager by its type, then saves.
 */
#include "ride/progression/RewardManager.h"

#include "core/data/DataManager.h"
#include "core/data/RewardModel.h"
#include "engine/core/Log.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/Money.h"

void RewardManager::Reward(const Orvane::RewardModel& reward, int32_t xFactor) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data) {
    engine::Log::Error("[RewardManager] No data manager: the reward is lost.");
    return;
  }
  // Multiplied in 64 bits and then clamped, so a large reward cannot wrap: 500 with a factor of 3
  // pays 1500. A bike is unlocked once whatever the factor.
  const int32_t amount = Money::Add(0, static_cast<int64_t>(reward.Value) * xFactor);
  switch (reward.Type) {
    case REWARD_TYPE::BIKE:
      data->UnlockBike(reward.TargetID);
      break;
    case REWARD_TYPE::CASH:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, amount, false);
      break;
    case REWARD_TYPE::GOLD:
      CurrencyManager::ChangeLive(CURRENCY_TYPE::GOLD, amount, false);
      break;
    default:
      break;
  }
  data->Save();
}
