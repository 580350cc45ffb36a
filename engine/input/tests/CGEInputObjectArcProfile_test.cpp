#include <gaugeengine/CGEInputObjectArcProfile.h>

#include "GEProfileTestView.h"

#include <gaugeengine/CGEInputObjectArcProfileProperty.h>

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEKindIDs.h>

#include "../../core/tests/bases/GETestMeasure.h"

#include <lqdata/CLQArchiveManager.h>

#include <gdi/GdiplusGraphics.h>

#include <testsupport/MemoryDc.h>

#include <cmath>
#include <vector>

namespace {

// The upper half of the circle of radius 50 about (100, 100): from the left through the top to the right.
const LQPointF kP0(50.0f, 100.0f), kP1(100.0f, 50.0f), kP2(150.0f, 100.0f);

LQPointF Minus(const LQPointF& a, const LQPointF& b) { return LQPointF(a.X - b.X, a.Y - b.Y); }

// Three clicks with the mouse moved between them, as the manager passes them on.
void ClickArc(CGEInputObjectArcProfile& arc, LQPointF p0, LQPointF p1, LQPointF p2)
{
    arc.AddPoint(p0);
    arc.MoveControlHandleOffset(1, Minus(p1, p0));
    arc.AddPoint(p1);
    arc.MoveControlHandleOffset(2, Minus(p2, p1));
    arc.AddPoint(p2);
}

// The band opened by dragging to `band` (a point at the wanted radius 1) and the final click.
void OpenBand(CGEInputObjectArcProfile& arc, LQPointF band)
{
    arc.MoveControlHandleOffset(5, Minus(band, arc.GetPoint(5)));
    arc.AddPoint(band);
}

struct ArcProfile : public GEProfileTestView
{
    CGEInputObjectArcProfile arc{&inputs};

