/*
 * Checks how frame time turns into game time, real time and fixed steps. Tests step the engine by
 * known amounts and read its time values or a Recorder's counters, which count even though frame
 * calls are left out of the log.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

class TimeTest : public ::testing::Test, public EngineFixtureBase {};

TEST_F(TimeTest, FixedStepsFollowGameTime) {
  auto* rec = engine::GameObject::Create("A")->AddComponent<Recorder>(&log, "a");
  eng.RunFor(1.0f);  // 60 frames of 1/60 s
  // One second holds 50 fixed steps of 0.02 s, fewer than its 60 frames.
  EXPECT_EQ(rec->fixedSteps, 50);
  EXPECT_EQ(rec->updates, 60);
  EXPECT_NEAR(eng.time().time, 1.0, 1e-4);
}

TEST_F(TimeTest, TimeScaleZeroFreezesGameTimeAndFixedStepsButNotRealTime) {
  auto* rec = engine::GameObject::Create("A")->AddComponent<Recorder>(&log, "a");
  engine::Time::SetTimeScale(0);
  eng.RunFor(0.5f);
  EXPECT_EQ(rec->fixedSteps, 0);
  EXPECT_EQ(rec->updates, 30);
  EXPECT_DOUBLE_EQ(eng.time().time, 0.0);
  EXPECT_NEAR(eng.time().unscaledTime, 0.5, 1e-4);
}

TEST_F(TimeTest, ALongFrameIsCappedForGameTimeOnly) {
  eng.Step(0.5f);
  // Game time takes 1/30 s of the 0.5 s frame.
  EXPECT_NEAR(eng.time().deltaTime, 1.0f / 30.0f, 1e-6);
  EXPECT_NEAR(eng.time().unscaledDeltaTime, 0.5f, 1e-6);
}

TEST_F(TimeTest, DeltaTimeInsideAFixedStepIsTheFixedStep) {
  struct Probe : engine::ComponentOf<Probe> {
    float seen = 0;
    void FixedUpdate() override { seen = engine::Time::deltaTime(); }
  };
  auto* probe = engine::GameObject::Create("A")->AddComponent<Probe>();
  eng.RunFor(0.1f);
  // The frames last 1/60 s, about 0.0167, so 0.02 can only come from the fixed step. The value
  // would stay 0 if no fixed step ran.
  EXPECT_FLOAT_EQ(probe->seen, 0.02f);
}
