/*
 * Both entry points give Tween a start getter and an end value, and it runs a linear float tween
 * that writes each amount to the image. The image is held through a Ref, so if it is destroyed
 * midway the writes stop.
 */
#include "core/ui/FillTween.h"

#include <functional>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace Orvane {

namespace {

engine::TweenHandle Tween(engine::Image* image, std::function<float()> from, float to, float seconds,
                          const void* target) {
  engine::Ref<engine::Image> shown(image);
  return engine::Engine::Current()
      .Get<engine::TweenManager>()
      .TweenFloat(std::move(from), to, seconds,
                  [shown](float amount) {
                    if (shown) shown->SetFillAmount(amount);
                  })
      .SetEase(engine::Ease::Linear)
      .SetTarget(target);
}

}  // namespace

engine::TweenHandle FillTween::FromTo(engine::Image* image, float from, float to, float seconds, const void* target) {
  return Tween(
      image, [from] { return from; }, to, seconds, target);
}

engine::TweenHandle FillTween::To(engine::Image* image, float to, float seconds, const void* target) {
  engine::Ref<engine::Image> shown(image);
  // The getter puts off reading the fill until the tween asks for it. Without an image it returns
  // the end value.
  return Tween(
      image, [shown, to] { return shown ? shown->fillAmount() : to; }, to, seconds, target);
}

}  // namespace Orvane
