/*
 * Drives the input, measure and part-program tool panes against the engine's tool palettes and
 * checks where each choice lands. A pane turns its manager's shown tools into task-panel items on
 * Create or RebuildTools; a selection by command id or tool id then moves the highlight, arms an
 * input or starts a program, and is remembered in CGVLConfig::ToolStateProperty. The tests read
 * the result from the engine managers, that shared record, the commands sent to the parent and the
 * counters filled by the pane hooks. A tool added after Create needs a rebuild before the pane can
 * show it. The panes are locals of a test body, so they are gone before TearDown releases the
 * parent window.
 */
#include "PaneTestScene.h"

#include <quendalpanes/CGVLInputWnd.h>
#include <quendalpanes/CGVLMeasureWnd.h>
#include <quendalpanes/CGVLPartProgramWnd.h>

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lquimanager/CLQPreferenceDialog.h>

#include <lqui/LQUiImageManager.h>
#include <lqui/LQUiTaskPanel.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using ToolPane = PaneTestScene;

// Null until Create has made the task panel. The tests expect exactly one group per pane, so index
// 0 is the whole content.
LQUiTaskPanelGroup* group(const CGVLToolPaneWnd& pane)
{
    return pane.GetTaskPanel() ? pane.GetTaskPanel()->GetAt(0) : nullptr;
}

// The ids come in item order, so tests can compare the whole vector and catch a second highlighted
// item as well as a missing one. The group is used without a null check: call this only on a
// created pane.
std::vector<UINT> selectedItems(const CGVLToolPaneWnd& pane)
{
    std::vector<UINT> ids;
    for (int i = 0; i < group(pane)->GetItemCount(); ++i)
        if (group(pane)->GetItem(i)->IsItemSelected())
            ids.push_back(group(pane)->GetItem(i)->GetID());
    return ids;
}

// Translates an engine tool kind into the command id the panes work with. It gives 0 when the
// manager has no such tool, which is why some tests assert a non-zero id first.
UINT commandOf(CGEToolManager& manager, const GUID& kind)
{
    const CGETool* tool = manager.FindTool(CLQGUID(kind));
    return tool ? tool->GetCmdID() : 0;
}

TEST_F(ToolPane, ShownToolsBecomeItemsWithTheirCommandIdsTextsAndIcons)
{
    CGVLInputWnd input;
    CGVLMeasureWnd measure;
    CGVLPartProgramWnd partProgram;
    // The current command is already set before Create: the input pane starts at 1520 and the
    // measure pane at 1550, while the part-program pane starts at 0, meaning no tool.
    const struct
    {
        CGVLToolPaneWnd& pane;
        UINT panelId, groupId, current;
    } rows[] = {{input, 1510, 1500, 1520}, {measure, 1511, 1501, 1550}, {partProgram, 1512, 1502, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.panelId);
        EXPECT_EQ(row.pane.GetCurrentCommandId(), row.current);
        ASSERT_EQ(row.pane.Create(&Parent()), &row.pane);
        // A repeated Create returns the same pane and must not build again; the group count of 1
        // checked below would be 2 if it added another group.
        EXPECT_EQ(row.pane.Create(&Parent()), &row.pane);
        LQUiTaskPanel* panel = row.pane.GetTaskPanel();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetDlgCtrlID(), row.panelId);
        EXPECT_EQ(panel->GetOwner(), Parent().GetSafeHwnd());
        EXPECT_EQ(panel->GetIconSize().cx, 32);
        ASSERT_EQ(panel->GetGroupCount(), 1);
        EXPECT_EQ(group(row.pane)->GetID(), row.groupId);
        EXPECT_TRUE(group(row.pane)->IsExpanded());

        CGEToolPtrArray& shown = row.pane.GetToolManager().GetShowTools();
        // Fatal on a mismatch, because the loop takes its bound from the shown tools and indexes
        // the items with it.
        ASSERT_EQ(group(row.pane)->GetItemCount(), shown.GetSize());
        for (int i = 0; i < shown.GetSize(); ++i) {
            const LQUiTaskPanelItem* item = group(row.pane)->GetItem(i);
            EXPECT_EQ(item->GetID(), shown[i]->GetCmdID());
            EXPECT_EQ(item->GetCaption(), shown[i]->GetDescription());
            EXPECT_EQ(item->GetTooltip(), shown[i]->GetName());
            // The icon is looked up by command id, not by position, so reordering the tools keeps
            // each icon with its item.
            EXPECT_NE(panel->GetImageManager()->GetImage(item->GetID()), nullptr);
        }
    }
    EXPECT_GT(group(input)->GetItemCount(), 0);
    EXPECT_GT(group(measure)->GetItemCount(), 0);
    // A part-program palette without tools leaves the group empty.
    EXPECT_EQ(group(partProgram)->GetItemCount(), 0);
}

