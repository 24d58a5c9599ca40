#pragma once
#include <vector>

#include "core/data/MapModel.h"
#include "core/data/MapModelSave.h"

namespace Orvane {

// The map catalogue; maps are looked up by position (ID - 1).
class MapData {
 public:
  std::vector<MapModel> maps;

  std::vector<MapModelSave> SaveDataList() const;
  // Every map locked, then unlocked as the save says; with a list, times of day without a saved
  // entry are locked too. Without a list the times keep their state.
  void UpdateFromSaveData(const std::vector<MapModelSave>* saveData);
  // The map at position id - 1, or null.
  MapModel* GetMap(int32_t id);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("maps", self.maps);
  }
};

}  // namespace Orvane
