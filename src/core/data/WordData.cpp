#include "core/data/WordData.h"

#include <algorithm>

namespace Orvane {

std::vector<WordModelSave> WordData::SaveDataList() const {
  std::vector<WordModelSave> list;
  list.reserve(listWord.size());
  for (const WordModel& word : listWord) list.push_back({word.Id, word.IsClaim});
  return list;
}

void WordData::UpdateFromSaveData(const std::vector<WordModelSave>* saveData) {
  if (!saveData) return;
  for (WordModel& word : listWord) {
    auto saved = std::ranges::find(*saveData, word.Id, &WordModelSave::Id);
    if (saved != saveData->end()) word.IsClaim = saved->IsClaim;
  }
}

}  // namespace Orvane
