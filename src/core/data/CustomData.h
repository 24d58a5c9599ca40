#pragma once
#include <vector>

#include "core/data/CustomModel.h"
#include "core/data/CustomModelSave.h"
#include "core/data/GameEnums.h"

namespace Orvane {

// The catalogue of one kind of customisation item.
class CustomData {
 public:
  CUSTOM_TYPE type = CUSTOM_TYPE::NONE;
  std::vector<CustomModel> listItems;

  // Every item locked, then unlocked as the save says (saved ids the catalogue lacks are ignored).
  // A null list leaves every item locked.
  void UpdateFromSaveData(const std::vector<CustomModelSave>* saveData);
  std::vector<CustomModelSave> SaveDataList() const;
  CustomModel* GetCustom(int32_t id);
  const CustomModel* GetCustom(int32_t id) const;
  void Reset();
  // The smallest ID among unlocked items; 0 when none.
  int32_t FirstUnlock() const;

  // Authoring: the n-th item (from 1) gets ID n and the name n.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("type", self.type);
    field("listItems", self.listItems);
  }
};

}  // namespace Orvane
