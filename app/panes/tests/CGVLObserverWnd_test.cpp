/*
 * Drives the observer pane by direct calls and by window messages, then compares its list, texts,
 * buttons and undo history with the state of the current measure. A test usually starts a measure
 * through the logic manager, changes it, and then sends the pane the matching message, because the
 * helper that starts a measure sends the pane nothing itself. Pane and tests meet in the global
 * logic and input managers, so what a test activates there is what the pane reads. The last part
 * builds a program of two measures to check the layouts, and drives a guide window of its own to
 * see which clicks it reports.
 */
#include "PaneTestScene.h"

#include <quendalpanes/CGVLObserverWnd.h>

#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lquiex/CLQToolBarEx.h>
#include <lquiex/CLQTooltipListBox.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiControl.h>

#include <mfcwnd/WindowFunctions.h>

#include <testsupport/CommaLocale.h>

#include <gtest/gtest.h>

namespace {

// Gives each test a fresh pane on the scene's parent window and counts confirm sounds, so a test
// can tell an accepted point from a refused one.
class ObserverPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGVLPaneHooks& hooks = CGVLPaneLinks::Hooks();
        // The lambda captures the fixture, so the hook may only be called while this fixture
        // lives.
        hooks.playConfirmSound = [this] { ++m_sounds; };
        m_pane = std::make_unique<CGVLObserverWnd>();
        // A fatal failure here makes gtest skip the test body but still run TearDown, so the
        // bodies use m_pane without checking it.
        ASSERT_TRUE(m_pane->Create(&Parent()));
    }
    void TearDown() override
    {
        // The pane goes first, while the scene it was created in is still up; left to member
        // destruction it would go after the base teardown.
        m_pane.reset();
        PaneTestScene::TearDown();
    }
    // Makes a program of the given kind active and returns its current measure. The expectation
    // isn't fatal, so callers check the pointer themselves, and tests that depend on layout,
    // buttons or guide send GEMSG_ACTIVE_PROGRAM_CHANGED afterwards.
    CGEMeasureBase* StartMeasure(const GUID& kind)
    {
        EXPECT_TRUE(GetGEProgramLogicManager().CreateAndActiveProgram(CLQGUID(kind)));
        return GetGEProgramLogicManager().GetCurrentMeasure();
    }
    // Drops any shape still being created, starts a crosshair point and activates the input that
    // belongs to that shape. If no shape comes back the active input stays as it was, which is why
    // the first test asserts on it.
    static void ArmCrossHairPoint()
    {
        CGEInputObjectManager& inputs = GetGEInputObjectManager();
        inputs.CancelCreatingObject();
        if (CLQGraphicObjectBase* shape =
                inputs.SetCreatingGraphicObjectShape(CLQGUID(GEID_INPUT_CROSSHAIR_POINT)))
            GetGEInputManager().SetActiveInput(inputs.GetInput(shape));
    }
    // Reads the texts back from the list box itself, so the tests compare what is displayed and
    // not what the measure holds.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < m_pane->GetPointList()->GetCount(); ++i) {
            CString text;
            m_pane->GetPointList()->GetText(i, text);
            lines.emplace_back(text.GetString());
        }
        return lines;
    }

    // A point taken by measuring: the engine adds it and the hub tells the pane.
    void Take(const LQPoint3D& p)
    {
        LQPoint3D point = p;
        GetGEProgramLogicManager().AddDevicePoint(point);
        // One message per point matters: five calls give five undo steps in the tool bar test. It
        // follows the add because the pane reads the measure when the message arrives.
        m_pane->SendMessage(GEMSG_DEVICE_POINTS_CHANGED);
    }
    // Copies the points out in single precision and in order, so a comparison also notices a
    // restored point that landed in the wrong place.
    static std::vector<LQPoint3F> Points(CGEMeasureBase* measure)
    {
        std::vector<LQPoint3F> points;
        for (int i = 0; i < measure->GetDevicePointCount(-1); ++i)
            points.emplace_back(measure->GetDevicePoint(i, -1));
        return points;
    }
    // Counts only the steps that can be undone, so an undo lowers it by one and a redo raises it
    // again.
    int UndoSteps() { return m_pane->GetUndoHistory().GetUndoCount(); }

    std::unique_ptr<CGVLObserverWnd> m_pane;
    int m_sounds = 0;
};

