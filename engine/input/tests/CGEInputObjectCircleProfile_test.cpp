/*
 * Drives a circular profile through its handles on synthetic images with known edges and compares
 * the measured radii, centre and fit with those values. The fixture owns one profile bound to its
 * input manager, and Make builds the scan band the way a user would, so scans run on a finished
 * shape. One case lets the manager create the profile and find its own range instead. The last
 * case needs no image, because it compares geometry after storage and cloning.
 */
#include <gaugeengine/CGEInputObjectCircleProfile.h>

#include "GEProfileTestView.h"

#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQArchiveManager.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

LQPointF Minus(const LQPointF& a, const LQPointF& b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

struct CircleProfile : public GEProfileTestView
{
    CGEInputObjectCircleProfile circle{&inputs};

    CircleProfile() { Scan(circle).SetScanLDUse(0); }
    // Two clicks on a diameter of the circle of radius R about (cx, cy), the band dragged open to
    // radius 1 = r1, and the final click.
    void Make(CGEInputObjectCircleProfile& probe, float cx, float cy, float R, float r1)
    {
        // For centre (100, 100), R = 50 and r1 = 35 the clicks fall on (50, 100) and (150, 100),
        // and the band handle ends at (135, 100).
        const LQPointF p0(cx - R, cy), p1(cx + R, cy), band(cx + r1, cy);
        probe.AddPoint(p0);
        probe.MoveControlHandleOffset(1, Minus(p1, p0));
        probe.AddPoint(p1);
        // The handle moves by an offset, so the target is taken relative to where point 3 lies
        // now. That point has to exist first, hence the move after the second click.
        probe.MoveControlHandleOffset(3, Minus(band, probe.GetPoint(3)));
        probe.AddPoint(band);
    }
};

TEST_F(CircleProfile, ChangeDirectionReversesEveryProfile)
{
    Show(Ring(200, 100.0, 100.0, 45.0, 55.0));
    EXPECT_EQ(circle.ChangeDirection(), 0);
    Make(circle, 100.0f, 100.0f, 50.0f, 35.0f);
    ASSERT_EQ(circle.IsFinished(), 1);
    // The band is symmetric about the circle: radius 1 lies 15 inside 50, so radius 2 lies 15
    // outside it.
    EXPECT_NEAR(circle.GetRadius2(), 65.0f, 1e-4f);
    // From radius 1 outwards the ring's inner edge comes first; reversed, its outer edge.
    for (double expected : {45.0, 55.0}) {
        ASSERT_EQ(circle.Process(), 1);
        ASSERT_GT(circle.GetResultPointCount(0), 50);
        for (double r : Radii(circle, 100.0, 100.0))
            EXPECT_NEAR(r, expected, 1.5);
        // Reversed at the end of the pass, so the next Process meets the other edge first. Before
        // the shape was placed the same call returned 0.
        ASSERT_EQ(circle.ChangeDirection(), 1);
    }
}

TEST_F(CircleProfile, AutomaticRangeFindsTheDiskAndScansItWithoutAClick)
{
    Show(lqtest::MakeBlurredDisk(200, 200, 96.3, 104.6, 41.2, lqtest::EdgeLook{}));
    CGEInputObjectBaseProperty* kind =
        GetGEInputObjectPropertyManager().GetDefaultProperty(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    ASSERT_NE(kind, nullptr);
    // The default record is shared by every profile of this kind created later, so a copy is kept
    // to undo the changes below.
    std::unique_ptr<CLQGraphicObjectBaseProperty> saved(kind->GetClone());
    auto& scan = dynamic_cast<CGEInputObjectProfileBaseProperty*>(kind)->GetProfileManagerInfo();
    scan.SetScanLDUse(1);
    scan.SetScanAutoRange(1);

    inputs.SetState(LQGOM_STATE_SELECT_EDIT);
    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    // Restored before the assertions that follow, since a failing ASSERT returns at once and would
    // leave automatic range on for other tests.
    static_cast<CLQGraphicObjectBaseProperty&>(*kind) = *saved;
    ASSERT_EQ(inputs.GetObjectCount(0), 1) << "finished and listed at once";
    auto* found = dynamic_cast<CGEInputObjectCircleProfile*>(inputs.GetObject(0));
    ASSERT_NE(found, nullptr);
    ASSERT_GT(found->GetResultPointCount(1), 20);
    const CGEBestFitInfo* fit = found->GetBestFitInfo();
    ASSERT_EQ(fit->IsFound(), 1);
    EXPECT_NEAR(fit->GetValue(0), 41.2, 0.5);
    const LQPointF centre = PixelOf(fit->GetPoint(0));
    EXPECT_NEAR(centre.X, 96.3, 0.5);
    EXPECT_NEAR(centre.Y, 104.6, 0.5);
}

TEST_F(CircleProfile, TheArchiveKeepsTheBand)
{
    Make(circle, 100.0f, 100.0f, 50.0f, 42.0f);
    CLQArchiveManager archive;
    ASSERT_EQ(circle.Write(archive.AddRootElement("Circle")), 1);
    CGEInputObjectCircleProfile read(&inputs);
    ASSERT_EQ(read.Read(archive.GetRootElement("Circle")), 1);
    EXPECT_EQ(read.GetPointCount(), 6);
    EXPECT_EQ(read.GetCenter(), circle.GetCenter());
    // Exact comparison: 42 has an exact float representation and must come back from the archive
    // unchanged.
    EXPECT_EQ(read.GetRadius1(), 42.0f);
    EXPECT_EQ(read.GetRadius2(), circle.GetRadius2());
    EXPECT_EQ(read.GetHalfWidth(), circle.GetHalfWidth());
    CLQGraphicObjectBase* clone = read.GetClone();
    auto* copy = dynamic_cast<CGEInputObjectCircleProfile*>(clone);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetHalfWidth(), circle.GetHalfWidth());
    delete clone;
}

} // namespace
