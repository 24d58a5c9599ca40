/*
 * Shrinks a button while the pointer holds it, brings it back on release and plays a click sound.
 * Pointer down and pointer up both go through ScaleTo, which replaces the running tween, so a
 * single tween at a time drives the scale. isPressed pairs the two events, and the target sizes
 * come from originalScale, not from the size at the moment of the press.
 */
#include "screens/EffectButtonClick.h"

#include "core/audio/SoundController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"

namespace Orvane {

// isPressed and scaleTween are not copied: the new component starts unpressed and without a handle
// to the other button's tween.
EffectButtonClick::EffectButtonClick(const EffectButtonClick& other)
    : ComponentOf(other),
      originalScale(other.originalScale),
      scaleDownAmount(other.scaleDownAmount),
      durationIn(other.durationIn),
      durationOut(other.durationOut),
      easeType(other.easeType) {}

void EffectButtonClick::AddToButtons(engine::GameObject* root) {
  if (!root) return;
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
    // A second call on the same root adds nothing; two effects on one button would play the click
    // twice.
    if (!button->GetComponent<EffectButtonClick>()) button->gameObject()->AddComponent<EffectButtonClick>();
  }
}

void EffectButtonClick::OnPointerDown(engine::PointerEventData&) {
  if (isPressed) return;
  isPressed = true;
  // With the defaults the target is 1 * 0.9 = 0.9, reached in 0.1 s; the release takes 0.35 s.
  ScaleTo(originalScale * scaleDownAmount, durationIn, engine::Ease::OutQuad);
}

void EffectButtonClick::OnPointerUp(engine::PointerEventData&) {
  if (!isPressed) return;
  isPressed = false;
  ScaleTo(originalScale, durationOut, easeType);
}

void EffectButtonClick::OnPointerClick(engine::PointerEventData&) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

void EffectButtonClick::ResetScale() {
  // The tween goes first, or its next step would overwrite the scale set here.
  scaleTween.Kill();
  transform().localScale = {originalScale, originalScale, originalScale};
  isPressed = false;
}

void EffectButtonClick::OnDestroy() { scaleTween.Kill(); }

// Screen animations run on real time, so a press shows while the game is frozen too.
void EffectButtonClick::ScaleTo(float scale, float duration, engine::Ease ease) {
  scaleTween.Kill();
  // The tween's callbacks hold this Ref and test it, so a step after the object is gone writes
  // nothing.
  engine::Ref<engine::GameObject> object(gameObject());
  scaleTween = engine::Engine::Current()
                   .Get<engine::TweenManager>()
                   .TweenVec3([object] { return object ? object->transform().localScale : engine::Vec3{}; },
                              {scale, scale, scale}, duration,
                              [object](engine::Vec3 value) {
                                if (object) object->transform().localScale = value;
                              })
                   .SetEase(ease)
                   .SetTarget(this)
                   .SetUpdate(true);
}

}  // namespace Orvane