// Tries an input without a measure, a measure without an input, and then both. Only the last may
// add a point and play the sound.
TEST_F(ObserverPane, GetPointNeedsACurrentMeasureAndAnActiveInput)
{
    ArmCrossHairPoint();
    ASSERT_NE(GetGEInputManager().GetActiveInput(), nullptr);
    m_pane->GetPoint();
    EXPECT_EQ(m_sounds, 0);

    CGEMeasureBase* circle = StartMeasure(GEID_MEASURE_CIRCLE);
    ASSERT_NE(circle, nullptr);
    // Cleared explicitly, so this case doesn't depend on which input was left active when the
    // program started.
    GetGEInputManager().SetActiveInput(nullptr);
    m_pane->GetPoint();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    EXPECT_EQ(m_sounds, 0);

    ArmCrossHairPoint();
    m_pane->GetPoint();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 1);
    EXPECT_EQ(m_sounds, 1);
}

TEST_F(ObserverPane, ThePointListShowsTheCurrentStepAndDeletesFromIt)
{
    EXPECT_FALSE(m_pane->CanDeleteAll());
    CGEMeasureBase* circle = StartMeasure(GEID_MEASURE_CIRCLE);
    ASSERT_NE(circle, nullptr);
    for (LQPoint3D p : {LQPoint3D(1.0, 2.0, 0.0), LQPoint3D(-3.25, -4.5, 1.0)})
        GetGEProgramLogicManager().AddDevicePoint(p);
    // Both points were added before this single message, so one refresh has to list them all; the
    // result 1 says the pane handled it.
    EXPECT_EQ(m_pane->SendMessage(GEMSG_DEVICE_POINTS_CHANGED), 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"P0: 1.00, 2.00, 0.00", "P1: -3.25, -4.50, 1.00"}));
    // Points taken over points asked for: two of the circle's three.
    EXPECT_EQ(m_pane->GetPointCountText(), CString("2/3"));
    {
        // A comma locale leaves the decimal points alone.
        lqtest::CommaLocale comma;
        // The list must be filled again while the locale is in force, otherwise the comparison
        // would see the texts made before it. The guard ends with the block.
        m_pane->ShowPoints();
        EXPECT_EQ(Lines(), (std::vector<std::string>{"P0: 1.00, 2.00, 0.00", "P1: -3.25, -4.50, 1.00"}))
            << (comma.active() ? "comma locale" : "no comma locale here");
    }

    EXPECT_TRUE(m_pane->CanDeleteAll());
    // There are points but none is selected, so Delete All is on and Delete is off. Calling the
    // delete anyway must leave both points.
    EXPECT_FALSE(m_pane->CanDeleteSelected());
    m_pane->DeleteSelectedPoints();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 2);

    m_pane->SelectPoints({0});
    EXPECT_TRUE(m_pane->CanDeleteSelected());
    // Taken as a base so that the checks below count only the deletes, however many steps the
    // earlier message recorded.
    const int steps = UndoSteps();
    m_pane->DeleteSelectedPoints();
    // The label is the position in the list, not a fixed name: the former P1 moves up and becomes
    // P0.
    EXPECT_EQ(Lines(), std::vector<std::string>{"P0: -3.25, -4.50, 1.00"});
    EXPECT_EQ(m_diagramRepaints, 1);
    EXPECT_EQ(UndoSteps(), steps + 1) << "the frame's Delete is an undo step too";

    m_pane->DeleteAllPoints();
    EXPECT_EQ(UndoSteps(), steps + 2);
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(m_pane->CanDeleteAll());
}

TEST_F(ObserverPane, TheMultiPointModeSwitchesOnlyWithACurrentMeasure)
{
    // Without a measure neither call has anything to switch; the test only asks that they return.
    m_pane->ToggleMultiMode();
    m_pane->FinishMultiMode();
    CGEMeasureBase* line = StartMeasure(GEID_MEASURE_LINE);
    ASSERT_NE(line, nullptr);
    // The starting mode is read instead of assumed; two toggles must lead back to it.
    const int before = line->IsMultiMode(-1);
    m_pane->ToggleMultiMode();
    EXPECT_NE(line->IsMultiMode(-1), before);
    m_pane->ToggleMultiMode();
    EXPECT_EQ(line->IsMultiMode(-1), before);
    // An open number of points shows N.
    GetGEProgramLogicManager().SetMultiMode(1);
    // The mode was changed through the manager and not through the pane, so the count text needs a
    // refresh to follow.
    m_pane->ShowPoints();
    EXPECT_EQ(m_pane->GetPointCountText(), CString("0/N"));
}

