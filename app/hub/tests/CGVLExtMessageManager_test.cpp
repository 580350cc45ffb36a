// The notification hub: which messages it takes, what it answers before the panes exist, the files a
// tool-list change writes, and what each event does to the panes and services it is linked to.

#include <quendalhub/CGVLExtMessageManager.h>
#include <quendalhub/CGVLActionManager.h>
#include <quendalhub/CGVLRunningNames.h>
#include <quendalhub/GVLMessages.h>

#include <quendalsettings/CGVLConfig.h>

#include <testsupport/ConfiguredStage.h>
#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/ProgramToolsScene.h>
#include <testsupport/TempRegistry.h>

#include "../../../engine/core/tests/bases/GETestInput.h"
#include "../../../engine/core/tests/bases/GETestMeasure.h"

#include <testsupport/LanguageFolder.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramBaseAssignCommandAll.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEMessages.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMSGReceiver.h>
#include <lqbase/CLQRegistry.h>
#include <lqdata/CLQGUIDArray.h>
#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageManager.h>
#include <lquimanager/LQUIManagerMessages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the hub without linked panes. The program folder is installed for each test, while the
// hub's window is made once and then reused.
class Hub : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        CGVLExtMessageManager& hub = GetGVLExtMessageManager();
        // The hub is one object for the whole process, so an earlier test may already have created
        // its window.
        if (!hub.GetSafeHwnd()) {
            ASSERT_TRUE(hub.Create());
        }
    }

    lqtest::LanguageFolder m_program;
};

TEST_F(Hub, AnswersAsTheSendersExpect)
{
    // Each row is sent with both parameters zero, so the answers are those for a null pointer or
    // for no flag set.
    const struct
    {
        UINT message;
        LRESULT result;
    } cases[] = {
        {GEMSG_INPUT_ACTION, 1},           {GEMSG_BUILTIN_MEASURE_DONE, 0}, // no current measure
        {GEMSG_USER_MEASURE_DONE, 0},                                       // no active program
        {GEMSG_CALCULATE_FAILED, 1},       {GEMSG_REPLAY_MEASURE_CREATED, 0},
        {GVLMSG_RESULTS_DELETED, 1},       {GEMSG_HOST_ACTION, 1},
        {LQMSG_STAGE_SETUP_CHANGED, 1},    {LQMSG_CALIBRATION_UPDATE, 0},
        {LQMSG_CALIBRATION_WND_CLOSED, 0}, {GVLMSG_REFRESH_DIAGRAM, 0}, // no main frame: nothing posted
        {GVLMSG_REFRESH_DRO, 1},           {GVLMSG_TAKE_POINT, 0},
    };
    CGVLExtMessageManager& hub = GetGVLExtMessageManager();
    for (const auto& c : cases) {
        EXPECT_TRUE(CGVLExtMessageManager::Handles(c.message)) << c.message;
        // Sending to the real window checks the way through the window procedure as well, which
        // Handles alone would not show.
        EXPECT_EQ(::SendMessage(hub.GetSafeHwnd(), c.message, 0, 0), c.result) << c.message;
    }
    // 1610 is a command, 2143 lies between the engine's messages: neither is the hub's.
    for (UINT other : {1610u, 2143u, 2152u, 25031u})
        EXPECT_FALSE(CGVLExtMessageManager::Handles(other)) << other;
}

TEST_F(Hub, AToolListChangeWritesThatManagersFile)
{
    const fs::path tools = LQF_GetGlobalAppInfo().GetToolPath(1).GetString();
    // Both files are removed first, so whatever exists afterwards was written by this one message.
    fs::remove(tools / "InputTool.cfg");
    fs::remove(tools / "MeasureProgramTool.cfg");
    GetGEInputToolManager().Initialize();
    EXPECT_EQ(::SendMessage(GetGVLExtMessageManager().GetSafeHwnd(), GEMSG_INPUT_TOOLS_CHANGED, 0, 0), 1);
    EXPECT_TRUE(fs::exists(tools / "InputTool.cfg"));
    EXPECT_FALSE(fs::exists(tools / "MeasureProgramTool.cfg"));
    // The tool manager is shared by the process; emptying it keeps these tools out of the tests
    // that follow.
    GetGEInputToolManager().RemoveAll();
}

// The ids come from the system by name, so another program that registers the same text gets the
// same number. Registered messages start at 0xC000, above the fixed message numbers.
TEST(PartnerMessages, AreRegisteredByName)
{
    const UINT ids[] = {GVLGetStorageQuitMessage(), GVLGetSendToPartnerMessage(),
                        GVLGetPropertyCheckMessage()};
    const char* names[] = {kGVLStorageQuitMessageName, kGVLSendToPartnerMessageName,
                           kGVLPropertyCheckMessageName};
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(ids[i], 0xC000u);
        // Registering a name a second time must give the id already held; this ties each getter to
        // its own name constant.
        EXPECT_EQ(RegisterWindowMessageA(names[i]), ids[i]) << names[i];
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[1], ids[2]);
}

