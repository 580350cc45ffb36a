/*
 * Checks how a best-fit record measures the deviations of points from a fitted circle or line and
 * switches off the include flags of those too far away. The outlier tests set up the fit by hand,
 * call UpdateDistance for the statistics and the threshold, then OutlierRemove, which applies that
 * threshold to the points. Other tests cover the archive form of the record and the cloning of the
 * range profile property.
 */
#include <gaugeengine/CGEBestFitInfo.h>

#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEInputObjectRangeProfileProperty.h>
#include <gaugeengine/GEArchive.h>

#include <lqip/CLQProfileManagerInfo.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDoubleArray.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A fitted circle of radius 10 about (5, -3) and points at the given deviations outside it.
CGEBestFitInfo FittedCircle()
{
    // Point 0 is the centre and value 0 the radius; the found flag must be set, or UpdateDistance
    // answers 0.
    CGEBestFitInfo info;
    info.SetFound(1);
    info.SetPoint(LQPoint3D(5.0, -3.0, 0.0), 0);
    info.SetValue(10.0, 0);
    return info;
}

// Spreads the points evenly round the circle of FittedCircle, so nine deviations stand 40 degrees
// apart. Centre and radius are fixed here and must match that record; a deviation of 0.1 puts its
// point at radius 10.1. All points start included.
CGEDevicePointRefArray PointsAt(const std::vector<double>& deviations)
{
    CGEDevicePointRefArray points;
    for (std::size_t i = 0; i < deviations.size(); ++i) {
        const double a = 2.0 * kPi * static_cast<double>(i) / static_cast<double>(deviations.size());
        const double r = 10.0 + deviations[i];
        points.Add(CGEDevicePoint(LQPoint3D(5.0 + r * std::cos(a), -3.0 + r * std::sin(a), 0.0), 1));
    }
    return points;
}

// UpdateDistance takes bare positions, while OutlierRemove needs the point array itself because it
// changes the flags.
LQPoint3DArray Positions(const CGEDevicePointRefArray& points)
{
    LQPoint3DArray out;
    points.GetDevicePointArray(out, 0);
    return out;
}

// The flags as one vector, so that a failed comparison shows the whole pattern.
std::vector<int> Flags(const CGEDevicePointRefArray& points)
{
    std::vector<int> flags;
    for (const CGEDevicePoint& p : points)
        flags.push_back(p.IsInclude());
    return flags;
}

