/*
 * Checks the formatting, waiting and random-pick helpers directly, with no engine or scene. The
 * random helpers are judged by properties that hold for any outcome, so no seed is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/ui/Helpers.h"

using Orvane::Helpers;

namespace {

TEST(HelpersTest, TimeAndDistanceTexts) {
  using namespace std::chrono;
  struct Case {
    std::string got, want;
  };
  // Seconds are cut off, so 59.999 stays "00:59", while distances are rounded and 0.125 becomes
  // "00.13". For one day and two hours the hour format counts 24 + 2 = 26, whereas the minute
  // format leaves the day out and shows 02.
  for (const Case& c : {
           Case{Helpers::FormatSeconds(75.5f), "01:15.50"},
           Case{Helpers::FormatSeconds(0), "00:00.00"},
           Case{Helpers::FormatSeconds(6000), "100:00.00"},
           Case{Helpers::FormatSecondsUI(59.999f), "00:59"},
           Case{Helpers::FormatSecondsUI(61), "01:01"},
           Case{Helpers::FormatTimeSpanToHour(days(1) + hours(2) + minutes(3) + seconds(4)), "26:03:04"},
           Case{Helpers::FormatTimeSpanToMinute(days(1) + hours(2) + minutes(3) + seconds(4)), "02:03:04"},
           Case{Helpers::FormatDistance(5.5f), "05.50km"},
           Case{Helpers::FormatDistance(123.456f), "123.46km"},
           Case{Helpers::FormatDistance(0.125f), "00.13km"},
       }) {
    EXPECT_EQ(c.got, c.want);
  }
}

TEST(HelpersTest, ToIntGivesTheDigitValue) {
  EXPECT_EQ(Helpers::ToInt('0'), 0);
  EXPECT_EQ(Helpers::ToInt('7'), 7);
}

TEST(HelpersTest, GetWaitSharesOneObjectPerDuration) {
  const engine::WaitForSeconds& first = Helpers::GetWait(0.5f);
  EXPECT_EQ(&first, &Helpers::GetWait(0.5f));
  EXPECT_NE(&first, &Helpers::GetWait(0.25f));
  // The first object is read again after another duration was requested, so adding an entry must
  // not move or change the earlier ones.
  EXPECT_EQ(first.seconds, 0.5f);
}

TEST(HelpersTest, ShuffleKeepsEveryElementAndPicksComeFromTheSource) {
  std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = Helpers::Shuffle(source);
  EXPECT_EQ(std::multiset<int>(shuffled.begin(), shuffled.end()), std::multiset<int>(source.begin(), source.end()));

  std::vector<int> three = Helpers::PickRandom(source, 3);
  EXPECT_EQ(three.size(), 3u);
  EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u) << "no element picked twice";
  // Asking for more than there is gives each element once and is not an error.
  EXPECT_EQ(Helpers::PickRandom(source, 20).size(), source.size());
  // Without a count a single element is returned, so an empty source has nothing to give and must
  // throw.
  EXPECT_EQ(Helpers::PickRandom(std::vector<int>{9}), 9);
  EXPECT_THROW(Helpers::PickRandom(std::vector<int>{}), std::invalid_argument);
}

}  // namespace
