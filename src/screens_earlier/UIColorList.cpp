/*
 * Supplies the paint side of a garage list: unlock state comes from the saved colour record, Wear
 * stores the ID on the current bike, and Preview only passes it to the garage manager.
 */
#include "screens_earlier/UIColorList.h"

#include "core/data/DataManager.h"
#include "ride/progression/GarageManager.h"

namespace Orvane {

bool UIColorList::IsUnlocked(DataManager& data, int id) const {
  const CustomModelSave* saved = data.GetColorSave(id);
  return saved && saved->Unlock;
}

std::vector<CustomModel>* UIColorList::Catalogue(DataManager& data) const { return data.GetColorList(); }

void UIColorList::Wear(DataManager& data, int id) const {
  if (BikeModel* bike = data.CurrentBike()) bike->CurrentColor = id;
}

void UIColorList::Preview(int id) const {
  if (GarageManager* stand = GarageManager::Instance()) stand->ChangeColorCurBike(id);
}

}  // namespace Orvane
