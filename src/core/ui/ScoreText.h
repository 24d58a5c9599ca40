#pragma once
#include "core/audio/SoundFx.h"
#include "core/ui/CurrencyParticle.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Orvane {

// An animated currency counter: the value counts up to a new one, the icon pulses, and a gain
// can first fly in as particles.
class ScoreText : public engine::ComponentOf<ScoreText> {
 public:
  static constexpr float kIconPulseScale = 1.5f;

  engine::Ref<CurrencyParticle> currencyParticle;
  // Default end and start points of the particle flight.
  engine::Ref<engine::GameObject> hardFXPos;
  engine::Ref<engine::GameObject> startDefault;
  engine::Ref<SoundFx> soundFx;
  float ScaleDuration = 0.15f;
  float CountDuration = 0.5f;
  engine::Ref<engine::GameObject> Icon;
  engine::Ref<engine::Text> txtValue;
  bool ResetValue = true;

  // Raised when a count has finished.
  static inline engine::Event<> OnEmitComplete;

  int value() const { return value_; }
  // Stores the value and shows it with thousands separators (12,345).
  void SetValue(int value);

  // Counts to target (from 0 when ResetValue), pulsing the icon when there is one and target > 0.
  engine::Routine StartAnim(int target, bool sound);
  // Flies amount in as particles, then counts it onto the value.
  engine::Routine AddCurrency(int amount);
  // The particle flight for amount; missing points are the default ones.
  void Emit(engine::GameObject* start, engine::GameObject* end, bool lookAtTarget, int amount);

  void OnDisable() override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  int value_ = 0;
};

}  // namespace Orvane
