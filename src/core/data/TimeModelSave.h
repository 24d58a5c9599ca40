#pragma once
#include <cstdint>

namespace Orvane {

// Saved unlock state of one time of day of a map.
struct TimeModelSave {
  int32_t ID = 0;
  bool Unlock = false;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Unlock", self.Unlock);
  }
};

}  // namespace Orvane