TEST_F(ToolPane, TheToolListChangeMessageRebuildsThePane)
{
    CGVLMeasureWnd measure;
    ASSERT_TRUE(measure.Create(&Parent()));
    const int before = group(measure)->GetItemCount();
    // This changes the manager only. The pane holds its own items and stays at the old count until
    // it is told of the change.
    AddUserTool(GetGEMeasureProgramToolManager(), GETOOL_MEASURE_PROGRAM, "Mine");
    EXPECT_EQ(group(measure)->GetItemCount(), before);
    // The other panes' messages are not this pane's.
    EXPECT_EQ(measure.SendMessage(GEMSG_INPUT_TOOLS_CHANGED), 0);
    EXPECT_EQ(group(measure)->GetItemCount(), before);
    // The result tells whether the pane took the message: 1 here, 0 for the input pane's message
    // above.
    EXPECT_EQ(measure.SendMessage(GEMSG_MEASUREPROGRAM_TOOLS_CHANGED), 1);
    ASSERT_EQ(group(measure)->GetItemCount(), before + 1);
    // The new tool was appended to the shown tools, so with zero-based positions the old count is
    // its index.
    EXPECT_EQ(group(measure)->GetItem(before)->GetCaption(), CString("Mine"));
}

TEST_F(ToolPane, AnInputToolArmsOnTheInputObjectManagerWithoutALiveWindow)
{
    CGVLInputWnd input;
    // Nothing before the window exists.
    const UINT edge = commandOf(GetGEInputToolManager(), GEID_INPUT_CIRCLE_PROFILE);
    ASSERT_NE(edge, 0u);
    // Selecting before Create is ignored: the current command stays at its starting 1520 and no
    // input becomes active.
    input.SelectTool(edge);
    EXPECT_EQ(input.GetCurrentCommandId(), 1520u);
    EXPECT_EQ(GetGEInputManager().GetActiveInput(), nullptr);

    ASSERT_TRUE(input.Create(&Parent()));
    input.SelectTool(edge);
    EXPECT_EQ(input.GetCurrentCommandId(), edge);
    EXPECT_EQ(selectedItems(input), std::vector<UINT>{edge});
    CGEInputBase* active = GetGEInputManager().GetActiveInput();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetInputID(), CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_inputToolID, CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    // Exactly one entry, although SelectTool ran twice with this id: the call made before Create
    // did not reach the hook.
    EXPECT_EQ(m_armed, std::vector<CLQGUID>{CLQGUID(GEID_INPUT_CIRCLE_PROFILE)});
    EXPECT_EQ(m_diagramRepaints, 0);

    // An id the pane does not show changes nothing.
    input.SelectTool(1549);
    EXPECT_EQ(input.GetCurrentCommandId(), edge);
    EXPECT_EQ(m_armed.size(), 1u);
}

