#pragma once
#include <string>

#include "engine/math/Vec3.h"

// What the garage shows around an upgrade: the not-enough-money popup and the upgrade effect.
class IUpgradeFeedback {
 public:
  virtual ~IUpgradeFeedback() = default;
  // The not-enough-money popup, its text built around the item's name.
  virtual void ShowMoneyLack(const std::string& itemName) = 0;
  virtual void PlayUpgradeEffect(const engine::Vec3& position) = 0;
};