    ArcProfile() { Scan(arc).SetScanLDUse(0); }
    // A finished arc on kP0-kP2 with radius 1 at r1 (radius 2 mirrored about 50).
    void Make(float r1)
    {
        ClickArc(arc, kP0, kP1, kP2);
        OpenBand(arc, LQPointF(100.0f, 100.0f - r1));
    }
};

TEST_F(ArcProfile, CollinearClicksNeverCompleteTheArc)
{
    struct Case
    {
        LQPointF p0, p1, p2;
        int completes;
    };
    const Case cases[] = {
        {{10, 50}, {50, 50}, {90, 50}, 0},               // horizontal
        {{50, 10}, {50, 50}, {50, 90}, 0},               // a vertical chord: no slope to compare
        {{50, 10}, {50, 50}, {50, 30}, 0},               // turning back on the line
        {{0, 0}, {50, 50}, {100.0f, 100.0f + 1e-3f}, 1}, // slopes differ by a hair, still an arc
        {kP0, kP1, kP2, 1},
    };
    for (const Case& c : cases) {
        CGEInputObjectArcProfile probe(&inputs);
        Scan(probe).SetScanLDUse(0);
        ClickArc(probe, c.p0, c.p1, c.p2);
        EXPECT_EQ(probe.GetPointCount(), c.completes ? 9 : 3) << c.p2.X << "," << c.p2.Y;
        EXPECT_EQ(probe.IsFinished(), 0);
    }
}

TEST_F(ArcProfile, TheBandIsDraggedOpenSymmetricAndFinishedByAClick)
{
    ClickArc(arc, kP0, kP1, kP2);
    ASSERT_EQ(arc.GetPointCount(), 9);
    // A click before the band is opened does not finish.
    arc.AddPoint(arc.GetPoint(5));
    EXPECT_EQ(arc.IsFinished(), 0);
    OpenBand(arc, LQPointF(100.0f, 60.0f));
    EXPECT_EQ(arc.IsFinished(), 1);
    EXPECT_NEAR(arc.GetRadius1(), 40.0f, 1e-4f);
    EXPECT_NEAR(arc.GetRadius2(), 60.0f, 1e-4f);
    EXPECT_NEAR(arc.GetHalfWidth(), 10.0f, 1e-4f);
    // p4 and p7: the middle point moved along its radius to the two edges.
    EXPECT_NEAR(arc.GetPoint(4).Y, 60.0f, 1e-4f);
    EXPECT_NEAR(arc.GetPoint(7).Y, 40.0f, 1e-4f);
    // Dragging the outer edge keeps the band symmetric about the arc; past the centre it stops there.
    arc.MoveControlHandleOffset(7, LQPointF(0.0f, -10.0f)); // radius 2 to 70
    EXPECT_NEAR(arc.GetRadius1(), 30.0f, 1e-4f);
    EXPECT_NEAR(arc.GetRadius2(), 70.0f, 1e-4f);
    arc.MoveControlHandleOffset(7, LQPointF(0.0f, -100.0f)); // radius 2 to 170
    EXPECT_NEAR(arc.GetRadius1(), 0.0f, 1e-4f);
    EXPECT_NEAR(arc.GetRadius2(), 100.0f, 1e-4f);
}

TEST_F(ArcProfile, ABandUnderFivePixelsIsNotScanned)
{
    Show(Disk(100.0, 100.0, 50.0));
    Make(40.0f);
    struct Case
    {
        float radius1;
        int scans;
    };
    for (const Case& c : {Case{47.55f, 0}, Case{47.5f, 1}}) {
        arc.MoveSizeControlHandle(3, LQPointF(100.0f - c.radius1, 100.0f));
        EXPECT_EQ(arc.Process(), c.scans) << c.radius1;
        if (!c.scans) {
            EXPECT_EQ(arc.GetResultPointCount(0), 0);
        }
    }
}

TEST_F(ArcProfile, ChangeDirectionReversesEveryProfileAndAMoveKeepsIt)
{
    // Profiles meet the ring's outer edge (55) first when they run inwards, the inner one (45) outwards.
    Show(Ring(200, 100.0, 100.0, 45.0, 55.0));
    EXPECT_EQ(arc.ChangeDirection(), 0) << "nothing to reverse yet";
    Make(35.0f);
    struct Step
    {
        int reverse;
        LQPointF moveP0;
        double radius;
    };
    const Step steps[] = {
        {0, {0, 0}, 55.0},  // from the radius-2 edge (65) inwards
        {1, {0, 0}, 45.0},  // reversed
        {0, {0, -1}, 45.0}, // the arc moved: still reversed
    };
    for (const Step& s : steps) {
        if (s.reverse) {
            ASSERT_EQ(arc.ChangeDirection(), 1);
        }
        if (s.moveP0.Y != 0.0f)
            arc.MoveControlHandleOffset(0, s.moveP0);
        ASSERT_EQ(arc.Process(), 1);
        ASSERT_GT(arc.GetResultPointCount(0), 20);
        for (double r : Radii(arc, 100.0, 100.0))
            EXPECT_NEAR(r, s.radius, 1.5) << s.reverse << " " << arc.GetRadius1() << " " << arc.GetRadius2();
        // The points follow the arc from p0 through the top to p2 whichever way the profiles run.
        std::vector<float> angles = Angles(arc, 100.0, 100.0);
        for (std::size_t i = 1; i < angles.size(); ++i) {
            if (angles[i] < angles[i - 1] - 180.0f)
                angles[i] += 360.0f;
            EXPECT_GT(angles[i], angles[i - 1]);
        }
    }
}

TEST_F(ArcProfile, AStoredArcKeepsItsBandWidthWhenMoved)
{
    Make(42.0f);
    CLQArchiveManager archive;
    ASSERT_EQ(arc.Write(archive.AddRootElement("Arc")), 1);
    CGEInputObjectArcProfile read(&inputs);
    ASSERT_EQ(read.Read(archive.GetRootElement("Arc")), 1);
    EXPECT_EQ(read.GetPointCount(), 9);
    EXPECT_NEAR(read.GetHalfWidth(), 8.0f, 1e-4f);
    EXPECT_EQ(read.GetSweepAngle(), arc.GetSweepAngle());
    read.MoveControlHandleOffset(1, LQPointF(0.0f, -20.0f));
    EXPECT_NEAR(read.GetRadius2() - read.GetRadius1(), 16.0f, 1e-3f);

    CLQArchiveElement* other = archive.AddRootElement("Other");
    ASSERT_EQ(arc.CLQGraphicObjectArc::Write(other), 1);
    EXPECT_EQ(read.Read(other), 0) << "no arc profile child";
}

TEST_F(ArcProfile, TheMenuOffersWhatDoesNotRunByItself)
{
    Show(Disk(100.0, 100.0, 50.0));
    Make(40.0f);
    GETestMeasure multi(CLQGUID(GEID_MEASURE_POLYLINE), 1, -1);
    CGEProgramBase program;
    struct Case
    {
        std::vector<GEExecution> automatic;
        int multiMode;
        std::vector<unsigned> menu;
    };
    const Case cases[] = {
        {{GEEXECUTION_NONE, GEEXECUTION_GET_POINT}, 0, {}},
        {{}, 0, {18885}},
        {{GEEXECUTION_GET_POINT}, 1, {18886}},
        {{}, 1, {18885, 18886}},
        {{GEEXECUTION_GET_POINT, GEEXECUTION_FINISH}, 1, {}},
    };
    for (const Case& c : cases) {
        CGEExecutionArray automatic;
        for (GEExecution e : c.automatic)
            automatic.Add(e);
        dynamic_cast<CGEInputObjectBaseProperty*>(arc.GetObjectProperty())
            ->GetExecutionProperty()
            .SetAutoExecutions(automatic);
        GetGEProgramLogicManager().SetActiveProgram(c.multiMode ? &program : nullptr,
                                                    c.multiMode ? &multi : nullptr);
        ASSERT_EQ(arc.Process(), 1);
        std::vector<unsigned> menu;
        for (int i = 0; arc.GetInputMenuID(i); ++i)
            menu.push_back(arc.GetInputMenuID(i));
        EXPECT_EQ(menu, c.menu);
    }
}

TEST_F(ArcProfile, TheFittedStartAngleIsTakenAgainstTheCalibrationOrientation)
{
    Show(Disk(100.0, 100.0, 50.0));
    Calibrate();
    Make(40.0f);
    ASSERT_EQ(arc.Process(), 1);
    CGEBestFitInfo* fit = arc.GetBestFitInfo();
    ASSERT_NE(fit, nullptr);
    ASSERT_EQ(fit->IsFound(), 1);
    // 2 micrometres per pixel, output in millimetres.
    EXPECT_NEAR(fit->GetValue(0), 50.0 * 0.002, 0.002);
    const LQPoint3D centre = fit->GetPoint(0);
    LQPoint3D first;
    for (const CGEDevicePoint& p : arc.GetResultPointArray())
        if (p.IsInclude()) {
            first = p.GetPoint();
            break;
        }
    const double start = std::atan2(first.Y - centre.Y, first.X - centre.X) * 180.0 / 3.14159265358979323846;
    const double theta = 0.3 * 180.0 / 3.14159265358979323846;
    EXPECT_NEAR(std::remainder(fit->GetValue(1) + theta - start, 360.0), 0.0, 1e-6);
    EXPECT_NEAR(std::fabs(fit->GetValue(2)), 180.0, 3.0);
}

TEST_F(ArcProfile, DrawsTheBandWithArrowsTowardsTheEndOfEveryProfile)
{
    Make(40.0f); // radial lines from radius 60 to 40: the top one runs from (100, 40) to (100, 60)
    arc.GetObjectProperty()->SetLineColor(Gdiplus::Color(255, 255, 0, 0));
    arc.PrepareDrawPath();
    struct Case
    {
        int xorLines;
        DWORD line;
    };
    // XOR inverts the black ground; the pen draws in the record's red.
    for (const Case& c : {Case{1, 0xFFFFFFu}, Case{0, 0xFF0000u}}) {
        arc.GetObjectProperty()->SetLineXOR(c.xorLines);
        MemoryDc dc(200, 200);
        {
            Gdiplus::Graphics g(dc.dc);
            arc.Draw(g, 1.0f);
        }
        EXPECT_NE(dc.At(100, 50), 0x000000u) << "the radial line, xor " << c.xorLines;
        EXPECT_EQ(dc.At(100, 50), c.line);
        if (c.xorLines) {
            // One wing of the open arrow head at (100, 60), back towards the line's start.
            int wing = 0;
            for (int x = 95; x <= 99; ++x)
                for (int y = 50; y <= 58; ++y)
                    wing += dc.At(x, y) == 0xFFFFFFu ? 1 : 0;
            EXPECT_GT(wing, 2);
        }
    }
}

TEST_F(ArcProfile, AClickOnEmptyCanvasAfterAnArcStartsTheNextOne)
{
    inputs.SetState(LQGOM_STATE_SELECT_EDIT);
    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_ARC_PROFILE));
    for (const LQPointF& p : {kP0, kP1, kP2}) {
        inputs.OnMouseMove(0, p);
        inputs.OnLButtonDown(MK_LBUTTON, p);
        inputs.OnLButtonUp(0, p);
    }
    ASSERT_EQ(inputs.GetObjectCount(0), 1) << "finished by the third click with scan-LD on";
    ASSERT_EQ(inputs.GetState(), LQGOM_STATE_SELECT_EDIT);
    const LQPointF empty(20.0f, 180.0f);
    inputs.OnLButtonDown(MK_LBUTTON, empty);
    inputs.OnLButtonUp(0, empty);
    CLQGraphicObjectBase* next = inputs.GetCreatingGraphicObject();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetShape(), CLQGUID(GEID_INPUT_ARC_PROFILE));
    EXPECT_EQ(next->GetPoint(0), empty);
}

} // namespace
