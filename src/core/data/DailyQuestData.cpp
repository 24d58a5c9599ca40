/*
 * Copies the changeable part of the daily quests to and from their save entries, matched by Id;
 * rewards are not copied, so they stay as the catalogue has them.
 */
#include "core/data/DailyQuestData.h"

#include <algorithm>

namespace Orvane {

std::vector<DailyQuestModelSave> DailyQuestData::SaveDataList() const {
  std::vector<DailyQuestModelSave> list;
  list.reserve(listQuest.size());
  for (const DailyQuestModel& quest : listQuest) {
    list.push_back({quest.Id, quest.Type, quest.isClaim, quest.CurProgress, quest.Target});
  }
  return list;
}

void DailyQuestData::UpdateFromSaveData(const std::vector<DailyQuestModelSave>* saveData) {
  // Without a saved list the quests keep the values they already hold.
  if (!saveData) return;
  for (DailyQuestModel& quest : listQuest) {
    auto saved = std::ranges::find(*saveData, quest.Id, &DailyQuestModelSave::Id);
    if (saved == saveData->end()) continue;
    quest.Type = saved->Type;
    quest.isClaim = saved->isClaim;
    quest.CurProgress = saved->CurProgress;
    quest.Target = saved->Target;
  }
}

}  // namespace Orvane
