/*
 * Fills a garage list from a copy of the catalogue and reacts to a chosen entry, leaving the
 * source, unlock check, wearing and preview to the subclass.
 */
#include "screens_earlier/UIPartList.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "screens_earlier/UICustomItem.h"
#include "screens_earlier/UIGarage.h"

namespace Orvane {

void UIPartList::SpawnItem() {
  DataManager* data = Data();
  std::vector<CustomModel>* catalogue = data ? Catalogue(*data) : nullptr;
  // Copied before the base fill, because EntryCount and SetUpRow answer from items. A null
  // catalogue gives an empty list.
  items = catalogue ? *catalogue : std::vector<CustomModel>{};
  UICustomList::SpawnItem();
}

size_t UIPartList::EntryCount() { return items.size(); }

void UIPartList::SetUpRow(UICustomItem& row, size_t index) {
  DataManager* data = Data();
  const CustomModel& entry = items[index];
  // Without player data the row is shown as locked.
  row.SetUp(entry, Kind(), static_cast<int>(items.size()), !data || !IsUnlocked(*data, entry.ID));
}

int UIPartList::PriceOf(int id) const {
  auto found = std::ranges::find(items, id, &CustomModel::ID);
  return found == items.end() ? 0 : found->Price;
}

void UIPartList::OnChooseItem(int id) {
  DataManager* data = Data();
  // An ID outside the list changes nothing, not even the mark.
  if (!data || std::ranges::find(items, id, &CustomModel::ID) == items.end()) return;
  MarkChosen(id);
  const bool unlocked = IsUnlocked(*data, id);
  if (unlocked) {
    Wear(*data, id);
    data->Save();
  }
  Preview(id);
  if (!garage) return;
  garage->OnUpdateRaceBuyBtn(unlocked);
  garage->ShowPrice(unlocked, PriceOf(id));
}

}  // namespace Orvane
