/*
 * Checks COleDateTime's conversion between calendar fields and a day count, its rejection of
 * impossible dates, and its ordering. The whole part of the count is the day and the fraction is
 * the time of day, which needs care below zero.
 */
#include <mfc/COleDateTime.h>

#include <gtest/gtest.h>

namespace {

struct DateCase
{
    int year, month, day, hour, minute, second;
    double serial;
    const char* text;
};

TEST(COleDateTime, FieldsMapToDaysSince1899AndBack)
{
    // Day 0 is 30 December 1899. The fraction counts forward from midnight even for negative days:
    // -1.25 is day -1 (29 December) plus 0.25 of a day, 06:00.
    const DateCase cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0, "1899.12.30 00:00:00"},
        {1899, 12, 29, 6, 0, 0, -1.25, "1899.12.29 06:00:00"},
        {1900, 3, 1, 12, 0, 0, 61.5, "1900.03.01 12:00:00"},
        {2007, 3, 2, 0, 0, 0, 39143.0, "2007.03.02 00:00:00"},
        {2000, 2, 29, 18, 0, 0, 36585.75, "2000.02.29 18:00:00"},
        {100, 1, 1, 0, 0, 0, -657434.0, "100.01.01 00:00:00"},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.text);
        COleDateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(t.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(t.GetDate(), c.serial);
        // Built from the expected serial and not from t, so the way back is checked independently.
        const COleDateTime back(c.serial);
        EXPECT_EQ(back.GetYear(), c.year);
        EXPECT_EQ(back.GetMonth(), c.month);
        EXPECT_EQ(back.GetDay(), c.day);
        EXPECT_EQ(back.GetHour(), c.hour);
        EXPECT_EQ(back.Format("%Y.%m.%d %H:%M:%S"), CString(c.text));
    }
    EXPECT_EQ(COleDateTime(2007, 3, 2, 0, 0, 0).Format("%Y.%m.%d"), CString("2007.03.02"));
    // Days of the week count from Sunday as 1.
    EXPECT_EQ(COleDateTime(2007, 3, 2, 0, 0, 0).GetDayOfWeek(), 6); // a Friday
}

TEST(COleDateTime, OutOfRangeFieldsAreInvalid)
{
    // Each row breaks one limit: 29 February in a common year, month 13, a year below 100, hour
    // 24, 31 April, and day 0.
    const int bad[][6] = {{2007, 2, 29, 0, 0, 0}, {2007, 13, 1, 0, 0, 0}, {99, 1, 1, 0, 0, 0},
                          {2007, 1, 1, 24, 0, 0}, {2007, 4, 31, 0, 0, 0}, {2007, 1, 0, 0, 0, 0}};
    for (const auto& f : bad) {
        COleDateTime t;
        EXPECT_EQ(t.SetDateTime(f[0], f[1], f[2], f[3], f[4], f[5]), 1);
        EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(t.GetYear(), -1);
        EXPECT_EQ(t.Format("%Y"), CString("Invalid DateTime"));
    }
    EXPECT_EQ(COleDateTime(1e9).GetStatus(), COleDateTime::invalid);
}

TEST(COleDateTime, OrderFollowsTimeAlsoBefore1899)
{
    // -1.75 is 29 December 18:00, later than -1.25 (06:00) although the double is smaller.
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(-1.75));
    // Even 18:00 on 29 December comes before day 0, which starts at the next midnight.
    EXPECT_TRUE(COleDateTime(-1.75) < COleDateTime(0.0));
    EXPECT_TRUE(COleDateTime(39143.0) > COleDateTime(39142.5));
}

} // namespace
