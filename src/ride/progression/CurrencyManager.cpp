/*
 * Changes and checks balances that live in the data manager's player model; the manager holds no
 * amounts itself. ChangeLive forwards to the live instance's ChangeCur, which updates the balance,
 * then the top bar, and then saves on request. A payment larger than the balance is not refused
 * but stops at zero, so ask CheckCur before charging.
 */
#include "ride/progression/CurrencyManager.h"

#include <string>

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/Money.h"

void CurrencyManager::ChangeCur(CURRENCY_TYPE type, int32_t num, bool save) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data) {
    engine::Log::Error("[CurrencyManager] No data manager: the balance change is lost.");
    return;
  }
  Orvane::PlayerModel& player = data->playerModel();
  switch (type) {
    case CURRENCY_TYPE::CASH:
      player.currentCash = Money::Change(player.currentCash, num);
      // Only income counts: a payment of 50 lowers currentCash and leaves the running total as it
      // was.
      if (num > 0) player.totalCashCollected = Money::Add(player.totalCashCollected, num);
      break;
    case CURRENCY_TYPE::GOLD:
      player.currentGold = Money::Change(player.currentGold, num);
      break;
    case CURRENCY_TYPE::ADS_SKIP:
      player.currentAdsSkip = Money::Change(player.currentAdsSkip, num);
      break;
    default:
      break;
  }
  // Runs after the switch, so that the bar refreshes once the new balance is in place.
  if (GarageManager::Instance() && topBar) topBar->UpdateCurrency();
  if (save) data->Save();
}

void CurrencyManager::ChangeLive(CURRENCY_TYPE type, int32_t num, bool save) {
  if (CurrencyManager* manager = Instance()) {
    manager->ChangeCur(type, num, save);
  } else {
    engine::Log::Error("[CurrencyManager] No currency manager: a balance change of " + std::to_string(num) +
                       " is lost.");
  }
}

bool CurrencyManager::CheckCur(CURRENCY_TYPE type, int32_t num) const {
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  // Without player data nothing is affordable, not even a num of 0.
  if (!data) return false;
  const Orvane::PlayerModel& player = data->playerModel();
  switch (type) {
    case CURRENCY_TYPE::CASH:
      return player.currentCash >= num;
    case CURRENCY_TYPE::GOLD:
      return player.currentGold >= num;
    case CURRENCY_TYPE::ADS_SKIP:
      return player.currentAdsSkip >= num;
    default:
      // An unlisted type acts as a balance of 0: a num of 0 is covered, 1 is not.
      return 0 >= num;
  }
}
