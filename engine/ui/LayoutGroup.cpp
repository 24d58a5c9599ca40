/*
 * Holds the steps the layout groups share: collecting active children, measuring the space inside
 * the padding, aligning a block in it and placing a child. Offsets run right and down until
 * PlaceChild turns them into an anchored position.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return GetComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (const auto& child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

Vec2 LayoutGroup::InnerSize() const {
  const RectTransform* rect = rectTransform();
  return (rect ? rect->size() : Vec2{}) - PaddingSize();
}

Vec2 LayoutGroup::BlockStart(Vec2 blockSize) const {
  Vec2 free = InnerSize() - blockSize;
  Vec2 align = AnchorFractions(childAlignment);
  return Vec2{padding.left, padding.top} + Vec2::Scale(free, align);
}

void LayoutGroup::PlaceChild(RectTransform& child, Vec2 offset, Vec2 size) {
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  Vec2 pivot = child.pivot();
  // The position is the pivot's, with y pointing up: offset (10, 20), size (100, 50) and pivot
  // (0.5, 0.5) give (60, -45).
  child.SetAnchoredPosition({offset.x + size.x * pivot.x, -(offset.y + size.y * (1 - pivot.y))});
}

}  // namespace engine
