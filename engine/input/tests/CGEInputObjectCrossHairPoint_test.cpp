/*
 * Feeds stage positions to the cross-hair inputs and checks when each kind turns its collected
 * takes into a result point. A take goes onto a stack through AddResultStack, which returns 0
 * while more are needed and 1 once a point is delivered; the stack is then empty again. One case
 * sends the takes through the program logic to a measure, as the running program does. The edge
 * cases depend on the tracker being started, and they move the shared cross-hair offset, which
 * must be put back for later tests.
 */
#include <gaugeengine/CGEInputObjectCrossHairPoint.h>

#include "GEInputTestView.h"

#include <gaugeengine/CGEInputObjectCrossHairCirclePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairEdgePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairIntersectPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairLinePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairRectanglePoint.h>

#include "../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputObjectSpotEdgeProperty.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdata/CLQArchiveManager.h>

namespace {

using CrossHairInput = GEInputTestView;

TEST_F(CrossHairInput, ThePointDeliversEveryTake)
{
    CGEInputObjectCrossHairPoint point(&inputs);
    for (const LQPoint3D p : {LQPoint3D(1, 2, 3), LQPoint3D(-4, 5, 6)}) {
        ASSERT_EQ(point.AddResultStack(p), 1);
        // The count stays at 1 on the second pass, so a new take replaces the earlier result
        // instead of adding to it.
        ASSERT_EQ(point.GetResultPointCount(0), 1);
        EXPECT_EQ(point.GetResultPoint(0).GetPoint(), p);
        EXPECT_EQ(point.GetResultStackCount(), 0);
    }
}

TEST_F(CrossHairInput, StackedKindsConstructTheirPointOrStartAgain)
{
    // Line: the middle; circle: collinear first, then a real circle; intersect: parallel, then crossing;
    // rectangle: a square's five points.
    CGEInputObjectCrossHairLinePoint line(&inputs);
    EXPECT_EQ(line.AddResultStack(LQPoint3D(0, 0, 0)), 0);
    EXPECT_EQ(line.AddResultStack(LQPoint3D(4, 2, 2)), 1);
    // The mean of the two takes: (0 + 4) / 2, (0 + 2) / 2 and (0 + 2) / 2.
    EXPECT_EQ(line.GetResultPoint(0).GetPoint(), LQPoint3D(2, 1, 1));

    CGEInputObjectCrossHairCirclePoint circle(&inputs);
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(0, 0, 0)), 0);
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(1, 1, 0)), 0);
    // All three takes lie on y = x, so no circle passes through them. The whole stack is dropped,
    // not just the last take, and no result appears.
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(2, 2, 0)), 0);
    EXPECT_EQ(circle.GetResultStackCount(), 0);
    EXPECT_EQ(circle.GetResultPointCount(0), 0);
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(1, 0, 0)), 0);
    EXPECT_EQ(circle.GetResultStackCount(), 1); // a new stack
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(-1, 0, 0)), 0);
    // (1, 0), (-1, 0) and (0, 1) lie on the unit circle, so its centre is the origin.
    EXPECT_EQ(circle.AddResultStack(LQPoint3D(0, 1, 0)), 1);
    const LQPoint3D centre = circle.GetResultPoint(0).GetPoint();
    EXPECT_NEAR(centre.X, 0.0, 1e-9);
    EXPECT_NEAR(centre.Y, 0.0, 1e-9);

    CGEInputObjectCrossHairIntersectPoint cross(&inputs);
    // Takes one and two give the first line, three and four the second. Here they are y = 0 and y
    // = 1, which never meet, so even the fourth take returns 0 and clears the stack.
    for (const LQPoint3D p : {LQPoint3D(0, 0, 0), LQPoint3D(1, 0, 0), LQPoint3D(0, 1, 0), LQPoint3D(1, 1, 0)})
        EXPECT_EQ(cross.AddResultStack(p), 0);
    EXPECT_EQ(cross.GetResultStackCount(), 0);
    for (const LQPoint3D p : {LQPoint3D(0, 0, 0), LQPoint3D(2, 2, 0), LQPoint3D(0, 2, 0)})
        EXPECT_EQ(cross.AddResultStack(p), 0);
    // The line from (0, 0) to (2, 2) crosses the one from (0, 2) to (2, 0) at (1, 1).
    EXPECT_EQ(cross.AddResultStack(LQPoint3D(2, 0, 0)), 1);
    EXPECT_NEAR(cross.GetResultPoint(0).GetPoint().X, 1.0, 1e-6);
    EXPECT_NEAR(cross.GetResultPoint(0).GetPoint().Y, 1.0, 1e-6);

    CGEInputObjectCrossHairRectanglePoint rect(&inputs);
    EXPECT_EQ(rect.GetResultStackMinCount(), 5);
    int delivered = 0;
    // Each pass overwrites the return value, so the check below concerns the fifth take, the one
    // that completes the stack.
    for (const LQPoint3D p : {LQPoint3D(0, 0, 0), LQPoint3D(2, 0, 0), LQPoint3D(4, 1, 0), LQPoint3D(1, 4, 0),
                              LQPoint3D(-2, 2, 0)})
        delivered = rect.AddResultStack(p);
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(rect.GetResultStackCount(), 0);
}

