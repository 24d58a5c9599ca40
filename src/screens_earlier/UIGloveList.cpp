/*
 * Answers the part list's questions for gloves: an id without a glove counts as locked, and
 * wearing writes the player model, not a bike.
 */
#include "screens_earlier/UIGloveList.h"

#include "core/data/DataManager.h"

namespace Orvane {

bool UIGloveList::IsUnlocked(DataManager& data, int id) const {
  const CustomModel* glove = data.GetGlove(id);
  return glove && glove->Unlock;
}

std::vector<CustomModel>* UIGloveList::Catalogue(DataManager& data) const { return data.GetGloveList(); }

void UIGloveList::Wear(DataManager& data, int id) const { data.playerModel().currentGlove = id; }

}  // namespace Orvane
