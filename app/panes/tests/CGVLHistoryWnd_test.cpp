// The history pane over the program's step list: rows by the history settings, deleting steps and
// single results, selection in the other windows and saving the steps as a new tool.

#include "PaneTestScene.h"

#include <quendalpanes/CGVLHistoryWnd.h>

#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLExtMessageManager.h>

#include <gaugeengine/CGEActionConstruct.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionRecord.h>
#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEActionKinds.h>
#include <gaugeengine/GEFacadeResources.h>
#include <gaugeengine/GEKindIDs.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQToolBarEx.h>

#include <lqui/LQUiReportDefs.h>
#include <lqui/LQUiReportRecord.h>

#include <lqdata/CLQGUIDArray.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The result windows as the pane reaches them.
struct FakeResults : IGVLHubResultExport
{
    // The overrides with empty bodies only satisfy the interface. What the tests look at is the
    // list of selected ids and the number of unselect calls.
    void AddMeasureResults(CGEMeasureBase*) override {}
    void AddProgramResults(CGEProgramBase*) override {}
    void RefreshResults() override {}
    // Appends rather than replaces, so a test has to clear the list before each selection it wants
    // to look at alone.
    void SelectMeasures(CLQGUIDArray* ids) override
    {
        for (int i = 0; i < ids->GetSize(); ++i)
            selected.push_back((*ids)[i]);
    }
    void UnselectAll() override { ++unselects; }
    void DeleteSelectedResults(BOOL) override {}
    void ClearResults() override {}
    void SendToExcel(CLQReportSettingProperty*) override {}
    int SaveAsCSV(const CString&, CLQReportSettingProperty*) override { return 0; }
    std::vector<CLQGUID> selected;
    int unselects = 0;
};

// The program wizard played by the test: it renames the program's tool and ends as told.
class FakeWizard : public CGEEngineDialogs
{
public:
    // Notes what the pane passed in while the program is at hand, since a test sees only these
    // numbers afterwards. The rename happens whatever the result, so a cancelled run also has an
    // edited program that must be dropped.
    INT_PTR RunProgramProperty(CGEProgramBase* program, CGEProgramPropertyUIOption* option, UINT) override
    {
        ++runs;
        // Three outcomes stay apart: -2 means the wizard never ran, -1 that it ran without
        // options, and 0 or 1 is the flag itself.
        commandPage = option ? option->GetFlag(6) : -1;
        steps = program->GetActionManager().GetActionCount();
        program->GetProgramTool().SetName("Edited");
        return result;
    }
    INT_PTR result = GE_ID_WIZFINISH;
    int runs = 0;
    int commandPage = -2;
    int steps = 0;
};

