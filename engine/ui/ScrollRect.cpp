/*
 * Moves a content rectangle inside a view, from drags, from its own velocity or from a normalised
 * position. Drag events place the content directly, and LateUpdate then either measures the drag's
 * velocity or lets the content glide and spring back with it. Limits come from OffsetToFill, which
 * compares the content's and the view's bounds in the view's local space. LateUpdate reports
 * movement last, so several moves before it raise one event.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float On(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content dragged overStretching past its end shows: less and less the further.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Approaches viewSize but never reaches it: 100 past the end of a view of 100 shows as (1 - 1 /
  // 1.55) * 100, about 35.5.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

constexpr float kRestingSpeed = 1;  // units per second below which motion stops
constexpr float kTolerance = 0.001f;

}  // namespace

// Copies the settings only: the copy starts at rest, not dragging, and with an onValueChanged of
// its own.
ScrollRect::ScrollRect(const ScrollRect& other)
    : ComponentOf(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  RectTransform* view = Viewport();
  if (!content || !view || !view->ScreenPointToLocalPoint(data.position, pointerStartLocal_)) return;
  // OnDrag works from this start and not from the last event, so the rubber band's shortening does
  // not build up from one event to the next.
  contentStartPosition_ = content->anchoredPosition();
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Vec2 local;
  if (!dragging_ || !Viewport()->ScreenPointToLocalPoint(data.position, local)) return;
  Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds are measured where the content is now, so the wanted position is passed as a
  // distance from there.
  Vec2 offset = OffsetToFill(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 viewSize = ViewBounds().size();
    for (int axis = 0; axis < 2; ++axis) {
      // The content has just been put back at its end, and offset points inwards, so subtracting
      // lets it out again by the damped amount: an offset of -100 in a view of 100 leaves it about
      // 35.5 past the end.
      if (On(offset, axis) != 0) On(position, axis) -= RubberDelta(On(offset, axis), On(viewSize, axis));
    }
  }
  MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::Refs(RefVisitor& visit) {
  visit(content);
  visit(viewport);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::unscaledDeltaTime();
  // TrackVelocity divides by dt, so a frame in which no time passes is skipped.
  if (dt > 0) {
    if (dragging_) {
      TrackVelocity(dt);
    } else {
      Settle(dt);
    }
  }
  // Taken on frames without a drag too, so that the first velocity of a new drag is not measured
  // from an old position.
  previousPosition_ = content->anchoredPosition();
  ReportMove();
}

void ScrollRect::Settle(float dt) {
  Vec2 offset = OffsetToFill({});
  if (offset == Vec2{} && velocity_ == Vec2{}) return;
  Vec2 position = content->anchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // A reference into velocity_, so what SmoothDamp and the slowing leave here carries over to
    // the next frame.
    float& speed = On(velocity_, axis);
    // Tested before inertia, so overstretched content springs back even with inertia off.
    if (movementType == MovementType::Elastic && On(offset, axis) != 0) {
      float& p = On(position, axis);
      p = Mathf::SmoothDamp(p, p + On(offset, axis), speed, elasticity, dt);
      if (std::fabs(speed) < kRestingSpeed) speed = 0;
    } else if (inertia) {
      // The power makes the slowing independent of the frame rate: at 0.135 a speed of 1000 falls
      // to 135 after one second, however many frames that took.
      speed *= std::pow(decelerationRate, dt);
      if (std::fabs(speed) < kRestingSpeed) speed = 0;
      On(position, axis) += speed * dt;
    } else {
      speed = 0;
    }
  }
  if (movementType == MovementType::Clamped) position += OffsetToFill(position - content->anchoredPosition());
  MoveContentTo(position);
}

void ScrollRect::TrackVelocity(float dt) {
  if (!inertia) return;
  Vec2 measured = (content->anchoredPosition() - previousPosition_) / dt;
  // Smooths out uneven pointer steps: at dt 0.02 the velocity goes a fifth of the way to the
  // measured one, and from 0.1 up it takes it whole. Holding the pointer still before letting go
  // thus lets the velocity die away.
  velocity_ = Vec2::Lerp(velocity_, measured, Mathf::Clamp01(dt * 10));
}

void ScrollRect::ReportMove() {
  Vec2 now = content->anchoredPosition();
  if (now == reportedPosition_) return;
  // Stored before the event is raised, so a move made by a handler is reported on the next
  // LateUpdate.
  reportedPosition_ = now;
  onValueChanged.RaiseFrom(gameObject(), normalizedPosition());
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* view = viewport.Get()) return view;
  return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = Viewport();
  if (!view) return {};
  Rect r = view->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* view = Viewport();
  const RectTransform* inner = content.Get();
  if (!view || !inner) return {};
  auto corners = inner->GetWorldCorners();
  Bounds bounds;
  // The content may be turned relative to the view, so its bounds take in all four corners.
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec3 p = view->transform().InverseTransformPoint(corners[i]);
    Vec2 local{p.x, p.y};
    bounds.min = i == 0 ? local : Vec2{std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
    bounds.max = i == 0 ? local : Vec2{std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
  }
  Vec2 excess = ViewBounds().size() - bounds.size();
  Vec2 pivot = inner->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (On(excess, axis) <= 0) continue;
    // With a view 100 high, content 60 high and pivot 1, the excess of 40 all goes below, which
    // holds the content at the top.
    On(bounds.min, axis) -= On(excess, axis) * On(pivot, axis);
    On(bounds.max, axis) += On(excess, axis) * (1 - On(pivot, axis));
  }
  return bounds;
}

Vec2 ScrollRect::OffsetToFill(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds(), moved = ContentBounds();
  moved.min += delta;
  moved.max += delta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Scrolls(axis)) continue;
    float towardsMin = On(view.min, axis) - On(moved.min, axis);
    float towardsMax = On(view.max, axis) - On(moved.max, axis);
    // For a view of 0 to 100 and content of 0 to 300, a delta of 50 gives -50 and a delta of -250
    // gives 50. ContentBounds is at least as large as the view, so content cannot fall short at
    // both ends.
    if (towardsMin < -kTolerance) {
      On(offset, axis) = towardsMin;
    } else if (towardsMax > kTolerance) {
      On(offset, axis) = towardsMax;
    }
  }
  return offset;
}

float ScrollRect::NormalizedOn(int axis) const {
  Bounds view = ViewBounds(), inner = ContentBounds();
  float hidden = On(inner.size(), axis) - On(view.size(), axis);
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= kTolerance) return On(view.min, axis) > On(inner.min, axis) ? 1.0f : 0.0f;
  return (On(view.min, axis) - On(inner.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
  if (!content) return;
  Bounds view = ViewBounds(), inner = ContentBounds();
  float hidden = On(inner.size(), axis) - On(view.size(), axis);
  // The inverse of NormalizedOn: with 200 hidden and the view starting at 0, a value of 0.25 puts
  // the content's start at -50. The value is not clamped, so one outside 0 to 1 goes past an end.
  float wantedMin = On(view.min, axis) - value * hidden;
  Vec2 position = content->anchoredPosition();
  float shift = wantedMin - On(inner.min, axis);
  if (std::fabs(shift) <= 0.01f) return;
  On(position, axis) += shift;
  content->SetAnchoredPosition(position);
  // Otherwise a glide under way would carry the content off the position just set.
  On(velocity_, axis) = 0;
}

// Holds an axis that does not scroll where it is; SetNormalizedOn goes around this and moves
// either axis.
void ScrollRect::MoveContentTo(Vec2 anchoredPosition) {
  Vec2 now = content->anchoredPosition();
  if (!horizontal) anchoredPosition.x = now.x;
  if (!vertical) anchoredPosition.y = now.y;
  if (anchoredPosition == now) return;
  content->SetAnchoredPosition(anchoredPosition);
}

}  // namespace engine
