/*
 * Keeps the unlock state of one list of customisation items and exchanges it with the save.
 * Loading matches entries by ID and overwrites the state in listItems, and saving builds a fresh
 * list from it.
 */
#include "core/data/CustomData.h"

#include <algorithm>
#include <string>

#include "core/data/Numbering.h"

namespace Orvane {

void CustomData::UpdateFromSaveData(const std::vector<CustomModelSave>* saveData) {
  for (CustomModel& item : listItems) {
    item.Unlock = false;
    // Set back to true on each restore, as the save entry has no field for it.
    item.FreeSpinCustom = true;
    if (!saveData) continue;
    auto saved = std::ranges::find(*saveData, item.ID, &CustomModelSave::ID);
    if (saved != saveData->end()) item.Unlock = saved->Unlock;
  }
}

std::vector<CustomModelSave> CustomData::SaveDataList() const {
  std::vector<CustomModelSave> list;
  list.reserve(listItems.size());
  for (const CustomModel& item : listItems) list.push_back({item.ID, item.Unlock});
  return list;
}

CustomModel* CustomData::GetCustom(int32_t id) {
  // The pointer returned leads into listItems, so adding or removing items can make it stale.
  auto it = std::ranges::find(listItems, id, &CustomModel::ID);
  return it == listItems.end() ? nullptr : &*it;
}

const CustomModel* CustomData::GetCustom(int32_t id) const { return const_cast<CustomData*>(this)->GetCustom(id); }

void CustomData::Reset() {
  for (CustomModel& item : listItems) {
    item.CurrentAds = 0;
    item.CurrentCard = 0;
  }
}

int32_t CustomData::FirstUnlock() const {
  // 0 stands for "none yet", which works because ForceData numbers items from 1.
  int32_t first = 0;
  for (const CustomModel& item : listItems) {
    if (item.Unlock && (first == 0 || item.ID < first)) first = item.ID;
  }
  return first;
}

void CustomData::ForceData() {
  NumberFromOne(listItems, &CustomModel::ID);
  for (CustomModel& item : listItems) item.Name = std::to_string(item.ID);
}

}  // namespace Orvane
