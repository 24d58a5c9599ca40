#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"

namespace Orvane {

// A shop item; the free ones are paid for by watching a rewarded ad.
struct ShopProduct {
  int32_t ID = 0;
  std::string Name;
  ProductEvent productEvent = ProductEvent::none;
  ShopType shopType = ShopType::ADS;
  int32_t ValueCash = 0;
  int32_t ValueGold = 0;
  std::string Description;
  std::string Thumb;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Name", self.Name);
    field("productEvent", self.productEvent);
    field("shopType", self.shopType);
    field("ValueCash", self.ValueCash);
    field("ValueGold", self.ValueGold);
    field("Description", self.Description);
    field("Thumb", self.Thumb);
  }
};

}  // namespace Orvane