// Every pane and service the hub reaches, each call written to one log.
struct Links
{
    // One log for all the fakes, so a test can compare the order of calls across panes and not
    // just within one.
    std::vector<std::string> log;
    void Note(const std::string& what) { log.push_back(what); }

    struct Observer : IGVLHubObserverPane
    {
        Links* l = nullptr;
        LRESULT Send(UINT m, WPARAM w) override
        {
            // The comma operator notes the call first and then answers 1, as a pane that took the
            // message would.
            return l->Note("observer " + std::to_string(m) + " " + std::to_string(w)), 1;
        }
        void TakePoint() override { l->Note("observer point"); }
    } observer;
    struct Tools : IGVLHubToolPane
    {
        // Three tool panes share this type; the name set in the Links constructor is what tells
        // them apart in the log.
        Links* l = nullptr;
        const char* name = "";
        LRESULT Send(UINT m, WPARAM) override
        {
            return l->Note(std::string(name) + " " + std::to_string(m)), 1;
        }
        void SelectToolByID(const CLQGUID&) override { l->Note(std::string(name) + " select"); }
    } inputTools, measureTools, partTools;
    struct Status : IGVLHubStatusPane
    {
        Links* l = nullptr;
        void ShowProgramSteps(CGEProgramBase*) override { l->Note("status steps"); }
        void ShowCurrentStep() override { l->Note("status step"); }
        void CloseStatus() override { l->Note("status close"); }
    } status;
    struct Diagram : IGVLHubDiagramPane
    {
        Links* l = nullptr;
        // False plays a diagram that is linked but has no window yet, which the hub must treat
        // like a missing one.
        bool window = true;
        LRESULT Send(UINT m, WPARAM w) override
        {
            return l->Note("diagram " + std::to_string(m) + " " + std::to_string(w)), 1;
        }
        bool HasWindow() override { return window; }
        void Post(UINT m, WPARAM w) override
        {
            l->Note("diagram post " + std::to_string(m) + " " + std::to_string(w));
        }
        void SetModified(BOOL) override { l->Note("diagram mark"); }
        void FitDiagram(BOOL) override { l->Note("diagram fit"); }
        void UnSelectObjects() override { l->Note("diagram unselect"); }
    } diagram;
    struct DRO : IGVLHubDROPane
    {
        Links* l = nullptr;
        void FillPCSList() override { l->Note("dro pcs"); }
        void UpdateUnitCaption() override { l->Note("dro unit"); }
    } dro;
    struct Focus : IGVLHubFocusPane
    {
        Links* l = nullptr;
        void RefreshFocusText(BOOL recompute) override { l->Note("focus " + std::to_string(recompute)); }
    } focus;
    struct History : IGVLHubHistoryPane
    {
        Links* l = nullptr;
        void AddActionRow(CLQAction*) override { l->Note("history row"); }
    } history;
    struct Results : IGVLHubResultExport
    {
        Links* l = nullptr;
        // With 0 the call and its path are still noted but no file is written, which plays a
        // failed export.
        int writes = 1; // what SaveAsCSV answers
        std::vector<std::string> paths;
        void AddMeasureResults(CGEMeasureBase*) override { l->Note("results measure"); }
        void AddProgramResults(CGEProgramBase*) override { l->Note("results program"); }
        void RefreshResults() override { l->Note("results refresh"); }
        void SelectMeasures(CLQGUIDArray*) override { l->Note("results select"); }
        void DeleteSelectedResults(BOOL) override { l->Note("results delete"); }
        void ClearResults() override { l->Note("results clear"); }
        void SendToExcel(CLQReportSettingProperty*) override { l->Note("results excel"); }
        int SaveAsCSV(const CString& path, CLQReportSettingProperty* setting) override
        {
            // The id of the setting's result window goes into the log, so a test also sees which
            // setting reached the export.
            l->Note("results csv " + std::to_string(setting->GetResultWindowID()));
            paths.emplace_back(path.GetString());
            // The word "new" lets a test tell a freshly written file from one that held other text
            // or was left empty.
            if (writes)
                std::ofstream(path.GetString()) << "new";
            return writes;
        }
    } results;
    struct Monitor : IGVLHubStageMonitor
    {
        Links* l = nullptr;
        void RefreshDRO() override { l->Note("monitor dro"); }
        void SetDecimals(int d, int) override { l->Note("monitor decimals " + std::to_string(d)); }
    } monitor;
    struct Frame : IGVLHubFrame
    {
        Links* l = nullptr;
        bool window = true;
        bool HasWindow() override { return window; }
        void ReevaluateLiveInput() override { l->Note("frame live input"); }
        void SyncLiveCopies() override { l->Note("frame sync"); }
        void PrintImages() override { l->Note("frame print"); }
        void ArmLiveInput() override { l->Note("frame live arm"); }
        void CalibrationChanged() override { l->Note("frame calibration"); }
        void RefreshLiveCalibration() override { l->Note("frame live calibration"); }
        void CalibrationWindowClosed() override { l->Note("frame calibration closed"); }
    } frame;

