// The part-program status pane: which steps become rows, how the highlight follows the play cursor, and
// how closing empties it.

#include "PaneTestScene.h"

#include <quendalpanes/CGVLPartProgramStatusWnd.h>

#include "../../../engine/core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportRecordItemImage.h>

#include <lqui/LQUiColorRef.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>

#include <mfcwnd/OwnerDraw.h>

#include <gdi/SysColor.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Holds the pane and one measure shared by the measure steps. The programs are locals of the
// tests, so the fixture never owns the one being shown.
class StatusPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        m_pane = std::make_unique<CGVLPartProgramStatusWnd>();
        ASSERT_NE(m_pane->Create(&Parent()), nullptr);
    }
    void TearDown() override
    {
        // The test's program has already left scope by now, so the manager is made to forget it
        // before the pane and the scene are taken down.
        GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
        m_pane.reset();
        PaneTestScene::TearDown();
    }

    // Makes the program active (the test keeps it) and lists it.
    void Show(CGEProgramBase& program)
    {
        GetGEProgramLogicManager().SetActiveProgram(&program, nullptr);
        // The pane takes the program from the logic manager, so this works only after the program
        // was made active.
        m_pane->ShowProgramSteps();
    }
    // Appends an input step. The action is handed to the program's action manager and the tests
    // never delete it; the returned pointer serves for comparing names.
    CGEActionInput* AddInput(CGEProgramBase& program)
    {
        auto* input = new CGEActionInput;
        input->SetInputID(CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
        program.GetActionManager().AddAction(input);
        return input;
    }
    CGEActionMeasure* AddMeasure(CGEProgramBase& program)
    {
        auto* measure = new CGEActionMeasure;
        // Each measure step refers to the fixture's one measure, which outlives the program
        // because that is a local of the test body.
        measure->AttachMeasure(&m_measure);
        program.GetActionManager().AddAction(measure);
        return measure;
    }
    // The background of each row (both items must agree).
    std::vector<COLORREF> RowColors()
    {
        std::vector<COLORREF> colors;
        LQUiReportRecords* records = m_pane->GetStepList()->GetRecords();
        for (int i = 0; i < records->GetCount(); ++i) {
            const COLORREF color = records->GetAt(i)->GetItem(0)->GetBackgroundColor();
            // Not fatal: a row whose items differ is reported by number, and the vector still gets
            // the colour of the first item.
            EXPECT_EQ(records->GetAt(i)->GetItem(1)->GetBackgroundColor(), color) << "row " << i;
            colors.push_back(color);
        }
        return colors;
    }
    int RowCount() { return m_pane->GetStepList()->GetRecords()->GetCount(); }
    CString RowName(int row)
    {
        LQUiReportRecord* record = m_pane->GetStepList()->GetRecords()->GetAt(row);
        return record->GetItem(1)->GetCaption(m_pane->GetStepList()->GetColumns()->GetAt(1));
    }

    GETestMeasure m_measure{CLQGUID(GEID_MEASURE_POINT), 1, 1};
    std::unique_ptr<CGVLPartProgramStatusWnd> m_pane;
};

TEST_F(StatusPane, TheWindowHoldsAFixedTwoColumnListOverItsClientArea)
{
    CLQReportControl* list = m_pane->GetStepList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetDlgCtrlID(), static_cast<int>(CGVLPartProgramStatusWnd::kStepListId));
    ASSERT_EQ(list->GetColumns()->GetCount(), 2);
    const LQUiReportColumn* icon = list->GetColumns()->GetAt(0);
    const LQUiReportColumn* step = list->GetColumns()->GetAt(1);
    EXPECT_EQ(icon->GetWidth(), 32);
    EXPECT_EQ(icon->GetIconID(), 0u);
    EXPECT_EQ(icon->GetAlignment(), DT_CENTER | DT_VCENTER);
    EXPECT_EQ(step->GetCaption(), CString("Tool"));
    EXPECT_EQ(step->GetAlignment(), DT_LEFT | DT_VCENTER);
    EXPECT_FALSE(icon->IsSortable() || step->IsSortable());
    EXPECT_FALSE(list->IsAllowColumnReorder() || list->IsAllowColumnRemove());
    // The first column's header uses icon 0, so the image manager must really hold an image under
    // that number.
    EXPECT_NE(list->GetImageManager()->GetImage(0), nullptr);

    m_pane->MoveWindow(0, 0, 180, 240);
    RECT client{}, inside{};
    m_pane->GetClientRect(&client);
    list->GetWindowRect(&inside);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height the list
    // has to fill.
    EXPECT_EQ(inside.right - inside.left, client.right);
    EXPECT_EQ(inside.bottom - inside.top, client.bottom);

    // A system colour change takes the 3-D face colour for the grid again.
    list->GetKitPaintManager()->m_clrGridLine = RGB(1, 2, 3);
    // The odd colour set just before proves that the handler wrote the value; without it the grid
    // might have had the face colour already.
    m_pane->SendMessage(WM_SYSCOLORCHANGE, 0, 0);
    EXPECT_EQ(list->GetKitPaintManager()->m_clrGridLine, GetSysColor(COLOR_3DFACE));

    // Creating again keeps the one window; once destroyed, the pane lists nothing until made again.
    EXPECT_EQ(m_pane->Create(&Parent()), m_pane.get());
    // Only the window goes, the C++ object stays, so Create can be called on it again.
    m_pane->DestroyWindow();
    EXPECT_EQ(m_pane->GetStepList(), nullptr);
    m_pane->ShowProgramSteps();
    ASSERT_EQ(m_pane->Create(&Parent()), m_pane.get());
    ASSERT_NE(m_pane->GetStepList(), nullptr);
    // Two columns and not four: the second creation starts with a new list instead of adding to
    // the old one.
    EXPECT_EQ(m_pane->GetStepList()->GetColumns()->GetCount(), 2);
}

