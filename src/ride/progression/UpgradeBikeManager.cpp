/*
 * Reads and raises bike stats through a table of member pointers, one row per upgrade type, so the
 * same functions serve them all. An upgrade finds its row, checks the level and the balance, pays,
 * raises the level, plays the effect and saves. Both the check and the payment use the price at
 * the level before the raise.
 */
#include "ride/progression/UpgradeBikeManager.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/Money.h"
#include "ride/progression/Toast.h"

namespace {
constexpr const char* kMaxUpgradeMessage = "Max upgrade !";
constexpr float kToastSeconds = 3;

using Orvane::BikeModel;
using BikeStat = int32_t BikeModel::*;

// How one upgrade type reads a bike. The ride value is base + rideLevel x rideStep; the maximum
// is base + MaxLvUpgrade x ownStep; an upgrade raises upgradedLevel.
struct UpgradeStat {
  BikeStat base;
  BikeStat rideLevel;
  BikeStat rideStep;
  // Differs from rideStep only in the speed row, so the maximum speed is not simply the ride value
  // at full power level.
  BikeStat ownStep;
  BikeStat upgradedLevel;
};

// By UPGRADE_TYPE. The top speed grows with the power level, not with its own.
constexpr std::array<UpgradeStat, 4> kStats{{
    {&BikeModel::SpeedBase, &BikeModel::CurLvPower, &BikeModel::PowerUpPerLv, &BikeModel::SpeedUpPerLv,
     &BikeModel::CurLvSpeed},
    {&BikeModel::PowerBase, &BikeModel::CurLvPower, &BikeModel::PowerUpPerLv, &BikeModel::PowerUpPerLv,
     &BikeModel::CurLvPower},
    {&BikeModel::HandlingBase, &BikeModel::CurLvHandling, &BikeModel::HandlingUpPerLv, &BikeModel::HandlingUpPerLv,
     &BikeModel::CurLvHandling},
    {&BikeModel::BrakeBase, &BikeModel::CurLvBrake, &BikeModel::BrakeUpPerLv, &BikeModel::BrakeUpPerLv,
     &BikeModel::CurLvBrake},
}};

const UpgradeStat* StatOf(UPGRADE_TYPE type) {
  const auto index = static_cast<size_t>(type);
  // A negative type turns into a huge index in the cast, so this one test covers both ends.
  // Callers treat null as a stat of 0 or as no upgrade.
  return index < kStats.size() ? &kStats[index] : nullptr;
}

int32_t Stat(int32_t base, int32_t level, int32_t perLevel) {
  return Money::Add(base, static_cast<int64_t>(level) * perLevel);
}
}  // namespace

int32_t UpgradeBikeManager::CurBikeFactor(const BikeModel& bike, UPGRADE_TYPE type) {
  const UpgradeStat* stat = StatOf(type);
  return stat ? Stat(bike.*stat->base, bike.*stat->rideLevel, bike.*stat->rideStep) : 0;
}

int32_t UpgradeBikeManager::MaxBikeFactor(const BikeModel& bike, UPGRADE_TYPE type) {
  const UpgradeStat* stat = StatOf(type);
  return stat ? Stat(bike.*stat->base, bike.MaxLvUpgrade, bike.*stat->ownStep) : 0;
}

int32_t UpgradeBikeManager::CurUpgradePrice(const Orvane::BikeModel& bike, int32_t level) {
  // Grows in a straight line from the base price: with a base of 1000 and a factor of 0.5, level 0
  // costs 1000 and level 3 costs 0.5 x 3000 + 1000 = 2500.
  const float price = bike.PriceUpPerLvFactor * static_cast<float>(level * bike.PriceUpBase) +
                      static_cast<float>(bike.PriceUpBase);
  // Truncated first because FromFloat rounds to the nearest: 1250.75 costs 1250, not 1251.
  return Money::FromFloat(std::trunc(price));
}

bool UpgradeBikeManager::CanUpgrade(const Orvane::BikeModel& bike, int32_t level) {
  if (level >= bike.MaxLvUpgrade) {
    ShowToast(kMaxUpgradeMessage, kToastSeconds);
    return false;
  }
  const CurrencyManager* currency = CurrencyManager::Instance();
  // A missing currency manager counts as not being able to pay.
  if (currency && currency->CheckCur(cash, CurUpgradePrice(bike, level))) return true;
  PopMoneyLack();
  return false;
}

void UpgradeBikeManager::Upgrade(Orvane::BikeModel& bike, UPGRADE_TYPE type) {
  const UpgradeStat* stat = StatOf(type);
  if (!stat) return;
  // Points into the caller's bike, so the raise below changes that bike directly.
  int32_t* level = &(bike.*stat->upgradedLevel);
  if (!CanUpgrade(bike, *level)) return;
  // Paid before the level rises, since the price is read from the level and would otherwise be the
  // next one's.
  CurrencyManager::ChangeLive(cash, -CurUpgradePrice(bike, *level), false);
  *level += 1;
  GarageManager* garage = GarageManager::Instance();
  // The effect is optional: without it the upgrade still stands and is saved.
  if (feedback && garage && garage->BikePos) {
    feedback->PlayUpgradeEffect(garage->BikePos->transform().position() + buyFxPos);
  }
  if (Orvane::DataManager* data = Orvane::DataManager::Required("saving an upgrade")) data->Save();
}

void UpgradeBikeManager::PopMoneyLack() {
  if (feedback) feedback->ShowMoneyLack("upgrade");
}
