/*
 * Describes one map as catalogue data, with a field list shared by the JSON reader and writer.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/data/TimeMap.h"

namespace Orvane {

// A map and the times of day it offers.
struct MapModel {
  // MapData matches saves by this ID but GetMap goes by position, so the two agree only when IDs
  // run from 1 in list order.
  int32_t ID = 0;
  std::string Name;
  std::string Thumb;
  std::string Description;
  bool Unlock = false;
  CURRENCY_TYPE UnlockType = CURRENCY_TYPE::FREE;
  int32_t Price = 0;
  std::vector<TimeMap> Times;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Name", self.Name);
    field("Thumb", self.Thumb);
    field("Description", self.Description);
    field("Unlock", self.Unlock);
    field("UnlockType", self.UnlockType);
    field("Price", self.Price);
    field("Times", self.Times);
  }
};

}  // namespace Orvane