// Follows the undo count through a whole session: five takes give 5, a delete 6, undo 5, redo 6,
// two undos 4, a new point 5, Delete All 6, and a measure action clears it.
TEST_F(ObserverPane, EachTakenPointIsAnUndoStepAndTheToolBarDeleteIsOne)
{
    CGEMeasureBase* circle = StartMeasure(GEID_MEASURE_CIRCLE);
    ASSERT_NE(circle, nullptr);
    // A program change empties the history, so the counts below start from zero.
    m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
    m_pane->ToggleMultiMode(); // any number of points
    // The toggle turns the mode on only if it was off before. Five points are taken below, more
    // than the three a circle otherwise asks for, so the test stops here if it is off.
    ASSERT_TRUE(circle->IsMultiMode(-1));
    // Coordinates that single precision rounds.
    const std::vector<LQPoint3D> taken = {
        {1.1, 2.2, 0.3}, {3.3, -4.4, 0.0}, {5.55, 6.66, 7.77}, {-8.125, 9.9, 0.1}, {10.01, 11.11, -0.7}};
    for (const LQPoint3D& p : taken)
        Take(p);
    EXPECT_EQ(UndoSteps(), 5);
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLObserverWnd::kRedoId));
    // The tool bar: Undo, Redo, Delete, Delete All, enabled as their commands are.
    m_pane->UpdateControls();
    CLQToolBarEx* bar = m_pane->GetToolBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetControlCount(), 4);
    const UINT commands[] = {CGVLObserverWnd::kUndoId, CGVLObserverWnd::kRedoId, CGVLObserverWnd::kDeleteId,
                             CGVLObserverWnd::kDeleteAllId};
    // Five steps can be undone and none redone; nothing is selected, but there are points to
    // delete.
    const BOOL enabled[] = {TRUE, FALSE, FALSE, TRUE};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar->GetControl(i)->GetID(), commands[i]);
        EXPECT_EQ(bar->GetControl(i)->GetEnabled(), enabled[i]) << i;
    }
    // Rounded in the same way as the measure's points, since 1.1 in double precision doesn't equal
    // 1.1 in single precision.
    std::vector<LQPoint3F> five;
    for (const LQPoint3D& p : taken)
        five.emplace_back(p);
    ASSERT_EQ(Points(circle), five);

    // The second point goes through the tool bar: one step, whatever the refreshes in between.
    m_pane->SelectPoints({1});
    // Sent as a command, the way a tool bar button reports, so the path from command id to delete
    // is covered along with the delete.
    m_pane->SendMessage(WM_COMMAND, CGVLObserverWnd::kDeleteId);
    EXPECT_EQ(circle->GetDevicePointCount(-1), 4);
    EXPECT_EQ(UndoSteps(), 6);
    EXPECT_EQ(m_pane->GetPointList()->GetCount(), 4);

    m_pane->SendMessage(WM_COMMAND, CGVLObserverWnd::kUndoId);
    // Comparing whole lists shows that the second point returned to index 1 and wasn't appended at
    // the end.
    EXPECT_EQ(Points(circle), five);
    EXPECT_EQ(m_pane->GetPointList()->GetCount(), 5);
    EXPECT_EQ(UndoSteps(), 5) << "undoing records nothing";
    m_pane->SendMessage(WM_COMMAND, CGVLObserverWnd::kRedoId);
    EXPECT_EQ(circle->GetDevicePointCount(-1), 4);
    // The first undo brings the deleted point back (five points, five steps), the second takes
    // away the fifth take (four points, four steps). The number of points is four before and
    // after, so the step count checked after the next take is what tells the two states apart.
    m_pane->Undo();
    m_pane->Undo();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 4) << "back to the four before the fifth was taken";

    // A point taken after undoing drops the undone steps and is recorded as usual.
    Take(LQPoint3D(20, 21, 0));
    // Four steps were left after the undos and this take adds one; the two undone steps are gone.
    EXPECT_EQ(UndoSteps(), 5);
    EXPECT_FALSE(m_pane->GetUndoHistory().CanRedo());

    // Deleting everything redoes to an empty list.
    m_pane->SendMessage(WM_COMMAND, CGVLObserverWnd::kDeleteAllId);
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    m_pane->Undo();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 5);
    m_pane->Redo();
    EXPECT_EQ(circle->GetDevicePointCount(-1), 0);
    EXPECT_TRUE(m_pane->GetPointList()->GetCount() == 0);

    // A measure action or a new program empties the history.
    m_pane->SendMessage(GEMSG_MEASURE_ACTION);
    EXPECT_FALSE(m_pane->GetUndoHistory().CanUndo());
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLObserverWnd::kUndoId));
}

