/*
 * Checks the easing curves against a table of reference points, then checks the two ends of each
 * curve and its handling of input outside 0..1. Both tests call EaseValue directly, with no engine
 * or tween involved, so a failure here points at a curve rather than at tween timing.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// In-out curves are sampled at 0.25 or 0.75 because symmetry puts them at 0.5 in the middle
// whatever their shape. InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125. Back and elastic curves
// overshoot, so values below 0 or above 1 are expected.
constexpr EasePoint kPoints[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InOutSine, 0.75f, 0.8535534f},
    {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.1339746f},     {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},
    {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, 0.0119694f},
    {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(EaseTest, KeyPointsOfEveryCurve) {
  for (const EasePoint& point : kPoints) {
    EXPECT_NEAR(EaseValue(point.ease, point.t), point.expected, 1e-5)
        << "ease " << static_cast<int>(point.ease) << " at " << point.t;
  }
}

TEST(EaseTest, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
  // Relies on the enum counting up from 0 to InOutBounce; a curve declared after that one would go
  // unchecked.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EaseValue(ease, 0), 0, 1e-6) << "ease " << i;
    EXPECT_NEAR(EaseValue(ease, 1), 1, 1e-6) << "ease " << i;
    // Without clamping, InQuad at -2 would give 4.
    EXPECT_NEAR(EaseValue(ease, -2), 0, 1e-6) << "ease " << i;
    EXPECT_NEAR(EaseValue(ease, 3), 1, 1e-6) << "ease " << i;
  }
}
