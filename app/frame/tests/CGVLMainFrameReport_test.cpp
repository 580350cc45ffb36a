/*
 * Tests the report side of the main frame: the property check, the items handed to the Excel
 * manager, text and Excel exports, the report commands and combos, and the partner channel over a
 * Unix socket. Most tests create the frame, fill its basic result pane and select a setting, then
 * read the outcome from return values, message boxes or opened files. Settings, export options and
 * the file opener sit in global managers, so the fixture clears them around each test. Lambdas
 * replace the file opener and, where a run is to be observed, the program runner.
 */
#include "FrameTestScene.h"
#include "ResultPaneRows.h"

#include <quendalexport/CGVLPartnerLink.h>
#include <quendalexport/CGVLResultExportManager.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalsettings/CGVLConfig.h>

#include <quendalimage/CGVLChildFrameWnd.h>

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>

#include <lqui/LQUiControlComboBox.h>

#include <mfcwnd/CCmdUI.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const CString kNoSetting = "No report property is selected.\nSelects report property first!";

// Gives the id that a filled pane's column n has, counted from 0: guid(2) is 0x5EED0002 in Data1
// and belongs to the third caption.
CLQGUID guid(int n)
{
    GUID g{};
    g.Data1 = static_cast<DWORD>(0x5EED0000 + n);
    return CLQGUID(g);
}

class Reports : public FrameTestScene
{
protected:
    void SetUp() override
    {
        FrameTestScene::SetUp();
        CGVLConfig::SetDefaults();
        ClearSettings();
        m_opened.clear();
        // The opener records the path instead of opening it. It captures the fixture, so TearDown
        // must take it out again.
        LQF_GetReportManager().SetFileOpener([this](const CString& path) { m_opened.push_back(path.str()); });
    }
    void TearDown() override
    {
        // The frame holds plain pointers to combos it does not own. The advanced one is a local of
        // its test and already gone here, so both are cleared before the frame is torn down.
        if (m_frame) {
            m_frame->m_pReportBasicCombo = nullptr;
            m_frame->m_pReportAdvancedCombo = nullptr;
        }
        ClearSettings();
        CGVLConfig::ExcelReportProperties.RemoveAll();
        CGVLConfig::SetDefaults();
        GetGVLResultColumnManager().GetColumns().clear();
        CGVLResultExportManager& exports = GetGVLResultExportManager();
        // A runner set by a test refers to that test's locals, so it must not outlive the test;
        // the folders and the Excel version are put back with it.
        exports.SetProgramRunner(nullptr);
        exports.SetProgramFolder(CString());
        exports.SetExcelVersion(0.0f);
        exports.SetReportFolder(CString());
        LQF_GetReportManager().SetFileOpener(nullptr);
        FrameTestScene::TearDown();
    }
    // Deletes the entry at index 0 until the count is zero, so no index can go stale while the
    // list shrinks.
    static void ClearSettings()
    {
        CLQReportPropertyManager& reports = LQF_GetReportPropertyManager();
        while (reports.GetPropertyCount() > 0)
            reports.DeleteProperty(0);
    }
    // A setting in use reading that result window, selected in the basic combo.
    CLQReportSettingProperty* SelectSetting(CGVLMainFrameWnd& frame, int resultWindow)
    {
        // Every setting made here has the same id, so the old ones must go first. A pointer
        // returned by an earlier call should not be used after this.
        ClearSettings();
        auto* setting = new CLQReportSettingProperty;
        setting->SetName("Plate");
        setting->SetUse(1);
        setting->SetID(CLQGUID(1));
        setting->SetResultWindowID(resultWindow);
        LQF_GetReportPropertyManager().AddProperty(setting);
        // The combo has to be attached before the refresh, which can then fill it and select the
        // setting.
        frame.m_pReportBasicCombo = &m_basic;
        frame.RefreshReportCombos();
        return setting;
    }
    void FillBasicPane(CGVLMainFrameWnd& frame, const std::vector<const char*>& captions, int rows)
    {
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(FillResultPane(*frame.m_pResultBasicWnd, &frame, captions, rows));
    }
    static std::vector<std::string> Names(const CLQResultWindowArray& items)
    {
        std::vector<std::string> names;
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            names.push_back(items[i].GetItemName().str());
        return names;
    }

