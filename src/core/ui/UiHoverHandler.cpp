/*
 * Animates the button's scale towards one of two values as the pointer enters or leaves. Each
 * tween is tagged with the button's transform, which lets ScaleTo and OnDestroy find and stop it.
 */
#include "core/ui/UiHoverHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

void UiHoverHandler::OnPointerEnter(engine::PointerEventData& /*data*/) { ScaleTo(hoverScale); }

void UiHoverHandler::OnPointerExit(engine::PointerEventData& /*data*/) { ScaleTo(NonHoverScale); }

void UiHoverHandler::OnDestroy() {
  // The engine may already be gone when this runs at shutdown.
  if (button && engine::Engine::TryCurrent()) {
    engine::Engine::Current().Get<engine::TweenManager>().KillTarget(&button->transform());
  }
}

void UiHoverHandler::ScaleTo(float scale) {
  if (!button) return;
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  // Two live tweens would both write the scale; the new one starts from wherever the old one
  // stopped.
  tweens.KillTarget(&button->transform());
  engine::Ref<engine::GameObject> target = button;
  tweens
      .TweenVec3(
          [target] {
            return target ? target->transform().localScale : engine::Vec3{1, 1, 1};
          },
          engine::Vec3{scale, scale, scale}, kScaleSeconds,
          [target](engine::Vec3 value) {
            if (target) target->transform().localScale = value;
          })
      .SetTarget(&button->transform());
}

}  // namespace Orvane