TEST_F(ObserverPane, ButtonsFollowTheMeasureKindAndTheChosenInputTool)
{
    const struct
    {
        const char* name;
        GUID kind;
        // Whether the multi-point command is available for this kind, not whether the mode is on.
        BOOL multi;
    } kinds[] = {{"circle", GEID_MEASURE_CIRCLE, TRUE},
                 {"line", GEID_MEASURE_LINE, TRUE},
                 {"polyline", GEID_MEASURE_POLYLINE, FALSE},
                 {"polygon", GEID_MEASURE_POLYGON, FALSE}};
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLObserverWnd::kMultiId)) << "no measure";
    EXPECT_FALSE(m_pane->IsCommandEnabled(CGVLObserverWnd::kFinishId));
    for (const auto& k : kinds) {
        ASSERT_NE(StartMeasure(k.kind), nullptr) << k.name;
        m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
        EXPECT_EQ(m_pane->IsCommandEnabled(CGVLObserverWnd::kMultiId), k.multi) << k.name;
        m_pane->UpdateControls();
        // The check above asks for the command's state; this one looks at the real button, which
        // gets that state through UpdateControls.
        EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(m_pane->GetSafeHwnd(), CGVLObserverWnd::kMultiId)) != 0,
                  k.multi != 0)
            << k.name;
    }
    const struct
    {
        GUID input;
        BOOL getPoint;
    } inputs[] = {{GEID_INPUT_CLICK_POINT, FALSE}, {GEID_INPUT_CROSSHAIR_POINT, TRUE}};
    for (const auto& i : inputs) {
        // The pane looks at this setting when it is asked, so no message is needed between the
        // change and the check.
        CGVLConfig::ToolStateProperty.m_inputToolID = CLQGUID(i.input);
        EXPECT_EQ(m_pane->IsCommandEnabled(CGVLObserverWnd::kGetPointId), i.getPoint);
    }
}

TEST_F(ObserverPane, TheMultiStateShowsOnAndOffInTheirColours)
{
    CGEMeasureBase* line = StartMeasure(GEID_MEASURE_LINE);
    ASSERT_NE(line, nullptr);
    m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
    // Every expectation below derives from this starting state. If it is off, the text goes from
    // OFF to ON, the colour becomes light green and the guide turns multi.
    const BOOL on = line->IsMultiMode(-1);
    EXPECT_EQ(m_pane->GetMultiStateText(), CString(on ? "ON" : "OFF"));
    m_pane->ToggleMultiMode();
    EXPECT_NE(line->IsMultiMode(-1), on);
    EXPECT_EQ(m_pane->GetMultiStateText(), CString(on ? "OFF" : "ON"));
    // The colour belongs to the state after the toggle, so a mode that began on now shows light
    // red.
    EXPECT_EQ(m_pane->GetMultiStateColor(), on ? LQUiColorRef::LIGHTRED : LQUiColorRef::LIGHTGREEN);
    EXPECT_EQ(m_pane->GetGuideDlg().GetGuide().IsMultiMode(), on ? FALSE : TRUE);
    EXPECT_EQ(m_pane->GetProgramNameText(), GetGEProgramLogicManager().GetActiveProgram()->GetProgramName());
    EXPECT_EQ(m_pane->GetGuideDlg().GetGuideKind(), GEOBJECT_LINE);
}