    LQUiControlComboBox m_basic;
    std::vector<std::string> m_opened;
};

TEST_F(Reports, ThePropertyCheckNamesTheWindowTheSelectedSettingReads)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    // With no setting selected, both calls give their own code for it and each shows the same box,
    // hence two entries. The missing setting is reported whatever the path is.
    EXPECT_EQ(frame.OnPartnerPropertyCheck(), CGVLMainFrameWnd::kPropertyCheckNoSetting);
    EXPECT_EQ(frame.OnPartnerSendRequest("/nowhere.ini"), GVLPartner::kNoSetting);
    EXPECT_EQ(m_boxes->Questions(), (std::vector<std::string>{kNoSetting.str(), kNoSetting.str()}));
    m_boxes->ClearQuestions();
    // Window 137 answers 1 and 138 answers 2; the others give -1 although a setting is selected,
    // and without a box. With a setting present, the relative path becomes the reason for refusal.
    for (const auto& [window, answer] : {std::pair{137, 1}, {138, 2}, {139, -1}, {145, -1}}) {
        SelectSetting(frame, window);
        EXPECT_EQ(frame.OnPartnerPropertyCheck(), answer) << window;
        EXPECT_EQ(frame.OnPartnerSendRequest("relative.ini"), GVLPartner::kBadPath);
    }
    EXPECT_TRUE(m_boxes->Questions().empty());
}

TEST_F(Reports, TheExcelManagerGetsOneItemPerShownCellAndTheImageWindows)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    FillBasicPane(frame, {"Tool", "Measure", "Nominal"}, 3);
    CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    CGVLChildFrameWnd::CreateImageFrame(&frame, nullptr, nullptr);
    // The count comes from a container shared by all frames, so it is checked before the image
    // items are compared with it.
    const int windows = CGVLImageWndContainer::GetImageWindowCount();
    ASSERT_EQ(windows, 2);

    CLQExcelGridManagerProperty all;
    frame.FillExcelGridItems(all);
    const CLQResultWindowArray& basic = *all.GetBasicResultItemArray();
    EXPECT_EQ(basic.GetColumnCount(), 4);
    // Four header items (the name and three captions), then three rows of four: 16 in all.
    ASSERT_EQ(basic.GetSize(), 4 + 3 * 4);
    EXPECT_EQ(Names(basic)[0], "Name");
    EXPECT_TRUE(basic[0].GetItemID().IsEmpty());
    // Index 0 is the name column, so header item 3 is the third caption, with column id 2.
    EXPECT_EQ(basic[3].GetItemID(), guid(2));
    // Row 1: its name entry (the first column's text), then one item per column.
    const std::vector<std::string> basicNames = Names(basic);
    // Row 1 starts after the header and row 0, at 4 + 4 = 8, and ends at 11.
    const std::vector<std::string> row1(basicNames.begin() + 8, basicNames.begin() + 12);
    EXPECT_EQ(row1, (std::vector<std::string>{"1/2", "[Tool:1]", "[Measure:1]", "[Nominal:1]"}));
    EXPECT_TRUE(basic[8].GetItemID().IsEmpty());
    EXPECT_EQ(basic[9].GetItemID(), guid(0));
    // The item index of a cell is its row number, counted from 0.
    EXPECT_EQ(basic[11].GetItemIndex(), 1);

    const CLQResultWindowArray& images = *all.GetImageResultItemArray();
    // One item for the diagram comes first, then one per image window; their indexes count from 1.
    ASSERT_EQ(images.GetSize(), windows + 1);
    EXPECT_EQ(images[0].GetItemName(), "[Diagram]");
    for (int i = 0; i <= windows; ++i)
        EXPECT_EQ(images[i].GetItemIndex(), i + 1);
    EXPECT_TRUE(all.GetStatisticResultItemArray()->IsEmpty()) << "a statistic pane without rows";

    // A column not shown gives neither a header item nor row items.
    HideResultColumn(*frame.m_pResultBasicWnd, 4);
    CLQExcelGridManagerProperty fewer;
    frame.FillExcelGridItems(fewer);
    EXPECT_EQ(fewer.GetBasicResultItemArray()->GetColumnCount(), 3);
    const std::vector<std::string> names = Names(*fewer.GetBasicResultItemArray());
    // With Nominal hidden, three header items and three rows of three remain, 12 in all.
    EXPECT_EQ(names.size(), 3u + 3 * 3);
    EXPECT_EQ(std::count(names.begin(), names.end(), "[Nominal:2]"), 0);
    EXPECT_EQ(names[4], "[Tool:0]") << "row 0 follows the three header items and its name entry";
}

