/*
 * Places children one after another, working in along and across terms so that the same code
 * serves rows and columns. SetLayout first settles the sizes and the total length, then aligns the
 * block and walks along it.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  Vec2 inner = InnerSize();
  float count = static_cast<float>(children.size());
  // Three children in an inner length of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
  float share = (Along(inner) - spacing * (count - 1)) / count;

  std::vector<Vec2> sizes;
  float total = spacing * (count - 1);
  for (const RectTransform* child : children) {
    Vec2 own = child->size();
    Vec2 size = Make(ControlsAlong() ? share : Along(own), ControlsAcross() ? Across(inner) : Across(own));
    sizes.push_back(size);
    total += Along(size);
  }

  Vec2 align = AnchorFractions(childAlignment);
  // Only the along part of this start is used, hence the 0 across; each child is aligned across by
  // itself below, since breadths may differ.
  Vec2 start = BlockStart(Make(total, 0));
  float along = Along(start);
  for (size_t i = 0; i < children.size(); ++i) {
    float across = Across(Vec2{padding.left, padding.top}) + (Across(inner) - Across(sizes[i])) * Across(align);
    PlaceChild(*children[i], Make(along, across), sizes[i]);
    along += Along(sizes[i]) + spacing;
  }
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
  std::vector<RectTransform*> children = LayoutChildren();
  float along = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  float across = 0;
  for (const RectTransform* child : children) {
    Vec2 own = child->size();
    along += Along(own);
    across = std::max(across, Across(own));
  }
  return Make(along, across) + PaddingSize();
}

}  // namespace engine
