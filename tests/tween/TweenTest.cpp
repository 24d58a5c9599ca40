/*
 * Follows tweens from their start value to their kill: value kinds, default ease, delays, loops,
 * pausing, completing, and handles that outlive what they point to. The tests create a tween,
 * advance the manager by chosen steps, then compare the value the setter wrote and the callback
 * order noted in calls. Track is linear from 0 to 10, so at its default length a value of 2.5
 * means 0.25 s of play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Vec2;
using engine::Vec3;

class TweenTest : public TweenFixture {
 protected:
  // A linear tween of `value` from 0 to 10 over 1 s that notes its callbacks in `calls`.
  TweenHandle Track(float duration = 1.0f) {
    // A callback set later replaces the one given here. A test that passes its own OnUpdate or
    // OnStart therefore has to note the event itself if it wants it in the list.
    return tweens.TweenFloat(0, 10, duration, [this](float v) { value = v; })
        .SetEase(Ease::Linear)
        .OnStart([this] { calls.push_back("start"); })
        .OnUpdate([this] { calls.push_back("update"); })
        .OnComplete([this] { calls.push_back("complete"); })
        .OnKill([this] { calls.push_back("kill"); });
  }

  // Outside the 0..10 that Track writes, so -1 shows that the setter has not run.
  float value = -1;
};

TEST_F(TweenTest, EachValueKindRunsFromStartToEnd) {
  float f = 0;
  Vec2 v2;
  Vec3 v3;
  Color c;
  tweens.TweenFloat(1, 3, 1, [&](float v) { f = v; }).SetEase(Ease::Linear);
  tweens.TweenVec2(Vec2{0, 0}, Vec2{2, -4}, 1, [&](Vec2 v) { v2 = v; }).SetEase(Ease::Linear);
  tweens.TweenVec3(Vec3{1, 1, 1}, Vec3{3, 5, -1}, 1, [&](Vec3 v) { v3 = v; }).SetEase(Ease::Linear);
  // Alpha falls from 1 to 0 while the other channels rise from 0 to 1, so all four meet at 0.5
  // half way.
  tweens.TweenColor(Color::Black(), Color::White().WithAlpha(0), 1, [&](Color v) { c = v; }).SetEase(Ease::Linear);

  Advance(0.5f);
  EXPECT_FLOAT_EQ(f, 2);
  EXPECT_EQ(v2, (Vec2{1, -2}));
  EXPECT_EQ(v3, (Vec3{2, 3, 0}));
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));

  // Runs 0.1 s past the end; the values must stop at the end value and not go beyond it.
  Advance(0.6f);
  EXPECT_FLOAT_EQ(f, 3);
  EXPECT_EQ(v2, (Vec2{2, -4}));
  EXPECT_EQ(v3, (Vec3{3, 5, -1}));
  EXPECT_EQ(c, Color::White().WithAlpha(0));
  EXPECT_EQ(tweens.PlayingCount(), 0);
}

TEST_F(TweenTest, WithoutAnEaseTheCurveIsOutQuad) {
  tweens.TweenFloat(0, 1, 1, [this](float v) { value = v; });
  Advance(0.5f);
  // OutQuad half way is 1 - 0.5 * 0.5 = 0.75, where a linear tween would give 0.5.
  EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, IntegerTweensRoundHalvesToEven) {
  int toFive = -1, toThree = -1;
  tweens.TweenInt(0, 5, 1, [&](int v) { toFive = v; }).SetEase(Ease::Linear);
  tweens.TweenInt(0, 3, 1, [&](int v) { toThree = v; }).SetEase(Ease::Linear);
  // Both tweens stand on a half here. Rounding halves up would give 3 for the first instead of 2.
  Advance(0.5f);
  EXPECT_EQ(toFive, 2);   // 2.5
  EXPECT_EQ(toThree, 2);  // 1.5
}

TEST_F(TweenTest, TheGetterFormStartsFromTheValueWhenTheDelayEnds) {
  value = 2;
  tweens.TweenFloat([this] { return value; }, 10, 1, [this](float v) { value = v; })
      .SetEase(Ease::Linear)
      .SetDelay(1);
  Advance(0.5f);
  value = 4;  // changed by someone else while the tween waits
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 4);
  Advance(0.5f);
  // Half way from 4 to 10. Had the start been read when the tween was made, it would be half way
  // from 2 to 10, which is 6.
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheSetter) {
  Track().SetDelay(0.5f);
  Advance(0.4f);
  EXPECT_TRUE(calls.empty());
  EXPECT_FLOAT_EQ(value, -1);
  // What is left of a step after the delay is played in the same advance: 0.4 + 0.35 - 0.5 = 0.25
  // s, with one update.
  Advance(0.35f);  // 0.25 s past the delay
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update"}));
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTest, AZeroDurationTweenStartsUpdatesAndCompletesOnItsFirstAdvance) {
  Track(0);
  // Even a step of 0 s must finish the tween, with all four callbacks in order.
  Advance(0);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));
}

TEST_F(TweenTest, AZeroDurationTweenThatLoopsForeverStillEnds) {
  // A loop without length takes up no time, so repeating it could never use up a step. The tween
  // must end at its end value even though -1 asks for endless loops.
  TweenHandle tween = Track(0).SetLoops(-1);
  Advance(0.1f);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    int loops;
    LoopType type;
    float at;
    float expected;
    bool activeAfter;
  };
  // Restart at 2.5 s is half way through the third loop, so 5. A yoyo ends where its last loop
  // ends: at 0 after two loops, at 10 after three. Incremental adds the range per loop, so 1.5 s
  // gives 10 + 5 = 15. The endless yoyo at 11.25 s is in its twelfth loop, which runs backwards:
  // 10 - 2.5 = 7.5.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25f, 2.5f, true},      {3, LoopType::Restart, 2.5f, 5, true},
      {3, LoopType::Restart, 3.5f, 10, false},        {2, LoopType::Yoyo, 1.25f, 7.5f, true},
      {2, LoopType::Yoyo, 2.5f, 0, false},            {3, LoopType::Yoyo, 3.5f, 10, false},
      {2, LoopType::Incremental, 1.5f, 15, true},     {2, LoopType::Incremental, 2.5f, 20, false},
      {-1, LoopType::Restart, 10.5f, 5, true},        {-1, LoopType::Yoyo, 11.25f, 7.5f, true},
  };
  for (const Case& c : cases) {
    TweenHandle tween = tweens.TweenFloat(0, 10, 1, [this](float v) { value = v; })
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type);
    Advance(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4) << c.loops << " loops of type " << static_cast<int>(c.type) << " at " << c.at;
    EXPECT_EQ(tween.IsActive(), c.activeAfter) << c.loops << " loops at " << c.at;
    // Several cases leave the tween active, and it would go on writing to the same value during
    // the next case.
    tween.Kill();
  }
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  TweenHandle killed = Track();
  Advance(0.5f);
  killed.Kill();
  Advance(1);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "kill"}));

  calls.clear();
  TweenHandle completed = Track();
  Advance(0.5f);
  // With true the tween jumps to its end before the kill, and that jump adds the second update to
  // the list.
  completed.Kill(true);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST_F(TweenTest, CompletingDuringTheDelayStillRunsTheStart) {
  // No advance takes place: completing skips the delay but still runs OnStart first, so a start
  // precedes each complete.
  Track().SetDelay(5).Complete();
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsTheLoopItIsIn) {
  TweenHandle tween = Track().SetLoops(-1, LoopType::Yoyo);
  Advance(1.5f);  // half way back
  // An endless tween has no final value, so completing goes to the end of the current loop. For a
  // yoyo on its way back that is 0, not 10.
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(calls.back(), "kill");
}

TEST_F(TweenTest, APausedTweenStandsStillUntilPlayed) {
  TweenHandle tween = Track();
  Advance(0.25f);
  tween.Pause();
  // Paused time must not count. After Play, 0.25 s more makes 0.5 s in all and a value of 5.
  Advance(5);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // Paused tweens are left out of this count although they are still active.
  EXPECT_EQ(tweens.PlayingCount(), 0);
  tween.Play();
  Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_EQ(tweens.PlayingCount(), 1);
}

TEST_F(TweenTest, HandlesOfEndedTweensDoNothing) {
  TweenHandle tween = Track(0.1f);
  Advance(0.2f);
  calls.clear();

  TweenHandle empty;
  // One handle's tween has ended and the other never had one. Both must accept the whole chain of
  // calls, and neither may run the late callback.
  for (TweenHandle* handle : {&tween, &empty}) {
    handle->SetDelay(1).SetEase(Ease::InBack).SetLoops(3).SetId("x").OnComplete([this] { calls.push_back("late"); });
    handle->Complete();
    handle->Pause();
    handle->Play();
    handle->Kill(true);
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(handle->IsPlaying());
  }
  EXPECT_TRUE(calls.empty());
}

TEST_F(TweenTest, AHandleOutlivingItsEngineDoesNothing) {
  TweenHandle tween;
  {
    engine::Engine other;
    // The handle is declared outside the block, so it still exists when the engine and its manager
    // are destroyed. It must notice that, and not reach for the tween.
    tween = other.Get<engine::TweenManager>().TweenFloat(0, 1, 1, [](float) {});
    EXPECT_TRUE(tween.IsActive());
  }
  tween.Kill(true);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, TheCounterReportsEachNewValueOnce) {
  std::vector<int> steps;
  tweens.Counter(0, 10, 1, [&](int v) { steps.push_back(v); }).SetEase(Ease::Linear);
  Advance(0);
  for (int i = 0; i < 4; ++i) Advance(0.25f);
  // The advance of 0 s yields the start value 0, which is not new and is not reported. The
  // quarters give 2.5, 5, 7.5 and 10, with halves rounded to even.
  EXPECT_EQ(steps, (std::vector<int>{2, 5, 8, 10}));

  steps.clear();
  tweens.Counter(3, 5, 1, [&](int v) { steps.push_back(v); }).SetEase(Ease::Linear);
  for (int i = 0; i < 20; ++i) Advance(0.05f);
  // Twenty steps produce two reports, since a step that leaves the rounded number unchanged stays
  // silent.
  EXPECT_EQ(steps, (std::vector<int>{4, 5}));
}

TEST_F(TweenTest, TheTypewriterRevealsWholeCharacters) {
  std::vector<std::string> seen;
  // The text has six characters but seven bytes, because the accented letter takes two in UTF-8.
  // At 0.34 s, 6 * 0.34 = 2.04 shows two characters; counting bytes would cut that letter in half.
  tweens.Typewriter("h\xC3\xA9llo!", 1, [&](const std::string& text) { seen.push_back(text); })
      .SetEase(Ease::Linear);
  Advance(0);
  Advance(0.34f);
  Advance(0.66f);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "h\xC3\xA9", "h\xC3\xA9llo!"}));
}

TEST_F(TweenTest, CallbacksMayCompleteOrKillTheirOwnTween) {
  TweenHandle completing = Track();
  completing.OnUpdate([&] {
    calls.push_back("update");
    // Completing from inside the update sets 10 but must not call OnUpdate again within itself, so
    // one update is listed.
    if (value >= 5) completing.Complete();
  });
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));

  calls.clear();
  TweenHandle killing = Track();
  // A kill in OnStart must also stop the rest of that advance, or the setter would write 5.
  killing.OnStart([&] { killing.Kill(); });
  value = -1;
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, -1);  // killed before its first render
  EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}
