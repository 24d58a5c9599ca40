/*
 * Animates a currency counter in coroutines backed by tweens. AddCurrency sends off the particles,
 * waits for their flight and then awaits StartAnim, which steps value_ and the text to the target
 * through SetValue. The tweens have this component as their target, which is how OnDisable finds
 * and completes them. OnEmitComplete is static, so its listeners hear the end of a count from any
 * counter and are not told which.
 */
#include "core/ui/ScoreText.h"

#include <cstdlib>
#include <string>

#include "core/ui/NumberText.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

namespace {

constexpr float kEmitDelay = 0.2f;
constexpr float kFlightSeconds = 1.5f;

engine::TweenHandle ScaleIcon(const engine::Ref<engine::GameObject>& icon, float scale, float duration) {
  return engine::TweenManager::Current()
      .TweenVec3(
          [icon] {
            return icon ? icon->transform().localScale : engine::Vec3{1, 1, 1};
          },
          engine::Vec3{scale, scale, scale}, duration,
          [icon](engine::Vec3 value) {
            if (icon) icon->transform().localScale = value;
          })
      .SetEase(engine::Ease::InOutSine);
}

}  // namespace

void ScoreText::SetValue(int value) {
  value_ = value;
  if (txtValue) txtValue->text = NumberText::Grouped(value);
}

engine::Routine ScoreText::StartAnim(int target, bool sound) {
  // Must come before the counter is made, as value_ is its starting point.
  if (ResetValue) SetValue(0);
  engine::Ref<ScoreText> self(this);
  engine::TweenHandle count = engine::TweenManager::Current().Counter(value_, target, CountDuration, [self, sound](int step) {
    if (!self) return;
    self->SetValue(step);
    if (sound && self->soundFx) self->soundFx->PlaySound();
  });
  // The sequence takes 0.15 + 0.5 + 0.15 = 0.8 s with the default durations, the same as the wait
  // below it.
  if (Icon && target > 0) {
    engine::TweenManager::Current()
        .NewSequence()
        .Append(ScaleIcon(Icon, kIconPulseScale, ScaleDuration))
        .Append(count)
        .Append(ScaleIcon(Icon, 1, ScaleDuration))
        .AppendCallback([] { OnEmitComplete.Raise(); })
        .SetTarget(this);
    co_await engine::WaitForSeconds{ScaleDuration * 2 + CountDuration};
  } else {
    count.SetTarget(this).OnComplete([] { OnEmitComplete.Raise(); });
    // Resumes after one frame, while the count may still be running; OnEmitComplete marks its real
    // end.
    co_await engine::NextFrame{};
  }
}

// Both waits, 1.7 s together, pass even if Emit sends nothing.
engine::Routine ScoreText::AddCurrency(int amount) {
  co_await engine::WaitForSeconds{kEmitDelay};
  Emit(startDefault.Get(), hardFXPos.Get(), true, amount);
  co_await engine::WaitForSeconds{kFlightSeconds};
  // value_ is read after the flight, so changes made meanwhile count. From 100, a gain of 50
  // targets 150, starting at 0 if ResetValue is set and at 100 if not.
  co_await StartAnim(value_ + amount, true);
}

void ScoreText::Emit(engine::GameObject* start, engine::GameObject* end, bool lookAtTarget, int amount) {
  if (amount <= 0 || !currencyParticle) return;
  if (!start) start = startDefault.Get();
  if (!end) end = hardFXPos.Get();
  if (!start || !end) return;
  currencyParticle->Emit(start->transform().position(), end->transform().position(), lookAtTarget, amount);
}

void ScoreText::OnDisable() {
  // The count jumps to its end, so a hidden counter shows its final value.
  if (engine::Engine::TryCurrent()) engine::TweenManager::Current().CompleteTarget(this);
}

void ScoreText::Refs(engine::RefVisitor& visit) {
  visit(currencyParticle);
  visit(hardFXPos);
  visit(startDefault);
  visit(soundFx);
  visit(Icon);
  visit(txtValue);
}

}  // namespace Orvane
