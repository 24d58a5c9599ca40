/*
 * Checks the engine's small services one by one: random numbers, the UTC clock, the main-thread
 * queue, log capture, maths helpers and the device's data folder. These tests need no engine or
 * scene. Clock and device are reached through a shared Current(), so a test that changes them has
 * effects beyond its own objects.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/ManualUtcClock.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
  engine::Random random(42);
  bool sawBottom = false;
  float highest = 0;
  for (int i = 0; i < 20000; ++i) {
    // The integer overload draws from 0 to 3, while the float overload below may return its top
    // value.
    int v = random.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    sawBottom |= v == 0;
    float f = random.Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    highest = std::max(highest, f);
  }
  EXPECT_TRUE(sawBottom);
  // With 20000 draws some should land in the top thousandth, and the fixed seed makes the outcome
  // repeatable.
  EXPECT_GT(highest, 0.999f);
  // An empty integer range gives its lower bound.
  EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  engine::Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(UtcClockTest, TickCountsAndAManualClockThatMovesBothWays) {
  EXPECT_EQ(engine::UtcClock::UnixSecondsToTicks(0), 621'355'968'000'000'000);
  int64_t systemNow = engine::UtcClock::Current().NowTicks();
  EXPECT_GT(systemNow, engine::UtcClock::UnixSecondsToTicks(1'700'000'000));
  {
    // Takes the place of the current clock while it lives. Moving it back 60 s from 86400 gives
    // 86340, and the end of the block brings the system clock back.
    engine::ManualUtcClock clock(engine::UtcClock::UnixSecondsToTicks(86'400));
    EXPECT_EQ(engine::UtcClock::Current().NowTicks(), engine::UtcClock::UnixSecondsToTicks(86'400));
    clock.AdvanceSeconds(-60);
    EXPECT_EQ(engine::UtcClock::Current().NowTicks(), engine::UtcClock::UnixSecondsToTicks(86'340));
  }
  EXPECT_GE(engine::UtcClock::Current().NowTicks(), systemNow);
}

TEST(DispatcherTest, WorkFromOtherThreadsRunsOnTheDrainingThread) {
  engine::MainThreadDispatcher dispatcher;
  std::thread::id ranOn;
  std::thread worker([&] { dispatcher.Enqueue([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first guarantees that the work is queued before Pending is read. It has not run yet,
  // so ranOn is still the empty id.
  worker.join();
  EXPECT_EQ(dispatcher.Pending(), 1u);
  dispatcher.Drain();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(dispatcher.Pending(), 0u);
}

TEST(DispatcherTest, WorkQueuedWhileDrainingWaitsForTheNextDrain) {
  engine::MainThreadDispatcher dispatcher;
  int runs = 0;
  dispatcher.Enqueue([&] {
    ++runs;
    // Queued from inside Drain, this must wait for the next one. Work that queues itself again
    // therefore cannot keep a single Drain going for ever.
    dispatcher.Enqueue([&] { ++runs; });
  });
  dispatcher.Drain();
  EXPECT_EQ(runs, 1);
  dispatcher.Drain();
  EXPECT_EQ(runs, 2);
}

TEST(LogTest, CaptureSeesLinesWithTheirLevels) {
  engine::LogCapture capture;
  engine::Log::Info("[X] hello");
  engine::Log::Error("[X] broken");
  EXPECT_TRUE(capture.Contains("hello"));
  EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 1);
  EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST(MathfTest, RoundingTakesHalvesToTheEvenNeighbour) {
  struct Case { float in; int out; };
  // 0.5 and 2.5 go down and 1.5 goes up, each to an even number, while 2.6 is no half and goes to
  // the nearest.
  for (Case c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.6f, 3}}) {
    EXPECT_EQ(engine::Mathf::RoundToInt(c.in), c.out) << c.in;
  }
}

TEST(MathfTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float value = 0, velocity = 0;
  float highest = 0;
  for (int i = 0; i < 600; ++i) {
    // The velocity is passed back in on each call and carries the motion between frames, so it
    // must stay the same variable. 600 frames are 10 s, far beyond the smoothing time of 0.3 s.
    value = engine::Mathf::SmoothDamp(value, 100, velocity, 0.3f, 1.0f / 60);
    highest = std::max(highest, value);
  }
  EXPECT_NEAR(value, 100, 0.01);
  EXPECT_LE(highest, 100.0f);
}

TEST(DeviceTest, DataFolderFollowsXdgDataHomeAndThePackageIdentifier) {
  engine::Device& device = engine::Device::Current();
  const std::string before = device.PackageIdentifier();
  EXPECT_EQ(before, "engine_tests");  // the program's name until the game names itself
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  device.SetPackageIdentifier("com.example.game");
  EXPECT_EQ(device.DataFolder(), std::filesystem::path("/tmp/xdg-test/com.example.game"));
  // A folder set outright wins over the one built from XDG_DATA_HOME and the identifier, though
  // both are still set.
  device.SetDataFolder("/tmp/elsewhere");
  EXPECT_EQ(device.DataFolder(), std::filesystem::path("/tmp/elsewhere"));
  unsetenv("XDG_DATA_HOME");
  // The device outlives this test, so the identifier is put back for the tests that follow.
  device.SetPackageIdentifier(before);
}

TEST(DeviceTest, APackageIdentifierThatIsNoPlainNameIsRefused) {
  engine::Device& device = engine::Device::Current();
  const std::string before = device.PackageIdentifier();
  engine::LogCapture log;
  // The identifier becomes a folder name under the data home, where ".." or a slash would lead to
  // another place. Each refusal keeps the old name and logs one error, five in all.
  for (const char* bad : {"", ".", "..", "com/example", "/etc"}) {
    device.SetPackageIdentifier(bad);
    EXPECT_EQ(device.PackageIdentifier(), before) << bad;
  }
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 5);
}