TEST_F(Reports, ExportsThatFailSayWhereAndCountAsNotSent)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    FillBasicPane(frame, {"Tool"}, 2);
    CLQReportSettingProperty* setting = SelectSetting(frame, 138);
    CGVLResultExportManager& exports = GetGVLResultExportManager();
    EXPECT_EQ(exports.GetResultRecordCount(), 2);

    const std::string good = (m_home->Path() / "results.csv").string();
    ASSERT_EQ(exports.SaveResultsAsText(good.c_str(), setting), 1);
    EXPECT_EQ(m_opened, std::vector<std::string>{good});
    std::ifstream written(good);
    std::string header;
    std::getline(written, header);
    // getline takes off the line feed, so the carriage return left over shows that lines end in CR
    // LF.
    EXPECT_EQ(header, "Tool\r") << "the row marks stay in the program";

    // A folder that cannot exist: its parent is a file.
    const std::string bad = good + "/out.csv";
    EXPECT_EQ(exports.SaveResultsAsText(bad.c_str(), setting), 0);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_NE(m_boxes->Questions()[0].find(bad), std::string::npos);
    EXPECT_EQ(m_opened.size(), 1u) << "nothing opened after a failure";

    // The report program: missing, ending with an error, succeeding.
    m_boxes->ClearQuestions();
    // The report file needs a folder that can be written, so that the missing program is what
    // makes the first send fail.
    exports.SetReportFolder((m_home->Path() / "reports").string().c_str());
    const std::string folder = (m_home->Path() / "no-such-folder").string();
    const std::string missing = folder + "/GVReportExcel2002";
    exports.SetProgramFolder(folder.c_str());
    // Version 10.0 is Excel 2002, which is why the program name expected above ends in 2002.
    exports.SetExcelVersion(10.0f);
    // No runner is set yet, so a real start is tried and fails: the result is 0 and the box names
    // the full path.
    EXPECT_EQ(exports.SendToExcelBasic(setting), 0);
    ASSERT_EQ(m_boxes->Questions().size(), 1u);
    EXPECT_NE(m_boxes->Questions()[0].find(missing), std::string::npos);

    std::vector<std::string> arguments;
    for (const int exitCode : {1, 0}) {
        m_boxes->ClearQuestions();
        // Replaced in each round. It calls finished before it returns, so the box for a bad exit
        // code is already there when SendToExcelBasic comes back.
        exports.SetProgramRunner(
            [&](const CString& program, const CStringArray& args, std::function<void(int)> finished) {
                EXPECT_EQ(program.str(), missing);
                arguments.clear();
                for (INT_PTR i = 0; i < args.GetSize(); ++i)
                    arguments.push_back(args[i].str());
                finished(exitCode);
                return TRUE;
            });
        // The result is 1 in both rounds, because it tells that the program was started. Exit code
        // 1 shows up only as a message box.
        EXPECT_EQ(exports.SendToExcelBasic(setting), 1);
        ASSERT_EQ(arguments.size(), 1u) << "the report file, one argument";
        EXPECT_TRUE(std::ifstream(arguments[0]).good());
        EXPECT_EQ(m_boxes->Questions().size(), exitCode ? 1u : 0u) << exitCode;
    }
}

