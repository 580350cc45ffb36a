/*
 * Covers the static conversions between numbers and text and the search helpers that cut a string
 * at a delimiter. Reading a number takes the longest valid start of the text and gives zero if
 * there is none, while IsOneNumber accepts only a text that is a number as a whole. Both
 * directions must use a point as decimal sign whatever locale the C runtime is set to.
 */
#include <lqbase/CLQString.h>

#include <testsupport/CommaLocale.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

TEST(CLQString, NumbersToText)
{
    // Written as a difference because 2147483648 does not fit an int literal.
    EXPECT_EQ(CLQString::IntToString(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(CLQString::LongToString(42), "42");
    EXPECT_EQ(CLQString::LLongToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(CLQString::BYTEToString(255), "255");
    EXPECT_EQ(CLQString::WORDToString(65535), "65535");
    EXPECT_EQ(CLQString::DWORDToString(4294967295u), "4294967295");
    EXPECT_EQ(CLQString::QWORDToString(UINT64_MAX), "18446744073709551615");
    // Floats are written with ten significant digits, which shows the rounding of 0.1f, and
    // trailing zeros are dropped.
    EXPECT_EQ(CLQString::FloatToString(0.1f), "0.1000000015");
    EXPECT_EQ(CLQString::FloatToString(1e20f), "1.00000002e+20");
    // Here the second argument counts significant digits; in DataToString it counts decimals and
    // zeros are kept, as in "-2.500".
    EXPECT_EQ(CLQString::DoubleToString(3.14159265, 3), "3.14");
    EXPECT_EQ(CLQString::DoubleToString(2.5, 10), "2.5");
    EXPECT_EQ(CLQString::DataToString(1.005, 0), "1");
    EXPECT_EQ(CLQString::DataToString(-2.5, 3), "-2.500");
}

TEST(CLQString, TextToNumbers)
{
    EXPECT_EQ(CLQString::StringToInt("  -42abc"), -42);
    EXPECT_EQ(CLQString::StringToInt("+7"), 7);
    EXPECT_EQ(CLQString::StringToInt("abc"), 0);
    EXPECT_EQ(CLQString::StringToInt("99999999999"), 2147483647); // saturates
    EXPECT_EQ(CLQString::StringToLong("-12"), -12);
    EXPECT_EQ(CLQString::StringToLLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(CLQString::StringToLLong("123456789012"), 123456789012LL);
    EXPECT_EQ(CLQString::StringToQWORD("123456789012"), 123456789012ULL);
    // The narrow unsigned types wrap where int saturates: 257 - 256 = 1, and for DWORD 4294967297
    // - 4294967296 = 1.
    EXPECT_EQ(CLQString::StringToBYTE("257"), 1);
    EXPECT_EQ(CLQString::StringToWORD("65537"), 1);
    EXPECT_EQ(CLQString::StringToDWORD("4294967295"), 4294967295u);
    EXPECT_EQ(CLQString::StringToDWORD("4294967297"), 1u);
    EXPECT_DOUBLE_EQ(CLQString::StringToDouble(" 1.5e3x"), 1500.0);
    EXPECT_DOUBLE_EQ(CLQString::StringToDouble("-.25"), -0.25);
    EXPECT_EQ(CLQString::StringToDouble("x1"), 0.0);
    EXPECT_EQ(CLQString::StringToDouble(nullptr), 0.0);
    EXPECT_FLOAT_EQ(CLQString::StringToFloat("2.75"), 2.75f);
}

TEST(CLQString, HexAndRounding)
{
    // Stops at the G, leaving 0x1a = 26.
    EXPECT_EQ(CLQString::HexStringToInt("0x1aG"), 26);
    EXPECT_EQ(CLQString::HexStringToInt("ff"), 255);
    EXPECT_EQ(CLQString::HexStringToInt("0X"), 0);
    EXPECT_EQ(CLQString::HexStringToInt("zz"), 0);
    // All 32 bits set, read as a signed int.
    EXPECT_EQ(CLQString::HexStringToInt("FFFFFFFF"), -1);
    EXPECT_EQ(CLQString::HexStringToInt("123456789"), 0x23456789); // wraps past 8 digits

    EXPECT_DOUBLE_EQ(CLQString::StringToData("1.25", 1), 1.3);
    // Halves round away from zero, for negative values too.
    EXPECT_DOUBLE_EQ(CLQString::StringToData("-1.5", 0), -2.0);
    // Negative places round to the left of the point, here to hundreds.
    EXPECT_DOUBLE_EQ(CLQString::StringToData("1234", -2), 1200.0);
    EXPECT_DOUBLE_EQ(CLQString::StringToData("0.0049", 2), 0.0);
    // The limit is that of a 32-bit int although the result is a double.
    EXPECT_DOUBLE_EQ(CLQString::StringToData("1e300", 0), 2147483647.0); // saturates
}

TEST(CLQString, FindParts)
{
    const CLQString s("a=b:c");
    // The second argument tells whether the delimiter stays in the result.
    EXPECT_EQ(s.FindNRight(':', 0), "c");
    EXPECT_EQ(s.FindNRight(':', 1), ":c");
    EXPECT_EQ(s.FindNLeft(':', 0), "a=b");
    EXPECT_EQ(s.FindNLeft(':', 1), "a=b:");
    EXPECT_EQ(s.FindNLeft('#', 1), "");
    EXPECT_EQ(s.FindNRight('#', 0), "");
    // The overloads for a search text leave that text out of the result.
    EXPECT_EQ(s.FindNLeft("=b"), "a");
    EXPECT_EQ(s.FindNRight("=b"), ":c");
    EXPECT_EQ(s.FindNRight("zz"), "");

    const CLQString t("x[12]y");
    EXPECT_EQ(t.FindNCenter('[', ']', 0), "12");
    EXPECT_EQ(t.FindNCenter('[', ']', 1), "[12]");
    // Both delimiters must be found, or the result is empty.
    EXPECT_EQ(t.FindNCenter('(', ']', 0), "");
    EXPECT_EQ(t.FindNCenter('[', ')', 0), "");
}

using lqtest::CommaLocale;

// Texts written in one locale must read back in any other; a comma locale must not change either side.
TEST(CLQString, IgnoresTheNumericLocale)
{
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no comma locale available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // Proves that the locale is in force; otherwise the checks below could pass without testing
    // anything.
    ASSERT_STREQ(probe, "1,5"); // the runtime itself now writes commas
    EXPECT_EQ(CLQString::DoubleToString(1.5, 6), "1.5");
    EXPECT_EQ(CLQString::DataToString(2.25, 2), "2.25");
    EXPECT_EQ(CLQString::FloatToString(0.5f), "0.5");
    EXPECT_DOUBLE_EQ(CLQString::StringToDouble("1.5"), 1.5);
    // The comma ends the number, so only the 1 is read.
    EXPECT_DOUBLE_EQ(CLQString::StringToDouble("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(CLQString::StringToData("3.14159", 2), 3.14);
    double value = 0;
    EXPECT_TRUE(CLQString::IsOneNumber("1.5", &value));
    EXPECT_DOUBLE_EQ(value, 1.5);
    EXPECT_FALSE(CLQString::IsOneNumber("1,5"));
}

// Only a text that is one number and nothing else passes; the value is left alone otherwise.
TEST(CLQString, IsOneNumber)
{
    const struct
    {
        const char* text;
        int whole;
        // Not used for rejected texts, where the preset must remain.
        double value;
    } cases[] = {{"12", 1, 12}, {" -1.25 ", 1, -1.25}, {"1e3", 1, 1000}, {"12abc", 0, 0}, {"", 0, 0},
                 {"+", 0, 0},   {"-", 0, 0},           {"1.5 2", 0, 0},  {".", 0, 0},     {" ", 0, 0}};
    for (const auto& c : cases) {
        // A preset that no case yields, so any write to it on rejection shows up.
        double value = -7;
        EXPECT_EQ(CLQString::IsOneNumber(c.text, &value), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(value, c.whole ? c.value : -7) << c.text;
    }
    // The output pointer may be left out.
    EXPECT_FALSE(CLQString::IsOneNumber(nullptr));
}

} // namespace