TEST_F(ToolPane, AnInputToolArmsOnTheLiveImageWindow)
{
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_VISIBLE, RECT{0, 0, 800, 600}));
    CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CGVLImageWnd* live = child->GetContainer().GetActiveImageWnd();
    ASSERT_NE(live, nullptr);
    // The window has to be in video mode before the tool is chosen; the test then expects the
    // selection to turn this window's kind into kKindInput.
    live->SetVideoWindow(TRUE);

    CGVLInputWnd input;
    ASSERT_TRUE(input.Create(&Parent()));
    input.SelectToolByID(CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    EXPECT_EQ(live->GetKind(), CGVLImageWnd::kKindInput);
    CGEInputBase* active = GetGEInputManager().GetActiveInput();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetInputID(), CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
    EXPECT_EQ(m_armed, std::vector<CLQGUID>{CLQGUID(GEID_INPUT_CROSSHAIR_POINT)});

    // Undone here rather than left to TearDown, which runs after the body has returned and the
    // local frame is destroyed. The active input goes first, then the frame; the posted deferred
    // deletes are flushed before the static current container is reset, so none of this carries
    // over into the next test.
    live->SetVideoWindow(FALSE);
    GetGEInputManager().SetActiveInput(nullptr);
    frame.DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CGVLImageWndContainer::SetCurrentContainer(nullptr);
}

TEST_F(ToolPane, TheSelectorToolAsksForAnnotationModeAndArmsNothing)
{
    CGVLInputWnd input;
    ASSERT_TRUE(input.Create(&Parent()));
    const UINT selector = commandOf(GetGEInputToolManager(), GEID_INPUT_SELECTER);
    ASSERT_NE(selector, 0u);
    input.SelectTool(selector);
    EXPECT_EQ(input.GetCurrentCommandId(), selector);
    EXPECT_EQ(selectedItems(input), std::vector<UINT>{selector});
    // The selector is passed to the parent as a WM_COMMAND, which RecordingParent notes, instead
    // of being armed as an input.
    EXPECT_EQ(Parent().commands, std::vector<UINT>{CGVLInputWnd::kAnnotationModeCommand});
    EXPECT_EQ(GetGEInputManager().GetActiveInput(), nullptr);
    EXPECT_TRUE(m_armed.empty());
    // The remembered input tool is still the one Initialize set in SetUp, so choosing the selector
    // highlights it without replacing the tool to be restored later.
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_inputToolID, CLQGUID(GEID_INPUT_CROSSHAIR_POINT));
}

TEST_F(ToolPane, CrossHairToolsOtherThanThePointRepaintTheDiagram)
{
    // The line point is a hidden tool by default: show it.
    CGEToolPtrArray tools;
    GetGEInputToolManager().GetAllTools(tools);
    // Done before Create, because the pane builds its items from the shown tools and does not
    // select a command it has no item for.
    GetGEInputToolManager().SetShowTools(tools);
    CGVLInputWnd input;
    ASSERT_TRUE(input.Create(&Parent()));
    const struct
    {
        GUID kind;
        int repaints;
    } rows[] = {{GEID_INPUT_CROSSHAIR_POINT, 0},
                {GEID_INPUT_CROSSHAIR_LINE_POINT, 1},
                {GEID_INPUT_CROSSHAIR_EDGE_POINT, 1},
                {GEID_INPUT_CLICK_POINT, 0}};
    for (const auto& row : rows) {
        // The hook counter adds up over the whole test. Without the reset the third row would read
        // 2 instead of 1.
        m_diagramRepaints = 0;
        input.SelectToolByID(CLQGUID(row.kind));
        EXPECT_EQ(m_diagramRepaints, row.repaints) << CLQGUID(row.kind).ToString().GetString();
        EXPECT_EQ(input.GetCurrentCommandId(), commandOf(GetGEInputToolManager(), row.kind));
    }
}

