/*
 * Glides a scroll view's content until a chosen panel is centred. LateUpdate notices the end of a
 * drag by comparing with the previous frame, picks the nearest panel and then closes part of the
 * remaining distance each frame. Distances are measured anew each time, so the glide follows
 * panels that move, and the scroll view's own velocity is kept at zero meanwhile.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

namespace {

constexpr float kArrived = 0.5f;  // canvas units from the centre at which a glide ends

float On(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

void ScrollSnap::Awake() {
  if (!scroll) scroll = GetComponent<ScrollRect>();
}

ScrollRect* ScrollSnap::Scroll() const { return scroll.Get(); }

int ScrollSnap::Axis() const {
  const ScrollRect* view = Scroll();
  return view && !view->horizontal && view->vertical ? 1 : 0;
}

int ScrollSnap::panelCount() const {
  const ScrollRect* view = Scroll();
  if (!view || !view->content) return 0;
  int count = 0;
  for (const auto& child : view->content->gameObject()->children()) {
    // Must be the same test as in Panel, or the count and the indices would disagree. With an
    // inactive first child, index 0 is the second child.
    if (child->activeSelf() && child->GetComponent<RectTransform>()) ++count;
  }
  return count;
}

RectTransform* ScrollSnap::Panel(int index) const {
  const ScrollRect* view = Scroll();
  if (!view || !view->content) return nullptr;
  int seen = 0;
  for (const auto& child : view->content->gameObject()->children()) {
    auto* rect = child->GetComponent<RectTransform>();
    if (!child->activeSelf() || !rect) continue;
    if (seen++ == index) return rect;
  }
  return nullptr;
}

float ScrollSnap::OffsetToCentre(int index) const {
  const ScrollRect* view = Scroll();
  const RectTransform* panel = Panel(index);
  const RectTransform* port = view && view->viewport ? view->viewport.Get() : GetComponent<RectTransform>();
  // Zero also reads as centred, so a glide whose panel has gone ends in LateUpdate.
  if (!panel || !port) return 0;
  const auto corners = panel->GetWorldCorners();
  // Opposite corners average to the panel's centre even when it is rotated.
  const Vec3 centre = port->transform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
  const int axis = Axis();
  return On(port->rect().center(), axis) - (axis == 0 ? centre.x : centre.y);
}

int ScrollSnap::NearestPanel() const {
  int nearest = 0;
  float best = 0;
  for (int i = 0, count = panelCount(); i < count; ++i) {
    const float distance = std::fabs(OffsetToCentre(i));
    // The strict comparison gives a tie to the lower index.
    if (i == 0 || distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

bool ScrollSnap::Choose(int index) {
  const int count = panelCount();
  // Must come before the clamp, whose upper bound would be -1 without panels.
  if (count == 0) return false;
  index = std::clamp(index, 0, count - 1);
  const bool changed = index != current_;
  current_ = index;
  if (changed) onPanelChanged.RaiseFrom(gameObject(), current_);
  // True for an unchanged panel too, so a drag that ends nearest the same panel still glides back
  // to it.
  return true;
}

void ScrollSnap::GoToPanel(int index) {
  if (!Choose(index)) return;
  snapping_ = true;
  if (ScrollRect* view = Scroll()) view->StopMovement();
}

void ScrollSnap::JumpToPanel(int index) {
  if (!Choose(index)) return;
  snapping_ = false;
  if (ScrollRect* view = Scroll()) view->StopMovement();
  // Uses current_, which Choose has clamped, and not the index passed in.
  MoveContentBy(OffsetToCentre(current_));
}

void ScrollSnap::MoveContentBy(float offset) {
  ScrollRect* view = Scroll();
  if (!view || !view->content) return;
  Vec2 position = view->content->anchoredPosition();
  (Axis() == 0 ? position.x : position.y) += offset;
  view->content->SetAnchoredPosition(position);
}

void ScrollSnap::LateUpdate() {
  ScrollRect* view = Scroll();
  if (!view) return;
  const bool dragging = view->isDragging();
  if (dragging) {
    snapping_ = false;
  } else if (wasDragging_) {
    GoToPanel(NearestPanel());
  }
  // Updated before the early return below, so a release is seen once, on the first frame after the
  // drag.
  wasDragging_ = dragging;
  if (!snapping_) return;
  view->StopMovement();
  const float offset = OffsetToCentre(current_);
  // The share taken below never covers the whole way, so the last bit is closed in one step.
  if (std::fabs(offset) <= kArrived) {
    MoveContentBy(offset);
    snapping_ = false;
    return;
  }
  // With snapSpeed 12 and a frame of 0.02 s the share is 1 - e^(-0.24), about 0.21, so 300 units
  // away moves 64. The exponential makes the pace independent of the frame rate.
  const float share = 1 - std::exp(-snapSpeed * Time::unscaledDeltaTime());
  MoveContentBy(offset * share);
}

void ScrollSnap::OnDisable() {
  // Cleared so that enabling the object again is not taken for the end of a drag; a glide under
  // way is finished at once.
  wasDragging_ = false;
  if (snapping_) JumpToPanel(current_);
}

void ScrollSnap::Refs(RefVisitor& visit) { visit(scroll); }

}  // namespace engine
