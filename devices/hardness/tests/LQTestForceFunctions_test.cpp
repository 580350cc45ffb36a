/*
 * Checks the test-force helpers by value: conversion between units, text output with a unit
 * suffix, and reading forces back from text or numbers. The cases sit in tables that a loop runs
 * through, so a new case is one more row. The streamed inputs tell which row failed.
 */
#include <lqhardnessmanager/LQTestForceFunctions.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(LQTestForceFunctions, ConvertsBetweenTheUnitsThroughGramForce)
{
    const struct
    {
        double value;
        // Unit codes such as 4 and -1 are cast in on purpose: a code outside the table, as source
        // or as target, must give 0.
        LQTestForceType from, to;
        double expected;
    } cases[] = {
        {1, LQTF_KGF, LQTF_N, 9.806650161743164},
        {1000, LQTF_N, LQTF_KGF, 101.97161961595322},
        {1, LQTF_KGF, LQTF_GF, 1000},
        {1, LQTF_GF, LQTF_MN, LQ_GRAVITY},
        {98.07, LQTF_MN, LQTF_GF, 98.07 * LQ_GRAVITY_INVERSE},
        {5, LQTestForceType(4), LQTF_GF, 0},
        {5, LQTF_GF, LQTestForceType(-1), 0},
    };
    for (const auto& c : cases) {
        const double got = ConvertTestForce(c.value, c.from, c.to);
        // The tolerance is one step between neighbouring doubles at the expected value; for an
        // expected 0 that is the smallest denormal.
        EXPECT_LE(std::fabs(got - c.expected), std::nextafter(c.expected, 1e300) - c.expected)
            << c.value << " " << c.from << "->" << c.to << " gave " << got;
    }
}

TEST(LQTestForceFunctions, FormatsForcesWithTheirSuffix)
{
    const struct
    {
        double gf;
        LQTestForceType unit;
        // With -1 the function picks the decimals itself: 0.5 gf gives "0.50 gf", but 1500.7 gf
        // gives "1500 gf", cut and not rounded up.
        int decimals;
        const char* text;
    } cases[] = {
        {500, LQTF_KGF, -1, "0.5 kgf"},  {10000, LQTF_KGF, -1, "10 kgf"},  {0.5, LQTF_GF, -1, "0.50 gf"},
        {98.07, LQTF_GF, 2, "98.07 gf"}, {1000, LQTF_N, -1, "9.8067 N"},   {1500.7, LQTF_GF, -1, "1500 gf"},
        {1, LQTF_MN, -1, "9.8067 mN"},   {2500, LQTF_KGF, 3, "2.500 kgf"}, {1, LQTestForceType(9), -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(GetTestForceConvertValueString(c.gf, c.unit, c.decimals).GetString()), c.text)
            << c.gf << " in " << c.unit;
}

TEST(LQTestForceFunctions, ReadsForcesAndRoundsHalfAwayFromZeroBeyondTheIntegerRange)
{
    // Text is read in the given unit and returned in gf, rounded: 98.07 mN is about 10.0004 gf and
    // comes back as 10.
    EXPECT_DOUBLE_EQ(GetTestForceConvertValue(CString("98.07mN"), LQTF_MN), 10.0);
    EXPECT_DOUBLE_EQ(GetTestForceConvertValue(CString(" 0.9807"), LQTF_N), 100.0);
    EXPECT_DOUBLE_EQ(GetTestForceConvertValue(CString("2kgf"), LQTF_KGF), 2000.0);
    EXPECT_EQ(GetTestForceConvertValue(CString("kgf"), LQTF_KGF), 0);
    EXPECT_EQ(GetTestForceConvertValue(CString("nan"), LQTF_GF), 0);
    // Five significant digits; no decimals left from 10000 up.
    EXPECT_DOUBLE_EQ(GetTestForceConvertValue(1000, LQTF_N), 9.8067);
    EXPECT_DOUBLE_EQ(GetTestForceConvertValue(123456.7, LQTF_GF), 123457);

    const struct
    {
        // Halves move away from zero at the last kept decimal: 0.125 with 2 decimals is 12.5
        // hundredths, so 0.13. The values from 3e9 up would overflow a 32-bit integer.
        double value;
        int decimals;
        double expected;
    } rounding[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.125, 2, 0.13},
        {-0.125, 2, -0.13},
        {3e9 + 0.5, 0, 3e9 + 1},
        {-5e12 - 0.5, 0, -5e12 - 1},
        {1e300, 2, 1e300},
        {0, 3, 0},
    };
    for (const auto& r : rounding)
        EXPECT_DOUBLE_EQ(LQF_RoundHalfAway(r.value, r.decimals), r.expected) << r.value;
}

} // namespace