TEST_F(ToolPane, SelectToolByIdFallsBackToTheFirstCommandAndTheNullIdClearsTheHighlight)
{
    CGVLMeasureWnd measure;
    ASSERT_TRUE(measure.Create(&Parent()));
    const UINT circle = commandOf(GetGEMeasureProgramToolManager(), GEID_MEASURE_CIRCLE);
    // Selecting a measure tool has three effects checked here: the current command moves, the
    // matching program becomes active and its id is remembered.
    measure.SelectToolByID(CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(measure.GetCurrentCommandId(), circle);
    ASSERT_NE(GetGEProgramLogicManager().GetActiveProgram(), nullptr);
    EXPECT_EQ(GetGEProgramLogicManager().GetActiveProgram()->GetProgramID(), CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_measureToolID, CLQGUID(GEID_MEASURE_CIRCLE));

    // No tool has this id, so the pane falls back to its first command: from the circle to 1550.
    measure.SelectToolByID(CLQGUID(1));
    EXPECT_EQ(measure.GetCurrentCommandId(), 1550u);
    EXPECT_EQ(selectedItems(measure), std::vector<UINT>{1550});

    // The null id is not treated as an unknown one: it removes the highlight and leaves the
    // current command at 1550, without falling back.
    measure.SelectToolByID(CLQGUID());
    EXPECT_TRUE(selectedItems(measure).empty());
    EXPECT_EQ(measure.GetCurrentCommandId(), 1550u);
    // The current command still names the item a later highlight moves from.
    measure.HighlightTool(measure.GetCurrentCommandId(), circle);
    EXPECT_EQ(selectedItems(measure), std::vector<UINT>{circle});

    // A part-program pane without tools has no fallback item: nothing changes.
    CGVLPartProgramWnd partProgram;
    ASSERT_TRUE(partProgram.Create(&Parent()));
    partProgram.SelectToolByID(CLQGUID(1));
    EXPECT_EQ(partProgram.GetCurrentCommandId(), 0u);
    // The failed choice must not switch the mode: the flag stays 1, meaning the measure pane's
    // tool is the one in force.
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 1);
    partProgram.SelectToolByID(CLQGUID());
    // The counter runs from SetUp, so clearing the part-program pane accounts for the single close
    // request in the whole test.
    EXPECT_EQ(m_statusClosed, 1);
}

TEST_F(ToolPane, ChoosingTheOtherProgramKindClearsTheOtherPane)
{
    // Added before the panes are created, so the part-program pane has its item, with command
    // 1580, without a rebuild.
    const CLQGUID part = AddUserTool(GetGEPartProgramToolManager(), GETOOL_PART_PROGRAM, "Part");
    CGVLMeasureWnd measure;
    CGVLPartProgramWnd partProgram;
    ASSERT_TRUE(measure.Create(&Parent()));
    ASSERT_TRUE(partProgram.Create(&Parent()));
    measure.SelectToolByID(CLQGUID(GEID_MEASURE_LINE));
    ASSERT_EQ(selectedItems(measure).size(), 1u);

    // Starting a part program flips the mode flag to 0 and clears the measure pane's highlight.
    // The measure tool id is kept: each kind remembers its own last tool, and the flag tells which
    // of the two applies.
    partProgram.StartPartProgram(part);
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 0);
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_partProgramToolID, part);
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_measureToolID, CLQGUID(GEID_MEASURE_LINE));
    EXPECT_TRUE(selectedItems(measure).empty());
    EXPECT_EQ(selectedItems(partProgram), std::vector<UINT>{1580});

    measure.SelectToolByID(CLQGUID(GEID_MEASURE_CIRCLE));
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 1);
    EXPECT_TRUE(selectedItems(partProgram).empty());
    // Going back to a measure tool also closes the part-program status; starting the part program
    // did not add a second request.
    EXPECT_EQ(m_statusClosed, 1);
}

