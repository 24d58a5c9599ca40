#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/data/WordModel.h"
#include "core/data/WordModelSave.h"

namespace Orvane {

class WordData {
 public:
  // The letters that endless rides can put on the road, in the order of their pictures.
  static constexpr std::array<char, 20> kLetters{'a', 'b', 'c', 'd', 'e', 'f', 'h', 'i', 'l', 'm',
                                                 'n', 'o', 'p', 'r', 's', 't', 'u', 'v', 'w', 'y'};
  // The position of a letter (either case) in kLetters; -1 for any other character.
  static int LetterIndex(char letter);

  std::vector<WordModel> listWord;

  // Drops the words that are empty or hold a letter outside kLetters, with a warning for each.
  void DropUnspellableWords();

  std::vector<WordModelSave> SaveDataList() const;
  void UpdateFromSaveData(const std::vector<WordModelSave>* saveData);

  // Authoring: numbers the words 1, 2, 3 ... in list order.
  void ForceData();

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listWord", self.listWord);
  }
};

}  // namespace Orvane
