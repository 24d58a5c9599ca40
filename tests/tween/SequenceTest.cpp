/*
 * Plays sequences of tweens on a hand-stepped timeline and checks when children, callbacks,
 * intervals, loops and completion take effect. The tests build tweens with the manager, hand them
 * to a sequence and advance the manager, while x, y and calls record what setters and callbacks
 * did. The last tests cover ownership: a child obeys its sequence rather than its own handle, and
 * refused joins are logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;

class SequenceTest : public TweenFixture {
 protected:
  // A linear tween of x from its current value to `to`.
  TweenHandle MoveX(float to, float duration) {
    // The getter is read when the tween starts, not when it is built, so a chained move picks up x
    // where the step before left it.
    return tweens.TweenFloat([this] { return x; }, to, duration, [this](float v) { x = v; }).SetEase(Ease::Linear);
  }

  float x = 0, y = 0;
};

TEST_F(SequenceTest, AppendJoinAndCallbacksPlayInTimelineOrder) {
  SequenceHandle title = tweens.NewSequence();
  title.Append(MoveX(500, 0.5f))
      .Join(tweens.TweenFloat(0, 100, 0.5f, [this](float v) { y = v; }).SetEase(Ease::Linear))
      .AppendCallback([this] {
        // Moves x between two tweens to show when the next one reads its start. Read at build
        // time, that start would be 0 and x would rest at 0 instead of passing -250.
        x -= 1000;
        calls.push_back("jump");
      })
      .Append(MoveX(0, 0.5f));
  title.OnComplete([this] { calls.push_back("complete"); });

  Advance(0.25f);
  EXPECT_FLOAT_EQ(x, 250);
  EXPECT_FLOAT_EQ(y, 50);
  Advance(0.5f);  // 0.75 s: jumped to -500 at 0.5 s, then a quarter of the way back
  EXPECT_FLOAT_EQ(x, -250);
  EXPECT_FLOAT_EQ(y, 100);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"jump", "complete"}));
  EXPECT_FALSE(title.IsActive());
}

TEST_F(SequenceTest, InsertIntervalAndTheSequencesOwnDelay) {
  SequenceHandle sequence = tweens.NewSequence();
  // Appending counts from the current end of the timeline: the inserted tween ends at 0.3 + 0.2 =
  // 0.5 s, the interval runs to 1.0 s, and the callback sits there.
  sequence.Insert(0.3f, MoveX(10, 0.2f))
      .AppendInterval(0.5f)
      .AppendCallback([this] { calls.push_back("end"); });
  sequence.SetDelay(0.5f);

  Advance(0.9f);  // 0.4 s into the timeline
  EXPECT_FLOAT_EQ(x, 5);
  Advance(0.5f);  // 0.9 s
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_TRUE(calls.empty());
  Advance(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, OneLongStepLeavesTheLastTweenOfAPropertyInCharge) {
  float startOfSecond = -1;
  SequenceHandle sequence = tweens.NewSequence();
  sequence.Append(MoveX(5, 0.5f)).Append(MoveX(10, 0.5f).OnStart([&] { startOfSecond = x; }));
  // One step passes both children. The first must still reach its end before the second starts, or
  // the second would begin from 0 instead of 5.
  Advance(3);
  EXPECT_FLOAT_EQ(startOfSecond, 5);
  EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacksYoyoLoopsComeBack) {
  int callbacks = 0;
  SequenceHandle restart = tweens.NewSequence();
  restart.Append(tweens.TweenFloat(0, 10, 1, [this](float v) { x = v; }).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; });
  restart.SetLoops(3);
  Advance(1.25f);
  EXPECT_FLOAT_EQ(x, 2.5f);
  // Ten steps bring the total to 3.75 s, past the end at 3 s, with one callback per loop.
  for (int i = 0; i < 10; ++i) Advance(0.25f);
  EXPECT_FLOAT_EQ(x, 10);
  EXPECT_EQ(callbacks, 3);
  EXPECT_FALSE(restart.IsActive());

  callbacks = 0;
  SequenceHandle yoyo = tweens.NewSequence();
  yoyo.Append(tweens.TweenFloat(0, 10, 1, [this](float v) { y = v; }).SetEase(Ease::Linear))
      .AppendCallback([&] { ++callbacks; });
  yoyo.SetLoops(2, LoopType::Yoyo);
  // The second loop has run 0.25 s backwards, so y is 10 - 2.5. The callback fired on the way
  // forward and must not fire again on the way back.
  Advance(1.25f);
  EXPECT_FLOAT_EQ(y, 7.5f);
  Advance(1);
  EXPECT_FLOAT_EQ(y, 0);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SequenceTest, CompletingRunsEverythingLeftToTheEnd) {
  SequenceHandle sequence = tweens.NewSequence();
  sequence.Append(MoveX(4, 1)).AppendCallback([this] { calls.push_back("callback"); }).Append(MoveX(8, 1));
  sequence.OnComplete([this] { calls.push_back("complete"); });
  Advance(0.5f);
  // The first move is only half done here, so completing has to finish it, run the callback and
  // play the second move before the sequence's own OnComplete.
  sequence.Complete();
  EXPECT_FLOAT_EQ(x, 8);
  EXPECT_EQ(calls, (std::vector<std::string>{"callback", "complete"}));
}

TEST_F(SequenceTest, ChildrenFollowTheirSequence) {
  engine::LogCapture log;
  int target = 0;
  TweenHandle child = MoveX(10, 1).SetTarget(&target).OnKill([this] { calls.push_back("child:kill"); });
  SequenceHandle sequence = tweens.NewSequence();
  sequence.Append(child);

  // Once in a sequence, the child can be killed neither by its handle nor by its target; x still
  // gets half way.
  child.Kill();
  tweens.KillTarget(&target);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_TRUE(log.Contains("[Tween]"));

  // Ends the child as well, without completing it, so x stays at 5 and the child's OnKill runs
  // once.
  sequence.Kill();
  Advance(1);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_FALSE(child.IsActive());
  EXPECT_EQ(calls, (std::vector<std::string>{"child:kill"}));
}

TEST_F(SequenceTest, ARunningSequenceOrATweenInUseCannotJoin) {
  engine::LogCapture log;
  TweenHandle running = MoveX(10, 1);
  SequenceHandle first = tweens.NewSequence();
  TweenHandle shared = tweens.TweenFloat(0, 1, 1, [this](float v) { y = v; });
  first.Append(shared).AppendInterval(1);
  Advance(0.1f);

  SequenceHandle second = tweens.NewSequence();
  // Five refusals follow, with one warning each: a tween already under way, a tween held by
  // another sequence, a running sequence, an append to a running sequence, and a sequence added to
  // itself.
  second.Append(running).Append(shared).Append(first);
  first.Append(tweens.TweenFloat(0, 1, 1, [](float) {}));
  second.Append(second);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 5);

  // Each still plays on its own, and the empty sequence simply ends.
  Advance(0.4f);
  EXPECT_FLOAT_EQ(x, 5);
  EXPECT_TRUE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
}
