#pragma once
#include <vector>

#include "core/data/AvatarModel.h"

namespace Orvane {

struct AvatarData {
  std::vector<AvatarModel> listAvt;

  // Authoring: numbers the avatars 1, 2, 3 ... in list order.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listAvt", self.listAvt);
  }
};

}  // namespace Orvane
