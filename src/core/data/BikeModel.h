#pragma once
#include <vector>

#include "core/data/BikeModelBase.h"
#include "core/data/CustomModel.h"

namespace Orvane {

// A catalogue bike with its own authored lists of paint, decal and key-chain items.
struct BikeModel : BikeModelBase {
  std::vector<CustomModel> ListColor;
  std::vector<CustomModel> ListDecal;
  std::vector<CustomModel> ListKeychain;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    BikeModelBase::Fields(self, field);
    field("ListColor", self.ListColor);
    field("ListDecal", self.ListDecal);
    field("ListKeychain", self.ListKeychain);
  }
};

}  // namespace Orvane
