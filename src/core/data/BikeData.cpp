/*
 * Moves each bike's progress between the catalogue in listBike and a list of saves. Loading
 * matches saves to bikes by ID and overwrites the player's state only, so prices, stats and the
 * set of items stay as authored. Saving copies that state out again and replaces unset looks with
 * the bike's defaults.
 */
#include "core/data/BikeData.h"

#include <algorithm>
#include <string>

#include "core/data/Numbering.h"

namespace Orvane {
namespace {

// Copies the Unlock flag alone, so the catalogue keeps deciding which items exist. An item the
// save doesn't mention keeps the flag it had.
void RestoreUnlocks(std::vector<CustomModelSave>& items, const std::vector<CustomModelSave>& saved) {
  for (const CustomModelSave& entry : saved) {
    auto item = std::ranges::find(items, entry.ID, &CustomModelSave::ID);
    if (item != items.end()) item->Unlock = entry.Unlock;
  }
}

// Treats 0 and below as not chosen: (0, 1) gives 1, (3, 1) gives 3.
int32_t SetOrDefault(int32_t current, int32_t fallback) { return current > 0 ? current : fallback; }

}  // namespace

void BikeData::UpdateFromSaveData(const std::vector<BikeModelSave>* saveData) {
  if (!saveData) return;
  for (const BikeModelSave& saved : *saveData) {
    auto bike = std::ranges::find(listBike, saved.ID, &BikeModel::ID);
    if (bike == listBike.end()) continue;
    bike->Unlock = saved.Unlock;
    bike->CurrentAds = saved.Ads;
    bike->CurrentColor = saved.Color;
    bike->CurrentColorHex = saved.ColorHex;
    bike->CurrentKeyChain = saved.KeyChain;
    bike->CurrentDecal = saved.Decal;
    bike->CurLvPower = saved.LvPower;
    bike->CurLvHandling = saved.LvHandling;
    bike->CurLvBrake = saved.LvBrake;
    bike->CurLvSpeed = saved.LvSpeed;
    RestoreUnlocks(bike->color, saved.listColor);
    RestoreUnlocks(bike->decal, saved.listDecal);
    RestoreUnlocks(bike->keychain, saved.listKeychain);
  }
}

std::vector<BikeModelSave> BikeData::SaveDataList() const {
  std::vector<BikeModelSave> list;
  list.reserve(listBike.size());
  for (const BikeModel& bike : listBike) {
    BikeModelSave saved;
    saved.ID = bike.ID;
    saved.Unlock = bike.Unlock;
    saved.Ads = bike.CurrentAds;
    saved.Color = SetOrDefault(bike.CurrentColor, bike.DefaultColor);
    // The hex string has no default to fall back on and is saved as it is, even when Color was
    // filled in above.
    saved.ColorHex = bike.CurrentColorHex;
    saved.KeyChain = SetOrDefault(bike.CurrentKeyChain, bike.DefaultKeychain);
    saved.Decal = SetOrDefault(bike.CurrentDecal, bike.DefaultDecal);
    saved.LvPower = bike.CurLvPower;
    saved.LvHandling = bike.CurLvHandling;
    saved.LvBrake = bike.CurLvBrake;
    saved.LvSpeed = bike.CurLvSpeed;
    saved.listColor = bike.color;
    saved.listDecal = bike.decal;
    saved.listKeychain = bike.keychain;
    list.push_back(std::move(saved));
  }
  return list;
}

void BikeData::Reset() {
  for (BikeModel& bike : listBike) bike.CurrentAds = 0;
}

int32_t BikeData::FirstUnlock() const {
  int32_t first = 0;
  for (const BikeModel& bike : listBike) {
    // 0 doubles as "none found yet", which works because IDs start at 1: owned bikes 5, 2, 7 take
    // first through 5, 2, 2.
    if (bike.Unlock && (first == 0 || bike.ID < first)) first = bike.ID;
  }
  return first;
}

void BikeData::ForceData() {
  // Numbering must come first, as the names below are built from the new IDs.
  NumberFromOne(listBike, &BikeModel::ID);
  for (BikeModel& bike : listBike) {
    bike.Name = "bike" + std::to_string(bike.ID);
    bike.DefaultDecal = 1;
    bike.DefaultKeychain = 1;
    bike.CurLvPower = 0;
    bike.CurLvHandling = 0;
    bike.CurLvBrake = 0;
    bike.CurLvSpeed = 0;
  }
}

}  // namespace Orvane
