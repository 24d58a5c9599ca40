#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// The base of the layout groups: they size and place their active children inside their own
// rectangle less the padding, the children's block aligned by childAlignment. A group sets its
// children's anchors to its upper-left corner. Layouts run before the event system reads
// input and before drawing (or at once through Canvas::ForceUpdateCanvases).
class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  // The size that holds the children as they are with the padding.
  virtual Vec2 PreferredSize() const = 0;

 protected:
  RectTransform* rectTransform() const;
  std::vector<RectTransform*> LayoutChildren() const;
  // The own rectangle's size less the padding.
  Vec2 InnerSize() const;
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
  // Where a block of that size starts, right and down from the upper-left corner.
  Vec2 BlockStart(Vec2 blockSize) const;
  // Gives child that size with its upper-left corner at offset (right and down from the
  // group's upper-left corner).
  static void PlaceChild(RectTransform& child, Vec2 offset, Vec2 size);
};

}  // namespace engine
