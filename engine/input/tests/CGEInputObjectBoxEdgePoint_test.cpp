#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>

#include "GEBoxTestView.h"

#include <gaugeengine/CGEInputObjectLineEdgePoint.h>
#include <gaugeengine/CGEInputObjectLineProfileProperty.h>
#include <gaugeengine/CGEInputObjectMaxEdgePoint.h>
#include <gaugeengine/CGEInputObjectMeanEdgePoint.h>
#include <gaugeengine/CGEInputObjectMinEdgePoint.h>

#include "../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqip/CLQProfileManager.h>

#include <lqmath/Geometry2D.h>

#include <testsupport/MemoryDc.h>

#include <gdi/GdiplusGraphics.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using BoxEdgePoint = GEBoxTestView;

CGEInputObjectProfileBaseProperty& DefaultRecord(const GUID& kind)
{
    return *dynamic_cast<CGEInputObjectProfileBaseProperty*>(
        GetGEInputObjectPropertyManager().GetDefaultProperty(CLQGUID(kind)));
}

// Creation by mouse: the centre line, then the width; with the length and direction option the centre
// line alone makes the box.
TEST_F(BoxEdgePoint, TheBoxIsDrawnByItsCentreLineAndItsWidth)
{
    CGEInputObjectProfileBaseProperty& record = DefaultRecord(GEID_INPUT_MAX_EDGE_POINT);
    const int savedLD = record.GetProfileManagerInfo().GetScanLDUse();
    struct
    {
        const char* name;
        int ld;
        std::vector<LQPointF> clicks;
        int finished, points;
    } cases[] = {
        {"opened", 0, {{50.f, 50.f}, {150.f, 50.f}, {150.f, 70.f}}, 1, 6},
        {"width not opened", 0, {{50.f, 50.f}, {150.f, 50.f}, {150.f, 50.f}}, 0, 4},
        {"centre line of no length", 0, {{50.f, 50.f}, {50.f, 50.f}}, 0, 2},
        {"length and direction", 1, {{50.f, 50.f}, {150.f, 50.f}}, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record.GetProfileManagerInfo().SetScanLDUse(c.ld);
        inputs.SetState(LQGOM_STATE_SELECT_EDIT);
        CLQGraphicObjectBase* box = inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_MAX_EDGE_POINT));
        ASSERT_NE(box, nullptr);
        for (const LQPointF& p : c.clicks)
            Click(p);
        EXPECT_EQ(box->IsFinished(), c.finished);
        EXPECT_EQ(box->GetPointCount(), c.points);
        if (c.finished && !c.ld) {
            // p4 and p5 mirror p3 and p2 across the centre line.
            EXPECT_EQ(box->GetPoint(3), LQPointF(150.f, 70.f));
            EXPECT_EQ(box->GetPoint(2), LQPointF(50.f, 70.f));
            EXPECT_EQ(box->GetPoint(4), LQPointF(150.f, 30.f));
            EXPECT_EQ(box->GetPoint(5), LQPointF(50.f, 30.f));
        }
        inputs.CancelCreatingObject();
        inputs.DeleteAllObjects();
    }
    record.GetProfileManagerInfo().SetScanLDUse(savedLD);
}

TEST_F(BoxEdgePoint, TheBoxEdgePointItselfScansNothing)
{
    Show(Edge(200, 200, 100.0, 100.0, 90.0));
    CGEInputObjectBoxEdgePoint box(&inputs);
    EXPECT_EQ(box.ChangeDirection(), 0);
    Place(box, LQPointF(100.f, 100.f), 0.0, 60.f, 20.f);
    Scan(box).SetScanLDUse(0);
    box.AddResultPoint(LQPoint3D(1.0, 2.0, 0.0));
    EXPECT_EQ(box.OnCreate(), 1);
    EXPECT_EQ(box.GetResultPointCount(0), 0);
    EXPECT_EQ(inputs.GetInput(&box), nullptr);
}