TEST_F(ToolPane, ABuiltInMeasureProgramIsNeverDeletedAUserOneIs)
{
    CGVLMeasureWnd measure;
    ASSERT_TRUE(measure.Create(&Parent()));
    CGEMeasureProgramToolManager& tools = GetGEMeasureProgramToolManager();
    const int builtIn = tools.GetShowToolCount();
    // A built-in tool is refused without an error: the shown count and the item both stay as they
    // were.
    measure.DeleteProgramTool(commandOf(tools, GEID_MEASURE_CIRCLE));
    EXPECT_EQ(tools.GetShowToolCount(), builtIn);
    EXPECT_NE(group(measure)->FindItem(commandOf(tools, GEID_MEASURE_CIRCLE)), nullptr);

    const CLQGUID mine = AddUserTool(tools, GETOOL_MEASURE_PROGRAM, "Mine");
    measure.RebuildTools();
    // Kept in a variable because the tool can no longer be looked up by its id once it is deleted,
    // while the checks below still need its command.
    const UINT mineCommand = tools.FindTool(mine)->GetCmdID();
    // Made current on purpose, so that the deletion takes away the selected tool and the pane has
    // to choose another.
    measure.SelectTool(mineCommand);
    measure.DeleteProgramTool(mineCommand);
    EXPECT_EQ(tools.FindTool(mine), nullptr);
    EXPECT_EQ(group(measure)->FindItem(mineCommand), nullptr);
    // In measure mode the first remaining tool is chosen.
    EXPECT_EQ(measure.GetCurrentCommandId(), tools.GetShowTools()[0]->GetCmdID());
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_measureToolID, tools.GetShowTools()[0]->GetToolID());
}

TEST_F(ToolPane, TheRememberedToolsAreSelectedAgainOnTheirPanes)
{
    CGVLInputWnd input;
    CGVLMeasureWnd measure;
    CGVLPartProgramWnd partProgram;
    for (CGVLToolPaneWnd* pane : std::initializer_list<CGVLToolPaneWnd*>{&input, &measure, &partProgram})
        ASSERT_TRUE(pane->Create(&Parent()));
    const CLQGUID part = AddUserTool(GetGEPartProgramToolManager(), GETOOL_PART_PROGRAM, "Part");
    // The panes were created before this tool was added, so without the rebuild the part-program
    // pane would have no item to select in the second Apply.
    partProgram.RebuildTools();

    CGVLToolStateProperty& state = CGVLConfig::ToolStateProperty;
    state.SetInputToolID(CLQGUID(GEID_INPUT_CLICK_POINT));
    // A plain assignment that no pane sees yet; Apply pushes the remembered ids to the panes.
    state.m_measureToolID = CLQGUID(GEID_MEASURE_LINE);
    state.Apply();
    EXPECT_EQ(input.GetCurrentCommandId(), commandOf(GetGEInputToolManager(), GEID_INPUT_CLICK_POINT));
    EXPECT_EQ(measure.GetCurrentCommandId(), commandOf(GetGEMeasureProgramToolManager(), GEID_MEASURE_LINE));
    // With the mode flag at its default of 1, Apply restores the input and measure tools and
    // leaves the part-program pane without a highlight.
    EXPECT_TRUE(selectedItems(partProgram).empty());

    // The same record with the flag at 0 selects the part program instead. Apply must leave the
    // flag as it found it, which the last check confirms.
    state.m_bMeasureSelected = 0;
    state.m_partProgramToolID = part;
    state.Apply();
    EXPECT_EQ(selectedItems(partProgram), std::vector<UINT>{1580});
    EXPECT_EQ(state.m_bMeasureSelected, 0);
}

