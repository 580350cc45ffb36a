/*
 * Checks how the input manager creates, finishes and replaces inputs and what it passes on to the
 * program and the main window. A request by kind either leaves an object waiting for clicks or
 * finishes it at once, and a finished input goes to the active program if there is one. The tests
 * work on shared managers and default records, so each puts back what it changes there. Mouse
 * events go through the manager itself, which lets the menu case show that a menu click is kept
 * from the normal selection handling.
 */
#include <gaugeengine/CGEInputObjectManager.h>

#include "GEInputTestView.h"

#include <gaugeengine/CGEInputObjectClickPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairPoint.h>
#include <gaugeengine/CGEInputObjectKey.h>
#include <gaugeengine/CGEInputObjectSelecter.h>

#include "../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <gdi/GdiplusGraphicsPath.h>

#include <memory>

namespace {

// One expected outcome of asking the manager for a kind.
struct FactoryRow
{
    GUID kind;
    // 0 for kinds the manager refuses, both by SetCreatingGraphicObjectShape and by CreateInput.
    int made;
    // 0 expects the object to be unselected and the manager still in its creating state, waiting
    // for a click.
    int selected;
    // 1 for the kinds fed by the stage position, which leave the manager in the state that takes
    // no mouse editing.
    int noInteraction;
};

// The factory's kinds in its order, then two it never makes.
const FactoryRow kRows[] = {
    {GEID_INPUT_CROSSHAIR_POINT, 1, 1, 1},
    {GEID_INPUT_CROSSHAIR_LINE_POINT, 1, 1, 1},
    {GEID_INPUT_CROSSHAIR_CIRCLE_POINT, 1, 1, 1},
    {GEID_INPUT_CROSSHAIR_INTERSECT_POINT, 1, 1, 1},
    {GEID_INPUT_CROSSHAIR_RECTANGLE_POINT, 1, 1, 1},
    {GEID_INPUT_CLICK_POINT, 1, 0, 0},
    {GEID_INPUT_CROSSHAIR_EDGE_POINT, 1, 1, 1},
    {GEID_INPUT_CLICK_EDGE_POINT, 1, 0, 0},
    {GEID_INPUT_LINE_EDGE_POINT, 1, 1, 0},
    {GEID_INPUT_KEY, 1, 1, 0},
    {GEID_INPUT_MIN_EDGE_POINT, 1, 1, 0},
    {GEID_INPUT_MAX_EDGE_POINT, 1, 1, 0},
    {GEID_INPUT_MEAN_EDGE_POINT, 1, 1, 0},
    {GEID_INPUT_BOX_PROFILE, 1, 1, 0},
    {GEID_INPUT_CIRCLE_PROFILE, 1, 1, 0},
    {GEID_INPUT_ARC_PROFILE, 1, 1, 0},
    {GEID_INPUT_SELECTER, 0, 0, 0},
    {GEID_INPUT_BOX_EDGE_POINT, 0, 0, 0},
};

using InputManager = GEInputTestView;

TEST_F(InputManager, FactoryRows)
{
    for (const FactoryRow& row : kRows) {
        SCOPED_TRACE(CLQGUID(row.kind).ToString().GetString());
        // The row before may have left the manager in another state, so each row starts from
        // select and edit.
        inputs.SetState(LQGOM_STATE_SELECT_EDIT);
        // Returns the object while it waits for clicks. A kind that finishes at once gives null
        // here and is found in the object list, just as a refused kind gives null but leaves the
        // list empty.
        CLQGraphicObjectBase* creating = inputs.SetCreatingGraphicObjectShape(CLQGUID(row.kind));
        // The stage kinds and the key finish at once; the click kinds wait for their click.
        CLQGraphicObjectBase* made =
            creating ? creating : (inputs.GetObjectCount(1) > 0 ? inputs.GetObject(0) : nullptr);
        if (!row.made) {
            EXPECT_EQ(made, nullptr);
            EXPECT_EQ(inputs.CreateInput(CLQGUID(row.kind)), nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetShape(), CLQGUID(row.kind));
        CGEInputBase* input = inputs.GetInput(made);
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(GetGEInputManager().GetActiveInput(), input);
        // The kind's default record replaced the class's own.
        EXPECT_TRUE(*dynamic_cast<CGEInputObjectBaseProperty*>(made->GetObjectProperty()) ==
                    *GetGEInputObjectPropertyManager().GetDefaultProperty(CLQGUID(row.kind)));
        if (row.noInteraction) {
            EXPECT_EQ(inputs.GetState(), LQGOM_STATE_NONE);
        }
        if (!row.selected) {
            EXPECT_EQ(inputs.GetState(), LQGOM_STATE_CREATING);
            EXPECT_EQ(made->IsSelected(), 0);
        }
        // Cancelling removes an object still waiting for its click, deleting removes the finished
        // ones; which of the two applies depends on the kind.
        inputs.CancelCreatingObject();
        inputs.DeleteAllObjects();
    }
    // The selector is an input, but not one the manager recognises.
    CGEInputObjectSelecter selecter;
    // GetInput therefore returns null for some objects that are inputs, and callers have to allow
    // for it.
    EXPECT_EQ(inputs.GetInput(&selecter), nullptr);
    CLQGraphicObjectPoint plain;
    EXPECT_EQ(inputs.GetInput(&plain), nullptr);
}

TEST_F(InputManager, ClickPointsReachTheProgramAtOnceAndTheNewestStays)
{
    GETestMeasure measure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    // Without a program the finished click point is taken (and dropped) without harm.
    inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CLICK_POINT));
    inputs.OnLButtonDown(0, LQPointF(30.0f, 40.0f));
    ASSERT_EQ(inputs.GetObjectCount(0), 1);

