#pragma once
#include <cstdint>

namespace Orvane {

// Saved state of one letter word.
struct WordModelSave {
  int32_t Id = 0;
  bool IsClaim = false;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("IsClaim", self.IsClaim);
  }
};

}  // namespace Orvane
