/*
 * Checks how coroutines started on a component advance with the engine's frames. Runner offers
 * small routines that leave marks in steps around their waits, or throw after one. The tests start
 * them, step the engine by hand and compare the marks, so they pin down both the order of the code
 * and the frame in which it runs. A routine runs up to its first wait inside StartRoutine itself,
 * and the rest needs further frames.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using engine::Routine;

namespace {

struct Runner : engine::ComponentOf<Runner> {
  std::vector<std::string> steps;

  Routine Sequence() {
    steps.push_back("begin");
    co_await engine::NextFrame{};
    steps.push_back("frame");
    co_await engine::WaitForSeconds{0.5f};
    steps.push_back("game");
    co_await engine::WaitForSecondsRealtime{0.5f};
    steps.push_back("real");
  }
  // The name is taken by value so that the coroutine frame keeps its own string across the wait.
  // In StartRoutine(Child("x")) the temporary is gone before "x-end" is written, and a reference
  // would dangle.
  Routine Child(std::string name) {
    steps.push_back(name + "-start");
    co_await engine::WaitForSeconds{0.1f};
    steps.push_back(name + "-end");
  }
  Routine Parent() {
    co_await Child("c");
    steps.push_back("parent-after");
  }
  Routine Instant() {
    steps.push_back("instant");
    co_return;
  }
  Routine ParentOfInstant() {
    co_await Instant();
    steps.push_back("parent-after");
  }
  Routine Forever() {
    for (;;) {
      co_await engine::NextFrame{};
      steps.push_back("tick");
    }
  }
  // The pointer is read again at each check, so the flag must live until the routine has ended.
  Routine UntilFlag(bool* flag) {
    co_await engine::WaitUntil{[flag] { return *flag; }};
    steps.push_back("flag");
  }
  Routine AtEndOfFrame() {
    co_await engine::EndOfFrame{};
    steps.push_back("eof");
  }
  // Waits a frame first, so the exception leaves the coroutine during an engine step and not
  // inside StartRoutine.
  Routine Throws() {
    co_await engine::NextFrame{};
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public ::testing::Test, public EngineFixtureBase {
 protected:
  // Base classes are constructed before members, so the engine and its active scene already exist
  // when this object is created.
  Runner* runner = engine::GameObject::Create("R")->AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineTest, StartsSynchronouslyAndResumesInLaterFrames) {
  runner->StartRoutine(runner->Sequence());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"begin"}));
  eng.Step(1.0f / 60);
  EXPECT_EQ(runner->steps.back(), "frame");
  // 0.45 s falls short of the 0.5 s wait. The next 0.1 s brings the total to 0.55 s and passes it,
  // and only then does the real-time wait begin.
  eng.RunFor(0.45f);
  EXPECT_EQ(runner->steps.back(), "frame");
  eng.RunFor(0.1f);
  EXPECT_EQ(runner->steps.back(), "game");
  eng.RunFor(0.55f);
  EXPECT_EQ(runner->steps.back(), "real");
}

TEST_F(RoutineTest, GameTimeWaitsFreezeUnderTimeScaleZeroWhileRealTimeWaitsGoOn) {
  struct Waits : engine::ComponentOf<Waits> {
    bool game = false, real = false;
    Routine Game() { co_await engine::WaitForSeconds{0.2f}; game = true; }
    Routine Real() { co_await engine::WaitForSecondsRealtime{0.2f}; real = true; }
  };
  auto* w = engine::GameObject::Create("W")->AddComponent<Waits>();
  w->StartRoutine(w->Game());
  w->StartRoutine(w->Real());
  // Both waits last 0.2 s and have begun by now. One second of frames at scale 0 ends the
  // real-time one, while the other still has its wait ahead when the scale returns to 1.
  engine::Time::SetTimeScale(0);
  eng.RunFor(1.0f);
  EXPECT_FALSE(w->game);
  EXPECT_TRUE(w->real);
  engine::Time::SetTimeScale(1);
  eng.RunFor(0.3f);
  EXPECT_TRUE(w->game);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
  runner->StartRoutine(runner->Parent());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"c-start"}));
  eng.RunFor(0.2f);
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"c-start", "c-end", "parent-after"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceGoesOnWithoutWaiting) {
  runner->StartRoutine(runner->ParentOfInstant());
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"instant", "parent-after"}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  auto handle = runner->StartRoutine(runner->Forever());
  // Three frames give three ticks, since Forever waits before its first mark.
  eng.RunFor(3.0f / 60);
  EXPECT_EQ(runner->steps.size(), 3u);
  EXPECT_TRUE(handle.Running());
  handle.Stop();
  EXPECT_FALSE(handle.Running());
  eng.RunFor(3.0f / 60);
  EXPECT_EQ(runner->steps.size(), 3u);
  runner->StartRoutine(runner->Forever());
  // Stopped before a frame has passed, the second routine adds no tick and the count stays at 3.
  runner->StopAllRoutines();
  eng.RunFor(3.0f / 60);
  EXPECT_EQ(runner->steps.size(), 3u);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  runner->StartRoutine(runner->Forever());
  runner->gameObject()->SetActive(false);
  eng.RunFor(0.1f);
  EXPECT_TRUE(runner->steps.empty());
  runner->gameObject()->SetActive(true);
  // Making the object active again does not bring the stopped routine back.
  EXPECT_EQ(eng.routines().RunningCount(), 0u);

  auto handle = runner->StartRoutine(runner->Forever());
  engine::GameObject::Destroy(runner->gameObject());
  eng.Step(1.0f / 60);
  eng.Step(1.0f / 60);
  // Only the handle and the engine are asked here, because runner went with its destroyed object.
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(eng.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  runner->gameObject()->SetActive(false);
  auto handle = runner->StartRoutine(runner->Sequence());
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(runner->steps.empty());
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
  bool flag = false;
  runner->StartRoutine(runner->UntilFlag(&flag));
  runner->StartRoutine(runner->AtEndOfFrame());
  EXPECT_TRUE(runner->steps.empty());
  eng.Step(1.0f / 60);
  // The end-of-frame wait finishes within the very step that follows the start, while the
  // condition is still false.
  EXPECT_EQ(runner->steps, (std::vector<std::string>{"eof"}));
  flag = true;
  eng.Step(1.0f / 60);
  EXPECT_EQ(runner->steps.back(), "flag");
}

TEST_F(RoutineTest, AwaitingAStartedRoutineByHandle) {
  struct Waiter : engine::ComponentOf<Waiter> {
    bool after = false;
    Routine Wait(engine::RoutineHandle other) {
      co_await other;
      after = true;
    }
  };
  auto* waiter = runner->gameObject()->AddComponent<Waiter>();
  auto child = runner->StartRoutine(runner->Child("x"));
  // The handle, unlike a Routine awaited directly, refers to a routine that is already running,
  // here on another component.
  waiter->StartRoutine(waiter->Wait(child));
  EXPECT_FALSE(waiter->after);
  eng.RunFor(0.2f);
  EXPECT_TRUE(waiter->after);
}

TEST_F(RoutineTest, DelayedCallsRunOnceAndCanBeCancelled) {
  int calls = 0;
  runner->Invoke([&] { ++calls; }, 0.3f);
  eng.RunFor(0.5f);
  EXPECT_EQ(calls, 1);
  runner->Invoke([&] { ++calls; }, 0.3f);
  auto keep = runner->StartRoutine(runner->Forever());
  // Cancels the pending call but leaves ordinary routines alone, which keep shows.
  runner->CancelInvoke();
  eng.RunFor(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(keep.Running());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineWithAnErrorLine) {
  engine::LogCapture capture;
  auto handle = runner->StartRoutine(runner->Throws());
  eng.Step(1.0f / 60);
  EXPECT_FALSE(handle.Running());
  EXPECT_TRUE(capture.Contains("boom"));
}
