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
  // Drops the bikes the ride could not give a gearbox (no gear, or a top speed at some upgrade
  // level that leaves the gears no speed range: above 20 for one gear, above 0 for more), logging
  // an error for each.
  void RejectUnridableBikes();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listBike", self.listBike);
  }
};

}  // namespace Orvane