// Connects a real pane to the program-wide step list, with the result windows and the wizard
// replaced by fakes. Tests add steps through Steps(), read the rows through Rows() and match the
// two through StepOf().
class HistoryPane : public PaneTestScene
{
protected:
    void SetUp() override
    {
        PaneTestScene::SetUp();
        CGVLConfig::HistoryProperty.Initialize();
        // The step list is shared by the program, so steps from an earlier test would show up as
        // extra rows.
        GetGVLActionManager().RemoveAll();
        m_pane = std::make_unique<CGVLHistoryWnd>();
        GVLHubLinks links;
        links.history = &pane();
        links.results = &m_results;
        // The link back to the pane is what lets a newly added step appear as a row without a call
        // to Rebuild().
        GetGVLExtMessageManager().SetLinks(links);
        ASSERT_EQ(pane().Create(&Parent()), &pane());
        GESetEngineDialogs(&m_wizard);
    }
    void TearDown() override
    {
        // The wizard and the links are program-wide pointers to members of this fixture, so they
        // are taken back before those members go.
        GESetEngineDialogs(nullptr);
        GetGVLExtMessageManager().SetLinks({});
        // Steps refer to their measures by pointer. The list is emptied and the pane destroyed
        // before the measures are deleted, so nothing is left that could still follow such a
        // pointer.
        GetGVLActionManager().RemoveAll();
        m_pane.reset();
        for (CGEMeasureBase* m : m_measures)
            delete m;
        CGVLConfig::HistoryProperty.Initialize();
        PaneTestScene::TearDown();
    }
    // The fixture keeps every measure it creates and frees it in TearDown. Steps, including
    // deletion steps, only refer to them, so a test must not delete one itself.
    CGEMeasureBase* Measure()
    {
        CGEMeasureBase* m = GetGEMeasureObjectManager().CreateMeasure(CLQGUID(GEID_MEASURE_LINE));
        m_measures.push_back(m);
        return m;
    }
    // Adds one construction or relation step with the given number of result measures. The source
    // measure comes on top, so Construct(2) creates three measures of which two become child rows.
    // It returns void because ASSERT_EQ needs a void function.
    void Construct(int results, bool relation = false)
    {
        CGEMeasurePtrArray made;
        // The construct tool's id first, then the measures it was made from.
        CLQGUIDArray ids;
        ids.Add(CLQGUID(GEID_MEASURE_LINE));
        ids.Add(Measure()->GetID());
        for (int i = 0; i < results; ++i)
            made.Add(Measure());
        ASSERT_EQ(relation ? Steps().AddRelationAction(ids, made) : Steps().AddConstructAction(ids, made), 1);
    }
    static CGVLActionManager& Steps() { return GetGVLActionManager(); }
    LQUiReportRecords& Rows() { return *pane().GetStepTree()->GetRecords(); }
    // Works for child rows as well, where the action is the single element instead of the whole
    // step. The cast is unchecked, so the record must come from this pane's tree.
    static CLQAction* StepOf(LQUiReportRecord* record)
    {
        return static_cast<CGEActionRecord*>(record)->GetAction();
    }
    // Leaves the given record as the selected one. The mark is set last, after the old selection
    // is cleared and the tree populated. Tests then send the command or notification themselves.
    void Select(LQUiReportRecord* record)
    {
        pane().GetStepTree()->ClearSelection();
        pane().GetStepTree()->Populate();
        record->SetSelected(TRUE);
    }

    std::unique_ptr<CGVLHistoryWnd> m_pane;
    CGVLHistoryWnd& pane() { return *m_pane; }
    FakeResults m_results;
    FakeWizard m_wizard;
    // Owned raw pointers, freed in TearDown once the steps are gone.
    std::vector<CGEMeasureBase*> m_measures;
};

