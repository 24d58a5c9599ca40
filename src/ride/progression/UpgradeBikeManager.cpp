#include "ride/progression/UpgradeBikeManager.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/Money.h"
#include "ride/progression/Toast.h"

namespace {
constexpr const char* kMaxUpgradeMessage = "Max upgrade !";
constexpr float kToastSeconds = 3;

int32_t* LevelField(Orvane::BikeModel& bike, UPGRADE_TYPE type) {
  switch (type) {
    case UPGRADE_TYPE::MaxSpeed:
      return &bike.CurLvSpeed;
    case UPGRADE_TYPE::Power:
      return &bike.CurLvPower;
    case UPGRADE_TYPE::Handling:
      return &bike.CurLvHandling;
    case UPGRADE_TYPE::Brake:
      return &bike.CurLvBrake;
  }
  return nullptr;
}

int32_t Stat(int32_t base, int32_t level, int32_t perLevel) {
  return Money::Add(base, static_cast<int64_t>(level) * perLevel);
}
}  // namespace

int32_t UpgradeBikeManager::CurBikeFactor(const Orvane::BikeModel& bike, UPGRADE_TYPE type) {
  switch (type) {
    case UPGRADE_TYPE::MaxSpeed:
      return Stat(bike.SpeedBase, bike.CurLvPower, bike.PowerUpPerLv);
    case UPGRADE_TYPE::Power:
      return Stat(bike.PowerBase, bike.CurLvPower, bike.PowerUpPerLv);
    case UPGRADE_TYPE::Handling:
      return Stat(bike.HandlingBase, bike.CurLvHandling, bike.HandlingUpPerLv);
    case UPGRADE_TYPE::Brake:
      return Stat(bike.BrakeBase, bike.CurLvBrake, bike.BrakeUpPerLv);
  }
  return 0;
}

int32_t UpgradeBikeManager::MaxBikeFactor(const Orvane::BikeModel& bike, UPGRADE_TYPE type) {
  switch (type) {
    case UPGRADE_TYPE::MaxSpeed:
      return Stat(bike.SpeedBase, bike.MaxLvUpgrade, bike.SpeedUpPerLv);
    case UPGRADE_TYPE::Power:
      return Stat(bike.PowerBase, bike.MaxLvUpgrade, bike.PowerUpPerLv);
    case UPGRADE_TYPE::Handling:
      return Stat(bike.HandlingBase, bike.MaxLvUpgrade, bike.HandlingUpPerLv);
    case UPGRADE_TYPE::Brake:
      return Stat(bike.BrakeBase, bike.MaxLvUpgrade, bike.BrakeUpPerLv);
  }
  return 0;
}

int32_t UpgradeBikeManager::CurUpgradePrice(const Orvane::BikeModel& bike, int32_t level) {
  const float price = bike.PriceUpPerLvFactor * static_cast<float>(level * bike.PriceUpBase) +
                      static_cast<float>(bike.PriceUpBase);
  return Money::FromFloat(std::trunc(price));
}

bool UpgradeBikeManager::CanUpgrade(const Orvane::BikeModel& bike, int32_t level) {
  if (level >= bike.MaxLvUpgrade) {
    ShowToast(kMaxUpgradeMessage, kToastSeconds);
    return false;
  }
  const CurrencyManager* currency = CurrencyManager::Instance();
  if (currency && currency->CheckCur(cash, CurUpgradePrice(bike, level))) return true;
  PopMoneyLack();
  return false;
}

void UpgradeBikeManager::Upgrade(Orvane::BikeModel& bike, UPGRADE_TYPE type) {
  int32_t* level = LevelField(bike, type);
  if (!level || !CanUpgrade(bike, *level)) return;
  CurrencyManager::ChangeLive(cash, -CurUpgradePrice(bike, *level), false);
  *level += 1;
  GarageManager* garage = GarageManager::Instance();
  if (feedback && garage && garage->BikePos) {
    feedback->PlayUpgradeEffect(garage->BikePos->transform().position() + buyFxPos);
  }
  if (Orvane::DataManager* data = Orvane::DataManager::Instance()) data->Save();
}

void UpgradeBikeManager::PopMoneyLack() {
  if (feedback) feedback->ShowMoneyLack("upgrade");
}
