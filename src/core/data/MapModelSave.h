#pragma once
#include <cstdint>
#include <vector>

#include "core/data/TimeModelSave.h"

namespace Orvane {

// Saved unlock state of one map and its times of day.
struct MapModelSave {
  int32_t ID = 0;
  bool Unlock = false;
  std::vector<TimeModelSave> Times;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Unlock", self.Unlock);
    field("Times", self.Times);
  }
};

}  // namespace Orvane