// The maximum, mean and minimum of one box are the three selections of one and the same scan; a
// profile length under 5 pixels gives none of them.
TEST_F(BoxEdgePoint, MaximumMeanAndMinimumAreTheStatisticsOfOneScan)
{
    // A slanted edge, so that every profile meets it at its own distance from the side p5-p4.
    Show(Edge(200, 200, 100.0, 100.0, 80.0));
    std::unique_ptr<CGEInputObjectBoxEdgePoint> kinds[] = {
        std::make_unique<CGEInputObjectMaxEdgePoint>(&inputs),
        std::make_unique<CGEInputObjectMeanEdgePoint>(&inputs),
        std::make_unique<CGEInputObjectMinEdgePoint>(&inputs),
    };
    using Finder =
        int (CLQProfileManager::*)(LQPointF&, LQPointF, LQPointF, LQPointF, CLQProfileManagerInfo*);
    const Finder finders[] = {&CLQProfileManager::FindProfileBoxMax, &CLQProfileManager::FindProfileBoxMean,
                              &CLQProfileManager::FindProfileBoxMin};
    const GUID ids[] = {GEID_INPUT_MAX_EDGE_POINT, GEID_INPUT_MEAN_EDGE_POINT, GEID_INPUT_MIN_EDGE_POINT};
    std::vector<LQPointF> found;
    for (int k = 0; k < 3; ++k) {
        CGEInputObjectBoxEdgePoint& box = *kinds[k];
        EXPECT_EQ(box.GetShape(), CLQGUID(ids[k]));
        for (float h : {2.4f, 25.f}) {
            Place(box, LQPointF(100.f, 100.f), 90.0, 100.f, h);
            Scan(box).SetScanLDUse(0);
            EXPECT_EQ(box.Process(), h > 5 ? 1 : 0) << k << " " << h;
            ASSERT_EQ(box.GetResultPointCount(0), h > 5 ? 1 : 0) << k << " " << h;
        }
        const LQPointF p = PixelOf(box.GetResultPoint(0).GetPoint());
        LQPointF expected;
        ASSERT_EQ((LQF_GetImageTracker().GetProfileManager().*
                   finders[k])(expected, box.GetPoint(5), box.GetPoint(4), box.GetPoint(3), &Scan(box)),
                  1);
        EXPECT_NEAR(p.X, expected.X, 1e-3f) << k;
        EXPECT_NEAR(p.Y, expected.Y, 1e-3f) << k;
        found.push_back(p);
    }
    // The three differ: the farthest, the middle and the nearest edge point from the side p5-p4.
    const LQPointF p5 = kinds[0]->GetPoint(5), p4 = kinds[0]->GetPoint(4);
    const float dMax = GetPerpendicularDistance(p5, p4, found[0], nullptr);
    const float dMean = GetPerpendicularDistance(p5, p4, found[1], nullptr);
    const float dMin = GetPerpendicularDistance(p5, p4, found[2], nullptr);
    EXPECT_GT(dMax, dMean + 1.f);
    EXPECT_GT(dMean, dMin + 1.f);
}

