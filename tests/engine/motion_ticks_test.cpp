// SPDX-License-Identifier: MIT
#include "actions/motion_ticks.h"

#include <gtest/gtest.h>

#include <climits>

namespace korset {
namespace {

// Checks the path from text to frame period to timer interval: the leading number is read, too
// large a one stops at INT_MAX, 0 and 3 give an interval of 10, and -5 gives INT_MAX.
TEST(MotionTicks, FramePeriodText) {
  struct Case {
    const char* text;
    int period, interval;
  };
  const Case cases[] = {
      {"250", 250, 250}, {"  75ms", 75, 75}, {"+30", 30, 30},     {"abc", 0, 10},
      {"", 0, 10},       {"3", 3, 10},       {"-5", -5, INT_MAX}, {"99999999999", INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FramePeriod(c.text), c.period) << c.text;
    EXPECT_EQ(TimerInterval(FramePeriod(c.text)), c.interval) << c.text;
  }
}

}  // namespace
}  // namespace korset