    GetGEProgramLogicManager().SetActiveProgram(&program, &measure);
    CLQGraphicObjectBase* first = inputs.GetObject(0);
    // No new creation request is needed: once a click point is finished the manager has the next
    // one waiting, so this click places a second point and the first is removed.
    inputs.OnLButtonDown(0, LQPointF(50.0f, 60.0f));
    ASSERT_EQ(inputs.GetObjectCount(0), 1);
    EXPECT_NE(inputs.GetObject(0), first);
    EXPECT_EQ(inputs.GetObject(0)->GetPoint(0), LQPointF(50.0f, 60.0f));
    // One point and not two, because the first click came before a program was active and is not
    // delivered later.
    ASSERT_EQ(measure.GetDevicePointCount(0), 1);
    // The click point's device point: the stage position plus the pixel offset from the cross-hair.
    const LQPoint3D c = inputs.GetCrossHairPosition(1);
    // With the cross-hair at (100, 100) the click at (50, 60) gives (10 + 50 - 100, 20 - (60 -
    // 100), 3) = (-40, 60, 3). Image y runs against stage y, hence the subtraction.
    EXPECT_EQ(measure.GetDevicePoint(0, 0), LQPoint3D(10.0 + 50.0 - c.X, 20.0 - (60.0 - c.Y), 3.0));
    EXPECT_EQ(mainWnd.Count(GEMSG_INPUT_PLACED), 0); // the click record is manual
}

TEST_F(InputManager, PlacedOnlyForAutomaticMeasurePrograms)
{
    CGEInputObjectBaseProperty* key =
        GetGEInputObjectPropertyManager().GetDefaultProperty(CLQGUID(GEID_INPUT_KEY));
    // A copy, since the loop changes the shared default record that new key inputs take their
    // settings from.
    CGEExecutionProperty saved = key->GetExecutionProperty();
    struct Case
    {
        GEToolType program;
        int manual;
        int placed;
    };
    const Case cases[] = {
        {GETOOL_MEASURE_PROGRAM, 0, 1},
        {GETOOL_MEASURE_PROGRAM, 1, 0},
        {GETOOL_PART_PROGRAM, 0, 0},
    };
    for (const Case& c : cases) {
        CGEProgramBase program(c.program);
        GetGEProgramLogicManager().SetActiveProgram(&program, nullptr);
        key->GetExecutionProperty().SetManualExecution(c.manual);
        // Drops the messages of the previous case, so the count belongs to this creation alone.
        mainWnd.messages.clear();
        inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_KEY));
        EXPECT_EQ(mainWnd.Count(GEMSG_INPUT_PLACED), c.placed);
        inputs.DeleteAllObjects();
        // The program lives for one pass of the loop, so the logic must release it before it is
        // destroyed.
        GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
    }
    key->SetExecutionProperty(saved);
}

