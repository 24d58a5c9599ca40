#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/LevelModelSave.h"

namespace Orvane {

// Saved state of one campaign of a mode and of its levels.
struct CampaginModelSave {
  std::string Name;
  int32_t Id = 1;
  bool Unlock = false;
  int32_t CurLev = 1;
  std::vector<LevelModelSave> listLevel;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Name", self.Name);
    field("Id", self.Id);
    field("Unlock", self.Unlock);
    field("CurLev", self.CurLev);
    field("listLevel", self.listLevel);
  }
};

}  // namespace Orvane
