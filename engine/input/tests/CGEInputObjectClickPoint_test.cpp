#include <gaugeengine/CGEInputObjectClickPoint.h>

#include "GEInputTestView.h"

#include "../src/GEInputEdgeZone.h"

#include <gaugeengine/CGEInputObjectClickEdgePoint.h>
#include <gaugeengine/CGEInputObjectRangeEdgeProperty.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQArchiveManager.h>
#include <lqdata/LQTypedAttribute.h>

#include <QCursor>

namespace {

using ClickInput = GEInputTestView;

// The device point of a pixel without calibration: the stage position plus the offset from the
// cross-hair, image y against stage y.
LQPoint3D Uncalibrated(const LQPointF& p, const LQPoint3D& c)
{
    return LQPoint3D(10.0 + (p.X - c.X), 20.0 - (p.Y - c.Y), 3.0);
}

TEST_F(ClickInput, TheResultPointFollowsTheMouseAndTheClickAddsNone)
{
    auto* click = dynamic_cast<CGEInputObjectClickPoint*>(
        inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CLICK_POINT)));
    ASSERT_NE(click, nullptr);
    const LQPoint3D c = inputs.GetCrossHairPosition(1);
    for (const POINT client : {POINT{30, 40}, POINT{70, 20}}) {
        POINT local = client;
        wnd.ClientToScreen(&local);
        QCursor::setPos(local.x, local.y);
        const LQPoint under = wnd.GetCursorPos(0);
        // At 100 % without scrolling the clicked pixel is the one under the cursor.
        EXPECT_EQ(under, LQPoint(client.x, client.y));
        inputs.OnMouseMove(0, LQPointF(0.0f, 0.0f));
        ASSERT_EQ(click->GetPointCount(), 1);
        const LQPointF at(static_cast<float>(under.X), static_cast<float>(under.Y));
        EXPECT_EQ(click->GetPoint(0), at);
        ASSERT_EQ(click->GetResultPointCount(0), 1);
        EXPECT_EQ(click->GetResultPoint(0).GetPoint(), Uncalibrated(at, c));
    }
    const LQPointF placed = click->GetPoint(0);
    inputs.OnLButtonDown(MK_LBUTTON, LQPointF(5.0f, 5.0f));
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    EXPECT_EQ(inputs.GetObject(0), click);
    EXPECT_EQ(click->GetPointCount(), 1);
    EXPECT_EQ(click->GetPoint(0), placed);
    EXPECT_EQ(click->GetResultPointCount(0), 1);
    // Finished: hidden and never hit.
    EXPECT_EQ(click->GetObjectProperty()->IsShow(), 0);
    EXPECT_EQ(click->HitTest(LQRectF(0.0f, 0.0f, 200.0f, 200.0f)), 0);
}

TEST_F(ClickInput, TheEdgeFlagNeedsTheTrackerAndUseEdge)
{
    CGEInputObjectClickPoint click(&inputs);
    click.AddPoint_Manual(LQPointF(100.0f, 50.0f));
    click.SetEdgeON(1);
    // No tracker: the point still comes, the flag drops.
    ASSERT_EQ(click.Process(), 1);
    EXPECT_EQ(click.IsEdgeON(), 0);
    EXPECT_EQ(click.GetResultPointCount(1), 1);

    StartTracker();
    auto* style = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(click.GetObjectProperty());
    ASSERT_NE(style, nullptr);
    click.SetEdgeON(1);
    style->SetUseEdge(0);
    ASSERT_EQ(click.Process(), 1);
    EXPECT_EQ(click.IsEdgeON(), 1); // "Use Edge" off: untouched
    click.SetEdgeON(0);
    style->SetUseEdge(1);
    ASSERT_EQ(click.Process(), 1);
    EXPECT_NE(click.IsEdgeON(), 0); // on the step
    click.SetPoint(LQPointF(40.0f, 50.0f), 0);
    ASSERT_EQ(click.Process(), 1);
    EXPECT_EQ(click.IsEdgeON(), 0); // flat grey
    EXPECT_EQ(click.GetResultPoint(0).GetPoint(),
              Uncalibrated(LQPointF(40.0f, 50.0f), inputs.GetCrossHairPosition(1)));
}

TEST_F(ClickInput, TheClickEdgePointSnapsToTheEdge)
{
    CGEInputObjectClickEdgePoint edge(&inputs);
    edge.AddPoint_Manual(LQPointF(96.0f, 80.0f));
    EXPECT_EQ(edge.Process(), 0); // nothing to search
    EXPECT_EQ(edge.GetResultPointCount(0), 0);
    StartTracker();
    ASSERT_EQ(edge.Process(), 1);
    // The tracker is refreshed 5 pixels beyond the range of 10 around the click (the search itself then
    // narrows the tracker's area to the range).
    const CRect zone = GETrackerZone(LQPoint(96, 80), 10);
    EXPECT_EQ(zone.left, 96 - 15);
    EXPECT_EQ(zone.top, 80 - 15);
    EXPECT_EQ(zone.right, 96 + 15);
    EXPECT_EQ(zone.bottom, 80 + 15);
    ASSERT_EQ(edge.GetResultPointCount(1), 1);
    const LQPoint3D c = inputs.GetCrossHairPosition(1);
    const LQPoint3D u = edge.GetResultPoint(0).GetPoint();
    const double x = u.X - 10.0 + c.X; // back to pixels
    EXPECT_NEAR(x, 99.5, 1.0);
    EXPECT_NEAR(20.0 - u.Y + c.Y, 80.0, 10.0); // the step is straight: any row of the range

    // Stored under the click point's element with "Edge ON" 1; a copy reads back.
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Input");
    ASSERT_EQ(edge.Write(e), 1);
    CLQArchiveElement* own = e->GetChild("Input Object Click Point");
    ASSERT_NE(own, nullptr);
    int on = 0;
    ASSERT_TRUE(LQF_ReadTypedAttribute(own, "Edge ON", LQDT_INT, on));
    EXPECT_EQ(on, 1);
    CGEInputObjectClickEdgePoint back(&inputs);
    ASSERT_EQ(back.Read(e), 1);
    EXPECT_EQ(back.GetResultPointCount(0), 1);
    EXPECT_EQ(back.GetShape(), CLQGUID(GEID_INPUT_CLICK_EDGE_POINT));
    CLQArchiveElement* empty = archive.AddRootElement("Empty");
    CGEInputObjectClickPoint(&inputs).CLQGraphicObjectPoint::Write(empty);
    EXPECT_EQ(back.Read(empty), 0);

    // The drawn zone is the range around the point at the display scale.
    auto* style = dynamic_cast<CGEInputObjectRangeEdgeProperty*>(edge.GetObjectProperty());
    style->SetEdgeShape(LQERT_ELLIPSE);
    edge.PrepareDrawPath();
    const float s = wnd.GetScale();
    EXPECT_FLOAT_EQ(edge.GetZone().Width, 20.0f * s);
    EXPECT_FLOAT_EQ(edge.GetZone().X, 96.0f * s - 10.0f * s);
    std::unique_ptr<CLQGraphicObjectBase> clone(edge.GetClone());
    EXPECT_NE(dynamic_cast<CGEInputObjectClickEdgePoint*>(clone.get()), nullptr);
}

} // namespace