    Links()
    {
        // Each fake reaches the log through its back pointer. A fake added above but left out of
        // this list would follow a null pointer at its first note.
        for (Links** l : {&observer.l, &inputTools.l, &measureTools.l, &partTools.l, &status.l, &diagram.l,
                          &dro.l, &focus.l, &history.l, &results.l, &monitor.l, &frame.l})
            *l = this;
        inputTools.name = "input";
        measureTools.name = "measure";
        partTools.name = "part";
    }
    // A copy's fakes would still point at the log of the object they were copied from, so copying
    // is ruled out.
    Links(const Links&) = delete;

    // Hands out plain pointers into this object, so the links may be used only while it lives.
    // Tests change single fields of the result to play a missing pane.
    GVLHubLinks All()
    {
        GVLHubLinks links;
        links.frame = &frame;
        links.observer = &observer;
        links.inputTools = &inputTools;
        links.measureTools = &measureTools;
        links.partProgramTools = &partTools;
        links.status = &status;
        links.diagram = &diagram;
        links.dro = &dro;
        links.focus = &focus;
        links.history = &history;
        links.results = &results;
        links.stageMonitor = &monitor;
        return links;
    }
};

using Log = std::vector<std::string>;

// The hub with every pane faked. SetUp links the fakes to the process-wide hub, and TearDown puts
// the shared managers, the step list and the running numbers back to empty, so that no test sees
// what another left.
class LinkedHub : public lqtest::ProgramToolsScene
{
protected:
    LinkedHub() : ProgramToolsScene(false) {}
    void SetUp() override
    {
        ProgramToolsScene::SetUp();
        fs::create_directories(LQF_GetGlobalAppInfo().GetToolPath(1).GetString());
        if (!Hub().GetSafeHwnd()) {
            ASSERT_TRUE(Hub().Create());
        }
        Hub().SetLinks(m_links.All());
        // Confirmed folders outlive a test. Without this, a folder accepted in one test would
        // raise no question in the next, and the counts of questions would depend on the order of
        // tests.
        Hub().ForgetConfirmedFolders();
    }
    void TearDown() override
    {
        // Derived fixtures may make one of their own members the active program, so it is unset
        // here, before the members are destroyed.
        GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
        GetGEProgramLogicManager().RemoveAll();
        GetGEInputManager().SetActiveInput(nullptr);
        // The hub lives on after the fixture, so it must drop its pointers into m_links before
        // that member is destroyed.
        Hub().SetLinks({});
        GetGVLActionManager().RemoveAll();
        // Numbers left over would shift later names: after a test that measured two points, the
        // next point would be called 3 instead of 1.
        GetGVLRunningNames().ClearNumbers();
        ProgramToolsScene::TearDown();
    }
    static CGVLExtMessageManager& Hub() { return GetGVLExtMessageManager(); }
    static LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessage(Hub().GetSafeHwnd(), message, wParam, lParam);
    }
    // Holds an empty part program, as while a part program replays.
    static void StartReplay()
    {
        CGEProgramLogicManager& logic = GetGEProgramLogicManager();
        // The receiver window is taken away while the program is set and put back afterwards, so
        // that making the program active does not itself reach the hub and fill the log.
        const HWND receiver = logic.GetMSGReceiveHWND();
        logic.SetMSGReceiveHWND(nullptr);
        logic.SetActiveProgram(new CGEPartProgram, 0);
        logic.SetMSGReceiveHWND(receiver);
        // A failed ASSERT leaves only this helper; the calling test goes on, and fails at its own
        // checks.
        ASSERT_EQ(logic.IsPartProgramExecuting(), 1);
    }
    std::string Folder() const { return m_home->Path().string(); }

    Links m_links;
};

