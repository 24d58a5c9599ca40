/*
 * Works out the normalised scroll position that puts a point or an item in the middle of a scroll
 * view, then either jumps or glides there. An item is first turned into a point by ItemPoint, so
 * both kinds of target share one calculation. The coroutines check their references, compute the
 * target once at the start and hand it to GlideTo, so content that moves or resizes during the
 * glide does not change where it ends.
 */
#include "core/ui/ScrollViewFocus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Orvane {

namespace {

// One axis of the focus: the share of the scrollable length at which point sits mid-view.
float FocusOn(float point, float scale, float contentSize, float viewportSize) {
  // With a point at 600, scale 1, content 1000 and viewport 400, this gives (600 - 200) / 600,
  // about 0.67. A point at 100 gives a negative share, clamped to 0, so the view stops at the
  // content's edge. The caller must make sure the content is larger than the viewport, or the
  // divisor is zero or negative.
  return engine::Mathf::Clamp01((point * scale - viewportSize / 2) / (contentSize - viewportSize));
}

}  // namespace

engine::Vec2 ScrollViewFocus::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, engine::Vec2 point) {
  engine::Vec2 position = scrollView.normalizedPosition();
  const engine::RectTransform* content = scrollView.content.Get();
  const engine::RectTransform* viewport = content ? content->parentRect() : nullptr;
  if (!content || !viewport) return position;
  // The content's rect is in its own units; scaling it makes it comparable with the viewport's
  // rect.
  const engine::Vec3 scale = content->transform().localScale;
  const engine::Vec2 contentSize{content->rect().width * scale.x, content->rect().height * scale.y};
  const engine::Vec2 viewportSize = viewport->rect().size();
  if (scrollView.horizontal && contentSize.x > viewportSize.x) {
    position.x = FocusOn(point.x, scale.x, contentSize.x, viewportSize.x);
  }
  if (scrollView.vertical && contentSize.y > viewportSize.y) {
    position.y = FocusOn(point.y, scale.y, contentSize.y, viewportSize.y);
  }
  return position;
}

engine::Vec2 ScrollViewFocus::ItemPoint(const engine::ScrollRect& scrollView, const engine::RectTransform& item) {
  const engine::RectTransform* content = scrollView.content.Get();
  if (!content) return {};
  const engine::Vec2 centre = item.rect().center();
  const engine::Vec3 world = item.transform().TransformPoint({centre.x, centre.y, 0});
  const engine::Vec3 local = content->transform().InverseTransformPoint(world);
  const engine::Rect area = content->rect();
  // The local point is measured from the pivot. For a width of 1000 and a pivot of 0.5, a local x
  // of -200 becomes 300 from the left edge.
  return {local.x + area.width * content->pivot().x, local.y + area.height * content->pivot().y};
}

engine::Vec2 ScrollViewFocus::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                             const engine::RectTransform& item) {
  return CalculateFocusedScrollPosition(scrollView, ItemPoint(scrollView, item));
}

void ScrollViewFocus::FocusAtPoint(engine::ScrollRect& scrollView, engine::Vec2 point) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, point));
}

void ScrollViewFocus::FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
  scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine ScrollViewFocus::FocusAtPointCoroutine(engine::Ref<engine::ScrollRect> scrollView, engine::Vec2 point,
                                                       float speed) {
  if (!scrollView) co_return;
  co_await GlideTo(scrollView, CalculateFocusedScrollPosition(*scrollView, point), speed);
}

engine::Routine ScrollViewFocus::FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                      engine::Ref<engine::RectTransform> item, float speed) {
  if (!scrollView || !item) co_return;
  co_await GlideTo(scrollView, CalculateFocusedScrollPosition(*scrollView, *item), speed);
}

engine::Routine ScrollViewFocus::FocusOnItemCoroutine(engine::Ref<engine::ScrollRect> scrollView,
                                                      engine::Ref<engine::GameObject> item, float speed) {
  // A missing object or one without a RectTransform leaves this null, and the overload called next
  // ends at once.
  engine::Ref<engine::RectTransform> rect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
  co_await FocusOnItemCoroutine(scrollView, rect, speed);
}

engine::Routine ScrollViewFocus::GlideTo(engine::Ref<engine::ScrollRect> scrollView, engine::Vec2 target, float speed) {
  const engine::Vec2 start = scrollView->normalizedPosition();
  // The speed must be above zero for t to reach 1; a speed of 2 takes about half a second.
  for (float t = 0; t < 1; t += speed * engine::Time::unscaledDeltaTime()) {
    // The view can be destroyed while the routine waits for the next frame.
    if (!scrollView) co_return;
    // Fast at first, slow at the end: t of 0.5 is already 0.75 of the way.
    const float eased = 1 - (1 - t) * (1 - t);
    scrollView->SetNormalizedPosition(start + (target - start) * eased);
    co_await engine::NextFrame{};
  }
  // The loop stops without drawing t = 1, so this last step lands exactly on the target.
  if (scrollView) scrollView->SetNormalizedPosition(target);
}

}  // namespace Orvane
