#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves content (a child of viewport) inside viewport. Past its ends
// the content stretches back elastically or is clamped; let go, it glides on with inertia and
// slows down by decelerationRate per second. The normalised position is 0 at the left / bottom
// end and 1 at the right / top end of each axis. It runs on real time, so it scrolls while the
// game is paused. onValueChanged is raised with the normalised position whenever the content
// moves.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect& other);
  ScrollRect& operator=(const ScrollRect&) = delete;

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Event<Vec2> onValueChanged{"onValueChanged"};

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(0, value); }
  float verticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOn(1, value); }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void LateUpdate() override;
  void OnDisable() override;
  void Refs(RefVisitor& visit) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  RectTransform* Viewport() const;
  Bounds ViewBounds() const;
  // The content's bounds in the viewport's space; content smaller than the view counts as the
  // view's size about its pivot.
  Bounds ContentBounds() const;
  // How far the content, moved by delta, must move back to fill the view.
  Vec2 OffsetToFill(Vec2 delta) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value);
  void MoveContentTo(Vec2 anchoredPosition);
  void Settle(float dt);
  void TrackVelocity(float dt);
  void ReportMove();

  bool dragging_ = false;
  Vec2 pointerStartLocal_;
  Vec2 contentStartPosition_;
  Vec2 velocity_;
  Vec2 previousPosition_;
  Vec2 reportedPosition_;
};

}  // namespace engine
