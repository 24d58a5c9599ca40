#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/ShopProduct.h"

namespace Orvane {

class ShopData {
 public:
  std::vector<ShopProduct> listItems;

  // The first item with that ID (or name), or null.
  const ShopProduct* GetProduct(int32_t id) const;
  const ShopProduct* GetProduct(const std::string& name) const;
  // The first item paid for by that event, or null.
  const ShopProduct* GetProductByEvent(ProductEvent productEvent) const;

  // Authoring: numbers the items 1, 2, 3 ... in list order.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listItems", self.listItems);
  }
};

}  // namespace Orvane
