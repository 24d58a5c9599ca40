#pragma once
#include "screens_earlier/UICustomList.h"

namespace Orvane {

// The earlier garage's bike list. Choosing an owned bike makes it the player's; a locked one is
// shown with its price and buy buttons.
class UIBikeList : public engine::ComponentOf<UIBikeList, UICustomList> {
 public:
  void OnChooseItem(int id) override;

 protected:
  size_t EntryCount() override;
  void SetUpRow(UICustomItem& row, size_t index) override;
};

}  // namespace Orvane