// The on-image menu of the edge-point kinds: "Get Point" unless that step runs by itself, "Finish" for a
// current measure in multi mode unless that step runs by itself.
TEST_F(BoxEdgePoint, TheMenuOffersWhatDoesNotRunByItself)
{
    Show(Edge(200, 200, 100.0, 100.0, 90.0));
    GETestMeasure measure(CLQGUID(GEID_MEASURE_LINE), 1, 2);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    struct
    {
        int emptyAutomatic, multiMode;
        std::vector<unsigned int> menu;
    } cases[] = {
        {0, 0, {}},
        {0, 1, {18886}},
        {1, 0, {18885}},
        {1, 1, {18885, 18886}},
    };
    CGEInputObjectMaxEdgePoint box(&inputs);
    Place(box, LQPointF(100.f, 100.f), 0.0, 60.f, 20.f);
    CGEInputObjectLineEdgePoint line(&inputs);
    line.AddPoint_Manual(LQPointF(80.f, 100.f));
    line.AddPoint_Manual(LQPointF(120.f, 100.f));
    line.SetFinished(1);
    for (CGEInputBase* input : {static_cast<CGEInputBase*>(&box), static_cast<CGEInputBase*>(&line)}) {
        CLQGraphicObjectBase* shape = input->GetGraphicObject();
        for (const auto& c : cases) {
            // The kind's default record: automatic executions [0, 1].
            shape->SetObjectProperty(GetGEInputObjectPropertyManager().GetDefaultProperty(shape->GetShape()));
            auto* record = dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape->GetObjectProperty());
            record->GetProfileManagerInfo().SetScanLDUse(0);
            if (c.emptyAutomatic)
                record->GetExecutionProperty().GetAutoExecutions().RemoveAll();
            measure.SetMultiMode(c.multiMode, 0);
            GetGEProgramLogicManager().SetActiveProgram(&program, &measure);
            ASSERT_EQ(input->Process(), 1);
            std::vector<unsigned int> menu;
            for (int i = 0; input->GetInputMenuID(i); ++i)
                menu.push_back(input->GetInputMenuID(i));
            EXPECT_EQ(menu, c.menu) << c.emptyAutomatic << c.multiMode;
            GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
        }
    }
}

// In XOR mode the probes draw open arrow heads where their profiles end: the box at its side p2-p3, the
// line at its end point.
TEST_F(BoxEdgePoint, XORArrowHeadsPointTheScanDirection)
{
    CGEInputObjectMaxEdgePoint box(nullptr);
    Place(box, LQPointF(20.f, 60.f), LQPointF(100.f, 60.f), 30.f); // p2 (20, 90), p5 (20, 30)
    CGEInputObjectLineEdgePoint line(nullptr);
    line.AddPoint_Manual(LQPointF(30.f, 60.f));
    line.AddPoint_Manual(LQPointF(30.f, 20.f));
    line.SetFinished(1);
    struct
    {
        CLQGraphicObjectBase* shape;
        LQPointF tip, tail; // of one arrowed segment
    } cases[] = {
        {&box, {20.f, 90.f}, {20.f, 30.f}},
        {&box, {100.f, 90.f}, {100.f, 30.f}},
        {&line, {30.f, 20.f}, {30.f, 60.f}},
    };
    for (const auto& c : cases) {
        c.shape->GetObjectProperty()->SetLineXOR(1);
        c.shape->PrepareDrawPath();
        MemoryDc memory(120, 120);
        const RECT all{0, 0, 120, 120};
        FillSolidRect(memory.dc, &all, RGB(255, 255, 255));
        {
            Gdiplus::Graphics g(memory.dc);
            c.shape->Draw(g, 1.0f);
        }
        // Half way along a wing of a head 10 long and 12 wide, on either side of the segment.
        const float len = std::hypot(c.tip.X - c.tail.X, c.tip.Y - c.tail.Y);
        const float ux = (c.tip.X - c.tail.X) / len, uy = (c.tip.Y - c.tail.Y) / len;
        auto wing = [&](LQPointF end, float back, float side) {
            return memory.At(static_cast<int>(std::lround(end.X - back * ux - side * uy)),
                             static_cast<int>(std::lround(end.Y - back * uy + side * ux)));
        };
        for (float side : {-3.f, 3.f}) {
            EXPECT_EQ(wing(c.tip, 5.f, side), 0u) << c.tip.X << ", " << c.tip.Y << " side " << side;
            EXPECT_EQ(wing(c.tail, -5.f, side), 0xFFFFFFu)
                << c.tail.X << ", " << c.tail.Y << " side " << side;
        }
    }
}

} // namespace
