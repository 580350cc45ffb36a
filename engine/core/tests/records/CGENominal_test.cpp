/*
 * Tests how a measured value is judged against a nominal and its tolerances, for sizes, for
 * geometric tolerances and for angles in degrees, minutes and seconds. Values are rounded to the
 * number of decimals set through the fixture, so tests that depend on rounding call SetDecimals
 * first. Each test then sets the nominal, the tolerances and the measured value, and reads back
 * the verdict, the deviation or the amount out of tolerance. Archiving and copying are checked for
 * keeping the upper and lower sides apart.
 */
#include <gaugeengine/CGENominal.h>

#include "../results/EngineResultFixture.h"

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

using NominalTest = EngineResults;

TEST_F(NominalTest, RoundsHalfAwayFromZeroOnTheDecimalReading)
{
    struct Case
    {
        double x;
        int decimals;
        double expected; // the decimal text of x rounded half away from zero
    };
    // In binary 1.005 lies slightly below its decimal text, so rounding the stored value would
    // give 1.00; the expected 1.01 follows the digits as read. 0.125 is exact in binary and tells
    // half away from zero (0.13) from half to even (0.12).
    const Case cases[] = {
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {0.44, 1, 0.4},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {2.675, 2, 2.68},
        {0.125, 2, 0.13},
        {0.0, 3, 0.0},
        {215.1234565, 6, 215.123457},
        {100000.0000005, 6, 100000.000001},
        {250000.0005, 3, 250000.001},
        {-250000.0005, 3, -250000.001},
    };
    for (const Case& c : cases) {
        // GetNormalizedValue takes no digit count; it uses the setting made here.
        SetDecimals(c.decimals);
        EXPECT_DOUBLE_EQ(CGENominal::GetNormalizedValue(c.x), c.expected) << c.x << " at " << c.decimals;
    }
}

TEST_F(NominalTest, SizeDecisionIncludesTheRoundedLimits)
{
    SetDecimals(3);
    CGENominalSize n;
    n.SetNominal(10.0);
    // The sign of a tolerance is dropped: -0.05 comes back as 0.05. The limits are therefore 9.95
    // and 10.05, and both belong to the accepted range.
    n.SetUpperTolerance(-0.05, 0);
    n.SetLowerTolerance(0.05, 0);
    EXPECT_DOUBLE_EQ(n.GetUpperTolerance(), 0.05);
    n.SetMeasure(10.05);
    EXPECT_EQ(n.IsValid(), GERV_WITHIN);
    n.SetMeasure(10.051);
    EXPECT_EQ(n.IsValid(), GERV_OUT);
    n.SetMeasure(9.95);
    EXPECT_EQ(n.IsValid(), GERV_WITHIN);
    n.SetMeasure(9.949);
    EXPECT_EQ(n.IsValid(), GERV_OUT);
}

TEST_F(NominalTest, OutOfToleranceAmountOnTheDeviationsSide)
{
    SetDecimals(3);
    struct Case
    {
        double measured;
        double otol;
    };
    // Nominal 1, both tolerances 0.05: negative inside on the upper side, outside on the lower side.
    const Case cases[] = {{1.0, 0.0}, {1.02, -0.03}, {0.93, -0.02}, {0.97, 0.02}, {1.08, 0.03}};
    // The deviation is compared with the limit on its own side: 1.02 gives 0.02 - 0.05 = -0.03,
    // and 0.93 gives -0.07 + 0.05 = -0.02. A deviation of zero gives 0, not a distance to either
    // limit.
    for (const Case& c : cases) {
        CGENominalSize n;
        n.SetNominal(1.0);
        n.SetUpperTolerance(0.05, 1);
        n.SetMeasure(c.measured);
        EXPECT_NEAR(n.GetOTOL(), c.otol, 1e-12) << c.measured;
    }
}

TEST_F(NominalTest, WithoutNominalTheValueIsJudgedAgainstItself)
{
    // No nominal is set, so the measured 3.2 leaves no deviation and passes. With the decision
    // switched off the result is none, not within.
    CGENominalSize n;
    n.SetUseDecision(1);
    n.SetMeasure(3.2);
    EXPECT_EQ(n.IsValid(), GERV_WITHIN);
    n.SetUseDecision(0);
    EXPECT_EQ(n.IsValid(), GERV_NONE);
}

