#pragma once
#include <cstdint>
#include <vector>

namespace Orvane {

// A row of the bike-upgrade table.
struct UpgradeBikeModel {
  int32_t MaxUpgradeTime = 0;
  int32_t PowerBase = 0;
  int32_t HandlingBase = 0;
  int32_t BrakeBase = 0;
  int32_t PowerUpPerLv = 0;
  int32_t HandlingUpPerLv = 0;
  int32_t BrakeUpPerLv = 0;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("MaxUpgradeTime", self.MaxUpgradeTime);
    field("PowerBase", self.PowerBase);
    field("HandlingBase", self.HandlingBase);
    field("BrakeBase", self.BrakeBase);
    field("PowerUpPerLv", self.PowerUpPerLv);
    field("HandlingUpPerLv", self.HandlingUpPerLv);
    field("BrakeUpPerLv", self.BrakeUpPerLv);
  }
};

// The bike-upgrade table; the game reads the bikes' own figures instead.
struct UpgradeBikeData {
  std::vector<UpgradeBikeModel> listUpgrades;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listUpgrades", self.listUpgrades);
  }
};

}  // namespace Orvane
