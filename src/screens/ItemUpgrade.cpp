/*
 * Turns a bike's base, step and level into one stat bar: UpgradeStat::Of picks the numbers for the
 * bar's type, and SetData draws them.
 */
#include "screens/ItemUpgrade.h"

#include "core/data/BikeModel.h"

namespace Orvane {

bool UpgradeStat::Of(const BikeModel& bike, UPGRADE_TYPE type, UpgradeStat& stat) {
  switch (type) {
    case UPGRADE_TYPE::Power:
      stat = {bike.PowerBase, bike.PowerUpPerLv, bike.CurLvPower, ItemUpgrade::maxPower};
      return true;
    case UPGRADE_TYPE::Handling:
      stat = {bike.HandlingBase, bike.HandlingUpPerLv, bike.CurLvHandling, ItemUpgrade::maxHandling};
      return true;
    case UPGRADE_TYPE::Brake:
      stat = {bike.BrakeBase, bike.BrakeUpPerLv, bike.CurLvBrake, ItemUpgrade::maxBrake};
      return true;
    default:
      // For a type such as MaxSpeed stat is left untouched, and SetData then leaves the bar as it
      // was.
      return false;
  }
}

void ItemUpgrade::SetData(const BikeModel& bike) {
  UpgradeStat stat;
  if (!UpgradeStat::Of(bike, type, stat)) return;
  // With power base 100, step 10, level 3 and a maximum level of 5, the text reads "130 / 150" and
  // the bars fill to 130/295 and 150/295.
  const int current = stat.base + stat.level * stat.perStep;
  const int full = stat.base + bike.MaxLvUpgrade * stat.perStep;
  if (barFillCurrent) barFillCurrent->SetFillAmount(static_cast<float>(current) / stat.top);
  if (barFillMax) barFillMax->SetFillAmount(static_cast<float>(full) / stat.top);
  if (txtValue) txtValue->text = std::to_string(current) + " / " + std::to_string(full);
}

void ItemUpgrade::Refs(engine::RefVisitor& visit) {
  visit(txtValue);
  visit(barFillMax);
  visit(barFillCurrent);
}

}  // namespace Orvane
