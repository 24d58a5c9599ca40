#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Orvane {

// Scrolls a scroll view so that a point of its content, or an item in it, sits in the middle of
// the view. Points are in the content's space measured from its lower-left corner.
class ScrollViewFocus {
 public:
  // The normalised position that centres point; an axis that does not scroll keeps its value.
  static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, engine::Vec2 point);
  static engine::Vec2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                     const engine::RectTransform& item);

  static void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 point);
  static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);

  // Glide there on real time, easing out, t growing by speed a second.
  static engine::Routine FocusAtPointCoroutine(engine::Ref<engine::ScrollRect> scrollView, engine::Vec2 point,
                                               float speed);
  static engine::Routine FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                              engine::Ref<engine::RectTransform> item, float speed);
  static engine::Routine FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                              engine::Ref<engine::GameObject> item, float speed);

 private:
  static engine::Routine GlideTo(engine::Ref<engine::ScrollRect> scrollView, engine::Vec2 target, float speed);
  static engine::Vec2 ItemPoint(const engine::ScrollRect& scrollView, const engine::RectTransform& item);
};

}  // namespace Orvane
