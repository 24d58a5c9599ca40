/*
 * Describes a stat's upgrade scale and computes prices, values and points from the level passed
 * in; the current level itself is kept by the caller.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"

// One upgradable stat with a level scale: its price and value at each level up to maxLevel.
struct UpgradeItem {
  explicit UpgradeItem(std::string itemName) : name(std::move(itemName)) {}

  std::string name;
  int32_t maxLevel = 10;
  CURRENCY_TYPE updateType = CURRENCY_TYPE::FREE;
  int32_t priceBase = 1000;
  int32_t priceStep = 100;
  float priceScale = 1;
  int32_t _price = 0;
  float valueBase = 250;
  float valueMax = 270;
  int32_t rewardPointBase = 50;

  // By default (270 - 250) / 10 = 2, so level 3 has the value 256. maxLevel has to be above zero,
  // as the step divides by it.
  float ValueStep() const;
  int32_t Price(int32_t level) const;
  int32_t RewardPoint(int32_t level) const { return level * rewardPointBase; }
  float CurrentValue(int32_t level) const { return valueBase + ValueStep() * static_cast<float>(level); }
  // Not held to maxLevel: at the default level 10 it gives 272, above MaxValue, so ask IsMax
  // first.
  float NextValue(int32_t level) const { return valueBase + ValueStep() * static_cast<float>(level + 1); }
  float MaxValue() const { return valueBase + ValueStep() * static_cast<float>(maxLevel); }
  float ChangedValue(int32_t level) const { return NextValue(level) - CurrentValue(level); }
  bool IsMax(int32_t level) const { return level >= maxLevel; }
};
