/*
 * Checks an angle type that holds a signed total in seconds and derives degrees, minutes and
 * seconds from it. Values go in as a total, as parts, as decimal degrees or as text, and come out
 * through the getters and the text forms. Arithmetic and comparison work on the total alone, so
 * the parts follow from it.
 */
#include <lqdata/CLQDMS.h>
#include <lqdata/CLQDMSArray.h>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {
void expectParts(const CLQDMS& a, int total, int d, int m, int s)
{
    EXPECT_EQ(a.Total(), total);
    EXPECT_EQ(a.Degrees(), d);
    EXPECT_EQ(a.Minutes(), m);
    EXPECT_EQ(a.Seconds(), s);
}
} // namespace

TEST(CLQDMS, PartsCarryTheSignOfTheTotal)
{
    // 3661 is 3600 + 60 + 1, so each part is 1 and takes the minus sign of the total.
    expectParts(CLQDMS(-3661), -3661, -1, -1, -1);
    expectParts(CLQDMS(-1800), -1800, 0, -30, 0);
    expectParts(CLQDMS(), 0, 0, 0, 0);
    CLQDMS a(0, -30, 0);
    expectParts(a, -1800, 0, -30, 0);
    // With zero degrees the number cannot hold the sign, so the text puts a minus before the 0.
    // Minutes and seconds print as magnitudes.
    EXPECT_EQ(a.GetDMS(0), "-0.30.0");
    EXPECT_EQ(a.GetDegree("%d"), "-0");
    EXPECT_EQ(a.GetMinute("%02d"), "30");
    // Magnitudes summed, one sign.
    EXPECT_EQ(CLQDMS(-1, 30, 0).Total(), -5400);
    const CLQDMS copy(CLQDMS(-3661));
    expectParts(copy, -3661, -1, -1, -1);
}

TEST(CLQDMS, DecimalDegreesTruncateToSeconds)
{
    const struct
    {
        // Degrees times 3600, cut toward zero: 0.99999 gives 3599.964 and so 3599, and -0.0001
        // gives -0.36 and so 0.
        double degrees;
        int total;
    } cases[] = {{1.5, 5400},
                 {-0.0001, 0},
                 {0.99999, 3599},
                 {-1.5, -5400},
                 // Out of range saturates instead of an undefined conversion.
                 {1e9, INT_MAX},
                 {-1e9, INT_MIN},
                 {std::numeric_limits<double>::infinity(), INT_MAX},
                 {std::nan(""), 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CLQDMS(c.degrees).Total(), c.total) << c.degrees;
    }
    EXPECT_EQ(CLQDMS(1.5f).Total(), 5400);
    double d = 0;
    CLQDMS(5400).GetAngle(d);
    EXPECT_DOUBLE_EQ(d, 1.5);
    float f = 0;
    CLQDMS(-3661).GetAngle(f);
    EXPECT_FLOAT_EQ(f, -(1 + 1 / 60.0f + 1 / 3600.0f));
}

TEST(CLQDMS, TextParsing)
{
    const struct
    {
        // Fields are whole numbers split at dots, so "12.5" is 12 degrees 5 minutes, not twelve
        // and a half. An empty field counts as 0: "10..5" is 36000 + 5. A fourth field makes the
        // result 0.
        const char* text;
        int total;
    } cases[] = {{"-10.30.15", -37815},
                 {"+10.30", 37800},
                 {"12.5", 12 * 3600 + 5 * 60},
                 {"1.2.3.4", 0},
                 {"45", 162000},
                 {"-0.30.0", -1800},
                 {"abc", 0},
                 {"10..5", 36005},
                 {"99999999999999", INT_MAX},
                 {"-99999999999.0.0", INT_MIN}};
    for (const auto& c : cases) {
        // Starting from 777 shows that the texts expected to give 0 really overwrite the old
        // value.
        CLQDMS a(777);
        a.SetDMS(c.text);
        EXPECT_EQ(a.Total(), c.total) << c.text;
    }
    CLQDMS a;
    a.SetDMS("-10.30.15");
    EXPECT_EQ(a.GetDMS(0), "-10.30.15");
    a.SetDMS("+10.30");
    EXPECT_EQ(a.GetDMS(0), "10.30.0");
    // Empty text, or signs with no digits, leaves the angle as it was, unlike "abc" above, which
    // sets it to 0.
    a.SetDMS("");
    EXPECT_EQ(a.GetDMS(0), "10.30.0");
    a.SetDMS("+++");
    EXPECT_EQ(a.GetDMS(0), "10.30.0");
}

