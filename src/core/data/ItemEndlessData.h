#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"

namespace Orvane {

// One kind of endless pick-up with its draw weight. Its template is the spawner's of its type.
struct ItemEndlessModel {
  int32_t Id = 0;
  std::string Name;
  ELItemType Type = ELItemType::None;
  int32_t SpawnRate = 0;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Id", self.Id);
    field("Name", self.Name);
    field("Type", self.Type);
    field("SpawnRate", self.SpawnRate);
  }
};

// The endless pick-up catalogue.
struct ItemEndlessData {
  std::vector<ItemEndlessModel> ListItem;

  // Authoring: numbers the entries 1, 2, 3 ... in list order.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ListItem", self.ListItem);
  }
};

}  // namespace Orvane