// Each row gives the message, its first parameter, the answer and the full list of calls. The
// whole log is compared, so a missing call, an extra one or a changed order fails the row.
TEST_F(LinkedHub, EachEventReachesThePanesItConcerns)
{
    const struct
    {
        UINT message;
        WPARAM wParam;
        LRESULT result;
        Log log;
    } cases[] = {
        // A failed measure waits for points again: the observer hears 2138, never 2137.
        {GEMSG_CALCULATE_FAILED, 0, 1, {"observer 2138 0", "diagram 25029 0"}},
        {GEMSG_MEASURE_ACTION, 0, 1, {"observer 2138 0"}},
        {GEMSG_ACTIVE_PROGRAM_CHANGED, 0, 1, {"observer 2139 0"}},
        {GEMSG_MEASURE_STEP_DONE, 1, 1, {"diagram 25029 0", "diagram fit"}},
        {GEMSG_DEVICE_POINTS_CHANGED, 0, 1, {"observer 2142 0", "diagram 25029 1"}},
        {GEMSG_ANGLE_PROPERTY_CHANGED, 0, 1, {"results refresh"}},
        {GEMSG_PART_PROGRAM_SET, 0, 1, {"status steps"}},
        {GEMSG_REPLAY_MEASURE_CREATED, 0, 0, {}}, // a null measure
        {GEMSG_ALIGN_CREATED, 0, 1, {"dro pcs", "diagram mark", "diagram fit"}},
        {GEMSG_INPUT_TOOLS_CHANGED, 0, 1, {"input 2155"}},
        {GEMSG_ALIGN_TOOLS_CHANGED, 0, 1, {"diagram 2156 0"}},
        {GEMSG_CONSTRUCT_TOOLS_CHANGED, 0, 1, {"diagram 2157 0"}},
        {GEMSG_RELATION_TOOLS_CHANGED, 0, 1, {"diagram 2158 0"}},
        {GEMSG_PARTPROGRAM_TOOLS_CHANGED, 0, 1, {"part 2159"}},
        {GEMSG_MEASUREPROGRAM_TOOLS_CHANGED, 0, 1, {"measure 2161"}},
        {GEMSG_DELETE_OBJECTS, 0, 1, {"diagram mark"}},
        {GEMSG_HOST_ACTION, 0, 1, {}},
        {LQMSG_STAGE_SETUP_CHANGED, 0, 1, {}},
        {LQMSG_CALIBRATION_UPDATE, 0, 0, {"frame calibration", "frame live calibration"}},
        {LQMSG_CALIBRATION_WND_CLOSED, 0, 0, {"frame calibration closed"}},
        {GVLMSG_REFRESH_DIAGRAM, 7, 1, {"frame live input", "diagram post 25029 7"}},
        {GVLMSG_REFRESH_DRO, 0, 1, {"monitor dro"}},
        {GVLMSG_TAKE_POINT, 0, 0, {}}, // no input placed
        // Not the hub's: the base window answers and nothing else happens.
        {2143, 0, 0, {}},
        {2152, 0, 0, {}},
        {25031, 0, 0, {}},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so that a row's calls cannot hide or spoil those of the next.
        m_links.log.clear();
        EXPECT_EQ(Send(c.message, c.wParam), c.result) << c.message;
        EXPECT_EQ(m_links.log, c.log) << c.message;
    }

    // A replayed input step selects its tool; outside a part program nothing more happens.
    CGEActionInput input;
    m_links.log.clear();
    // The message carries the step as a pointer in wParam, and SendMessage returns only after the
    // hub has handled it, so a local object will do.
    EXPECT_EQ(Send(GEMSG_INPUT_ACTION, reinterpret_cast<WPARAM>(&input)), 1);
    EXPECT_EQ(m_links.log, (Log{"input select"}));
}

// Four ways to lack a window: no links at all, no diagram linked, a frame without a window and a
// diagram without one. Each answers 0.
TEST_F(LinkedHub, ADiagramRefreshNeedsTheFrameAndTheDiagramWindows)
{
    Hub().SetLinks({});
    EXPECT_EQ(Send(GVLMSG_REFRESH_DIAGRAM, 1), 0);
    GVLHubLinks links = m_links.All();
    links.diagram = nullptr;
    Hub().SetLinks(links);
    EXPECT_EQ(Send(GVLMSG_REFRESH_DIAGRAM, 1), 0);
    Hub().SetLinks(m_links.All());
    m_links.frame.window = false;
    EXPECT_EQ(Send(GVLMSG_REFRESH_DIAGRAM, 1), 0);
    // The frame gets its window back, so that only the diagram's is missing in the last case.
    m_links.frame.window = true;
    m_links.diagram.window = false;
    EXPECT_EQ(Send(GVLMSG_REFRESH_DIAGRAM, 1), 0);
    // The log was never cleared, so this covers all four sends. The live input is not evaluated
    // either, which means the windows are checked before any work starts.
    EXPECT_TRUE(m_links.log.empty());
}

TEST_F(LinkedHub, TheFootSwitchTakesThePointOnlyOfAnInputWithItsStyle)
{
    GETestInput input;
    GetGEInputManager().SetActiveInput(&input);
    // The input is active but has no line property yet, so the switch does nothing.
    EXPECT_EQ(Send(GVLMSG_TAKE_POINT), 0);
    EXPECT_TRUE(m_links.log.empty());
    CLQGraphicObjectLineProperty style;
    input.SetObjectProperty(&style);
    // The answer is 0 whether or not a point was taken; only the log shows the difference.
    EXPECT_EQ(Send(GVLMSG_TAKE_POINT), 0);
    EXPECT_EQ(m_links.log, (Log{"observer point"}));
    // The input is a local object, so the manager must forget it before the test returns.
    GetGEInputManager().SetActiveInput(nullptr);
}

