#pragma once
#include <vector>

#include "core/data/DailyQuestModel.h"
#include "core/data/DailyQuestModelSave.h"

namespace Orvane {

class DailyQuestData {
 public:
  std::vector<DailyQuestModel> listQuest;

  std::vector<DailyQuestModelSave> SaveDataList() const;
  // Quests with a saved entry take its type, claim, progress and target; the others keep theirs.
  void UpdateFromSaveData(const std::vector<DailyQuestModelSave>* saveData);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listQuest", self.listQuest);
  }
};

}  // namespace Orvane