// A cross-hair input whose on-image menu the test lays out.
class MenuInput : public CGEInputObjectCrossHairPoint
{
public:
    explicit MenuInput(CLQGraphicObjectManager* manager) : CGEInputObjectCrossHairPoint(manager)
    {
        // Two entries, so that a click on the second one shows the index is used and not simply
        // the first identifier.
        GetInputMenuIDs().Add(18885);
        GetInputMenuIDs().Add(18886);
        Gdiplus::GraphicsPath path;
        // Lays out the entry rectangles the test reads later. The identifiers must be added before
        // this, or there would be nothing to lay out.
        PrepareMenuPath(&path);
        SetMenuPosition(LQPointF(20.0f, 20.0f));
    }
    using CGEInputBase::GetMenuOrigin;
};

TEST_F(InputManager, AMenuClickGoesToTheMainWindowOnly)
{
    auto* input = new MenuInput(&inputs);
    inputs.AddObject(input);
    auto* other = new CLQGraphicObjectPoint(&inputs);
    other->AddPoint(LQPointF(150.0f, 150.0f));
    inputs.AddObject(other);
    // Selected by hand in both places, the manager's list and the object's flag, which have to
    // agree.
    inputs.GetSelectedObjectList().Add(other);
    other->SetSelected(1);
    ASSERT_EQ(input->IsActiveMenu(), 1);

    const float scale = wnd.GetScale();
    const LQRectF second = input->GetMenuRects()[1];
    const LQPointF origin = input->GetMenuOrigin(scale);
    // Menu rectangles are in display units relative to the menu's origin, while mouse events carry
    // image positions. At scale 2, an origin of 40 with a rectangle at 30 of width 20 gives (40 +
    // 30 + 10) / 2 = 40.
    const LQPointF on((origin.X + second.X + second.Width / 2) / scale,
                      (origin.Y + second.Y + second.Height / 2) / scale);
    // The move has to come first: hovering sets the active entry, index 1 here, and the click then
    // sends that entry's identifier.
    inputs.OnMouseMove(0, on);
    ASSERT_EQ(input->GetInputMenu(), 1);
    // The position is away from the other object at (150, 150), so a click handled as usual would
    // have cleared the selection.
    inputs.OnLButtonDown(MK_LBUTTON, on);
    inputs.OnLButtonUp(0, on);
    ASSERT_EQ(mainWnd.Count(GEMSG_INPUT_MENU), 1);
    EXPECT_EQ(mainWnd.messages.back().second, WPARAM{18886});
    // The base never saw the click: the selection is as it was.
    EXPECT_EQ(other->IsSelected(), 1);
    EXPECT_EQ(inputs.GetSelectedObjectCount(), 1);
    inputs.UnSelectObjects();
}

TEST_F(InputManager, TheCrossHairSitsAtTheCanvasCentrePlusTheCalibrationsOffset)
{
    EXPECT_EQ(inputs.GetCrossHairPosition(1), inputs.GetCrossHairPosition(0));
    EXPECT_EQ(inputs.GetCrossHairPosition(0), LQPoint3D(100.0, 100.0, 3.0));
    Calibrate();
    const LQPointD offset = LQF_GetCalibrationManager().GetActiveCalibration().GetPixelOffset();
    // With a zero offset the checks below would pass even if the calibration were ignored.
    ASSERT_NE(offset, LQPointD());
    const LQPoint3D with = inputs.GetCrossHairPosition(1);
    EXPECT_NEAR(with.X, 100.0 + offset.X, 1e-9);
    EXPECT_NEAR(with.Y, 100.0 + offset.Y, 1e-9);
    // Argument 0 asks for the position without the calibration's offset, so it stays at the canvas
    // centre.
    EXPECT_EQ(inputs.GetCrossHairPosition(0), LQPoint3D(100.0, 100.0, 3.0));
    EXPECT_NEAR(inputs.GetCenterOffset().X, offset.X, 1e-9);

    // Without a display window there is no canvas: the headless position.
    inputs.SetDisplayWnd(nullptr);
    EXPECT_EQ(inputs.GetCrossHairPosition(1), LQPoint3D());
    EXPECT_EQ(inputs.ReadDXF("none.dxf", nullptr, nullptr, 0.0), 0);
}

} // namespace
