#pragma once
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue (whole numbers when wholeNumbers is set), shown by
// stretching fillRect and moving handleRect along the direction. Pressing or dragging on it
// sets the value under the pointer. onValueChanged is raised for every change but those made
// with SetValueWithoutNotify; onRelease when the pointer that set it lets go.
class Slider : public ComponentOf<Slider, Selectable>,
               public IPointerDownHandler,
               public IDragHandler,
               public IPointerUpHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider& other);
  Slider& operator=(const Slider&) = delete;

  Direction direction = Direction::LeftToRight;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged{"onValueChanged"};
  Event<float> onRelease{"onRelease"};

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or rounding takes the value into it (raising onValueChanged if it moves).
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnEnable() override { UpdateVisuals(); }
  void Refs(RefVisitor& visit) override;

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screenPoint);
  // The rectangle the pointer is measured in: the handle's or the fill's parent, else our own.
  RectTransform* TrackRect() const;
  int Axis() const;
  bool Reversed() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace engine
