#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Micrometres per unit as written down for users, codes 1 to 11.
const long double kMicrometres[] = {0.0L,   0.001L, 1.0L,     1000.0L,   10000.0L,  1000000.0L,
                                    1.0e9L, 25.4L,  25400.0L, 304800.0L, 914400.0L, 1609344000.0L};

// Distance in units in the last place between two doubles of the same sign.
long long UlpDistance(double a, double b)
{
    long long ia = 0;
    long long ib = 0;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return std::llabs(ia - ib);
}

} // namespace

TEST(CLQCalibrationManagerUnits, EveryLengthPairIsTheExactRatio)
{
    for (int from = LQCU_NM; from <= LQCU_MILE; ++from)
        for (int to = LQCU_NM; to <= LQCU_MILE; ++to) {
            for (double value : {1.0, 3.75, -12.5}) {
                double v = value;
                ASSERT_EQ(
                    1, CLQCalibrationManager::ChangeUnit(v, LQCalibrationUnit(from), LQCalibrationUnit(to)));
                const double expected = static_cast<double>(value * kMicrometres[from] / kMicrometres[to]);
                EXPECT_LE(UlpDistance(v, expected), 2)
                    << from << " -> " << to << ": " << v << " vs " << expected;
            }
        }
    double inch = 1.0;
    CLQCalibrationManager::ChangeUnit(inch, LQCU_INCH, LQCU_MM);
    EXPECT_EQ(25.4, inch);
    double mile = 1.0;
    CLQCalibrationManager::ChangeUnit(mile, LQCU_MILE, LQCU_KM);
    EXPECT_EQ(1.609344, mile);
}

TEST(CLQCalibrationManagerUnits, PixelAndUnknownCodesAreRefusedAndLeaveTheValue)
{
    struct Case
    {
        int from;
        int to;
        int result;
    };
    const Case cases[] = {
        {LQCU_PIXEL, LQCU_MM, 0}, {LQCU_MM, LQCU_PIXEL, 0}, {LQCU_PIXEL, LQCU_PIXEL, 1},
        {LQCU_MM, LQCU_MM, 1},    {12, LQCU_MM, 0},         {LQCU_MM, -1, 0},
    };
    for (const Case& c : cases) {
        double v = 7.5;
        EXPECT_EQ(c.result,
                  CLQCalibrationManager::ChangeUnit(v, LQCalibrationUnit(c.from), LQCalibrationUnit(c.to)))
            << c.from << " -> " << c.to;
        EXPECT_EQ(7.5, v) << c.from << " -> " << c.to;
    }
    float f = 2.0f;
    EXPECT_EQ(1, CLQCalibrationManager::ChangeUnit(f, LQCU_MM, LQCU_UM));
    EXPECT_FLOAT_EQ(2000.0f, f);
    EXPECT_EQ(0, CLQCalibrationManager::ChangeUnit(f, LQCU_UM, LQCU_PIXEL));
    EXPECT_FLOAT_EQ(2000.0f, f);
}
