/*
 * Keeps the current word as a pointer into the data manager's list and counts its collected
 * letters. PickWord starts a word, NextLetterIndex tells which tile comes next, and CollectLetter
 * advances until the last letter claims the word, saves and picks another. The list must not
 * reallocate while curWord points into it.
 */
#include "ride/endless/LetterManager.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/WordData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

LetterManager::LetterManager() {
  for (char letter : Orvane::WordData::kLetters) letters.emplace_back(1, letter);
}

void LetterManager::PickWord() {
  curWord = nullptr;
  CurProgress = 0;
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::WordModel>* words = data ? data->GetWordList() : nullptr;
  if (!words || words->empty()) return;
  // Clearing the flags once all are set guarantees that unclaimed is not empty below, so the
  // random index is valid.
  if (std::ranges::all_of(*words, &Orvane::WordModel::IsClaim)) {
    for (Orvane::WordModel& word : *words) word.IsClaim = false;
    data->Save();
  }
  std::vector<Orvane::WordModel*> unclaimed;
  for (Orvane::WordModel& word : *words) {
    if (!word.IsClaim) unclaimed.push_back(&word);
  }
  curWord = unclaimed[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(unclaimed.size())))];
}

int LetterManager::NextLetterIndex() const {
  if (!curWord || CurProgress >= static_cast<int>(curWord->Name.size())) return -1;
  return Orvane::WordData::LetterIndex(curWord->Name[static_cast<size_t>(CurProgress)]);
}

void LetterManager::CollectLetter() {
  isSpawn = false;
  if (!curWord) return;
  CurProgress += 1;
  engine::Log::Info("[LetterManager] Letter " + std::to_string(CurProgress) + " of '" + curWord->Name + "'");
  // With a three-letter word, counts 1 and 2 return here and 3 goes on to claim it.
  if (CurProgress < static_cast<int>(curWord->Name.size())) return;
  curWord->IsClaim = true;
  engine::Log::Info("[LetterManager] Word '" + curWord->Name + "' claimed");
  if (Orvane::DataManager* data = Orvane::DataManager::Instance()) data->Save();
  PickWord();
}
