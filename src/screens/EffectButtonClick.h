#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"

namespace Orvane {

// The press effect of a button: it shrinks while held, springs back when released, and clicks.
class EffectButtonClick : public engine::ComponentOf<EffectButtonClick>,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
 public:
  EffectButtonClick() = default;
  EffectButtonClick(const EffectButtonClick& other);
  EffectButtonClick& operator=(const EffectButtonClick&) = delete;

  float originalScale = 1;
  float scaleDownAmount = 0.9f;
  float durationIn = 0.1f;
  float durationOut = 0.35f;
  engine::Ease easeType = engine::Ease::OutBack;
  bool isPressed = false;
  engine::TweenHandle scaleTween;

  // Puts the effect on every button under root that has none.
  static void AddToButtons(engine::GameObject* root);

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void ResetScale();
  void OnDestroy() override;

 private:
  void ScaleTo(float scale, float duration, engine::Ease ease);
};

}  // namespace Orvane