TEST_F(HistoryPane, RowsFollowTheSettingsWhileTheStepsStay)
{
    ASSERT_EQ(Steps().AddMeasureAction(Measure()), 1);
    Construct(2);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    ASSERT_EQ(Steps().AddProgramAction(&program), 1);
    CGEMeasurePtrArray removed;
    removed.Add(Measure());
    ASSERT_EQ(Steps().AddDeleteAction(removed), 1);

    ASSERT_EQ(Rows().GetCount(), 4) << "each accepted step became a row at once";
    // Expected rows in the order the steps were added. The empty GUID is never compared, because
    // those rows have no children to loop over.
    const struct
    {
        GUID kind;
        int children;
        GUID childKind;
    } rows[] = {{GEACTION_MEASURE, 0, GUID{}},
                {GEACTION_CONSTRUCT, 2, GEACTION_ELEMENT_CONSTRUCT},
                {GEACTION_PROGRAM, 0, GUID{}},
                {GEACTION_DELETE, 1, GEACTION_ELEMENT_DELETE}};
    for (int i = 0; i < 4; ++i) {
        LQUiReportRecord* row = Rows().GetAt(i);
        // Pointer equality: a row stands for the step in the list itself, not for a copy, which is
        // what lets deleting a row find its step.
        EXPECT_EQ(StepOf(row), Steps().GetAction(i));
        const int children = row->HasChildren() ? row->GetChilds()->GetCount() : 0;
        ASSERT_EQ(children, rows[i].children) << i;
        for (int k = 0; k < children; ++k)
            EXPECT_EQ(StepOf(row->GetChilds()->GetAt(k))->GetActionID(), CLQGUID(rows[i].childKind));
    }
    // A program step rules out a measure tool, not a part-program tool.
    EXPECT_FALSE(pane().IsCommandEnabled(CGVLHistoryWnd::kSaveMeasureToolId));
    EXPECT_TRUE(pane().IsCommandEnabled(CGVLHistoryWnd::kSavePartProgramToolId));
    EXPECT_FALSE(pane().IsCommandEnabled(CGVLHistoryWnd::kDeleteId)) << "no row selected";

    // Hidden measure and program rows still count for the save rule.
    CGVLConfig::HistoryProperty.m_bMeasureToolShow = 0;
    // Changing a setting does not touch rows that already exist; Rebuild() applies it. One flag
    // hides two kinds here: of the four rows the measure and the program go, while the
    // construction and the deletion stay.
    pane().Rebuild();
    ASSERT_EQ(Rows().GetCount(), 2);
    EXPECT_EQ(StepOf(Rows().GetAt(0))->GetActionID(), CLQGUID(GEACTION_CONSTRUCT));
    EXPECT_EQ(Steps().GetActionCount(), 4);
    EXPECT_FALSE(pane().IsCommandEnabled(CGVLHistoryWnd::kSaveMeasureToolId));
    CGVLConfig::HistoryProperty.m_bConstructToolShow = 0;
    pane().Rebuild();
    EXPECT_EQ(Rows().GetCount(), 1) << "deletions are always listed";

    // Delete All empties list and rows; both save commands go off with the rows.
    pane().SendMessage(WM_COMMAND, CGVLHistoryWnd::kDeleteAllId, 0);
    EXPECT_EQ(Steps().GetActionCount(), 0);
    EXPECT_EQ(Rows().GetCount(), 0);
    EXPECT_FALSE(pane().IsCommandEnabled(CGVLHistoryWnd::kSavePartProgramToolId));
    EXPECT_FALSE(pane().IsCommandEnabled(CGVLHistoryWnd::kDeleteAllId));
}

TEST_F(HistoryPane, DeletingRowsDeletesStepsAndSingleResults)
{
    ASSERT_EQ(Steps().AddMeasureAction(Measure()), 1);
    Construct(2);
    Construct(1, true);
    // This pointer is used again after the first deletion, so removing one result has to change
    // the row in place and not recreate it.
    LQUiReportRecord* construct = Rows().GetAt(1);

    // The first result of the construction goes, the step stays with one.
    Select(construct->GetChilds()->GetAt(0));
    EXPECT_TRUE(pane().IsCommandEnabled(CGVLHistoryWnd::kDeleteId));
    pane().SendMessage(WM_COMMAND, CGVLHistoryWnd::kDeleteId, 0);
    ASSERT_EQ(Steps().GetActionCount(), 3);
    ASSERT_EQ(construct->GetChilds()->GetCount(), 1);
    auto* left = static_cast<CGEActionConstruct*>(Steps().GetAction(1));
    EXPECT_EQ(left->GetResultMeasures().GetSize(), 1);
    // The remaining child row must name the measure the step still holds. Matching counts alone
    // would not show that the wrong one of the two was removed.
    EXPECT_EQ(static_cast<CGEActionElement*>(StepOf(construct->GetChilds()->GetAt(0)))->GetMeasure(),
              left->GetResultMeasures()[0]);

    // Its last result takes the step and its row along.
    Select(construct->GetChilds()->GetAt(0));
    pane().DeleteSelectedRows();
    ASSERT_EQ(Steps().GetActionCount(), 2);
    ASSERT_EQ(Rows().GetCount(), 2);
    // The relation was the third row and has moved up to index 1, behind the untouched measure
    // step.
    EXPECT_EQ(StepOf(Rows().GetAt(1))->GetActionID(), CLQGUID(GEACTION_RELATION));

    // A relation's result is no step of the list: its row stays.
    Select(Rows().GetAt(1)->GetChilds()->GetAt(0));
    pane().DeleteSelectedRows();
    EXPECT_EQ(Rows().GetAt(1)->GetChilds()->GetCount(), 1);
    EXPECT_EQ(Steps().GetActionCount(), 2);

    // A top-level row deletes its step.
    Select(Rows().GetAt(0));
    // Row 0 is the measure step; once it is gone the relation is the only step and the only row.
    pane().DeleteSelectedRows();
    EXPECT_EQ(Steps().GetActionCount(), 1);
    ASSERT_EQ(Rows().GetCount(), 1);
    EXPECT_EQ(StepOf(Rows().GetAt(0)), Steps().GetAction(0));
}

