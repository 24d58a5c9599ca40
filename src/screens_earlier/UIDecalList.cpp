/*
 * Supplies the decal-specific steps of a part list: Wear writes the decal into the current bike's
 * record, while Preview goes to the garage stand.
 */
#include "screens_earlier/UIDecalList.h"

#include "core/data/DataManager.h"
#include "ride/progression/GarageManager.h"

namespace Orvane {

// A decal without a save entry counts as locked.
bool UIDecalList::IsUnlocked(DataManager& data, int id) const {
  const CustomModelSave* saved = data.GetDecalSave(id);
  return saved && saved->Unlock;
}

std::vector<CustomModel>* UIDecalList::Catalogue(DataManager& data) const { return data.GetDecalList(); }

void UIDecalList::Wear(DataManager& data, int id) const {
  if (BikeModel* bike = data.CurrentBike()) bike->CurrentDecal = id;
}

void UIDecalList::Preview(int id) const {
  if (GarageManager* stand = GarageManager::Instance()) stand->ChangeDecalCurBike(id);
}

}  // namespace Orvane
