#pragma once
#include <vector>

#include "core/data/BikeModel.h"
#include "core/data/BikeModelSave.h"

namespace Orvane {

// The bike catalogue. Bike IDs are 1-based and unique.
class BikeData {
 public:
  std::vector<BikeModel> listBike;

  // Overlays the saved state: entries are applied in list order (a later duplicate wins); saved
  // bikes or list entries that the catalogue lacks are ignored. A null list changes nothing.
  void UpdateFromSaveData(const std::vector<BikeModelSave>* saveData);
  std::vector<BikeModelSave> SaveDataList() const;
  void Reset();
  // The smallest ID among owned bikes; 0 when none.
  int32_t FirstUnlock() const;

  // Authoring: the n-th bike (from 1) gets ID n, the name "bike" + n, decal and key chain 1 and
  // every upgrade level 0.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listBike", self.listBike);
  }
};

}  // namespace Orvane
