/*
 * Copies the preferred size of the layout group on the same object to its rectangle, on the axes
 * set to PreferredSize, and leaves the rectangle alone when the group is absent or disabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
  auto* rect = GetComponent<RectTransform>();
  auto* group = GetComponent<LayoutGroup>();
  if (!rect || !group || !group->enabled()) return;
  Vec2 preferred = group->PreferredSize();
  if (horizontalFit == FitMode::PreferredSize)
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize)
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace engine
