/*
 * Computes easing curves from small helpers, one per family and direction. EaseValue clamps the
 * progress and picks the helper, and the helpers count on that clamp: some take square roots that
 * fail outside 0..1, others compare with exactly 0 or 1. The InOut forms squeeze the In shape into
 * the first half and the Out shape into the second, meeting at 0.5.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr float kPi = Mathf::kPi;
// Sets how far the Back curves overshoot: this value gives about 10 percent, so InBack dips to
// about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kInOutBack = kBack * 1.525f;
// Angle per unit of phase. The phase runs at 10 * t, so one swing takes 0.3 of the duration; in
// the InOut form, at 20 * t, it takes 0.225.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kInOutElastic = 2 * kPi / 4.5f;

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1 - std::pow(1 - t, static_cast<float>(power)); }
float InOutPower(float t, int power) {
  float p = static_cast<float>(power);
  // The factor makes the halves join: for power 3 the first is 4 * t^3, which is 0.5 at t = 0.5,
  // as is the second.
  return t < 0.5f ? std::pow(2.0f, p - 1) * std::pow(t, p) : 1 - std::pow(-2 * t + 2, p) / 2;
}

// The power alone gives 2^-10, about 0.001, at t = 0, so the end is set exactly; the other
// exponential curves do likewise.
float InExpo(float t) { return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float OutExpo(float t) { return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float InOutExpo(float t) {
  if (t == 0 || t == 1) return t;
  return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
}

// A quarter circle; t above 1 would put a negative number under the root.
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }
float OutCirc(float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }
float InOutCirc(float t) {
  return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

float InBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float OutBack(float t) {
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}
// Uses the larger constant because each half is drawn at half height, which would shrink the
// overshoot.
float InOutBack(float t) {
  if (t < 0.5f) return (2 * t) * (2 * t) * ((kInOutBack + 1) * 2 * t - kInOutBack) / 2;
  float u = 2 * t - 2;
  return (u * u * ((kInOutBack + 1) * u + kInOutBack) + 2) / 2;
}

float InElastic(float t) {
  if (t == 0 || t == 1) return t;
  // The 10.75 shifts the wave so that the sine is -1 at t = 1, where the curve reaches 1.
  return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElastic);
}
float OutElastic(float t) {
  if (t == 0 || t == 1) return t;
  return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * kElastic) + 1;
}
float InOutElastic(float t) {
  if (t == 0 || t == 1) return t;
  float wave = std::sin((20 * t - 11.125f) * kInOutElastic);
  return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * wave / 2 : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
}

// Four parabolas of equal steepness. They touch 1 at t = 1/2.75, 2/2.75, 2.5/2.75 and 1, and
// between those the value falls to 0.75, 0.9375 and 0.984375. Each branch first shifts t to the
// low point of its own arc.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
// The Out curve turned round in both time and value.
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }

}  // namespace

float EaseValue(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutBounce(t);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

}  // namespace engine