TEST_F(StatusPane, ListedStepsStartPendingAndTheHighlightFollowsTheCommandIndex)
{
    const COLORREF pending = CGVLPartProgramStatusWnd::GetPendingColor();
    const COLORREF current = CGVLPartProgramStatusWnd::GetCurrentColor();
    // Passed rows carry no colour of their own and so show the list's background. That is why the
    // other two colours are compared with the window colour as well.
    const COLORREF passed = CGVLPartProgramStatusWnd::kPassedColor;
    // The three must be told apart, also from the list's own background.
    EXPECT_NE(pending, current);
    EXPECT_NE(pending, GetSysColor(COLOR_WINDOW));
    EXPECT_NE(current, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(passed, LQUI_REPORT_COLOR_NONE);

    CGEProgramBase program(GETOOL_PART_PROGRAM);
    // A braced list is evaluated from left to right, so the vector and the action manager hold the
    // steps in the same order.
    const std::vector<CLQAction*> steps = {AddInput(program), AddMeasure(program), AddInput(program),
                                           AddMeasure(program)};
    // A kind the pane does not list gets no row.
    auto* foreign = new CLQStoredAction;
    // This action sits at index 4, so the program has five actions but only four rows, and the
    // command index can run past the rows.
    foreign->SetActionID(CLQGUID(7));
    program.GetActionManager().AddAction(foreign);
    // Forgets the panes shown so far, so the next check sees only the request made by filling the
    // list.
    m_shownPanes.clear();
    Show(program);

    EXPECT_EQ(m_shownPanes, std::vector<UINT>{CGVLPartProgramStatusWnd::kPaneId});
    EXPECT_EQ(m_pane->GetProgram(), &program);
    ASSERT_EQ(RowCount(), 4);
    EXPECT_EQ(RowName(0), static_cast<CGEActionInput*>(steps[0])->GetInputName());
    EXPECT_EQ(RowName(1), static_cast<CGEActionMeasure*>(steps[1])->GetMeasureName());
    EXPECT_FALSE(RowName(0).IsEmpty());
    EXPECT_EQ(RowColors(), std::vector<COLORREF>(4, pending));
    EXPECT_EQ(m_pane->GetStepList()->GetRows()->GetCount(), 4);

    CGEActionManager& cursor = program.GetActionManager();
    const struct
    {
        int index;
        std::vector<COLORREF> colors;
    } moves[] = {
        {0, {current, pending, pending, pending}},
        {3, {passed, passed, passed, current}},
        // Past the last row (the record count, then the foreign step): the last highlight stays.
        {4, {passed, passed, passed, current}},
        {5, {passed, passed, passed, current}},
    };
    for (const auto& move : moves) {
        // The loop only moves forward, so the indexes in the table must ascend. Going from 0 to 3
        // skips the display of 1 and 2, yet rows 1 and 2 must turn passed: one call colours every
        // row before the index, not just the previous one.
        while (cursor.GetCurrentCommandIndex() < move.index)
            cursor.GoNextAction();
        m_pane->ShowCurrentStep();
        EXPECT_EQ(RowColors(), move.colors) << "index " << move.index;
    }

    // Going back: the rows after the new index keep what they had. Rewound without replaying anything.
    cursor.SetActionClient(nullptr);
    // Without a client nothing carries the steps out; Play and Stop bring the index back to the
    // start, and one step forward puts it at 1.
    cursor.Play();
    cursor.Stop();
    cursor.GoNextAction();
    m_pane->ShowCurrentStep();
    // Row 0 is before the index and row 1 is on it. Rows 2 and 3 are untouched and keep passed and
    // current from index 3, so two rows show the highlight.
    EXPECT_EQ(RowColors(), (std::vector<COLORREF>{passed, current, passed, current}));
}

TEST_F(StatusPane, TheCurrentRowIsScrolledIntoView)
{
    // Small enough that 40 rows don't fit; the assertion on the page size below guards this, since
    // a list that shows everything would never scroll.
    m_pane->MoveWindow(0, 0, 160, 120);
    CGEProgramBase program(GETOOL_PART_PROGRAM);
    for (int i = 0; i < 40; ++i)
        AddMeasure(program);
    Show(program);
    CLQReportControl* list = m_pane->GetStepList();
    ASSERT_LT(list->GetPageRowCount(), 40);
    CGEActionManager& cursor = program.GetActionManager();
    // One row in the middle and the very last one, where the list can't scroll any further down.
    for (int index : {30, 39}) {
        while (cursor.GetCurrentCommandIndex() < index)
            cursor.GoNextAction();
        m_pane->ShowCurrentStep();
        EXPECT_LE(list->GetTopRowIndex(), index);
        // A row is visible from the top index up to, but not including, top plus page size. The
        // minimum of 1 keeps the range from being empty if the page size is reported as 0.
        EXPECT_LT(index, list->GetTopRowIndex() + std::max(1, list->GetPageRowCount())) << index;
    }
    // Back to the top: rewound without replaying.
    cursor.SetActionClient(nullptr);
    cursor.Play();
    cursor.Stop();
    cursor.GoNextAction();
    m_pane->ShowCurrentStep();
    // Scrolling up stops as soon as the current row is the first visible one, so the top is 1 and
    // not 0.
    EXPECT_EQ(list->GetTopRowIndex(), 1);
}

TEST_F(StatusPane, ADeleteStepsIconTakesLightGreenAndOthersNone)
{
    CGEProgramBase program(GETOOL_PART_PROGRAM);
    AddMeasure(program);
    program.GetActionManager().AddAction(new CGEActionDelete);
    Show(program);
    ASSERT_EQ(RowCount(), 2);
    // Gives null when the first item isn't an image item, which the assertions below catch before
    // it is used.
    const auto icon = [&](int row) {
        return dynamic_cast<CLQReportRecordItemImage*>(
            m_pane->GetStepList()->GetRecords()->GetAt(row)->GetItem(0));
    };
    ASSERT_NE(icon(0), nullptr);
    ASSERT_NE(icon(1), nullptr);
    // Row 0 is the measure step and row 1 the delete step, in the order they were added.
    EXPECT_EQ(icon(0)->GetTransparentColor(), LQUI_REPORT_COLOR_NONE);
    EXPECT_EQ(icon(1)->GetTransparentColor(), LQUiColorRef::LIGHTGREEN);
    EXPECT_FALSE(icon(1)->IsEditable());
}

TEST_F(StatusPane, ClosingEmptiesTheListAndALaterHighlightChangesNothing)
{
    CGEProgramBase program(GETOOL_PART_PROGRAM);
    AddInput(program);
    AddMeasure(program);
    Show(program);
    ASSERT_EQ(RowCount(), 2);

    // The hub's finish and a tool pane's clearing both end here.
    for (auto close : {+[](CGVLPartProgramStatusWnd& pane) { pane.CloseStatus(); },
                       +[](CGVLPartProgramStatusWnd&) { CGVLPaneLinks::ClosePartProgramStatus(); }}) {
        // Filled again in each round, since the one before emptied the list. The plus signs above
        // turn two lambdas of different types into the same function pointer type, which the
        // braced list needs.
        Show(program);
        // Reset per round, so the 1 below means exactly one closing notice for each way of
        // closing.
        m_statusClosed = 0;
        close(*m_pane);
        EXPECT_EQ(m_statusClosed, 1);
        EXPECT_EQ(RowCount(), 0);
        EXPECT_EQ(m_pane->GetStepList()->GetRows()->GetCount(), 0);
        // The program stays: the pane only shows it again after a fill.
        EXPECT_EQ(m_pane->GetProgram(), &program);
        // The program is still known but there are no rows to colour, so the highlight must
        // neither fail nor bring rows back.
        m_pane->ShowCurrentStep();
        EXPECT_EQ(RowCount(), 0);
    }

    // A fill without an active program lists nothing.
    GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
    m_pane->ShowProgramSteps();
    EXPECT_EQ(RowCount(), 0);
    EXPECT_EQ(m_pane->GetProgram(), nullptr);
    // Now there is no program either; the call only has to return.
    m_pane->ShowCurrentStep();
}

TEST_F(StatusPane, WithoutAWindowTheOperationsDoNothing)
{
    // Constructed but never created, so it has neither a window nor a list.
    CGVLPartProgramStatusWnd unmade;
    CGEProgramBase program(GETOOL_PART_PROGRAM);
    AddInput(program);
    // An active program with a step is there to be listed, so the lack of a window is the only
    // reason for the calls to do nothing.
    GetGEProgramLogicManager().SetActiveProgram(&program, nullptr);
    unmade.ShowProgramSteps();
    unmade.ShowCurrentStep();
    unmade.CloseStatus();
    EXPECT_EQ(unmade.GetStepList(), nullptr);
}

} // namespace