// A click on an earlier side of the guide makes that step current again and collects several points.
TEST_F(ObserverPane, AGuideStepBeforeTheCurrentOneBecomesCurrent)
{
    CGEMeasureBase* rectangle = StartMeasure(GEID_MEASURE_RECTANGLE);
    ASSERT_NE(rectangle, nullptr);
    m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
    rectangle->SetCurrentStep(2);
    // As a WPARAM, -1 becomes a huge unsigned number; the pane has to read it back as a signed
    // step and leave the current step alone.
    EXPECT_EQ(m_pane->SendMessage(CGVLObserverGuideDlg::WM_GUIDE_STEP, static_cast<WPARAM>(-1)), 0);
    EXPECT_EQ(rectangle->GetCurrentStep(), 2);
    // Step 1 lies before the current step 2, so it is accepted.
    m_pane->SendMessage(CGVLObserverGuideDlg::WM_GUIDE_STEP, 1);
    EXPECT_EQ(rectangle->GetCurrentStep(), 1);
    EXPECT_TRUE(rectangle->IsMultiMode(-1));
}

// A program of two measures fed from outside, the second one current.
class TwoMeasures : public CGEProgramBase
{
public:
    explicit TwoMeasures(GEToolType type) : CGEProgramBase(type)
    {
        // The order fixes the indexes: the line is 0 and the circle is 1, the one reported as
        // current below.
        for (const GUID& kind : {GEID_MEASURE_LINE, GEID_MEASURE_CIRCLE})
            m_measures.push_back(GetGEMeasureObjectManager().CreateMeasure(CLQGUID(kind)));
    }
    // The program owns its measures, so it must no longer be the active one when it is destroyed.
    ~TwoMeasures() override
    {
        for (CGEMeasureBase* m : m_measures) {
            m->RemoveAll();
            delete m;
        }
    }
    int GetMeasureCount() override { return 2; }
    CGEMeasureBase* GetMeasure(int index) override
    {
        return index >= 0 && index < 2 ? m_measures[index] : nullptr;
    }
    int GetCurrentMeasureIndex() override { return 1; }
    CGEMeasureBase* GetCurrentMeasure() override { return m_measures[1]; }

    std::vector<CGEMeasureBase*> m_measures;
};

TEST_F(ObserverPane, TheLayoutFollowsTheProgramAndOnlyTheCurrentMeasureLosesPoints)
{
    EXPECT_TRUE(m_pane->IsMultiMeasureLayout()) << "it starts in the multi-measure layout";
    // Both rectangles are computed on request without switching the layout. They share the bottom
    // edge, so only the top tells which layout the guide is in.
    const CRect multi = m_pane->GetGuideRect(TRUE);
    const CRect single = m_pane->GetGuideRect(FALSE);
    EXPECT_LT(single.top, multi.top);
    EXPECT_EQ(single.bottom, multi.bottom);
    // Takes the guide's screen position and converts it to the pane's client coordinates, the
    // system GetGuideRect uses, so the two tops can be compared.
    auto guidePlace = [&] {
        RECT r{0, 0, 0, 0};
        m_pane->GetGuideDlg().GetWindowRect(&r);
        POINT corner{r.left, r.top};
        m_pane->ScreenToClient(&corner);
        return corner.y;
    };
    // Shown within the pane (the pane itself waits for its docking pane).
    auto positionShown = [&] {
        CWnd* position =
            CWnd::FromHandle(::GetDlgItem(m_pane->GetSafeHwnd(), CGVLObserverWnd::kMeasurePositionId));
        return position && !position->isHidden() && !m_pane->GetMeasureList().isHidden();
    };

    // One measure: the position and the measure list go, the guide grows up to the position's top.
    ASSERT_NE(StartMeasure(GEID_MEASURE_CIRCLE), nullptr);
    m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
    EXPECT_FALSE(m_pane->IsMultiMeasureLayout());
    EXPECT_FALSE(positionShown());
    EXPECT_EQ(guidePlace(), single.top);

    // Two measures: back again. A part program of two keeps the single layout.
    for (const GEToolType type : {GETOOL_PART_PROGRAM, GETOOL_MEASURE_PROGRAM}) {
        TwoMeasures program(type);
        GetGEProgramLogicManager().SetActiveProgram(&program, program.m_measures[1]);
        m_pane->SendMessage(GEMSG_ACTIVE_PROGRAM_CHANGED);
        // Two measures alone aren't enough for the multi-measure layout; the program type must be
        // the measure program as well.
        const bool multiLayout = type == GETOOL_MEASURE_PROGRAM;
        EXPECT_EQ(m_pane->IsMultiMeasureLayout() != 0, multiLayout) << type;
        EXPECT_EQ(positionShown(), multiLayout) << type;
        EXPECT_EQ(guidePlace(), multiLayout ? multi.top : single.top) << type;

        // With the measure list on another measure than the current one, nothing may be deleted.
        LQPoint3D p(1, 2, 0);
        program.m_measures[1]->AddDevicePoint(p, -1);
        m_pane->SendMessage(GEMSG_DEVICE_POINTS_CHANGED);
        m_pane->SelectPoints({0});
        CLQMeasureListCtrl& list = m_pane->GetMeasureList();
        // Tops the list up to two entries, however many the pane put there itself, so that both
        // indexes can be selected. The texts play no part.
        while (list.GetItemCount() < 2)
            list.AddItem(CString("m"), CString("m"), 0, 0);
        // Index 0 is the line while the current measure is index 1. A point is selected, so only
        // this mismatch can forbid the delete.
        list.SetCurSel(0, TRUE);
        EXPECT_FALSE(m_pane->CanDeleteSelected()) << type;
        EXPECT_FALSE(m_pane->CanDeleteAll()) << type;
        list.SetCurSel(1, TRUE);
        EXPECT_TRUE(m_pane->CanDeleteSelected()) << type;
        EXPECT_TRUE(m_pane->CanDeleteAll()) << type;
        // Has to happen before the program leaves scope, because its destructor deletes the
        // measure the manager was given as current.
        GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
    }
}

