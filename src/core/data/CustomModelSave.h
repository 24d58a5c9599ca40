#pragma once
#include <cstdint>

namespace Orvane {

// Saved unlock state of one customisation item (a glove, or a paint, decal or key chain of a bike).
struct CustomModelSave {
  int32_t ID = 0;
  bool Unlock = false;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Unlock", self.Unlock);
  }
};

}  // namespace Orvane