TEST_F(ToolPane, AToolFileThatCannotBeWrittenIsReportedOnceAndThePaneStillFollows)
{
    CGVLMeasureWnd measure;
    ASSERT_TRUE(measure.Create(&Parent()));
    CGEMeasureProgramToolManager& tools = GetGEMeasureProgramToolManager();
    const CLQGUID mine = AddUserTool(tools, GETOOL_MEASURE_PROGRAM, "Mine");
    measure.RebuildTools();
    const UINT mineCommand = tools.FindTool(mine)->GetCmdID();
    // A folder where the tool file belongs: the file cannot replace it.
    const std::filesystem::path file =
        std::string(LQF_GetGlobalAppInfo().GetToolPath(1).GetString()) + "MeasureProgramTool.cfg";
    // The inner folder keeps the blocking folder from being empty, so a rename or a simple remove
    // cannot clear it away. Its survival is checked after the deletion.
    std::filesystem::create_directories(file / "kept");

    measure.DeleteProgramTool(mineCommand);
    CString failed;
    failed.LoadString(547);
    // Guards the comparison below: an empty text would mean that the string resource was not
    // loaded.
    ASSERT_FALSE(failed.IsEmpty());
    // Comparing the whole list proves both the text and that the user is told just once.
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{failed.GetString()});
    EXPECT_TRUE(std::filesystem::is_directory(file / "kept"));
    // The failed write does not undo the deletion: the tool is gone from the manager and its item
    // from the pane, while the blocked path is untouched.
    EXPECT_EQ(tools.FindTool(mine), nullptr);
    EXPECT_EQ(group(measure)->FindItem(mineCommand), nullptr);

    // Once writable again nothing more is said.
    std::filesystem::remove_all(file);
    // Shown boxes accumulate, so the earlier report has to be dropped before checking that the
    // second deletion stays silent.
    m_boxes->ClearQuestions();
    const CLQGUID other = AddUserTool(tools, GETOOL_MEASURE_PROGRAM, "Other");
    measure.RebuildTools();
    measure.DeleteProgramTool(tools.FindTool(other)->GetCmdID());
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

TEST_F(ToolPane, DeletingTheLastPartProgramToolSwitchesToTheFirstMeasureTool)
{
    const CLQGUID part = AddUserTool(GetGEPartProgramToolManager(), GETOOL_PART_PROGRAM, "Part");
    CGVLMeasureWnd measure;
    CGVLPartProgramWnd partProgram;
    ASSERT_TRUE(measure.Create(&Parent()));
    ASSERT_TRUE(partProgram.Create(&Parent()));
    partProgram.StartPartProgram(part);
    ASSERT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 0);

    // With its only tool gone the part-program pane has nothing to fall back to, so the choice
    // moves to the measure pane: the flag becomes 1, the first measure tool is current and pane
    // 133 is asked to show itself.
    partProgram.DeleteProgramTool(1580);
    EXPECT_EQ(GetGEPartProgramToolManager().GetShowToolCount(), 0);
    EXPECT_EQ(group(partProgram)->GetItemCount(), 0);
    EXPECT_EQ(CGVLConfig::ToolStateProperty.m_bMeasureSelected, 1);
    const CGETool* first = GetGEMeasureProgramToolManager().GetShowTools()[0];
    EXPECT_EQ(measure.GetCurrentCommandId(), first->GetCmdID());
    EXPECT_EQ(m_shownPanes, std::vector<UINT>{133});
    // A lower bound, because this path may close the status more than once.
    EXPECT_GE(m_statusClosed, 1);
}

} // namespace

