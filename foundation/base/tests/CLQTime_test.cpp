/*
 * Checks how a signed 32-bit count of microseconds is built from its parts and split again. The
 * count ends at 35 min 47.483647 s, so the hour part stays zero.
 */
#include <lqbase/CLQTime.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQTime, SplitsMicroseconds)
{
    struct Case
    {
        CLQTime time;
        // Case one: 60,000,000 + 2,000,000 + 3,000 + 4. For a negative total each nonzero part
        // carries the sign.
        int total, hour, min, sec, ms, us;
    } cases[] = {
        {CLQTime(0, 1, 2, 3, 4), 62003004, 0, 1, 2, 3, 4},
        {CLQTime(-62003004), -62003004, 0, -1, -2, -3, -4},
        {CLQTime(0, 35, 47, 483, 647), 2147483647, 0, 35, 47, 483, 647},
        // One hour is beyond the count: it wraps modulo 2^32 (3,600,000,000 - 2^32).
        {CLQTime(1, 0, 0, 0, 0), -694967296, 0, -11, -34, -967, -296},
        {CLQTime(0, 0, 0, 0, 0), 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(c.time.GetTotalTime(), c.total);
        EXPECT_EQ(c.time.GetHour(), c.hour);
        EXPECT_EQ(c.time.GetMin(), c.min);
        EXPECT_EQ(c.time.GetSec(), c.sec);
        EXPECT_EQ(c.time.GetMiliSec(), c.ms);
        EXPECT_EQ(c.time.GetMicroSec(), c.us);
    }
    CLQTime t;
    t.SetTotalTime(1500);
    EXPECT_EQ(t.GetMiliSec(), 1);
    EXPECT_EQ(t.GetMicroSec(), 500);
}

} // namespace