TEST(CLQDMS, TextFormsAndDegreesOnly)
{
    EXPECT_EQ(CLQDMS(10, 30, 15).GetDMS(0), "10.30.15");
    EXPECT_EQ(CLQDMS(45, 0, 0).GetDMS(0), "45.0.0");
    // Argument 1 shortens the text to degrees only when minutes and seconds are both 0; one second
    // brings back the full form.
    EXPECT_EQ(CLQDMS(45, 0, 0).GetDMS(1), "45");
    EXPECT_EQ(CLQDMS(-45, 0, 0).GetDMS(1), "-45");
    EXPECT_EQ(CLQDMS(45, 0, 1).GetDMS(1), "45.0.1");
    EXPECT_EQ(CLQDMS(-1, 2, 3).GetDegree("%03d"), "-001");
    EXPECT_EQ(CLQDMS(-1, 2, 3).GetSecond("%d''"), "3''");
    // Formats that do not take one int give nothing rather than reading a missing argument.
    for (const char* bad :
         std::initializer_list<const char*>{"%s", "%d %d", "no conversion", "%*d", "%ld", "%f", "%", nullptr})
        EXPECT_TRUE(CLQDMS(10, 0, 0).GetDegree(bad).IsEmpty()) << (bad ? bad : "null");
    EXPECT_EQ(CLQDMS(10, 0, 0).GetDegree("%d%%"), "10%");
}

TEST(CLQDMS, ArithmeticAndComparisonOnTotals)
{
    CLQDMS a(359, 59, 59);
    // Totals are not reduced to one turn: 1295999 + 1 is 1296000, which reads as 360 degrees
    // rather than 0.
    const CLQDMS sum = a + CLQDMS(0, 0, 1);
    EXPECT_EQ(sum.GetDMS(0), "360.0.0");
    EXPECT_EQ((CLQDMS() - CLQDMS(0, 0, 1)).GetDMS(0), "-0.0.1");
    a -= CLQDMS(359, 0, 0);
    expectParts(a, 3599, 0, 59, 59);
    expectParts(-a, -3599, 0, -59, -59);
    expectParts(+a, 3599, 0, 59, 59);
    EXPECT_TRUE(CLQDMS(1) < CLQDMS(2));
    EXPECT_TRUE(CLQDMS(2) >= CLQDMS(2));
    EXPECT_TRUE(CLQDMS(0, 0, -1) != CLQDMS(0, 0, 1));
    // Plain 32-bit arithmetic at the range's end, without undefined overflow.
    CLQDMS big(INT_MAX);
    big += CLQDMS(1);
    EXPECT_EQ(big.Total(), INT_MIN);
    EXPECT_EQ((-CLQDMS(INT_MIN)).Total(), INT_MIN);
    // Building from parts saturates, whereas += and negation above wrap around.
    EXPECT_EQ(CLQDMS(INT_MAX, INT_MAX, INT_MAX).Total(), INT_MAX);
}

TEST(CLQDMSArray, EqualityIsByIndex)
{
    CLQDMSArray a, b;
    EXPECT_TRUE(a == b);
    // Both arrays hold the same two angles in opposite order, which must count as different.
    a.Add(CLQDMS(1));
    a.Add(CLQDMS(2));
    b.Add(CLQDMS(2));
    b.Add(CLQDMS(1));
    EXPECT_TRUE(a != b);
    EXPECT_EQ(a.GetCount(), 2);
    b = a;
    EXPECT_TRUE(a == b);
    CLQDMSArray c(a);
    EXPECT_TRUE(c == a);
    c.Add(CLQDMS(3));
    EXPECT_FALSE(c == a);
    static_assert(sizeof(CLQDMS) * 2 == 32);
}