// Only a stored number 0 turns the syncing off. A missing value, another number such as 3, and the
// text "0" all leave it on.
TEST_F(LinkedHub, LiveCopiesFollowUnlessObjectSyncLiveIsTheNumberZero)
{
    EXPECT_EQ(GVLIsObjectSyncLive(), 1); // missing
    const struct
    {
        int number; // -1: stored as text "0"
        bool synced;
    } cases[] = {{0, false}, {3, true}, {-1, true}};
    for (const auto& c : cases) {
        CLQRegistry registry;
        ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                       LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
        if (c.number < 0)
            registry.SetValue("ObjectSyncLive", "0");
        else
            registry.SetValue("ObjectSyncLive", c.number);
        // The value is written and the key closed before the setting is asked for, and each pass
        // overwrites the value of the one before.
        registry.CloseKey();
        EXPECT_EQ(GVLIsObjectSyncLive() != 0, c.synced) << c.number;
        // The relation event syncs the live copies only then.
        CGEMeasurePtrArray none;
        // Empty lists are enough here, since the event syncs the live copies even when it brings
        // no relation.
        CLQGUIDArray ids;
        m_links.log.clear();
        Send(GVLMSG_USER_RELATIONS_CREATED, reinterpret_cast<WPARAM>(&ids), reinterpret_cast<LPARAM>(&none));
        // Only the sync calls are counted, because the same event also marks and fits the diagram
        // whatever the setting says.
        EXPECT_EQ(std::count(m_links.log.begin(), m_links.log.end(), "frame sync"), c.synced ? 1 : 0)
            << c.number;
    }
}

using lqtest::ConfiguredStage;

// Sends the setup message with flag 0x01 for the unit, 0x10 for the decimals and 0x11 for both,
// and checks which of the two the hub acts on.
TEST_F(LinkedHub, AStageSetupChangeHandlesTheUnitBeforeTheDecimals)
{
    // The current unit is static and may hold what another test left. Starting from millimetres
    // makes the stage's micrometres a real change.
    CGVLExtMessageManager::SetCurrentOutputUnit(LQCU_MM);
    ConfiguredStage stage(LQCU_UM, 5);
    LQF_GetStageManager().SetActiveStage(&stage);
    // With an active stage, each of the three sends below ends with these two calls, whichever
    // flag was set.
    const Log tail = {"observer 2142 0", "results refresh"};

    // Both flags: only the unit changes, the diagram refresh is posted.
    EXPECT_EQ(Send(LQMSG_STAGE_SETUP_CHANGED, 0x11), 1);
    Log unit = {"frame live input", "diagram post 25029 1", "dro unit"};
    unit.insert(unit.end(), tail.begin(), tail.end());
    // No "monitor decimals 5" appears although 0x10 was set too: a unit that changes keeps the
    // decimals from being handled in the same message.
    EXPECT_EQ(m_links.log, unit);
    EXPECT_EQ(CGVLExtMessageManager::GetCurrentOutputUnit(), LQCU_UM);

    // The same unit again changes nothing but the observer and the results.
    m_links.log.clear();
    // The hub already holds micrometres from the send before, so the unit flag finds nothing to
    // change.
    EXPECT_EQ(Send(LQMSG_STAGE_SETUP_CHANGED, 0x01), 1);
    EXPECT_EQ(m_links.log, tail);

    m_links.log.clear();
    EXPECT_EQ(Send(LQMSG_STAGE_SETUP_CHANGED, 0x10), 1);
    // The results are refreshed twice here, once for the new decimals and once more by the common
    // tail.
    Log decimals = {"results refresh", "monitor decimals 5", "focus 0"};
    decimals.insert(decimals.end(), tail.begin(), tail.end());
    EXPECT_EQ(m_links.log, decimals);
    // The results take the decimals; the read-out's are the stage monitor's to set.
    EXPECT_EQ(CGEConfig::ResultProperty.GetDecimalSize(), 5);
    // ResultProperty is static, so the 5 decimals would otherwise stay for the tests that follow.
    CGEConfig::ResultProperty.Initialize();

    // No active stage: nothing.
    LQF_GetStageManager().SetActiveStage(nullptr);
    m_links.log.clear();
    EXPECT_EQ(Send(LQMSG_STAGE_SETUP_CHANGED, 0x11), 1);
    EXPECT_TRUE(m_links.log.empty());
    // Puts the static unit back to the value the test started from.
    CGVLExtMessageManager::SetCurrentOutputUnit(LQCU_MM);
}