TEST_F(NominalTest, GeometricToleranceWidensByTheMaterialConditionBonus)
{
    SetDecimals(3);
    // The bonus is added to the tolerance: 0.05 + 0.02 = 0.07, so 0.06 is within by 0.01.
    CGENominalGeometry mmc(GEMC_MMC);
    mmc.SetNominal(0.05);
    mmc.SetEffectMMCBonus(0.02);
    mmc.SetMeasure(0.06);
    EXPECT_EQ(mmc.IsValid(), GERV_WITHIN);
    EXPECT_NEAR(mmc.GetOTOL(), -0.01, 1e-12);
    EXPECT_DOUBLE_EQ(mmc.GetEffectMMCTolerance(), 0.07);

    // The same numbers without a material condition ignore the bonus: 0.06 is judged against 0.05
    // and is out by 0.01.
    CGENominalGeometry rfs(GEMC_NONE);
    rfs.SetNominal(0.05);
    rfs.SetEffectMMCBonus(0.02);
    rfs.SetMeasure(0.06);
    EXPECT_EQ(rfs.IsValid(), GERV_OUT);
    EXPECT_NEAR(rfs.GetOTOL(), 0.01, 1e-12);
    // Switching the condition recomputes the deviation.
    rfs.SetMaterialCondition(GEMC_MMC);
    EXPECT_EQ(rfs.IsValid(), GERV_WITHIN);
}

TEST_F(NominalTest, ArchiveKeepsEachToleranceOnItsSide)
{
    CGENominalSize written;
    written.SetNominal(5.0);
    written.SetUpperTolerance(0.2, 0);
    written.SetLowerTolerance(0.1, 0);
    // 5.15 passes only with 0.2 on the upper side. If the sides were swapped the upper limit would
    // be 5.1, and the verdict after reading would be out.
    written.SetMeasure(5.15);
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Nominal");
    ASSERT_EQ(written.Write(e), 1);
    // The file format names each side by the other one.
    double stored = 0.0;
    // The attribute named upper holds the lower tolerance, 0.1. Writing and reading swap in the
    // same way, so changing only one of them would exchange the sides on every load.
    e->GetChild("Nominal Size")->GetAttribute("Upper Tolerance")->GetData().GetData(stored);
    EXPECT_DOUBLE_EQ(stored, 0.1);

    CGENominalSize read;
    ASSERT_EQ(read.Read(e), 1);
    EXPECT_DOUBLE_EQ(read.GetUpperTolerance(), 0.2);
    EXPECT_DOUBLE_EQ(read.GetLowerTolerance(), 0.1);
    EXPECT_TRUE(read == static_cast<const CGENominal&>(written));
    EXPECT_EQ(read.IsValid(), GERV_WITHIN);

    // A geometric element has no size child.
    CGENominalGeometry geometry;
    EXPECT_EQ(geometry.Read(e), 0);
}

TEST_F(NominalTest, CopiesKeepDmsTolerancesOnTheirOwnSide)
{
    CGEAngleProperty angle;
    CGENominalSize n;
    n.SetAngleProperty(&angle);
    n.SetNominal(30.0);
    // Half a degree is 30 minutes and a quarter is 15. The two values differ so that swapped sides
    // would show in the copy.
    n.SetUpperTolerance(0.5, 0);
    n.SetLowerTolerance(0.25, 0);
    CGENominalSize copy(n);
    EXPECT_EQ(copy.GetDMSUpperTolerance(), CLQDMS(0, 30, 0));
    EXPECT_EQ(copy.GetDMSLowerTolerance(), CLQDMS(0, 15, 0));
    ASSERT_NE(copy.GetAngleProperty(), nullptr);
    // The copy must have an angle property of its own, not a pointer to the source's.
    EXPECT_NE(copy.GetAngleProperty(), n.GetAngleProperty());
}

TEST_F(NominalTest, DmsDecisionInWholeSeconds)
{
    CGEAngleProperty angle; // DMS output, counterclockwise, polar angle
    CGENominalSize n;
    n.SetAngleProperty(&angle);
    n.SetDMSNominal(CLQDMS(12, 30, 0));
    // The second argument of 1 applies the tolerance to the lower side too, as the negative case
    // below needs.
    n.SetDMSUpperTolerance(CLQDMS(0, 0, 30), 1);
    n.SetDMSMeasure(CLQDMS(12, 30, 30));
    EXPECT_EQ(n.IsValid(), GERV_WITHIN);
    EXPECT_EQ(n.GetDMSDeviation(), CLQDMS(0, 0, 30));
    // 31 seconds below the nominal, one more than allowed, so the amount out is -1 second, with
    // the sign of the lower side.
    n.SetDMSMeasure(CLQDMS(12, 29, 29));
    EXPECT_EQ(n.IsValid(), GERV_OUT);
    EXPECT_EQ(n.GetDMSOTOL(), CLQDMS(0, 0, -1));
}

} // namespace