TEST_F(HistoryPane, SelectingARowSelectsItsMeasuresElsewhere)
{
    CGEMeasureBase* measured = Measure();
    ASSERT_EQ(Steps().AddMeasureAction(measured), 1);
    Construct(2);
    CGEMeasurePtrArray removed;
    removed.Add(Measure());
    ASSERT_EQ(Steps().AddDeleteAction(removed), 1);
    auto* construct = static_cast<CGEActionConstruct*>(Steps().GetAction(1));
    // The ids are taken from the step itself and kept in order, since the test expects them to be
    // selected in the order of the results.
    const CLQGUID first = construct->GetResultMeasures()[0]->GetID();
    const CLQGUID second = construct->GetResultMeasures()[1]->GetID();

    // The control's selection notification drives it.
    const auto notify = [this](LQUiReportRecord* record) {
        Select(record);
        m_results.selected.clear();
        m_results.unselects = 0;
        // The three fields are the sending window, its control id and the notification code; the
        // id goes into wParam again, as WM_NOTIFY expects.
        NMHDR header{pane().GetStepTree()->GetSafeHwnd(), CGVLHistoryWnd::kStepTreeId,
                     LQUI_NM_REPORT_SELCHANGED};
        pane().SendMessage(WM_NOTIFY, CGVLHistoryWnd::kStepTreeId, reinterpret_cast<LPARAM>(&header));
        return m_results.selected;
    };
    EXPECT_EQ(notify(Rows().GetAt(0)), std::vector<CLQGUID>{measured->GetID()});
    EXPECT_EQ(m_results.unselects, 1) << "the other rows are unselected first";
    EXPECT_EQ(notify(Rows().GetAt(1)), (std::vector<CLQGUID>{first, second}));
    // A child row selects only its own measure, where its parent row selects both.
    EXPECT_EQ(notify(Rows().GetAt(1)->GetChilds()->GetAt(1)), std::vector<CLQGUID>{second});
    EXPECT_TRUE(notify(Rows().GetAt(2)).empty()) << "a deletion selects nothing";
    EXPECT_TRUE(notify(Rows().GetAt(2)->GetChilds()->GetAt(0)).empty());
    // The counter was reset by the latest call, so this covers the child of the deletion: such a
    // row leaves the selection elsewhere as it was instead of clearing it.
    EXPECT_EQ(m_results.unselects, 0);

    // With the synchronisation off, even the measure row that worked above neither selects nor
    // unselects.
    CGVLConfig::HistoryProperty.m_bDiagramResultSync = 0;
    EXPECT_TRUE(notify(Rows().GetAt(0)).empty());
    EXPECT_EQ(m_results.unselects, 0);
}

