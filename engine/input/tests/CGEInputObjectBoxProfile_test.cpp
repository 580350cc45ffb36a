#include <gaugeengine/CGEInputObjectBoxProfile.h>

#include "GEBoxTestView.h"

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEInputObjectArcProfile.h>
#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqmath/GeometryConstruct.h>
#include <lqmath/GeometryFit.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using BoxProfile = GEBoxTestView;

double Rms(const std::vector<double>& v)
{
    double sum = 0;
    for (double x : v)
        sum += x * x;
    return std::sqrt(sum / static_cast<double>(v.size()));
}

// The acceptance scene: an edge through (320, 240.41) at 7.3 degrees, bright above it, blurred by sigma 1,
// contrast 200, noise sigma 2; the box centred on the edge scans from the bright side. Offset and angle
// (as the offset change over the box length) of the fitted line against the truth, RMS over eight seeds,
// within 0.05 pixel; with five dark spots ahead of the edge their points are excluded.
TEST_F(BoxProfile, FitsAStraightEdgeWithinFiveHundredthsOfAPixel)
{
    const double edgeDegrees = 7.3, ex = 320.0, ey = 240.41;
    const double ea = edgeDegrees * std::numbers::pi / 180.0;
    const double mx = std::sin(ea), my = -std::cos(ea); // the edge's normal towards the bright side
    struct
    {
        const char* name;
        double boxDegrees;
        float length, halfWidth;
        int spots;
    } cases[] = {
        {"parallel", edgeDegrees, 400.f, 25.f, 0},
        {"oblique", edgeDegrees + 12.0, 400.f, 60.f, 0},
        {"parallel with spots", edgeDegrees, 400.f, 25.f, 1},
        {"oblique with spots", edgeDegrees + 12.0, 400.f, 60.f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> offsets, turns;
        for (unsigned seed = 1; seed <= 8; ++seed) {
            CGEInputObjectBoxProfile box(&inputs);
            // The box's profiles run along n = (-u.y, u.x): from above the edge (bright) downwards.
            Place(box, LQPointF(static_cast<float>(ex), static_cast<float>(ey)), c.boxDegrees, c.length,
                  c.halfWidth);
            Scan(box).SetScanLDUse(0);
            // 100 profiles, far enough apart for a spot to touch one of them only: few enough spot
            // points for the sigma rule to single them out.
            Scan(box).SetScanInterval(4);
            const double ba = c.boxDegrees * std::numbers::pi / 180.0;
            const double ux = std::cos(ba), uy = std::sin(ba), nx = -uy, ny = ux;
            // Spots 14 pixels before the edge on five of the profiles (every fourth pixel from p5), far
            // enough for the profiles' smoothing to keep them apart from the edge.
            std::vector<Spot> spots;
            if (c.spots)
                for (int k : {15, 35, 50, 65, 85}) {
                    const LQPointF p5 = box.GetPoint(5);
                    const double sx = p5.X + 4.0 * k * ux, sy = p5.Y + 4.0 * k * uy;
                    // Where the profile from (sx, sy) along n meets the edge, then 7 pixels back.
                    const double t = -((sx - ex) * mx + (sy - ey) * my) / (nx * mx + ny * my);
                    const double back = 14.0 / std::fabs(nx * mx + ny * my);
                    spots.push_back({sx + (t - back) * nx, sy + (t - back) * ny});
                }
            Show(Edge(640, 480, ex, ey, edgeDegrees, 2.0, seed, spots));
            ASSERT_EQ(box.Process(), 1);
            const CGEBestFitInfo& fit = *box.GetBestFitInfo();
            ASSERT_EQ(fit.IsFound(), 1);
            if (c.spots) {
                // Every point a spot gives is excluded, and only those (a spot may leave its profile
                // without a point of its own).
                int near = 0, excluded = 0;
                for (const CGEDevicePoint& p : box.GetResultPointArray()) {
                    const LQPointF q = PixelOf(p.GetPoint());
                    bool atSpot = false;
                    for (const Spot& s : spots)
                        atSpot = atSpot || std::hypot(q.X - s.x, q.Y - s.y) < 4.0;
                    near += atSpot ? 1 : 0;
                    excluded += p.IsInclude() ? 0 : 1;
                    EXPECT_EQ(p.IsInclude(), atSpot ? 0 : 1) << seed << " at " << q.X << ", " << q.Y;
                }
                EXPECT_GE(near, 4) << seed;
                EXPECT_EQ(excluded, near) << seed;
            }
            // The truth in device units: through the box centre on the edge, along the edge.
            const LQPoint3D a = DeviceOf(ex, ey),
                            b = DeviceOf(ex + 100 * std::cos(ea), ey + 100 * std::sin(ea));
            const LQPoint3D f0 = fit.GetPoint(0), f1 = fit.GetPoint(1);
            offsets.push_back(GetPerpendicularDistanceXY(f0, f1, a));
            const double truth = std::atan2(b.Y - a.Y, b.X - a.X),
                         found = std::atan2(f1.Y - f0.Y, f1.X - f0.X);
            double turn = std::remainder(found - truth, std::numbers::pi);
            turns.push_back(turn * c.length);
        }
        EXPECT_LT(Rms(offsets), 0.05);
        EXPECT_LT(Rms(turns), 0.05);
    }
}

// The profile length (|p4 - p3|) must reach 5 pixels; a box shorter than one scan interval still gives
// its profile at the start.
TEST_F(BoxProfile, ShortProfilesFailAndAShortBoxGivesOneProfile)
{
    Show(Edge(200, 200, 100.0, 100.0, 0.0));
    struct
    {
        float length, halfWidth;
        int processed, points;
    } cases[] = {
        {100.f, 2.4f, 0, 0},
        {100.f, 2.5f, 1, -1},
        {3.f, 15.f, 1, 1},
    };
    for (const auto& c : cases) {
        CGEInputObjectBoxProfile box(&inputs);
        Place(box, LQPointF(100.f, 100.f), 0.0, c.length, c.halfWidth);
        Scan(box).SetScanLDUse(0);
        box.AddResultPoint(LQPoint3D(1.0, 1.0, 0.0));
        EXPECT_EQ(box.Process(), c.processed) << c.length << " x " << c.halfWidth;
        if (c.points >= 0) {
            EXPECT_EQ(box.GetResultPointCount(0), c.points) << c.length << " x " << c.halfWidth;
        }
    }
}

TEST_F(BoxProfile, TheRobustFitTakesTheCalibratedPixelSizeAndEveryOtherMethodLeastSquares)
{
    EXPECT_EQ(CGEInputObjectBoxProfile::GetLineFitPixelSize(), 1.0);
    Calibrate(); // 2 micrometres per pixel, the stage's output in millimetres
    EXPECT_NEAR(CGEInputObjectBoxProfile::GetLineFitPixelSize(), 0.002, 1e-12);
    LQF_GetCalibrationManager().RemoveAll();

    // Ten points on y = 0.5 x + 3 and one far off it.
    CGEInputObjectBoxProfile box(&inputs);
    LQPoint3DArray all;
    for (int i = 0; i < 10; ++i)
        all.Add(LQPoint3D(10.0 * i, 5.0 * i + 3.0, 0.0));
    all.Add(LQPoint3D(45.0, 60.0, 0.0));
    for (const LQPoint3D& p : all)
        box.AddResultPoint(p);
    LQPoint3D ls0, ls1;
    ASSERT_GT(GetLineFromMultiPoints(all, ls0, ls1, nullptr, 0), 0);
    for (int method : {0, 1, 2, 7}) {
        Scan(box).SetOptimumMethod(method);
        ASSERT_EQ(box.UpdateBestFit(0), 1) << method;
        const CGEBestFitInfo& fit = *box.GetBestFitInfo();
        EXPECT_EQ(fit.GetBestFitMethod(), method);
        if (method == 1) {
            // The Hough fit follows the ten points (within its one-unit cells), not the stray one.
            for (int i = 0; i < 10; ++i)
                EXPECT_LT(GetPerpendicularDistanceXY(fit.GetPoint(0), fit.GetPoint(1), all[i]), 1.0) << i;
        } else {
            EXPECT_NEAR(GetPerpendicularDistanceXY(fit.GetPoint(0), fit.GetPoint(1), ls0), 0.0, 1e-9)
                << method;
            EXPECT_NEAR(GetPerpendicularDistanceXY(fit.GetPoint(0), fit.GetPoint(1), ls1), 0.0, 1e-9)
                << method;
        }
    }
    // Too few points: not found.
    CGEInputObjectBoxProfile lonely(&inputs);
    lonely.AddResultPoint(LQPoint3D(1.0, 1.0, 0.0));
    EXPECT_EQ(lonely.UpdateBestFit(0), 0);
    EXPECT_EQ(lonely.GetBestFitInfo()->IsFound(), 0);
}

// A bright stripe between two edges: each direction meets the nearer edge first, and the points keep
// their order along the box.
TEST_F(BoxProfile, ChangeDirectionScansTheOtherWayAcrossTheBox)
{
    Show(lqtest::MakeBlurredEdge(
        200, 200, [](double x, double) { return std::min(x - 89.5, 109.5 - x); }, 1.0, 28, 200, 2.0));
    CGEInputObjectBoxProfile box(&inputs);
    EXPECT_EQ(box.ChangeDirection(), 0);
    box.AddPoint_Manual(LQPointF(100.f, 60.f));
    box.AddPoint_Manual(LQPointF(100.f, 140.f));
    EXPECT_EQ(box.ChangeDirection(), 0);
    EXPECT_EQ(box.GetPoint(0), LQPointF(100.f, 60.f));

    // Profiles along n = (-1, 0): from x = 130 towards x = 70.
    Place(box, LQPointF(100.f, 60.f), LQPointF(100.f, 140.f), 30.f);
    Scan(box).SetScanLDUse(0);
    for (float expectedX : {109.5f, 89.5f}) {
        ASSERT_EQ(box.Process(), 1);
        ASSERT_EQ(box.GetResultPointCount(0), 16);
        float previousY = 0;
        for (const CGEDevicePoint& p : box.GetResultPointArray()) {
            const LQPointF q = PixelOf(p.GetPoint());
            EXPECT_NEAR(q.X, expectedX, 0.15f);
            EXPECT_GT(q.Y, previousY);
            previousY = q.Y;
        }
        const LQPointF p2 = box.GetPoint(2), p3 = box.GetPoint(3), p4 = box.GetPoint(4), p5 = box.GetPoint(5);
        ASSERT_EQ(box.ChangeDirection(), 1);
        EXPECT_EQ(box.GetPoint(2), p5);
        EXPECT_EQ(box.GetPoint(5), p2);
        EXPECT_EQ(box.GetPoint(3), p4);
        EXPECT_EQ(box.GetPoint(4), p3);
    }
}

TEST_F(BoxProfile, AStoredBoxReadsBackWithItsPointsAndFit)
{
    Show(Edge(200, 200, 100.0, 100.0, 0.0));
    CGEInputObjectBoxProfile box(&inputs), back(&inputs);
    Place(box, LQPointF(100.f, 100.f), 0.0, 80.f, 20.f);
    Scan(box).SetScanLDUse(0);
    ASSERT_EQ(box.Process(), 1);
    ASSERT_GT(box.GetResultPointCount(0), 10);
    lqtest::ArchiveRoundTrip(box, back);
    ASSERT_EQ(back.GetPointCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.GetPoint(i), box.GetPoint(i)) << i;
    EXPECT_EQ(back.GetResultPointCount(0), box.GetResultPointCount(0));
    ASSERT_NE(back.GetBestFitInfo(), nullptr);
    EXPECT_EQ(back.GetBestFitInfo()->IsFound(), 1);
    EXPECT_EQ(back.GetBestFitInfo()->GetPoint(1), box.GetBestFitInfo()->GetPoint(1));
    EXPECT_EQ(back.GetShape(), CLQGUID(GEID_INPUT_BOX_PROFILE));

    // Without its own child the read fails.
    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Box");
    box.CLQGraphicObjectRectangleEx::Write(element);
    EXPECT_EQ(back.Read(element), 0);
}

// The manager's rules with box profiles: another kind on the canvas goes when a box profile is started;
// a second box profile replaces the first only once it is finished.
TEST_F(BoxProfile, TheManagerKeepsOneBoxProfile)
{
    Show(Edge(200, 200, 100.0, 100.0, 0.0));
    CGEInputObjectArcProfile* arc = new CGEInputObjectArcProfile(&inputs);
    inputs.AddObject(arc);
    ASSERT_EQ(inputs.GetObjectCount(1), 1);

    // The kind's default record scans with the length and direction option: two clicks make the box.
    inputs.SetState(LQGOM_STATE_SELECT_EDIT);
    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_BOX_PROFILE));
    EXPECT_EQ(inputs.GetObjectCount(1), 0);
    Click(LQPointF(60.f, 100.f));
    Click(LQPointF(140.f, 100.f));
    ASSERT_EQ(inputs.GetObjectCount(1), 1);
    CLQGraphicObjectBase* first = inputs.GetObject(0);
    EXPECT_EQ(first->GetShape(), CLQGUID(GEID_INPUT_BOX_PROFILE));
    EXPECT_GT(inputs.GetInput(first)->GetResultPointCount(1), 10);

    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_BOX_PROFILE));
    Click(LQPointF(60.f, 90.f));
    EXPECT_EQ(inputs.GetObjectCount(1), 1);
    EXPECT_EQ(inputs.GetObject(0), first);
    Click(LQPointF(140.f, 90.f));
    ASSERT_EQ(inputs.GetObjectCount(1), 1);
    EXPECT_NE(inputs.GetObject(0), first);
    EXPECT_EQ(inputs.GetObject(0)->GetShape(), CLQGUID(GEID_INPUT_BOX_PROFILE));
}

} // namespace
