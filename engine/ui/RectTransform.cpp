/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a transform localPosition,
 * and back. Rectangles are worked out on demand from the layout values up the parent chain,
 * without reading a transform. Write records the localPosition it set and the parent rectangle it
 * used, and ReadBackOutsideMove compares against that record to find moves made elsewhere.
 * World-space queries do read transforms, so they refresh the chain first; the AsIs variants leave
 * that to the caller.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// The parent it was written for and the cached parent lookup stay unset, so the copy finds its own
// parent, and a localPosition that differs from written_ is measured against that parent's present
// rectangle.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentOf<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition_),
      written_(other.written_),
      writtenParentRect_(other.writtenParentRect_) {}

Vec2 RectTransform::anchoredPosition() const {
  ReadBackOutsideMove();
  return anchoredPosition_;
}

// The outside move must be read back while the old anchors and pivot still hold: AnchorReference
// depends on them, and Write would otherwise overwrite the move.
template <class F>
void RectTransform::Change(F&& change) {
  ReadBackOutsideMove();
  change();
  Write();
  RefreshSubtree();
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }

void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  Change([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  Change([&] { sizeDelta_ = sizeDelta; });
}

// Needs no read-back, as the whole position is replaced, and no subtree walk, as the children's
// localPositions depend on this rectangle's size and pivot but not on where it lies.
void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  Write();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 parentSize = ParentRectNow().size();
  Vec2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // RectWithin solved for sizeDelta: in a parent 200 wide with anchors 0.25 to 0.75, a width of
    // 120 needs 120 - 200 * 0.5 = 20.
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

Vec2 RectTransform::size() const { return rect().size(); }

Rect RectTransform::rect() const { return RectWithin(ParentRectNow()); }

Rect RectTransform::RectWithin(const Rect& parentRect) const {
  Vec2 s = Vec2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

RectTransform* RectTransform::parentRect() const {
  GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
  if (!parent) return nullptr;
  // The cache serves only while the parent object is the same and has a RectTransform; a parent
  // without one is searched again on each call.
  if (parent == parentObject_ && parentRect_) return parentRect_.Get();
  RectTransform* rect = parent->GetComponent<RectTransform>();
  parentObject_ = parent;
  parentRect_ = rect;
  return rect;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
  RefreshChain();
  return WorldCornersAsIs(rect());
}

std::array<Vec3, 4> RectTransform::WorldCornersAsIs(const Rect& r) const {
  // Transform::TransformPoint, with the world placement worked out once for the four corners.
  const Transform& t = transform();
  Vec3 origin = t.position();
  Quat rotation = t.rotation();
  Vec3 scale = t.lossyScale();
  auto world = [&](float x, float y) { return origin + rotation * Vec3::Scale(scale, {x, y, 0}); };
  return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height), world(r.x + r.width, r.y)};
}

Rect RectTransform::worldRect() const {
  auto corners = GetWorldCorners();
  Vec2 lo{corners[0].x, corners[0].y}, hi = lo;
  for (const Vec3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::worldCenter() const {
  RefreshChain();
  Vec2 c = rect().center();
  Vec3 world = transform().TransformPoint({c.x, c.y, 0});
  return {world.x, world.y};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  RefreshChain();
  return LocalPointAsIs(screen, local);
}

bool RectTransform::LocalPointAsIs(Vec2 screen, Vec2& local) const {
  Vec3 scale = transform().lossyScale();
  constexpr float kTiny = 1e-6f;
  // A scale near zero has no usable inverse; local is then left untouched.
  if (std::fabs(scale.x) < kTiny || std::fabs(scale.y) < kTiny) return false;
  Vec3 world{screen.x, screen.y, transform().position().z};
  Vec3 p = transform().InverseTransformPoint(world);
  local = {p.x, p.y};
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

void RectTransform::Refresh() const { RefreshWithin(ParentRectNow()); }

void RectTransform::RefreshWithin(const Rect& parentRect) const {
  ReadBackOutsideMove(parentRect);
  Write(parentRect);
}

void RectTransform::RefreshChain() const {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

Rect RectTransform::ParentRectNow() const {
  const RectTransform* parent = parentRect();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // The pivot picks the point between the anchors: in a parent spanning -100 to 100, anchors 0.25
  // to 0.75 with pivot 0 give -100 + 200 * 0.25 = -50.
  Vec2 anchor = anchorMin_ + Vec2::Scale(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Vec2::Scale(parentRect.size(), anchor);
}

void RectTransform::ReadBackOutsideMove(const Rect& parentNow) const {
  const Vec3& local = transform().localPosition;
  if (local.x == written_.x && local.y == written_.y) return;
  // After a change of parent the recorded rectangle belongs to the old one, so the present
  // parent's rectangle is the basis instead.
  bool sameParent = writtenForParent_ && writtenParent_.Get() == parentRect();
  Rect basis = sameParent ? writtenParentRect_ : parentNow;
  anchoredPosition_ = Vec2{local.x, local.y} - AnchorReference(basis);
  written_ = local;
}

void RectTransform::Write(const Rect& parent) const {
  Vec2 p = AnchorReference(parent) + anchoredPosition_;
  Vec3& local = transform().localPosition;
  local = {p.x, p.y, local.z};
  written_ = local;
  writtenParentRect_ = parent;
  RectTransform* parentNow = parentRect();
  if (writtenParent_.Get() != parentNow) writtenParent_ = parentNow;
  // Tells a rectangle written with no parent from one never written, since writtenParent_ is null
  // in both cases.
  writtenForParent_ = true;
}

void RectTransform::RefreshSubtree() const {
  if (!gameObject()) return;
  // A child without a RectTransform ends its branch, because rectangles below it have no parent
  // rectangle and do not depend on this one.
  for (const auto& child : gameObject()->children()) {
    if (const RectTransform* r = child->GetComponent<RectTransform>()) {
      r->Refresh();
      r->RefreshSubtree();
    }
  }
}

}  // namespace engine
