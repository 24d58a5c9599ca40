/*
 * Checks that whole numbers are grouped into comma-separated thousands, including zero, the group
 * boundaries and negative values.
 */
#include "core/ui/NumberText.h"

#include <gtest/gtest.h>

#include <string>

// Thousands separators counted from the right, the sign before them.
TEST(NumberTextTest, GroupedPutsACommaBetweenEveryThreeDigitsFromTheRight) {
  struct Case {
    long long value;
    std::string text;
  };
  // The -999 case guards the sign: a minus counted as a digit would give "-,999".
  for (const Case& c :
       {Case{0, "0"}, Case{7, "7"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"},
        Case{100000, "100,000"}, Case{1234567, "1,234,567"}, Case{-1234, "-1,234"}, Case{-999, "-999"}}) {
    EXPECT_EQ(Orvane::NumberText::Grouped(c.value), c.text) << c.value;
  }
}