TEST_F(CrossHairInput, TheCaptionShowsTheStackProgress)
{
    CGEInputObjectCrossHairCirclePoint circle(&inputs);
    CGETool tool;
    tool.SetName("Circle Point");
    circle.SetInputTool(&tool);
    circle.AddResultStack(LQPoint3D(0, 0, 0));
    circle.AddResultStack(LQPoint3D(1, 0, 0));
    // The tool's name is followed by the takes on the stack and the number the kind needs, here
    // two of three.
    EXPECT_STREQ(circle.GetCaption().GetString(), "Circle Point - 2 / 3");

    // The stack survives storage.
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Input");
    ASSERT_EQ(circle.Write(e), 1);
    ASSERT_NE(e->GetChild("Input Object CrossHair Point"), nullptr);
    CGEInputObjectCrossHairCirclePoint back(&inputs);
    ASSERT_EQ(back.Read(e), 1);
    EXPECT_EQ(back.GetResultStackCount(), 2);
    // The restored (0, 0, 0) and (1, 0, 0) count as the first two takes, so one more completes the
    // circle.
    EXPECT_EQ(back.AddResultStack(LQPoint3D(0, 1, 0)), 1);
}

TEST_F(CrossHairInput, TheLinePointNeedsTwoTakesThroughTheProgramLogic)
{
    GETestMeasure measure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    GERecordingWnd receiver;
    receiver.Create(nullptr, "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    // The receiver records the messages the logic sends, which lets the test count the
    // notifications.
    logic.SetMSGReceiveHWND(receiver.GetSafeHwnd());
    logic.SetActiveProgram(&program, &measure);

    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CROSSHAIR_LINE_POINT));
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    EXPECT_EQ(inputs.GetState(), LQGOM_STATE_NONE);
    CGEInputBase* line = inputs.GetInput(inputs.GetObject(0));
    ASSERT_NE(line, nullptr);
    GetGEInputManager().SetDevicePosition(LQPoint3D(0, 0, 0));
    // The take comes from the device position set just before. It stays on the input's stack: the
    // change is announced, but the measure gets no point yet.
    EXPECT_EQ(logic.AddDevicePoints(line), GEMEASURE_RET_STACKING);
    EXPECT_EQ(receiver.Count(GEMSG_DEVICE_POINTS_CHANGED), 1);
    EXPECT_EQ(measure.GetDevicePointCount(0), 0);
    GetGEInputManager().SetDevicePosition(LQPoint3D(2, 4, 6));
    // The point reaches the measure, which needs 98 more: not complete yet.
    EXPECT_EQ(logic.AddDevicePoints(line), GEMEASURE_RET_STACKING);
    ASSERT_EQ(measure.GetDevicePointCount(0), 1);
    // The middle of the two stage positions (0, 0, 0) and (2, 4, 6); the measure sees this one
    // point and not the takes behind it.
    EXPECT_EQ(measure.GetDevicePoint(0, 0), LQPoint3D(1, 2, 3));
    // The receiver is a local window, so the logic must let go of its handle before it is
    // destroyed.
    logic.SetMSGReceiveHWND(nullptr);
}

TEST_F(CrossHairInput, TheEdgePointDeliversTheEdgeItFinds)
{
    CGEInputObjectCrossHairEdgePoint edge(&inputs);
    // Without an image the stage position is taken.
    EXPECT_EQ(edge.AddResultStack(LQPoint3D(7, 8, 9)), 1);
    EXPECT_EQ(edge.GetResultPoint(0).GetPoint(), LQPoint3D(7, 8, 9));

    // The cross-hair sits 4 pixels left of the edge at column 100.
    CGEConfig::CrossHairProperty.SetCenterOffset(LQPointF(-4.0f, 0.0f));
    StartTracker();
    const LQPoint3D c = inputs.GetCrossHairPosition(1);
    // The argument is the plain stage position, yet with an image the edge near the cross-hair is
    // delivered in its place.
    ASSERT_EQ(edge.AddResultStack(GetGEInputManager().GetDevicePosition()), 1);
    ASSERT_EQ(edge.GetResultPointCount(1), 1);
    const LQPoint3D u = edge.GetResultPoint(0).GetPoint();
    // Turns the device x back into a pixel column. The bare stage position would give 10 - 10 + 96
    // = 96, which is outside the tolerance, so the check tells the two apart.
    EXPECT_NEAR(u.X - 10.0 + c.X, 99.5, 1.0); // the edge, not the stage position (10, 20)
    EXPECT_NEAR(u.Y, 20.0, 10.0);             // any row of the range
    // The offset is static configuration and outlives this test.
    CGEConfig::CrossHairProperty.SetCenterOffset(LQPointF(0.0f, 0.0f));

    // The drawn cross-hair leaves a gap for the zone.
    edge.PrepareDrawPath();
    const float s = wnd.GetScale();
    // A range of 10 pixels to either side of the cross-hair, scaled to the display.
    EXPECT_FLOAT_EQ(edge.GetZone().Width, 20.0f * s);
}

TEST_F(CrossHairInput, TheEdgeTestColoursTheCrossHairOnlyWithUseEdge)
{
    CGEInputObjectCrossHairPoint point(&inputs);
    auto* style = dynamic_cast<CGEInputObjectSpotEdgeProperty*>(point.GetObjectProperty());
    ASSERT_NE(style, nullptr);
    StartTracker();
    // With no offset the cross-hair is at the canvas centre, which places it on the step.
    CGEConfig::CrossHairProperty.SetCenterOffset(LQPointF(0.0f, 0.0f));
    point.SetEdgeON(0);
    ASSERT_EQ(point.Process(), 1);
    EXPECT_EQ(point.IsEdgeON(), 0); // "Use Edge" off
    style->SetUseEdge(1);
    ASSERT_EQ(point.Process(), 1);
    EXPECT_NE(point.IsEdgeON(), 0); // the cross-hair lies on the step at column 100
    // Process updates the edge flag alone; result points of this kind come from AddResultStack.
    EXPECT_EQ(point.GetResultPointCount(0), 0);
    StopTracker();
    // Without a tracker Process still succeeds, but a flag left from the last image must not
    // remain set.
    ASSERT_EQ(point.Process(), 1);
    EXPECT_EQ(point.IsEdgeON(), 0);
}

} // namespace
