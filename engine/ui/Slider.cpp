/*
 * Keeps one stored value and turns it into anchors for the fill and handle. Value changes from
 * setters, range changes and the pointer meet in Set, which clamps, stores, redraws and then
 * raises the event. Pointer input takes the opposite path to drawing: a screen point becomes a
 * fraction of the track, then a value between the two limits.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

float& On(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// The two events are left out, so a copy starts with its own and does not carry over the
// original's listeners.
Slider::Slider(const Slider& other)
    : ComponentOf(other),
      direction(other.direction),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      minValue_(other.minValue_),
      maxValue_(other.maxValue_),
      wholeNumbers_(other.wholeNumbers_),
      value_(other.value_) {}

void Slider::SetMinValue(float value) {
  minValue_ = value;
  // Setting the stored value again clamps it to the new range: with value 0 and maximum 10, a new
  // minimum of 2 moves it to 2 and raises the event.
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  maxValue_ = value;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const { return Mathf::InverseLerp(minValue_, maxValue_, value_); }

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

void Slider::OnPointerDown(PointerEventData& data) { SetFromPointer(data.position); }

void Slider::OnDrag(PointerEventData& data) { SetFromPointer(data.position); }

// The release is raised with the current value even if the press did not change it.
void Slider::OnPointerUp(PointerEventData&) {
  if (IsInteractable()) onRelease.Raise(value_);
}

void Slider::Refs(RefVisitor& visit) {
  Selectable::Refs(visit);
  visit(fillRect);
  visit(handleRect);
}

float Slider::ClampValue(float value) const {
  // The limits are sorted first, so a range given backwards, such as 10 to 0, still clamps between
  // 0 and 10.
  float clamped = Mathf::Clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
  float clamped = ClampValue(value);
  if (clamped == value_) {
    // The same value can still need redrawing: 5 sits at 0.5 in 0 to 10, but at 0.25 once the
    // maximum becomes 20.
    UpdateVisuals();
    return;
  }
  value_ = clamped;
  UpdateVisuals();
  // Raised last, so listeners find the value stored and the anchors moved.
  if (notify) onValueChanged.RaiseFrom(gameObject(), value_);
}

void Slider::UpdateVisuals() {
  int axis = Axis();
  // Reversed directions measure from the far end: at a normalized 0.25, right to left shows 0.75,
  // the fill spans 0.75 to 1 and the handle stands at 0.75.
  float shown = Reversed() ? 1 - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 min{0, 0}, max{1, 1};
    if (Reversed()) {
      On(min, axis) = shown;
    } else {
      On(max, axis) = shown;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.Get()) {
    // Starting from the handle's present anchors keeps those across the slider as they were laid
    // out.
    Vec2 min = handle->anchorMin(), max = handle->anchorMax();
    On(min, axis) = shown;
    On(max, axis) = shown;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // Checked on every press and drag, so disabling the slider in mid-drag stops it following the
  // pointer.
  if (!IsInteractable()) return;
  RectTransform* track = TrackRect();
  Vec2 local;
  if (!track || !track->ScreenPointToLocalPoint(screenPoint, local)) return;
  Rect r = track->rect();
  float along =
      Axis() == 0 ? Mathf::InverseLerp(r.x, r.x + r.width, local.x) : Mathf::InverseLerp(r.y, r.y + r.height, local.y);
  // Undoes the flip made in UpdateVisuals, so that the handle lands under the pointer.
  SetNormalizedValue(Reversed() ? 1 - along : along);
}

RectTransform* Slider::TrackRect() const {
  // A part's parent is measured, not the part itself, because the part moves with the value. The
  // handle is tried before the fill.
  for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
    if (RectTransform* rect = part.Get()) {
      if (RectTransform* parent = rect->parentRect()) return parent;
    }
  }
  return GetComponent<RectTransform>();
}

int Slider::Axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

}  // namespace engine
