#pragma once
#include <vector>

#include "core/data/CustomModel.h"
#include "screens_earlier/UICustomList.h"

namespace Orvane {

// An earlier garage list of paints, decals, gloves or key chains. Choosing an owned entry wears
// it at once; a locked one is previewed on the garage bike with its price and buy buttons.
class UIPartList : public UICustomList {
 public:
  // The kind's catalogue entries, re-read at each fill.
  std::vector<CustomModel> items;

  void SpawnItem() override;
  void OnChooseItem(int id) override;

  virtual CUSTOM_TYPE Kind() const = 0;
  // The entry is unlocked for the player (on the current bike for per-bike kinds); a missing entry
  // counts as locked.
  virtual bool IsUnlocked(DataManager& data, int id) const = 0;
  // The price of the entry, 0 when the catalogue lacks it.
  int PriceOf(int id) const;

 protected:
  size_t EntryCount() override;
  void SetUpRow(UICustomItem& row, size_t index) override;
  virtual std::vector<CustomModel>* Catalogue(DataManager& data) const = 0;
  // Makes the entry the player's current one (the caller saves).
  virtual void Wear(DataManager& data, int id) const = 0;
  // Shows the entry on the garage bike.
  virtual void Preview(int /*id*/) const {}
};

}  // namespace Orvane