// Records the steps a guide window sends.
class StepParent : public CWnd
{
public:
    // Notes the step and still passes each message on to the base class. The cast to int turns the
    // unsigned form of -1 back into -1.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == CGVLObserverGuideDlg::WM_GUIDE_STEP)
            steps.push_back(static_cast<int>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<int> steps;
};

TEST_F(ObserverPane, AGuideClickSendsOnlyStepsBeforeTheCurrentOne)
{
    StepParent parent;
    ASSERT_TRUE(parent.Create(nullptr, "steps", WS_VISIBLE, RECT{0, 0, 300, 200}, nullptr, 0));
    // The picture drawn once, so that the guide knows where the sides are: (40, 30, 160, 120).
    CGEMeasureBase probe;
    // Parent and probe are declared before the guide and so outlive it. The probe only serves the
    // drawing and is never the current measure.
    CGVLObserverGuideDlg guide(&parent);
    ASSERT_TRUE(guide.CreateGuide(&parent, RECT{0, 0, 200, 150}));
    guide.GetGuide().SetMeasure(&probe);
    guide.SetGuideKind(GEOBJECT_RECTANGLE);
    // The sides come out a fifth in from each edge: 40 of 200 across and 30 of 150 down. The
    // clicks below aim at the middle of each side.
    guide.GetGuide().DrawRectangle(nullptr, 0, 0, 200, 150);
    auto click = [&](int x, int y) { guide.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, y)); };
    // No measure: nothing to compare with, nothing is sent.
    click(100, 120);
    EXPECT_TRUE(parent.steps.empty());

    CGEMeasureBase* rectangle = StartMeasure(GEID_MEASURE_RECTANGLE);
    ASSERT_NE(rectangle, nullptr);
    rectangle->SetCurrentStep(2);
    click(100, 120); // bottom: step 0
    click(160, 75);  // right: step 1
    click(100, 30);  // top: the current step
    click(40, 75);   // left: after it
    // With step 2 current, only 0 and 1 are smaller; the top (2) and the left side (3) send
    // nothing.
    EXPECT_EQ(parent.steps, (std::vector<int>{0, 1}));
    // Outside every band the step is -1, sent as such; the pane ignores it.
    click(100, 75);
    EXPECT_EQ(parent.steps.back(), -1);
    // Closes the guide's window while its parent window still exists.
    guide.DestroyWindow();
}

} // namespace