namespace {

using InputProperty = PaneTestScene;

TEST_F(InputProperty, EachInputKindHasItsPageSet)
{
    using W = CGVLInputWnd;
    // The lists are compared as ordered vectors, so page order matters as well as membership. An
    // empty list means that the tool has no property dialog.
    const struct
    {
        GUID kind;
        std::vector<UINT> pages;
    } rows[] = {
        {GEID_INPUT_CROSSHAIR_POINT, {W::kCrossHairPage, W::kRealtimePage, W::kLinePage}},
        {GEID_INPUT_CROSSHAIR_CIRCLE_POINT,
         {W::kCrossHairPage, W::kRealtimePage, W::kLinePage, W::kFontPage}},
        {GEID_INPUT_CLICK_POINT, {W::kRealtimePage, W::kLinePage}},
        {GEID_INPUT_CROSSHAIR_EDGE_POINT, {W::kCrossHairPage, W::kRangePage, W::kLinePage}},
        {GEID_INPUT_CLICK_EDGE_POINT, {W::kRangePage, W::kLinePage}},
        {GEID_INPUT_LINE_EDGE_POINT, {W::kProfilePage, W::kExecutionPage, W::kLinePage}},
        {GEID_INPUT_MEAN_EDGE_POINT, {W::kProfilePage, W::kMultiPointPage, W::kExecutionPage, W::kLinePage}},
        {GEID_INPUT_CIRCLE_PROFILE,
         {W::kProfilePage, W::kMultiPointPage, W::kMeasurePage, W::kBestFitPage, W::kExecutionPage,
          W::kLinePage}},
        {GEID_INPUT_KEY, {}},
        {GEID_INPUT_SELECTER, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(CGVLInputWnd::GetPropertyPageIds(CLQGUID(row.kind)), row.pages)
            << CLQGUID(row.kind).ToString().GetString();
}

TEST_F(InputProperty, TheDialogShowsThePagesOfTheToolAndNothingForOneWithout)
{
    CGVLInputWnd input;
    ASSERT_TRUE(input.Create(&Parent()));
    const UINT profile = commandOf(GetGEInputToolManager(), GEID_INPUT_CIRCLE_PROFILE);
    input.SelectTool(profile);
    int shown = 0;
    int pages = 0;
    std::string title;
    // Queued before the dialog opens because ShowToolProperty does not return while the modal
    // dialog runs. The timer fires inside the dialog's own event loop, records what it shows and
    // ends it; otherwise the test would wait for a user.
    QTimer::singleShot(0, [&] {
        auto* dialog = dynamic_cast<CLQPreferenceDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ++shown;
        pages = dialog->GetPageCount();
        title = dialog->windowTitle().toStdString();
        dialog->EndDialog(IDCANCEL);
    });
    // Command 0 stands for the current tool, here the circle profile selected above. Its page list
    // has six entries, hence the count below.
    input.ShowToolProperty(0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pages, 6);
    const CString expected = GetGEInputToolManager().FindTool(profile)->GetName() + " Property";
    EXPECT_EQ(title, expected.GetString());

    // The key-in tool has no pages: no dialog.
    input.ShowToolProperty(commandOf(GetGEInputToolManager(), GEID_INPUT_KEY));
    // An id that belongs to no item is ignored in the same way, so the dialog count stays at 1.
    input.ShowToolProperty(1549);
    QApplication::processEvents();
    EXPECT_EQ(shown, 1);
}

TEST_F(InputProperty, PageNotificationsReprocessTheActiveInput)
{
    CGVLInputWnd input;
    ASSERT_TRUE(input.Create(&Parent()));
    // Without an active input there is nothing to reprocess, and still the message is taken.
    for (UINT message :
         {CGVLInputWnd::kCrossHairChanged, CGVLInputWnd::kRangeChanged, CGVLInputWnd::kProfileChanged})
        EXPECT_EQ(input.SendMessage(message, 2), 1);
    // Gives the pane an active input, so the same kind of notification now has something to work
    // on; the answer is 1 in both cases.
    input.SelectToolByID(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
    ASSERT_NE(GetGEInputManager().GetActiveInput(), nullptr);
    for (UINT message : {CGVLInputWnd::kRealtimeChanged, CGVLInputWnd::kRangeChanged,
                         CGVLInputWnd::kMultiPointChanged, CGVLInputWnd::kOptimumCircleChanged})
        EXPECT_EQ(input.SendMessage(message, 0), 1);
    // A message outside the pane's notifications is not claimed, so the 1 above really means
    // handled and is not a blanket answer.
    EXPECT_EQ(input.SendMessage(WM_USER + 7), 0);
}

} // namespace

namespace {

// The program wizard played by the test: it edits the program's tool description and ends as told.
class FakeWizard : public CGEEngineDialogs
{
public:
    // The description is changed whatever result is returned, even for a cancel. A caller that
    // ignored the cancel would therefore be left with "Round" in the program.
    INT_PTR RunProgramProperty(CGEProgramBase* program, CGEProgramPropertyUIOption* option, UINT) override
    {
        ++runs;
        commandPage = option->GetFlag(6);
        actionEdit = option->GetFlag(7);
        program->GetProgramTool().SetDescription("Round");
        return result;
    }
    INT_PTR result = GE_ID_WIZFINISH;
    int runs = 0;
    // The value -1 means that the wizard has not run yet, so a recorded flag of 0 can be told
    // apart from no call.
    int commandPage = -1;
    int actionEdit = -1;
};

// Adds the fake wizard and a loaded measure-program manager to the common scene.
class ProgramProperty : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        // The engine keeps a pointer to this member, so it is registered for the length of one
        // test only.
        GESetEngineDialogs(&m_wizard);
        GetGEMeasureProgramManager().ConnectToolManager();
        GetGEMeasureProgramManager().Load(CString());
    }
    void TearDown() override
    {
        // Withdrawn first, while m_wizard still exists, so that nothing during the base teardown
        // can reach it.
        GESetEngineDialogs(nullptr);
        PaneTestScene::TearDown();
    }
    FakeWizard m_wizard;
};

TEST_F(ProgramProperty, AnAcceptedEditReachesTheToolAndACancelledOneLeavesTheProgram)
{
    CGVLMeasureWnd measure;
    ASSERT_TRUE(measure.Create(&Parent()));
    CGEMeasureProgramToolManager& tools = GetGEMeasureProgramToolManager();
    const UINT circle = commandOf(tools, GEID_MEASURE_CIRCLE);
    const UINT line = commandOf(tools, GEID_MEASURE_LINE);
    CGEProgramBase* program = GetGEMeasureProgramManager().GetDefaultProgram(CLQGUID(GEID_MEASURE_CIRCLE));
    ASSERT_NE(program, nullptr);
    // A copy taken before the wizard runs, to compare with after the cancel.
    const CString before = tools.FindTool(circle)->GetDescription();
    measure.SelectTool(circle);

    m_wizard.result = IDCANCEL;
    // The fake has already written "Round" into the program when it returns IDCANCEL, so the old
    // description found in the program below shows that the pane put it back.
    measure.ShowProgramProperty(circle);
    EXPECT_EQ(m_wizard.runs, 1);
    EXPECT_EQ(m_wizard.commandPage, 0);
    // A built-in program's actions are not edited.
    EXPECT_EQ(m_wizard.actionEdit, 0);
    EXPECT_EQ(tools.FindTool(circle)->GetDescription(), before);
    EXPECT_EQ(program->GetProgramTool().GetDescription(), before);
    EXPECT_TRUE(m_boxes->Questions().empty());

    m_wizard.result = GE_ID_WIZFINISH;
    // An accepted edit travels from the program to the palette tool and from there to the item's
    // caption. As the circle is the current tool, the user also gets one message.
    measure.ShowProgramProperty(circle);
    EXPECT_EQ(tools.FindTool(circle)->GetDescription(), CString("Round"));
    EXPECT_EQ(group(measure)->FindItem(circle)->GetCaption(), CString("Round"));
    CString edited;
    edited.LoadString(CGVLMeasureWnd::kCurrentToolEditedString);
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{edited.GetString()});
    // Refreshing the items must not lose the highlight.
    EXPECT_EQ(selectedItems(measure), std::vector<UINT>{circle});

    // Another tool's edit says nothing and keeps the highlight on the current one.
    m_boxes->ClearQuestions();
    measure.ShowProgramProperty(line);
    EXPECT_EQ(tools.FindTool(line)->GetDescription(), CString("Round"));
    EXPECT_TRUE(m_boxes->Questions().empty());
    EXPECT_EQ(selectedItems(measure), std::vector<UINT>{circle});
}

} // namespace
