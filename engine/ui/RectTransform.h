#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of its own), the pivot's position from the anchors
// (anchoredPosition) and how much larger it is than the anchors' span (sizeDelta). Local scale
// and rotation are the object's transform's. UI world space is screen pixels.
//
// The object's transform localPosition is kept in step: the layout values write it, and a
// localPosition moved by other code (a tween) is read back into anchoredPosition, measured
// against the parent rectangle it was last written for.
class RectTransform : public ComponentOf<RectTransform> {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  // A copy keeps its layout values and is placed against its own parent when first used.
  RectTransform(const RectTransform& other);
  RectTransform& operator=(const RectTransform&) = delete;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 position);
  // Sets the rectangle's width or height, whatever the anchors span.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in its own local space (the pivot at the origin), unscaled.
  Rect rect() const;
  Vec2 size() const;
  RectTransform* parentRect() const;

  // World (screen) corners: lower left, upper left, upper right, lower right.
  std::array<Vec3, 4> GetWorldCorners() const;
  // The screen-aligned bounds of the world corners.
  Rect worldRect() const;
  // The rectangle's centre in world (screen) space.
  Vec2 worldCenter() const;
  // The point in the rectangle's local space under a screen point; false when the rectangle is
  // scaled to nothing.
  bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // Brings the transform in step with the layout values (reading back outside moves first).
  void Refresh() const;
  // Refresh of this rectangle's ancestors and then of itself.
  void RefreshChain() const;

  // For walks over the tree that go parents first and hand each rectangle its parent's: the
  // same as rect() and Refresh(), given the parent's rectangle; and the two point queries on a
  // tree already refreshed.
  Rect RectWithin(const Rect& parentRect) const;
  void RefreshWithin(const Rect& parentRect) const;
  bool LocalPointAsIs(Vec2 screen, Vec2& local) const;
  std::array<Vec3, 4> WorldCornersAsIs(const Rect& localRect) const;

 private:
  Rect ParentRectNow() const;
  Vec2 AnchorReference(const Rect& parentRect) const;
  void ReadBackOutsideMove() const { ReadBackOutsideMove(ParentRectNow()); }
  void ReadBackOutsideMove(const Rect& parentNow) const;
  void Write() const { Write(ParentRectNow()); }
  void Write(const Rect& parentNow) const;
  // Runs a change of the layout values with the outside moves read back before it and the
  // subtree placed again after it.
  template <class F>
  void Change(F&& change);
  void RefreshSubtree() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_;

  // What was last written to the transform, and against which parent rectangle.
  mutable Vec3 written_;
  mutable Rect writtenParentRect_;
  mutable Ref<RectTransform> writtenParent_;
  mutable bool writtenForParent_ = false;

  // The parent's rectangle as last looked up, for the parent object it belongs to.
  mutable const GameObject* parentObject_ = nullptr;
  mutable Ref<RectTransform> parentRect_;
};

}  // namespace engine
