#pragma once
#include <string>
#include <vector>

#include "core/data/WordModel.h"
#include "core/pool/Singleton.h"

// The word the endless letters spell: one letter at a time on the road, and a word whose letters
// are all collected is claimed and saved. The words are the data manager's.
class LetterManager : public Orvane::Singleton<LetterManager> {
 public:
  Orvane::WordModel* curWord = nullptr;
  // The letters a pick-up can show, in the order of their tiles.
  std::vector<std::string> letters;
  bool isSpawn = false;
  int CurProgress = 0;

  LetterManager();

  // A new word: every word unclaimed again once all are claimed (saved), then one of the
  // unclaimed words at random; none when there are no words.
  void PickWord();
  // The letter the next letter pick-up shows (its position in letters); -1 without a word.
  int NextLetterIndex() const;
  // The next letter of the word is taken; the word's last one claims it.
  void CollectLetter();
};
