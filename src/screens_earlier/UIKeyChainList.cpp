/*
 * Supplies the key chain side of UIPartList: where the catalogue and unlock state come from, how a
 * choice is stored on the current bike, and how GarageManager previews it.
 */
#include "screens_earlier/UIKeyChainList.h"

#include "core/data/DataManager.h"
#include "ride/progression/GarageManager.h"

namespace Orvane {

bool UIKeyChainList::IsUnlocked(DataManager& data, int id) const {
  const CustomModelSave* saved = data.GetKeyChainSave(id);
  return saved && saved->Unlock;
}

std::vector<CustomModel>* UIKeyChainList::Catalogue(DataManager& data) const { return data.GetKeyChainList(); }

void UIKeyChainList::Wear(DataManager& data, int id) const {
  // Without a current bike the choice is dropped.
  if (BikeModel* bike = data.CurrentBike()) bike->CurrentKeyChain = id;
}

void UIKeyChainList::Preview(int id) const {
  if (GarageManager* stand = GarageManager::Instance()) stand->ChangeKeyChainCurBike(id);
}

}  // namespace Orvane
