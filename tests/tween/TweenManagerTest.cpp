/*
 * Tests what the tween manager does across several tweens: killing and completing by target, by id
 * or all together, game time against real time, delayed calls, staggering, and callbacks that
 * change the set of tweens during an advance. Named stores each value under its name and appends
 * end events to the shared calls list, so comparing the whole list checks both which tweens ended
 * and in what order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using engine::Ease;
using engine::TweenHandle;

class TweenManagerTest : public TweenFixture {
 protected:
  // A linear 0..1 tween over 1 s that notes "name:complete" and "name:kill".
  TweenHandle Named(const std::string& name) {
    // The name is captured by copy because the callbacks run after this call, and its argument,
    // are gone.
    return tweens.TweenFloat(0, 1, 1, [this, name](float v) { values[name] = v; })
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { calls.push_back(name + ":complete"); })
        .OnKill([this, name] { calls.push_back(name + ":kill"); });
  }

  std::map<std::string, float> values;
  // Only the addresses are used, as two distinct targets; the values are never read.
  int targetA = 0, targetB = 0;
};

TEST_F(TweenManagerTest, KillAndCompleteByTarget) {
  Named("a1").SetTarget(&targetA);
  Named("a2").SetTarget(&targetA);
  Named("b").SetTarget(&targetB);
  Named("none");
  Advance(0.5f);

  tweens.KillTarget(&targetA);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1:kill", "a2:kill"}));
  calls.clear();
  tweens.KillTarget(nullptr);  // matches nothing, not the tweens without a target
  tweens.CompleteTarget(&targetB);
  EXPECT_EQ(calls, (std::vector<std::string>{"b:complete", "b:kill"}));
  // Completing drove b on from 0.5 to 1, while the killed a1 keeps the value it had.
  EXPECT_FLOAT_EQ(values["b"], 1);
  EXPECT_FLOAT_EQ(values["a1"], 0.5f);
  EXPECT_EQ(tweens.PlayingCount(), 1);
}

TEST_F(TweenManagerTest, KillAndCompleteById) {
  // Two tweens share an id on purpose: a call by id must reach both, and it completes and kills
  // one before it turns to the next.
  Named("fade1").SetId("SetVolumeFade");
  Named("fade2").SetId("SetVolumeFade");
  Named("other").SetId("Other");
  Named("none");
  Advance(0.25f);

  tweens.KillId("");  // matches nothing
  tweens.CompleteId("SetVolumeFade");
  EXPECT_EQ(calls, (std::vector<std::string>{"fade1:complete", "fade1:kill", "fade2:complete", "fade2:kill"}));
  calls.clear();
  // The true completes the tween before killing it, which gives the same two events as CompleteId.
  tweens.KillId("Other", true);
  EXPECT_EQ(calls, (std::vector<std::string>{"other:complete", "other:kill"}));
  EXPECT_EQ(tweens.PlayingCount(), 1);
}

TEST_F(TweenManagerTest, KillAllWithOrWithoutCompleting) {
  Named("a");
  Named("b");
  Advance(0.5f);
  tweens.KillAll(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:complete", "a:kill", "b:complete", "b:kill"}));
  EXPECT_FLOAT_EQ(values["a"], 1);

  calls.clear();
  // Killed before it has advanced at all, and its OnKill must run even so.
  Named("c");
  tweens.KillAll();
  EXPECT_EQ(calls, (std::vector<std::string>{"c:kill"}));
  EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST_F(TweenManagerTest, TimeScaleZeroFreezesGameTimeTweensOnly) {
  float game = 0, real = 0;
  tweens.TweenFloat(0, 1, 0.5f, [&](float v) { game = v; }).SetEase(Ease::Linear);
  tweens.TweenFloat(0, 1, 0.5f, [&](float v) { real = v; }).SetEase(Ease::Linear).SetUpdate(true);
  bool delayedGame = false, delayedReal = false;
  tweens.DelayedCall(0.2f, [&] { delayedGame = true; });
  tweens.DelayedCall(0.2f, [&] { delayedReal = true; }, true);

  // Real time still passes at scale 0, so the tween and the call set to real time finish while the
  // other two wait at their start.
  engine::Time::SetTimeScale(0);
  eng.RunFor(1);
  EXPECT_FLOAT_EQ(game, 0);
  EXPECT_FALSE(delayedGame);
  EXPECT_FLOAT_EQ(real, 1);
  EXPECT_TRUE(delayedReal);

  engine::Time::SetTimeScale(1);
  // The frozen pair goes on from where it stood: 0.25 s is past the 0.2 s delay and half of the
  // 0.5 s tween.
  eng.RunFor(0.25f);
  EXPECT_NEAR(game, 0.5f, 0.02f);
  EXPECT_TRUE(delayedGame);
}

TEST_F(TweenManagerTest, ATweenRunsOnWhileItsObjectIsHidden) {
  eng.scenes().Register("Main", [](engine::Scene&) {});
  eng.scenes().LoadScene("Main");
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  tweens.TweenVec3(engine::Vec3{}, engine::Vec3{0, 100, 0}, 0.5f, [panel](engine::Vec3 v) {
    panel->transform().localPosition = v;
  }).SetTarget(panel).OnComplete([this] { calls.push_back("done"); });
  // Hiding the target must neither pause nor kill the tween; its setter goes on writing to the
  // hidden object.
  panel->SetActive(false);
  eng.RunFor(1);
  EXPECT_EQ(panel->transform().localPosition, (engine::Vec3{0, 100, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(TweenManagerTest, DelayedCallsRunOnceAndCanBeKilled) {
  int ran = 0, killedRan = 0, atOnce = 0;
  tweens.DelayedCall(0.5f, [&] { ++ran; });
  TweenHandle killed = tweens.DelayedCall(0.5f, [&] { ++killedRan; });
  tweens.DelayedCall(0, [&] { ++atOnce; });
  // An advance of 0 s is enough to run a call that has no delay.
  Advance(0);
  EXPECT_EQ(atOnce, 1);
  Advance(0.4f);
  killed.Kill();
  EXPECT_EQ(ran, 0);
  Advance(0.2f);
  // The call came due at 0.5 s, within the step before; this extra second shows that it does not
  // repeat.
  Advance(1);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(killedRan, 0);
  EXPECT_EQ(atOnce, 1);
}

TEST_F(TweenManagerTest, StaggerOffsetsEachTweenByTheInterval) {
  std::vector<TweenHandle> cards;
  // A started tween writes 0 or more, so -1 marks one whose setter has not run.
  std::vector<float> scales(3, -1);
  for (int i = 0; i < 3; ++i) {
    cards.push_back(tweens.TweenFloat(0, 1, 0.2f, [&scales, i](float v) { scales[i] = v; }));
  }
  // The delays come to 0.15, 0.30 and 0.45 s. At 0.2 s only the first card has started, at 0.35 s
  // the second has too, and by 0.75 s the last has had its full 0.2 s.
  engine::TweenManager::Stagger(cards, 0.15f, 0.15f);
  Advance(0.2f);
  EXPECT_GT(scales[0], 0);
  EXPECT_FLOAT_EQ(scales[1], -1);
  Advance(0.15f);  // 0.35 s
  EXPECT_GT(scales[1], 0);
  EXPECT_FLOAT_EQ(scales[2], -1);
  Advance(0.4f);
  EXPECT_EQ(scales, (std::vector<float>{1, 1, 1}));
}

TEST_F(TweenManagerTest, CallbacksMayStartAndKillTweensDuringTheAdvance) {
  // Captured by reference and filled in further down, before the advance in which the callback
  // reads it.
  TweenHandle second;
  TweenHandle first = Named("first").OnUpdate([&] {
    second.Kill();  // a tween later in the list
    first.OnUpdate([] {});  // replacing the callback that is running
  });
  second = Named("second");
  // This OnComplete replaces the one set by Named, so it has to note the event itself.
  Named("third").OnComplete([&] {
    calls.push_back("third:complete");
    Named("fourth");  // starts with the next advance
    tweens.KillAll();
  });
  Advance(1);
  // KillAll runs while third is completing, so third's kill follows its own complete. The new
  // fourth gets its kill without ever having started.
  EXPECT_EQ(calls, (std::vector<std::string>{"second:kill", "first:complete", "first:kill", "third:complete",
                                             "third:kill", "fourth:kill"}));
  // Uses count because reading values["second"] would insert the entry it looks for.
  EXPECT_EQ(values.count("second"), 0u);

  calls.clear();
  Named("fifth").OnComplete([&] { Named("sixth"); });
  // The step ends fifth exactly, and sixth, made during that step, must take no time from it; its
  // first 0.5 s comes with the next advance.
  Advance(1);
  EXPECT_EQ(values.count("sixth"), 0u);
  EXPECT_EQ(tweens.PlayingCount(), 1);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(values["sixth"], 0.5f);
}

TEST_F(TweenManagerTest, CompletingByTargetMayStartNewTweensOnThatTarget) {
  // The new tween takes the target that is being completed at that moment. It must be left out of
  // the running call, or it would be completed too.
  Named("old").SetTarget(&targetA).OnComplete([&] { Named("new").SetTarget(&targetA); });
  tweens.CompleteTarget(&targetA);
  EXPECT_EQ(tweens.PlayingCount(), 1);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(values["new"], 0.5f);
}
