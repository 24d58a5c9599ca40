#pragma once
#include <string>
#include <vector>

#include "core/data/ExpLevelModel.h"

namespace Orvane {

// The player-level table.
class PLayerExpData {
 public:
  std::vector<ExpLevelModel> ListExpLv;
  std::string IconCash;
  std::string IconGold;

  // Authoring: fills every entry of the table by the level rule (thresholds and rewards).
  void ForceData();
  // The entry the level rule gives for position index.
  ExpLevelModel RuleEntry(int index) const;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ListExpLv", self.ListExpLv);
    field("IconCash", self.IconCash);
    field("IconGold", self.IconGold);
  }
};

}  // namespace Orvane
