#pragma once
#include <cstdint>
#include <vector>

#include "core/data/ModeModel.h"
#include "core/data/ModeModelSave.h"

namespace Orvane {

// The level catalogue: every mode with its campaigns and levels.
class LevelData {
 public:
  std::vector<ModeModel> Modes;

  // The levels of every mode's own list, mode after mode (campaign levels are not included).
  std::vector<LevelModel*> AllLevels();
  std::vector<ModeModelSave> SaveDataList() const;
  // Overlays the saved state; entries matching nothing are ignored. A null list changes nothing.
  void UpdateFromSaveData(const std::vector<ModeModelSave>* saveData);
  // Unlocks the mode with that ID and the first of its levels (or all of them).
  void UnlockMode(int32_t modeId, bool all);
  // The level with the smallest ID of the mode whose Mode is modeType; null when none.
  LevelModel* FirstLevel(MODE_TYPE modeType);
  // The level with that ID of the mode whose Mode is modeType; null when either is missing.
  LevelModel* GetLevel(int32_t levelID, MODE_TYPE modeType);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Modes", self.Modes);
  }
};

}  // namespace Orvane