TEST_F(Reports, TheCommandsNeedRowsASettingAndAValidAdvancedProperty)
{
    CGVLMainFrameWnd& frame = MakeFrame();
    // Runs the command's update handler and returns whether the command would be enabled.
    const auto enabled = [&frame](UINT id) { return RunUpdateHandler(frame, id).enabled; };
    EXPECT_FALSE(enabled(CGVLMainFrameWnd::kSendToExcelBasicCommand)) << "no rows";
    FillBasicPane(frame, {"Tool"}, 1);
    EXPECT_TRUE(enabled(CGVLMainFrameWnd::kSendToNotepadCommand));

    // Without a setting: Notepad says nothing, Excel (Basic) says 564.
    frame.OnCmdMsg(CGVLMainFrameWnd::kSendToNotepadCommand, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(m_boxes->Questions().empty());
    frame.OnCmdMsg(CGVLMainFrameWnd::kSendToExcelBasicCommand, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{kNoSetting.str()});

    // An advanced property without a sheet or grid model is refused before anything is sent.
    m_boxes->ClearQuestions();
    // Set by the runner alone, so it stays false as long as no command gets as far as starting the
    // report program.
    bool ran = false;
    GetGVLResultExportManager().SetProgramRunner(
        [&](const CString&, const CStringArray&, std::function<void(int)>) {
            ran = true;
            return TRUE;
        });
    CGVLConfig::ExcelReportProperties.SetSize(1);
    // With one property only index 0 is valid; -1 and 1 lie just outside on either side and must
    // be ignored without a message.
    for (const int selection : {-1, 1}) {
        CGVLConfig::ExcelReportIndex = selection;
        frame.OnCmdMsg(CGVLMainFrameWnd::kSendToExcelAdvancedCommand, CN_COMMAND, nullptr, nullptr);
    }
    EXPECT_TRUE(m_boxes->Questions().empty()) << "no selection: nothing happens";
    CGVLConfig::ExcelReportIndex = 0;
    frame.OnCmdMsg(CGVLMainFrameWnd::kSendToExcelAdvancedCommand, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(m_boxes->Questions(), std::vector<std::string>{"Report Property has invalid parameter!"});
    EXPECT_FALSE(ran);

    // The combos: a chosen setting is remembered, a chosen grid property becomes the selection.
    CLQReportSettingProperty* setting = SelectSetting(frame, 138);
    frame.OnCmdMsg(CGVLMainFrameWnd::kReportBasicComboCommand, CN_COMMAND, nullptr, nullptr);
    // The manager remembers the setting by its id, not by its place in the combo.
    EXPECT_EQ(LQF_GetReportPropertyManager().GetLastPropertySelectedProperty(), setting->GetID());
    LQUiControlComboBox advanced;
    frame.m_pReportAdvancedCombo = &advanced;
    CGVLConfig::ExcelReportProperties.SetSize(2);
    frame.RefreshReportCombos();
    // Choosing entry 1 makes it the selection. Clearing the combo to -1 must leave that selection
    // at 1.
    for (const auto& [choice, selection] : {std::pair{1, 1}, {-1, 1}}) {
        advanced.SetCurSel(choice);
        frame.OnCmdMsg(CGVLMainFrameWnd::kReportAdvancedComboCommand, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(CGVLConfig::ExcelReportIndex, selection) << choice;
    }
}

} // namespace

TEST_F(Reports, ThePartnerChannelServesWhileTheFrameLivesAndSaysQuitAtClose)
{
    // A runtime folder of its own keeps the socket apart from that of a running program.
    const std::filesystem::path runtime = m_home->Path() / "run";
    std::filesystem::create_directories(runtime);
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    CGVLMainFrameServices services;
    services.partnerLink = true;
    CGVLMainFrameWnd::SetServices(services);
    CGVLMainFrameWnd& frame = MakeFrame();

    // Non-blocking, because the frame answers from this same thread: a recv that waited would keep
    // processEvents from running and the reply from being sent.
    const int peer = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = CGVLPartnerLink::SocketPathFor(runtime.c_str()).str();
    // Copies at most one byte less than the array holds, so the zero from the initialiser still
    // ends the path.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // The connection waits in the listen queue, so connect succeeds before the frame has handled
    // an event.
    ASSERT_EQ(::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    const std::string check = GVLPartner::EncodeFrame(GVLPartner::kPropertyCheck);
    // What the program sent, until it closed the connection or the time was up.
    std::string received;
    // Takes turns between running the frame's events and reading the socket. It stops at the
    // wanted size, when the other side closes, or after 4000 rounds, which is about four seconds
    // of pauses.
    const auto receive = [&](std::size_t bytes) {
        for (int round = 0; round < 4000 && received.size() < bytes; ++round) {
            QCoreApplication::processEvents();
            char buffer[256];
            const ssize_t n = ::recv(peer, buffer, sizeof buffer, 0);
            if (n == 0)
                break;
            if (n > 0)
                received.append(buffer, static_cast<std::size_t>(n));
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    // One reader serves all replies and the final quit, so a surplus byte or frame from an earlier
    // answer would show up in a later check.
    GVLPartner::FrameReader reader;
    // Without a selected setting the answer says so, after the message; then the setting's window.
    for (const auto& [select, expected, value] :
         {std::tuple{false, GVLPartner::kNoSetting, 0}, std::tuple{true, GVLPartner::kDone, 2}}) {
        if (select)
            SelectSetting(frame, 138);
        m_boxes->ClearQuestions();
        received.clear();
        ASSERT_EQ(::send(peer, check.data(), check.size(), 0), static_cast<ssize_t>(check.size()));
        // A reply without a value has 16 bytes and one with a value 20; the four more match the
        // 32-bit answer.
        receive(value ? 20 : 16);
        reader.Feed(received.data(), received.size());
        GVLPartner::Frame reply;
        ASSERT_EQ(reader.Next(reply), GVLPartner::FrameReader::kFrameReady) << select;
        std::int32_t status = -1;
        std::int32_t answer = 0;
        ASSERT_TRUE(GVLPartner::DecodeReply(reply, status, &answer));
        EXPECT_EQ(status, expected);
        EXPECT_EQ(answer, value);
        EXPECT_EQ(m_boxes->Questions(),
                  select ? std::vector<std::string>{} : std::vector<std::string>{kNoSetting.str()});
    }

    received.clear();
    frame.SendMessage(WM_CLOSE);
    // Asks for far more than a quit frame needs, so reading goes on until the program closes the
    // connection and nothing sent late is missed.
    receive(1000);
    reader.Feed(received.data(), received.size());
    GVLPartner::Frame quit;
    ASSERT_EQ(reader.Next(quit), GVLPartner::FrameReader::kFrameReady);
    EXPECT_EQ(quit.type, GVLPartner::kStorageQuit);
    EXPECT_EQ(reader.Next(quit), GVLPartner::FrameReader::kNeedMore) << "one quit, then the end";
    ::close(peer);
    // Closing the frame must also remove the socket file.
    EXPECT_FALSE(std::filesystem::exists(path));
    // The environment is shared by the whole process, so the old value comes back; a variable that
    // was not set is removed, not left empty.
    if (saved)
        ::setenv("XDG_RUNTIME_DIR", saved->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}
