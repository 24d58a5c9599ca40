/*
 * Spreads the value range evenly over the levels and prices a level on a straight line from
 * priceBase, rounded down.
 */
#include "ride/progression/UpgradeItem.h"

#include <cmath>

float UpgradeItem::ValueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }

int32_t UpgradeItem::Price(int32_t level) const {
  return static_cast<int32_t>(std::floor(priceScale * static_cast<float>(level) * static_cast<float>(priceStep) +
                                         static_cast<float>(priceBase)));
}
