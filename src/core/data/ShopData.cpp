/*
 * Looks up shop items by ID, name or event through one shared linear search, and numbers them for
 * authoring.
 */
#include "core/data/ShopData.h"

#include <algorithm>

#include "core/data/Numbering.h"

namespace Orvane {
namespace {

// The result points into the given vector, so it must not be kept across changes that move or
// remove its items.
template <class Value, class Member>
const ShopProduct* FindProduct(const std::vector<ShopProduct>& items, const Value& value, Member member) {
  auto it = std::ranges::find(items, value, member);
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

const ShopProduct* ShopData::GetProduct(int32_t id) const { return FindProduct(listItems, id, &ShopProduct::ID); }

const ShopProduct* ShopData::GetProduct(const std::string& name) const {
  return FindProduct(listItems, name, &ShopProduct::Name);
}

const ShopProduct* ShopData::GetProductByEvent(ProductEvent productEvent) const {
  return FindProduct(listItems, productEvent, &ShopProduct::productEvent);
}

void ShopData::ForceData() { NumberFromOne(listItems, &ShopProduct::ID); }

}  // namespace Orvane
