#pragma once
#include <cstdint>

#include "core/data/GameEnums.h"
#include "core/pool/StaticInstance.h"
#include "engine/math/Vec3.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/IUpgradeFeedback.h"

namespace Orvane {
struct BikeModel;
}

// Turns a bike's base stats and upgrade levels into the values the ride uses, and performs the
// garage's upgrades.
class UpgradeBikeManager : public Orvane::StaticInstance<UpgradeBikeManager> {
 public:
  // The stat the ride uses. The top speed grows with the power level:
  // SpeedBase + CurLvPower x PowerUpPerLv.
  static int32_t CurBikeFactor(const Orvane::BikeModel& bike, UPGRADE_TYPE type);
  // The stat at the highest upgrade level, each with its own step.
  static int32_t MaxBikeFactor(const Orvane::BikeModel& bike, UPGRADE_TYPE type);
  // The price of the next upgrade from level.
  static int32_t CurUpgradePrice(const Orvane::BikeModel& bike, int32_t level);

  // Below the highest level: whether the balance covers the price (else the not-enough-money
  // popup shows). At the highest level the toast "Max upgrade !" shows.
  bool CanUpgrade(const Orvane::BikeModel& bike, int32_t level);
  // Pays the price of the current level, raises the level, plays the effect and saves.
  void Upgrade(Orvane::BikeModel& bike, UPGRADE_TYPE type);
  void PopMoneyLack();

  void SetFeedback(IUpgradeFeedback* target) { feedback = target; }

  engine::Vec3 buyFxPos{0, 0.75f, 0};
  CURRENCY_TYPE cash = CURRENCY_TYPE::CASH;
  ComponentInterfaceRef<IUpgradeFeedback> feedback;
  void Refs(engine::RefVisitor& visit) override { visit(feedback); }
};
