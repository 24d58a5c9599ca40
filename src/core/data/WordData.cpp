/*
 * Maintains the list of collectable words: removes those the pick-up letters cannot spell, and
 * carries the claimed flags to and from the save, matched by Id.
 */
#include "core/data/WordData.h"

#include <algorithm>

#include "core/data/Numbering.h"
#include "engine/core/Log.h"

namespace Orvane {

int WordData::LetterIndex(char letter) {
  // Only A to Z is folded: 'B' becomes 'b' and gives 1, while 'g' is not in the table and gives
  // -1.
  char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  auto found = std::ranges::find(kLetters, lower);
  return found == kLetters.end() ? -1 : static_cast<int>(found - kLetters.begin());
}

void WordData::DropUnspellableWords() {
  std::erase_if(listWord, [](const WordModel& word) {
    // all_of is true for an empty name, hence the separate test.
    bool spellable = !word.Name.empty() && std::ranges::all_of(word.Name, [](char c) { return LetterIndex(c) >= 0; });
    if (!spellable) engine::Log::Warning("[WordData] Word '" + word.Name + "' has letters no pick-up shows; skipped.");
    return !spellable;
  });
}

std::vector<WordModelSave> WordData::SaveDataList() const {
  std::vector<WordModelSave> list;
  list.reserve(listWord.size());
  for (const WordModel& word : listWord) list.push_back({word.Id, word.IsClaim});
  return list;
}

void WordData::UpdateFromSaveData(const std::vector<WordModelSave>* saveData) {
  if (!saveData) return;
  for (WordModel& word : listWord) {
    // Words absent from the save keep their current flag.
    auto saved = std::ranges::find(*saveData, word.Id, &WordModelSave::Id);
    if (saved != saveData->end()) word.IsClaim = saved->IsClaim;
  }
}

void WordData::ForceData() { NumberFromOne(listWord, &WordModel::Id); }

}  // namespace Orvane