TEST(CGEBestFitInfo, SigmaThresholdExcludesTheOnePointFarOff)
{
    CGEBestFitInfo info = FittedCircle();
    // The settings object is left at its defaults, so the expected numbers below depend on them.
    CLQProfileManagerInfo settings; // use sigma, factor 3, 50 percent
    info.SetOutlierSettings(settings);
    std::vector<double> deviations(8, 0.1);
    deviations.push_back(1.0);
    CGEDevicePointRefArray points = PointsAt(deviations);

    ASSERT_EQ(info.UpdateDistance(Positions(points), GEBFE_CIRCLE), 1);
    EXPECT_NEAR(info.GetDistanceMax(), 1.0, 1e-12);
    // The mean is (8 * 0.1 + 1.0) / 9 = 0.2 and the variance (8 * 0.01 + 0.64) / 9 = 0.08: the sum
    // is divided by n, not n - 1.
    EXPECT_NEAR(info.GetDistanceSigma(), 0.28284271247461906, 1e-12);
    // The threshold is 3 * 0.2828 = 0.8485 without the mean added. With it the limit would be
    // 1.0485 and the point at 1.0 would stay.
    EXPECT_NEAR(info.GetDistance(), 0.8485281374238571, 1e-12);
    ASSERT_EQ(info.OutlierRemove(points, GEBFE_CIRCLE), 1);
    EXPECT_EQ(Flags(points), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(CGEBestFitInfo, PercentageThresholds)
{
    struct Case
    {
        int percent;
        std::vector<int> flags;
    };
    const Case cases[] = {
        {50, {1, 1, 1, 0}},  // half the largest: the largest goes
        {100, {1, 1, 1, 1}}, // the largest itself: everything stays
    };
    for (const Case& c : cases) {
        // A fresh record and fresh points for each case, since OutlierRemove changes the flags.
        CGEBestFitInfo info = FittedCircle();
        info.SetUseSigma(0);
        info.SetPercent(c.percent);
        CGEDevicePointRefArray points = PointsAt({0.1, 0.2, 0.3, 0.8});
        ASSERT_EQ(info.UpdateDistance(Positions(points), GEBFE_CIRCLE), 1);
        // For 50 percent the limit is 0.4, which only 0.8 exceeds. For 100 percent it is 0.8
        // itself, so a deviation that equals the limit must not count as beyond it.
        EXPECT_NEAR(info.GetDistance(), c.percent * 0.8 / 100.0, 1e-12);
        EXPECT_EQ(info.OutlierRemove(points, GEBFE_CIRCLE), 1);
        EXPECT_EQ(Flags(points), c.flags) << c.percent;
    }
}

TEST(CGEBestFitInfo, NeverLeavesTooFewPointsToRefit)
{
    // Equal deviations: sigma 0 and threshold 0 would exclude every point.
    CGEBestFitInfo circle = FittedCircle();
    circle.SetUseSigma(1);
    circle.SetSigmaFactor(3);
    CGEDevicePointRefArray ring = PointsAt(std::vector<double>(6, 0.5));
    // One point is excluded beforehand, so the flag check also catches a refusal that switches
    // every point back on.
    ring[2].SetInclude(0);
    ASSERT_EQ(circle.UpdateDistance(Positions(ring), GEBFE_CIRCLE), 1);
    EXPECT_NEAR(circle.GetDistance(), 0.0, 1e-12);
    // The answer 0 means the removal was refused as a whole, not that some points were kept back.
    EXPECT_EQ(circle.OutlierRemove(ring, GEBFE_CIRCLE), 0);
    EXPECT_EQ(Flags(ring), (std::vector<int>{1, 1, 0, 1, 1, 1})) << "no flag may change";

    // A line keeps working with two points left: 50 percent of the largest leaves the two near ones.
    CGEBestFitInfo line;
    line.SetFound(1);
    // A line is given by two points on it. This one is the x axis, so the deviation of each point
    // below is simply its y.
    line.SetPoint(LQPoint3D(0.0, 0.0, 0.0), 0);
    line.SetPoint(LQPoint3D(100.0, 0.0, 0.0), 1);
    line.SetPercent(50);
    CGEDevicePointRefArray near;
    for (double y : {0.1, 0.2, 1.0})
        near.Add(CGEDevicePoint(LQPoint3D(10.0 * y, y, 0.0), 1));
    ASSERT_EQ(line.UpdateDistance(Positions(near), GEBFE_LINE), 1);
    // The limit is 0.5: only 1.0 lies beyond it, and two points are enough for a line.
    EXPECT_EQ(line.OutlierRemove(near, GEBFE_LINE), 1);
    EXPECT_EQ(Flags(near), (std::vector<int>{1, 1, 0}));
    // With one near point only, excluding would leave one: nothing changes.
    CGEDevicePointRefArray far;
    for (double y : {0.1, 1.0, 1.0})
        far.Add(CGEDevicePoint(LQPoint3D(10.0 * y, y, 0.0), 1));
    // The new percentage takes effect through the UpdateDistance that follows: the limit becomes
    // 0.2, both points at 1.0 lie beyond it, and a single point would remain.
    line.SetPercent(20);
    ASSERT_EQ(line.UpdateDistance(Positions(far), GEBFE_LINE), 1);
    EXPECT_EQ(line.OutlierRemove(far, GEBFE_LINE), 0);
    EXPECT_EQ(Flags(far), (std::vector<int>{1, 1, 1}));
}

TEST(CGEBestFitInfo, RoundingSizedDeviationsAreNeverOutliers)
{
    // A perfect fit: the deviations are float rounding, all far below 1e-9 of the radius, yet the
    // sigma threshold falls below the largest of them.
    CGEBestFitInfo info = FittedCircle();
    // The larger radius raises the rounding allowance to 1000 * 1e-9 = 1e-6, above the largest
    // deviation of 4e-7. PointsAt is fixed to radius 10, so the points are built here.
    info.SetValue(1000.0, 0);
    info.SetUseSigma(1);
    info.SetSigmaFactor(1);
    CGEDevicePointRefArray points;
    for (int i = 0; i < 12; ++i) {
        const double a = 2.0 * kPi * i / 12.0;
        const double r = 1000.0 + (i == 5 ? 4e-7 : 1e-8);
        points.Add(CGEDevicePoint(LQPoint3D(5.0 + r * std::cos(a), -3.0 + r * std::sin(a), 0.0), 1));
    }
    ASSERT_EQ(info.UpdateDistance(Positions(points), GEBFE_CIRCLE), 1);
    // Guards the set-up: sigma is about 1.1e-7, so by the threshold alone the point at 4e-7 would
    // go and the test would mean something.
    ASSERT_LT(info.GetDistance(), info.GetDistanceMax());
    // Answers 1 although no flag changes; finding no outlier is a success, unlike the refusal for
    // too few points.
    EXPECT_EQ(info.OutlierRemove(points, GEBFE_CIRCLE), 1);
    EXPECT_EQ(Flags(points), std::vector<int>(12, 1));
}

TEST(CGEBestFitInfo, WithoutAFitNothingIsCountedOrExcluded)
{
    CGEBestFitInfo info = FittedCircle();
    CGEDevicePointRefArray points = PointsAt({0.1, 0.1, 0.1, 5.0});
    // A successful run first, so that the zeros checked below prove clearing and not just a fresh
    // record.
    ASSERT_EQ(info.UpdateDistance(Positions(points), GEBFE_CIRCLE), 1);
    ASSERT_GT(info.GetDistanceMax(), 0.0);

    info.SetFound(0);
    EXPECT_EQ(info.UpdateDistance(Positions(points), GEBFE_CIRCLE), 0);
    EXPECT_EQ(info.GetDistance(), 0.0);
    EXPECT_EQ(info.GetDistanceMax(), 0.0);
    EXPECT_EQ(info.GetDistanceSigma(), 0.0);
    EXPECT_EQ(info.OutlierRemove(points, GEBFE_CIRCLE), 0);
    EXPECT_EQ(Flags(points), std::vector<int>(4, 1));

    // With the fit restored, the empty array is the only reason left for the answer 0.
    info.SetFound(1);
    EXPECT_EQ(info.UpdateDistance(LQPoint3DArray(), GEBFE_CIRCLE), 0);
}

TEST(CGEBestFitInfo, ArchiveRoundTripClearsWhatIsMissing)
{
    CGEBestFitInfo written;
    written.SetFound(1);
    written.SetUseSigma(1);
    written.SetBestFitMethod(3);
    written.SetSigmaFactor(4);
    written.SetPercent(60);
    written.SetDistance(0.125);
    written.SetDistanceMin(0.0625);
    written.SetDistanceMax(2.5);
    written.SetDistanceSigma(0.75);
    // Each slot gets its own numbers, so a swapped or repeated entry would show.
    for (int i = 0; i < 3; ++i) {
        written.SetValue(10.0 + i, i);
        written.SetPoint(LQPoint3D(1.0 * i, 2.0 * i, -1.0 * i), i);
    }
    CGEBestFitInfo read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_EQ(read.IsFound(), 1);
    EXPECT_EQ(read.IsUseSigma(), 1);
    EXPECT_EQ(read.GetBestFitMethod(), 3);
    EXPECT_EQ(read.GetSigmaFactor(), 4);
    EXPECT_EQ(read.GetPercent(), 60);
    EXPECT_DOUBLE_EQ(read.GetDistance(), 0.125);
    EXPECT_DOUBLE_EQ(read.GetDistanceMin(), 0.0625);
    EXPECT_DOUBLE_EQ(read.GetDistanceMax(), 2.5);
    EXPECT_DOUBLE_EQ(read.GetDistanceSigma(), 0.75);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(read.GetValue(i), 10.0 + i);
        EXPECT_EQ(read.GetPoint(i), LQPoint3D(1.0 * i, 2.0 * i, -1.0 * i));
    }

    // A read starts from a cleared record.
    CLQArchiveManager archive;
    // The record still holds the values of the round trip. An element without any keys reads
    // successfully and resets them, while a null element answers 0.
    EXPECT_EQ(read.Read(archive.AddRootElement("Empty")), 1);
    EXPECT_EQ(read.IsFound(), 0);
    EXPECT_EQ(read.GetDistanceMax(), 0.0);
    EXPECT_EQ(read.GetValue(2), 0.0);
    EXPECT_EQ(read.GetPoint(1), LQPoint3D(0.0, 0.0, 0.0));
    EXPECT_EQ(read.Read(nullptr), 0);
    EXPECT_EQ(read.Write(nullptr), 0);
}

TEST(CGEBestFitInfo, StoredArraysGiveAtMostThreeEntries)
{
    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Best Fit");
    // Two values more than the record has slots for, and below only one point, so both a long and
    // a short array are read.
    CLQDoubleArray five;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0})
        five.Add(v);
    WriteArchiveAttribute(element, "BestFit Value", five);
    LQPoint3DArray one;
    one.Add(LQPoint3D(7.0, 8.0, 9.0));
    WriteArchiveAttribute(element, "BestFit Points", one);

    CGEBestFitInfo info;
    // Set before the read, so the zero point expected at index 2 shows that old entries do not
    // survive a shorter array.
    info.SetPoint(LQPoint3D(1.0, 1.0, 1.0), 2);
    ASSERT_EQ(info.Read(element), 1);
    EXPECT_EQ(info.GetValue(0), 1.0);
    EXPECT_EQ(info.GetValue(2), 3.0);
    EXPECT_EQ(info.GetValue(3), 0.0) << "no fourth value";
    EXPECT_EQ(info.GetPoint(0), LQPoint3D(7.0, 8.0, 9.0));
    EXPECT_EQ(info.GetPoint(2), LQPoint3D(0.0, 0.0, 0.0)) << "fewer entries leave the rest cleared";
}

TEST(CGEInputObjectRangeProfileProperty, TheColoursAndStepsTravelWithTheClone)
{
    CGEInputObjectRangeProfileProperty profile;
    // Only the include colour is changed; the exclude colour must arrive in the clone with its
    // default.
    profile.SetIncludeColor(Gdiplus::Color(1, 2, 3));
    profile.GetExecutionProperty().SetManualExecution(1);
    CLQGraphicObjectBaseProperty* clone = profile.GetClone();
    // GetClone returns a base pointer; the cast proves that the clone has the full derived type
    // and was not cut down to the base.
    auto* copy = dynamic_cast<CGEInputObjectRangeProfileProperty*>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetIncludeColor(), Gdiplus::Color(1, 2, 3));
    EXPECT_EQ(copy->GetExcludeColor(), CGEInputObjectRangeProfileProperty::kDefaultExcludeColor);
    EXPECT_EQ(copy->GetExecutionProperty().IsManualExecution(), 1);
    // The caller owns the clone. The copy pointer names the same object, so it is deleted once.
    delete clone;
}

} // namespace