// Lets the engine itself send the messages: a point is fed to the active program, and the finished
// measure must come back through the hub as a name, a history row, a result and a sync.
TEST_F(LinkedHub, AMeasuredElementIsNamedRecordedAndShown)
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    // With the hub's window as receiver, the notifications of the logic manager arrive as they do
    // in the running program.
    logic.SetMSGReceiveHWND(Hub().GetSafeHwnd());
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_POINT)), 1);
        CGEProgramBase* program = logic.GetActiveProgram();
        // Read before the point is added, since by then the name carries its number.
        const std::string tool = program->GetProgramName().GetString();
        LQPoint3D point(1.0 + i, 2.0, 0.0);
        m_links.log.clear();
        logic.AddDevicePoint(point);
        // The first pass gives "<tool> 1" and the second "<tool> 2": both programs measure the
        // same kind and so share one counter.
        EXPECT_EQ(program->GetProgramName().GetString(), tool + " " + std::to_string(i + 1));
        // The engine sends several messages for one point, so the test looks for single entries
        // instead of comparing the whole log.
        EXPECT_NE(std::find(m_links.log.begin(), m_links.log.end(), "history row"), m_links.log.end());
        EXPECT_NE(std::find(m_links.log.begin(), m_links.log.end(), "results measure"), m_links.log.end());
        EXPECT_NE(std::find(m_links.log.begin(), m_links.log.end(), "frame sync"), m_links.log.end());
    }
    logic.SetMSGReceiveHWND(nullptr);
    EXPECT_EQ(GetGVLActionManager().GetActionCount(), 2);
}

TEST_F(LinkedHub, ABuiltInProgramWithAnInputButNoMeasureRecordsAndShowsNothing)
{
    CGEProgramBase program;
    CGETool tool;
    tool.SetToolID(CLQGUID(GEID_MEASURE_CIRCLE));
    program.SetProgramTool(&tool);
    // Makes sure the program counts as built in; otherwise the send below would test another path
    // and could pass for the wrong reason.
    ASSERT_TRUE(CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program.GetProgramID()));
    GETestInput input;
    GetGEInputManager().SetActiveInput(&input);
    GetGEProgramLogicManager().SetActiveProgram(&program, nullptr);
    // The message is still answered with 1, so the empty log and the action count are what show
    // that nothing was done.
    EXPECT_EQ(Send(GEMSG_USER_MEASURE_DONE, 1), 1);
    EXPECT_TRUE(m_links.log.empty());
    EXPECT_EQ(GetGVLActionManager().GetActionCount(), 0);
    // Program and input are locals, and TearDown runs only after they are gone, so they are unset
    // here.
    GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
    GetGEInputManager().SetActiveInput(nullptr);
}

TEST_F(LinkedHub, DuringReplayNothingIsRecordedOrNamedButResultsAndDiagramUpdate)
{
    StartReplay();
    CGEProgramBase* replayed = GetGEProgramLogicManager().GetActiveProgram();
    ASSERT_NE(replayed, nullptr);
    // A copy taken before the send, to show that a replayed program keeps the name it had.
    const CString before = replayed->GetProgramName();

    EXPECT_EQ(Send(GEMSG_USER_MEASURE_DONE, 1), 1);
    // The results and the diagram follow the replay, but no "history row" is among the calls.
    EXPECT_EQ(m_links.log, (Log{"diagram fit", "results program", "diagram mark"}));
    EXPECT_EQ(replayed->GetProgramName(), before);

    CGEProgramBase construct(GETOOL_MEASURE_PROGRAM);
    construct.SetProgramName("Circle");
    CGETool tool;
    tool.SetToolID(CLQGUID(GEID_MEASURE_CIRCLE));
    GETestMeasure circle(CLQGUID(GEID_MEASURE_CIRCLE), 1, 1);
    circle.SetMeasureTool(&tool);
    // Links the measure to its program, so that a number given to the relation would show up in
    // construct's name.
    circle.SetProgramBase(&construct);
    CGEMeasurePtrArray made;
    made.Add(&circle);
    CLQGUIDArray ids;
    ids.Add(CLQGUID(GEID_MEASURE_CIRCLE));
    m_links.log.clear();
    EXPECT_EQ(
        Send(GVLMSG_USER_RELATIONS_CREATED, reinterpret_cast<WPARAM>(&ids), reinterpret_cast<LPARAM>(&made)),
        1);
    EXPECT_EQ(m_links.log, (Log{"diagram mark", "diagram fit", "frame sync"}));
    EXPECT_EQ(construct.GetProgramName(), CString("Circle"));
    EXPECT_EQ(GetGVLActionManager().GetActionCount(), 0);
    // The counters must stay untouched too; otherwise the replay would use up "Circle 1" without
    // giving it to anyone.
    EXPECT_TRUE(GetGVLRunningNames().Entries().empty());

    // Outside replay the same event names and records the relation.
    GetGEProgramLogicManager().RemoveAll();
    m_links.log.clear();
    EXPECT_EQ(
        Send(GVLMSG_USER_RELATIONS_CREATED, reinterpret_cast<WPARAM>(&ids), reinterpret_cast<LPARAM>(&made)),
        1);
    // The same arrays are sent again and the number is 1, so the replay before did not count.
    EXPECT_EQ(construct.GetProgramName(), CString("Circle 1"));
    EXPECT_EQ(GetGVLActionManager().GetActionCount(), 1);
    // The same three calls as during replay, with the history row put before them: the step is
    // recorded before the diagram is updated.
    EXPECT_EQ(m_links.log, (Log{"history row", "diagram mark", "diagram fit", "frame sync"}));
}

