/*
 * Tests seven angle conversions, each in a decimal-degree and a degrees-minutes-seconds form,
 * through one shared table. The first test pins the decimal forms to worked values; the second
 * then uses them as the reference for the other form, so it relies on the first.
 */
#include <lqmath/LQAngleConversion.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Conversion
{
    const char* name;
    double (*degrees)(double);
    CLQDMS (*dms)(const CLQDMS&);
};

// Each function name appears twice: the field's pointer type picks the overload. A new row also
// needs another entry in expected and a higher loop bound in the first test.
const Conversion kConversions[] = {
    {"CWToCCW", ConvertCWToCCW, ConvertCWToCCW},
    {"Polar90", ConvertPolarToPolar90, ConvertPolarToPolar90},
    {"Polar180", ConvertPolarToPolar180, ConvertPolarToPolar180},
    {"Polar270", ConvertPolarToPolar270, ConvertPolarToPolar270},
    {"Polar360", ConvertPolarToPolar360, ConvertPolarToPolar360},
    {"IntersectX", ConvertPolarToIntersectX, ConvertPolarToIntersectX},
    {"IntersectY", ConvertPolarToIntersectY, ConvertPolarToIntersectY},
};

TEST(LQAngleConversion, DecimalDegreesOnATable)
{
    struct Case
    {
        double input;
        double expected[7]; // in the order of kConversions
    };
    // Results wrap into one turn: for 100, Polar90 gives 90 - 100 = -10, so 350. The two Intersect
    // forms stay within 0 to 90: 100 gives 80 and 10.
    const Case cases[] = {
        {0.0, {0.0, 90.0, 180.0, 270.0, 0.0, 0.0, 90.0}},
        {30.0, {330.0, 60.0, 150.0, 240.0, 330.0, 30.0, 60.0}},
        {100.0, {260.0, 350.0, 80.0, 170.0, 260.0, 80.0, 10.0}},
        {200.0, {160.0, 250.0, 340.0, 70.0, 160.0, 20.0, 70.0}},
        {-45.0, {45.0, 135.0, 225.0, 315.0, 45.0, 45.0, 45.0}},
        {450.0, {270.0, 0.0, 90.0, 180.0, 270.0, 90.0, 0.0}},
    };
    for (const Case& c : cases)
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(kConversions[k].degrees(c.input), c.expected[k], 1e-12)
                << kConversions[k].name << " of " << c.input;
    EXPECT_TRUE(std::isnan(ConvertPolarToPolar90(NAN)));
}

TEST(LQAngleConversion, DmsFormAgreesOnWholeSeconds)
{
    // The values sit on and beside 90, 180 and 360 degrees (324000, 648000 and 1296000 s), with
    // negatives and more than one turn.
    const int seconds[] = {0,      1,      3599,    3600,    123456, 324000,  324001,
                           647999, 648000, 1295999, 1296000, -1,     -500000, 2000000};
    for (const Conversion& conversion : kConversions)
        for (int s : seconds) {
            const CLQDMS dms = conversion.dms(CLQDMS(s));
            const double degrees = conversion.degrees(s / 3600.0);
            // Rounding to whole seconds removes the floating-point error of s / 3600.0, so the
            // totals can be compared exactly.
            EXPECT_EQ(dms.Total(), std::llround(degrees * 3600.0)) << conversion.name << " of " << s << " s";
        }
}

} // namespace
