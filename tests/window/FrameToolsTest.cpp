/*
 * Checks two helpers for measuring and picturing a run: the schedule that parses screenshot
 * requests and hands out their paths when due, and the frame time summary.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameStats.h"
#include "engine/render/ScreenshotSchedule.h"

TEST(ScreenshotScheduleTest, ParsesTimeColonPathAndRejectsTheRest) {
  struct Case {
    const char* text;
    bool valid;
    double at;
    const char* path;
  };
  const Case cases[] = {
      {"12.5:out/race.png", true, 12.5, "out/race.png"},
      {"0:/tmp/a:b.png", true, 0, "/tmp/a:b.png"},  // only the first colon splits
      {"3:", false, 0, ""},
      {":x.png", false, 0, ""},
      {"-1:x.png", false, 0, ""},
      {"soon:x.png", false, 0, ""},
      {"4s:x.png", false, 0, ""},
      {"x.png", false, 0, ""},
  };
  for (const Case& c : cases) {
    auto shot = engine::ScreenshotSchedule::Parse(c.text);
    ASSERT_EQ(shot.has_value(), c.valid) << c.text;
    // A rejected text has no time or path to compare, and reading an empty optional would be
    // undefined.
    if (!shot) continue;
    EXPECT_DOUBLE_EQ(shot->at, c.at) << c.text;
    EXPECT_EQ(shot->path, c.path) << c.text;
  }
}

TEST(ScreenshotScheduleTest, GivesEachShotOnceWhenItsTimeHasCome) {
  engine::ScreenshotSchedule schedule;
  schedule.Add({2, "b.png"});
  schedule.Add({1, "a.png"});
  schedule.Add({1, "a2.png"});
  EXPECT_TRUE(schedule.TakeDue(0.99).empty());
  // A shot is due at exactly its time, shots of one time keep the order they were added in, and
  // taking them removes them.
  EXPECT_EQ(schedule.TakeDue(1.0), (std::vector<std::string>{"a.png", "a2.png"}));
  EXPECT_TRUE(schedule.TakeDue(1.5).empty());
  EXPECT_EQ(schedule.TakeDue(10), (std::vector<std::string>{"b.png"}));
  EXPECT_TRUE(schedule.empty());
}

TEST(FrameStatsTest, MeanAndNinetyNinthPercentile) {
  engine::FrameStats stats;
  EXPECT_EQ(stats.Summary(), "[Stats] 0 frames: mean 0.00 ms, 99th percentile 0.00 ms");
  for (int i = 0; i < 99; ++i) stats.Add(0.004);
  stats.Add(0.104);  // one slow frame in a hundred stays outside the 99 %
  // (99 x 4 ms + 104 ms) / 100 = 5 ms.
  EXPECT_NEAR(stats.MeanMilliseconds(), 5.0, 1e-9);
  EXPECT_NEAR(stats.PercentileMilliseconds(0.99), 4.0, 1e-9);
  stats.Add(0.104);  // two in 101 do not
  // Now 99 % of 101 frames is 99.99, which rounds up to the 100th fastest; only 99 are fast, so it
  // is a slow one.
  EXPECT_NEAR(stats.PercentileMilliseconds(0.99), 104.0, 1e-9);
  EXPECT_EQ(stats.Summary(), "[Stats] 101 frames: mean 5.98 ms, 99th percentile 104.00 ms");
}
