#pragma once
#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;

// One stat bar of the upgrade screen, scaled by fixed tops so that bikes compare.
class ItemUpgrade : public engine::ComponentOf<ItemUpgrade> {
 public:
  static constexpr float maxPower = 295;
  static constexpr float maxBrake = 265;
  static constexpr float maxHandling = 275;

  engine::Ref<engine::Text> txtValue;
  engine::Ref<engine::Image> barFillMax, barFillCurrent;
  UPGRADE_TYPE type = UPGRADE_TYPE::Power;

  void SetData(const BikeModel& bike);
  void Refs(engine::RefVisitor& visit) override;
};

// The base, step, current level and scale top of a bar's stat; false for a type without a bar.
struct UpgradeStat {
  int base = 0, perStep = 0, level = 0;
  float top = 1;
  static bool Of(const BikeModel& bike, UPGRADE_TYPE type, UpgradeStat& stat);
};

}  // namespace Orvane