// The finished part program's assigned commands, run on 2149.
class FinishedProgram : public LinkedHub
{
protected:
    void SetUp() override
    {
        LinkedHub::SetUp();
        // m_program is a member, so it outlives the test body, and LinkedHub's TearDown unsets it
        // before it is destroyed.
        GetGEProgramLogicManager().SetActiveProgram(&m_program, nullptr);
    }
    CGEProgramBaseAssignCommandAll& Commands() { return m_program.GetAssignCommand(); }
    // The settings stay in m_program, so several sends in one test repeat the same save until
    // SaveTo is called again.
    void SaveTo(GEFileType type, const std::string& path)
    {
        CGEProgramBaseAssignCommandSaveAsFile& file = Commands().GetAssignCommandSaveAsFile();
        file.SetUse(1);
        file.SetFileType(type);
        file.SetFilePathName(path.c_str());
    }
    // Loads the expected text from the resources, so the check does not depend on wording written
    // out in the test.
    static CString Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return text;
    }

    CGEProgramBase m_program{GETOOL_PART_PROGRAM};
};

TEST_F(FinishedProgram, AMissingReportSettingIsToldAndTheOtherCommandsStillRun)
{
    Commands().GetAssignCommandExcel().SetUse(1);
    // No report setting with this id has been made, so the Excel command fails at looking up its
    // form.
    Commands().GetAssignCommandExcel().SetForm(CLQGUID(1));
    Commands().SetPrint(1);
    Commands().SetDeleteDataInReport(1);
    const std::string target = Folder() + "/results.csv";
    SaveTo(GEFILETYPE_SELECTED_FILE, target);

    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_boxes->Questions()[0], "Report setting id is invalid");
    // "results excel" is missing, yet the other three still run in the order save, print, clear.
    EXPECT_EQ(m_links.log, (Log{"status close", "results csv 138", "frame print", "results clear"}));
    // Under its own name: the export opens the viewer on the file it was given.
    EXPECT_EQ(m_links.results.paths, std::vector<std::string>{target});
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(FinishedProgram, AResultFileThatCannotBeMadeIsToldAndTheOldOneKept)
{
    const std::string target = Folder() + "/kept.csv";
    // The old content shows at the end whether the failed export touched the file.
    std::ofstream(target) << "old";
    SaveTo(GEFILETYPE_SELECTED_FILE, target);
    Commands().SetPrint(1);
    m_links.results.writes = 0;
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    EXPECT_EQ(m_links.log, (Log{"status close", "results csv 138", "frame print"}));
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    // The message must name the file, so the user can tell which result was not saved.
    EXPECT_NE(m_boxes->Questions()[0].find(target), std::string::npos);
    std::string kept;
    std::ifstream(target) >> kept;
    EXPECT_EQ(kept, "old");

    // Another file type names no file: told, nothing written, print still runs.
    m_links.log.clear();
    m_boxes->ClearQuestions();
    // An enum value that is neither of the two types used in these tests, together with an empty
    // path.
    SaveTo(static_cast<GEFileType>(2), "");
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    EXPECT_EQ(m_links.log, (Log{"status close", "frame print"}));
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(CString(m_boxes->Questions()[0].c_str()), Text(24720));
}

