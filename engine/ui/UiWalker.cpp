/*
 * Walks a canvas depth first and hands the visitor each active object that has a rectangle, along
 * with the state gathered from its parents. That state goes down by value, so siblings cannot
 * affect one another, while the masks sit on one shared stack that is pushed and popped around the
 * children.
 */
#include "engine/ui/UiWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiPlacedRect::Contains(Vec2 screenPoint) const {
  Vec2 local2;
  // A point that cannot be brought into the rectangle's plane counts as outside.
  return rect->LocalPointAsIs(screenPoint, local2) && local.Contains(local2);
}

Rect UiPlacedRect::WorldBounds() const {
  auto corners = rect->WorldCornersAsIs(local);
  // Yields an upright box around the corners, so a turned rectangle gets a larger one: a square of
  // side 10 at 45 degrees gives about 14.1 each way.
  Vec2 lo{corners[0].x, corners[0].y}, hi = lo;
  for (const Vec3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

bool UiVisit::InsideMasks(Vec2 screenPoint) const {
  // A point must lie in every mask; with no masks it passes.
  for (const UiPlacedRect& mask : masks) {
    if (!mask.Contains(screenPoint)) return false;
  }
  return true;
}

void UiWalker::Walk(const Canvas& canvas, const Visitor& visit) {
  std::vector<UiPlacedRect> masks;
  if (GameObject* root = canvas.gameObject())
    Visit(*root, Inherited{Rect{}, CanvasGroup::State{}, false}, masks, visit);
}

void UiWalker::Visit(GameObject& object, Inherited inherited, std::vector<UiPlacedRect>& masks, const Visitor& visit) {
  // Skips the whole subtree too.
  if (!object.activeInHierarchy()) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  bool masking = false;
  if (rect) {
    rect->RefreshWithin(inherited.parentRect);
    UiPlacedRect placed{rect, rect->RectWithin(inherited.parentRect)};
    inherited = {placed.local, CanvasGroup::ApplyGroupsOf(object, inherited.group),
                 inherited.inputBlocked || BlocksInput(object)};
    // The visit comes before the push, so an object's own mask clips its children but not itself.
    // The visitor sees the live stack, and must copy the masks to keep them past the call.
    visit(UiVisit{object, placed, inherited.group, inherited.inputBlocked, masks});
    const auto* mask = object.GetComponent<RectMask>();
    masking = mask && mask->enabled();
    if (masking) masks.push_back(placed);
  } else {
    // Children of an object without a rectangle are placed against an empty one, but still inherit
    // the group and the input block.
    inherited.parentRect = Rect{};
  }
  for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), inherited, masks, visit);
  if (masking) masks.pop_back();
}

bool UiWalker::BlocksInput(const GameObject& object) {
  for (const auto& component : object.components()) {
    const auto* blocker = dynamic_cast<const IPointerInputBlocker*>(component.get());
    if (blocker && component->isActiveAndEnabled() && blocker->BlocksPointerInput()) return true;
  }
  return false;
}

}  // namespace engine
