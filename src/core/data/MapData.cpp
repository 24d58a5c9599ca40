/*
 * Moves unlock flags between the map catalogue and its saved form, pairing maps and times by ID;
 * names and prices stay in the catalogue.
 */
#include "core/data/MapData.h"

#include <algorithm>

namespace Orvane {

std::vector<MapModelSave> MapData::SaveDataList() const {
  std::vector<MapModelSave> list;
  list.reserve(maps.size());
  for (const MapModel& map : maps) {
    MapModelSave saved{map.ID, map.Unlock, {}};
    for (const TimeMap& time : map.Times) saved.Times.push_back({time.ID, time.Unlock});
    list.push_back(std::move(saved));
  }
  return list;
}

void MapData::UpdateFromSaveData(const std::vector<MapModelSave>* saveData) {
  for (MapModel& map : maps) {
    // Locking comes first, so a map the save does not mention ends up locked.
    map.Unlock = false;
    if (!saveData) continue;
    auto saved = std::ranges::find(*saveData, map.ID, &MapModelSave::ID);
    if (saved != saveData->end()) map.Unlock = saved->Unlock;
    for (TimeMap& time : map.Times) {
      time.Unlock = false;
      if (saved == saveData->end()) continue;
      auto savedTime = std::ranges::find(saved->Times, time.ID, &TimeModelSave::ID);
      if (savedTime != saved->Times.end()) time.Unlock = savedTime->Unlock;
    }
  }
}

MapModel* MapData::GetMap(int32_t id) {
  // With three maps, id 3 gives index 2, while 0 and 4 give null.
  if (id < 1 || id > static_cast<int32_t>(maps.size())) return nullptr;
  return &maps[static_cast<size_t>(id - 1)];
}

}  // namespace Orvane
