#pragma once
#include <vector>

#include "core/data/WordModel.h"
#include "core/data/WordModelSave.h"

namespace Orvane {

class WordData {
 public:
  std::vector<WordModel> listWord;

  std::vector<WordModelSave> SaveDataList() const;
  void UpdateFromSaveData(const std::vector<WordModelSave>* saveData);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("listWord", self.listWord);
  }
};

}  // namespace Orvane