// Two saves in the same second once got one name and the second replaced the first.
TEST_F(FinishedProgram, GeneratedNamesNeverReplaceAResultFileAndAFailedSaveLeavesNoEmptyFile)
{
    CGEProgramBaseAssignCommandSaveAsFile& file = Commands().GetAssignCommandSaveAsFile();
    file.SetUse(1);
    file.SetFileType(GEFILETYPE_GENERATE_NEW_NAME);
    file.SetFolder(CString(Folder().c_str()));
    file.SetPrefix("Run");
    file.SetFileNameSuffix(GEFILENAME_SUFFIX_DATE);
    // One answer for two sends: the folder is confirmed at the first and not asked about at the
    // second.
    m_boxes->Answer({IDYES}); // the folder lies outside the documents
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    // A reference, so the third path added further down is seen through it as well.
    const std::vector<std::string>& paths = m_links.results.paths;
    ASSERT_EQ(paths.size(), 2u);
    // Both sends run one right after the other, so the date suffix alone would give them the same
    // name.
    EXPECT_NE(paths[0], paths[1]);
    for (const std::string& path : paths) {
        std::string text;
        std::ifstream(path) >> text;
        EXPECT_EQ(text, "new") << path;
    }

    file.SetFileNameSuffix(GEFILENAME_SUFFIX_NUMBER);
    m_links.results.writes = 0;
    m_boxes->ClearQuestions();
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    ASSERT_EQ(paths.size(), 3u);
    // The path was handed to the export, which failed, and no file may remain under that name.
    EXPECT_FALSE(fs::exists(paths[2])) << "the name held for the failed save is given back";
    // One box only, for the failed save; the folder was confirmed earlier in this test and is not
    // asked about again.
    EXPECT_EQ(m_boxes->Questions().size(), 1u);
}

TEST_F(FinishedProgram, AFolderOutsideTheDocumentsIsUsedOnlyOnceConfirmed)
{
    // A sibling of the documents folder, so a path with ".." can reach it. The process id keeps
    // test runs at the same time out of each other's folder.
    const fs::path outside = fs::path(Folder()).parent_path() / ("hub-outside-" + std::to_string(::getpid()));
    fs::create_directories(outside);
    const std::string target = (outside / "r.csv").string();
    SaveTo(GEFILETYPE_SELECTED_FILE, target);

    // Refused: nothing written, the refusal told.
    m_boxes->Answer({IDNO});
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    // The first box is the question about the folder and the second tells that nothing was saved.
    EXPECT_EQ(m_boxes->Questions().size(), 2u);
    EXPECT_TRUE(m_links.results.paths.empty());
    EXPECT_FALSE(fs::exists(target));

    // Confirmed once: written, and not asked again for that folder in this run.
    m_boxes->ClearQuestions();
    m_boxes->Answer({IDYES});
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    // Two sends but one question, while the next check finds two written paths.
    EXPECT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_EQ(m_links.results.paths.size(), 2u);
    EXPECT_TRUE(fs::exists(target));

    // A path that climbs out of the documents is judged where it ends up; relative paths never pass.
    m_boxes->ClearQuestions();
    m_boxes->Answer({IDNO, IDNO});
    // Starts with the documents folder but ends beside it, in "x" under the parent folder.
    // Comparing only the beginning of the text would take it for a path inside.
    const std::string climbing = Folder() + "/../" + outside.filename().string() + "/../x/r.csv";
    for (const std::string& path : {climbing, std::string("r.csv")}) {
        SaveTo(GEFILETYPE_SELECTED_FILE, path);
        EXPECT_EQ(Send(GEMSG_PART_PROGRAM_FINISHED), 1);
    }
    // Still the two paths from the confirmed folder, so neither of these sends reached the export.
    EXPECT_EQ(m_links.results.paths.size(), 2u);
    fs::remove_all(outside);
}

TEST_F(LinkedHub, AFailedToolFileWriteIsToldOnce)
{
    std::vector<std::string> told;
    // The lambda captures nothing, so the vector travels through the context pointer. Each message
    // text is copied into it, and IDOK answers in place of a box.
    LQF_GetMSGReceiver().SetCallback(&told,
                                     [](void* context, LQLibraryName, UINT, WPARAM text, LPARAM) -> LRESULT {
                                         static_cast<std::vector<std::string>*>(context)->emplace_back(
                                             reinterpret_cast<const char*>(text));
                                         return IDOK;
                                     });
    // Written first; then the tool folder is a file and the palette cannot be written there.
    const fs::path tools = LQF_GetGlobalAppInfo().GetToolPath(1).GetString();
    fs::create_directories(tools);
    // A write that works comes first, to show that nothing is told as long as the folder can be
    // used.
    EXPECT_EQ(Send(GEMSG_INPUT_TOOLS_CHANGED), 1);
    EXPECT_TRUE(told.empty());
    fs::remove_all(tools);
    // For a path that ends in a separator, parent_path drops just the separator, which leaves a
    // name a plain file can be made under.
    std::ofstream(tools.parent_path().string()) << "in the way";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Send(GEMSG_INPUT_TOOLS_CHANGED), 1);
    // Two failed writes but one message. The hub answered 1 both times, so the sender does not
    // learn of the failure from the result.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("InputTool.cfg"), std::string::npos);
    // The callback holds a pointer to the local vector, so it is removed before the test returns.
    LQF_GetMSGReceiver().SetCallback(nullptr, nullptr);
    GetGEInputToolManager().RemoveAll();
}

} // namespace
