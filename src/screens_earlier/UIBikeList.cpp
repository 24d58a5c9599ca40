/*
 * Feeds the bikes of the catalogue to the list's rows and spreads a choice to the rest of the
 * garage. OnChooseItem marks the row, stores an unlocked bike as the current one, and then updates
 * the stand, the buttons and the stat and upgrade panels.
 */
#include "screens_earlier/UIBikeList.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "ride/progression/GarageManager.h"
#include "screens_earlier/UIBikeFactor.h"
#include "screens_earlier/UIBikeUpgrade.h"
#include "screens_earlier/UICustomItem.h"
#include "screens_earlier/UIGarage.h"

namespace Orvane {

size_t UIBikeList::EntryCount() {
  DataManager* data = Data();
  std::vector<BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  return bikes ? bikes->size() : 0;
}

// Needs an index below EntryCount, which is 0 without a bike list; neither is tested here.
void UIBikeList::SetUpRow(UICustomItem& row, size_t index) {
  std::vector<BikeModel>& bikes = *Data()->GetBikeList();
  row.SetUp(bikes[index], static_cast<int>(bikes.size()));
}

void UIBikeList::OnChooseItem(int id) {
  DataManager* data = Data();
  std::vector<BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return;
  auto found = std::ranges::find(*bikes, id, &BikeModel::ID);
  if (found == bikes->end()) return;
  BikeModel& bike = *found;
  MarkChosen(id);
  // A locked bike is previewed below but never saved as the current one.
  if (bike.Unlock) {
    data->playerModel().currentBike = id;
    data->Save();
  }
  if (GarageManager* stand = GarageManager::Instance()) stand->ShowBike(id);
  if (!garage) return;
  garage->OnUpdateRaceBuyBtn(bike.Unlock);
  garage->ShowPrice(bike.Unlock, bike.Price);
  garage->ShowLevelRequire(bike);
  garage->ShowCustom(bike.Unlock);
  if (garage->bikefactor) garage->bikefactor->SetBikeInfo(bike.ID);
  if (garage->bikeUp) garage->bikeUp->SetUpInfo(bike);
}

}  // namespace Orvane