TEST_F(HistoryPane, SavedStepsBecomeANewToolUnlessCancelled)
{
    GetGEMeasureProgramManager().ConnectToolManager();
    GetGEMeasureProgramManager().Load(CString());
    ASSERT_EQ(Steps().AddMeasureAction(Measure()), 1);
    Construct(1);
    CGEMeasureProgramToolManager& tools = GetGEMeasureProgramToolManager();
    // Later checks compare with these counts, so tools and programs that are already present don't
    // matter.
    const int shown = tools.GetShowToolCount();
    const int programs = GetGEMeasureProgramManager().GetDefaultProgramCount();
    // Has to be read before saving, because the new tool takes this id and moves the next one up.
    const UINT next = CGVLHistoryWnd::GetNextCmdID(&tools);

    // Cancelled first: the wizard runs on a filled program, yet neither the palette nor the
    // program list may grow.
    m_wizard.result = IDCANCEL;
    pane().SendMessage(WM_COMMAND, CGVLHistoryWnd::kSaveMeasureToolId, 0);
    EXPECT_EQ(m_wizard.runs, 1);
    EXPECT_EQ(m_wizard.commandPage, 0) << "a measure tool's wizard has no command page";
    EXPECT_EQ(m_wizard.steps, 2) << "the program holds copies of every step";
    EXPECT_EQ(tools.GetShowToolCount(), shown);
    EXPECT_EQ(GetGEMeasureProgramManager().GetDefaultProgramCount(), programs);

    // A tool file that cannot be written is reported; the palette still has the tool.
    const std::filesystem::path file =
        std::string(LQF_GetGlobalAppInfo().GetToolPath(1).GetString()) + "MeasureProgramTool.cfg";
    // Puts a directory where the tool file belongs, so opening that path for writing fails. The
    // entry inside keeps the directory from being empty, so a plain delete cannot clear the way
    // either.
    std::filesystem::create_directories(file / "kept");
    m_wizard.result = GE_ID_WIZFINISH;
    pane().SaveAsTool(TRUE);
    ASSERT_EQ(tools.GetShowToolCount(), shown + 1);
    // The new tool is added at the end, so the old count is its index.
    const CGETool* made = tools.GetShowTools()[shown];
    EXPECT_EQ(made->GetCmdID(), next);
    EXPECT_EQ(made->GetName(), CString("Edited"));
    EXPECT_EQ(made->GetToolType(), GETOOL_MEASURE_PROGRAM);
    EXPECT_EQ(GetGEMeasureProgramManager().GetDefaultProgramCount(), programs + 1);
    CString failed;
    failed.LoadString(547);
    // Comparing the whole list also proves that the failed write was the only message shown, and
    // that the cancelled run showed none.
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{failed.GetString()});
    // The blocking directory is removed before the next save and must not stay behind for other
    // tests.
    std::filesystem::remove_all(file);

    // A part-program tool runs every wizard page.
    CGEPartProgramToolManager& partTools = GetGEPartProgramToolManager();
    // The part-program tools have a manager of their own, so the id is asked for separately and
    // not continued from the measure tools.
    const UINT partNext = CGVLHistoryWnd::GetNextCmdID(&partTools);
    pane().SaveAsTool(FALSE);
    EXPECT_EQ(m_wizard.commandPage, 1);
    ASSERT_EQ(partTools.GetShowToolCount(), 1);
    EXPECT_EQ(partTools.GetShowTools()[0]->GetCmdID(), partNext);
    EXPECT_EQ(partTools.GetShowTools()[0]->GetToolType(), GETOOL_PART_PROGRAM);
}

TEST(HistoryCommands, NextCommandIdIsOneAboveTheLargest)
{
    CGEToolManager manager(GETOOL_MEASURE_PROGRAM);
    EXPECT_EQ(CGVLHistoryWnd::GetNextCmdID(&manager), 1u) << "no tools, no range";
    manager.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
    EXPECT_EQ(CGVLHistoryWnd::GetNextCmdID(&manager), 1550u) << "no tools: the first of the range";
    CGEToolPtrArray shown, hidden;
    shown.SetToolManager(&manager);
    hidden.SetToolManager(&manager);
    // The largest index is in the hidden list, and the shown list ends with its smallest. Looking
    // only at the shown tools, or only at the last tool added, would give a wrong id.
    for (const auto& [list, index] : {std::pair{&shown, 3u}, std::pair{&hidden, 7u}, std::pair{&shown, 1u}}) {
        auto* tool = new CGETool;
        tool->SetToolType(GETOOL_MEASURE_PROGRAM);
        tool->SetID(index);
        list->AddTool(tool);
    }
    manager.SetShowTools(shown);
    manager.SetHideTools(hidden);
    // The command ids come out as the start of the range plus the tool's id: 1553 and 1551 are
    // shown, 1557 is hidden, so the next one is 1558.
    EXPECT_EQ(CGVLHistoryWnd::GetNextCmdID(&manager), 1558u) << "the hidden tools count too";
    // A null manager is allowed and gives the same answer as one without tools and range.
    EXPECT_EQ(CGVLHistoryWnd::GetNextCmdID(nullptr), 1u);
}

} // namespace
