/*
 * Describes one selectable time of day with its texts, unlock state and price, and lists its
 * fields for generic visitors.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"

namespace Orvane {

// A time of day offered on a map.
struct TimeMap {
  int32_t ID = 0;
  std::string Name;
  std::string Thumb;
  std::string Description;
  bool Unlock = false;
  CURRENCY_TYPE UnlockType = CURRENCY_TYPE::FREE;
  int32_t Price = 0;
  int32_t ExtraPercent = 0;

  // Self may be const or not, so one list of keys serves both reading and changing the record.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Name", self.Name);
    field("Thumb", self.Thumb);
    field("Description", self.Description);
    field("Unlock", self.Unlock);
    field("UnlockType", self.UnlockType);
    field("Price", self.Price);
    field("ExtraPercent", self.ExtraPercent);
  }
};

}  // namespace Orvane
