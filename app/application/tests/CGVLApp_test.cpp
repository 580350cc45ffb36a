// The program's start-up and shutdown in a temporary home: what is written and in which order, that a
// start which stops early writes nothing, a second start, the administrator locks, the tool ranges, the
// layout folder and the order of the libraries' idle and message hooks.

#include <quendalapplication/CGVLApp.h>
#include <quendalapplication/CGVLSingleInstance.h>

#include "ModalAnswers.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLLiveImageDlg.h>
#include <quendalhub/GVLMessages.h>
#include <quendalservices/CGVLFootSwitch.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalsettings/CGVLConfig.h>

#include <testsupport/LanguageFolder.h>
#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <depthmerge/CDepthMerge.h>

#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEEngineDialogProvider.h>
#include <gaugeengine/CGEGaugeEngineApp.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>

#include <lqappinfo/CLQAdminInfoManager.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqframework/CLQUndoRedoManager.h>

#include <gaugeengine/CGEConfig.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>
#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectManager.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>
#include <lquimanager/CLQAcquisitionSetupSelectServerDlg.h>
#include <lquimanager/CLQCalibrationWarningDlg.h>
#include <lquimanager/CLQStageSelectionDlg.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CMDIFrameWnd.h>
#include <mfcwnd/CFrameWnd.h>
#include <mfcwnd/CWinThread.h>
#include <mfcwnd/MessageBox.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using FileMap = std::map<std::string, std::string>;

// Every file below the folder with its bytes; folders themselves are left out.
FileMap snapshot(const fs::path& folder)
{
    // Keys are paths relative to the folder, so two snapshots are equal when the same files hold
    // the same bytes. A rewrite with identical bytes does not show.
    FileMap files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// The names of the files made or completed in the watched folders, in the order it happened (a file
// replaced through a temporary one appears under its own name when it takes its place).
class WriteOrder
{
public:
    // Non-blocking, so that Names stops when the queue is empty instead of waiting for another
    // event.
    WriteOrder() : m_fd(inotify_init1(IN_NONBLOCK)) {}
    ~WriteOrder()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Watch(const fs::path& folder)
    {
        // A file written in place can raise both a create and a close-write event, so its name may
        // be reported more than once; the caller drops the repeats.
        return inotify_add_watch(m_fd, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE) >= 0;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // The records are read in place through a pointer to inotify_event, so the buffer needs
        // that type's alignment.
        alignas(inotify_event) char buffer[65536];
        for (;;) {
            const ssize_t n = read(m_fd, buffer, sizeof(buffer));
            if (n <= 0)
                break;
            // The records vary in size: a fixed header, then len bytes of padded name. An event on
            // the watched folder itself has len 0 and gives no name, yet the step past it is the
            // same.
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0)
                    names.emplace_back(e->name);
                p += sizeof(inotify_event) + e->len;
            }
        }
        return names;
    }

private:
    int m_fd;
};

// Records the order in which hooks reach it.
struct HookLog : CWinThread
{
    // The log is held by reference, so several hooks can write into one list and show their
    // relative order. The list must outlive them. With takes set, the hook claims each message it
    // sees.
    HookLog(std::vector<std::string>& log, const char* name, bool takes = false)
        : m_log(log), m_name(name), m_takes(takes)
    {
    }
    BOOL OnIdle(LONG count) override
    {
        m_log.push_back(std::string(m_name) + " idle " + std::to_string(count));
        // FALSE says that no more idle work is waiting.
        return FALSE;
    }
    BOOL PreTranslateMessage(MSG*) override
    {
        m_log.push_back(std::string(m_name) + " message");
        return m_takes ? TRUE : FALSE;
    }
    std::vector<std::string>& m_log;
    const char* m_name;
    bool m_takes;
};

// Gives each test a program folder, a socket folder and test switches of its own, and answers
// dialogs and message boxes without a user. The boxes' types and texts are recorded, so a test can
// clear the lists and count what one step raises. The settings, the managers and the hooks belong
// to the process, which is why TearDown puts the hooks and switches back, and why some tests
// restore values themselves.
class Startup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        m_dialogs.Start();
        ASSERT_TRUE(m_program.Install({{9, "en"}}));
        GVLAppTestSwitches& s = CGVLApp::TestSwitches();
        // Starts from default switches, so that a failure asked for by an earlier test does not
        // carry over.
        s = GVLAppTestSwitches();
        s.programKey = "SOFTWARE\\MORWENA\\Quendal";
        s.programValue = "Install Path";
        // The socket lies in the fixture's own folder, so a start here does not meet a program
        // running on the same machine.
        s.instanceSocket = m_sockets.File("quendal.sock").c_str();
        // The hook captures the fixture, so it must be taken out again before the fixture is
        // destroyed. IDOK lets the start or exit run on past each box.
        m_previousHook = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            m_boxes.push_back(r.type);
            m_texts.push_back(r.text);
            return IDOK;
        });
        CGVLConfig::SetVersionProbe([] { return CString(); });
    }
    void TearDown() override
    {
        SetMessageBoxHook(m_previousHook);
        CGVLApp::TestSwitches() = GVLAppTestSwitches();
        CGVLConfig::SetVersionProbe({});
    }

    fs::path documents() const { return LQF_GetGlobalAppInfo().GetDocumentPath().GetString(); }

    // A start and an exit; the start's result.
    BOOL startAndExit()
    {
        // ExitInstance runs after a failed start too, as the framework does it, so the exit has to
        // cope with a start that stopped at an early step.
        CGVLApp app;
        const BOOL started = app.InitInstance();
        app.ExitInstance();
        return started;
    }

    lqtest::LanguageFolder m_program;
    lqtest::TempDir m_sockets;
    MessageBoxHook m_previousHook;
    std::vector<UINT> m_boxes;
    std::vector<std::string> m_texts;
    ModalAnswers m_dialogs;
};

// Watches the folders during the exit alone and compares the order in which the stored files first
// appear with the expected list.
TEST_F(Startup, ANormalExitWritesInTheDesignsOrder)
{
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.HasReadStoredFiles());
    EXPECT_EQ(&GEGetEngineDialogs(), static_cast<CGEEngineDialogs*>(&GetGEEngineDialogProvider()));
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_EQ(GetGVLResultColumnManager().GetCount(), 4) << "no column file: the fixed columns";

    WriteOrder order;
    // The watches are set after the start, so files written by the start itself do not count.
    const fs::path docs = documents();
    ASSERT_TRUE(order.Watch(docs / "Config")) << docs;
    ASSERT_TRUE(order.Watch(docs / "Tools")) << docs;
    app.ExitInstance();

    const std::vector<std::string> expected = {
        "gvlConfig.pff",       "geConfig.pff",      "AdminConfig.pff",     "InputTool.cfg",
        "AlignTool.cfg",       "ConstructTool.cfg", "RelationTool.cfg",    "MeasureProgramTool.cfg",
        "PartProgramTool.cfg", "ResultString.cfg",  "gvlResultColumn.pff",
    };
    // Keeps the first event of each expected name. Temporary files and repeated events drop out,
    // so a name's place in the list is the moment its file first appeared.
    std::vector<std::string> written;
    for (const std::string& name : order.Names())
        if (std::find(expected.begin(), expected.end(), name) != expected.end() &&
            std::find(written.begin(), written.end(), name) == written.end())
            written.push_back(name);
    EXPECT_EQ(written, expected);
}

// Runs the same start and exit twice, with an empty capture folder and with one file in it. The
// folder must be gone the first time and kept the second.
TEST_F(Startup, TheRunsCaptureFolderGoesAtExitOnlyWhenNothingWasCaptured)
{
    for (const bool captured : {false, true}) {
        SCOPED_TRACE(captured);
        CGVLApp app;
        ASSERT_TRUE(app.InitInstance());
        const fs::path folder(CGVLConfig::MainUIOption.m_strCaptureFolder.GetString());
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        if (captured)
            std::ofstream(folder / "0 - [None] [None] Grab using Cam.jpg") << "x";
        app.ExitInstance();
        EXPECT_EQ(fs::exists(folder), captured);
        // The kept folder is removed by hand and the stored path emptied, so that the next run
        // does not begin with this run's folder.
        fs::remove_all(folder);
        // Runs within one second share a folder name.
        CGVLConfig::MainUIOption.m_strCaptureFolder.Empty();
    }
}

// Puts a non-empty folder where the column file belongs, which a file cannot replace, and expects
// exactly one message that names the path.
TEST_F(Startup, AColumnFileThatCannotBeWrittenIsReportedAtExit)
{
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    // A folder in the file's place: the replace fails and the folder stays.
    const fs::path file = CGVLResultColumnManager::GetFilePath().GetString();
    // The start may have left a real file here, and a folder of that name cannot be made until it
    // is gone.
    fs::remove(file);
    fs::create_directories(file / "kept");
    // Forgets the boxes of the start, so the count below covers the exit alone.
    m_texts.clear();
    app.ExitInstance();
    ASSERT_EQ(m_texts.size(), 1u);
    EXPECT_NE(m_texts.front().find(file.string()), std::string::npos) << m_texts.front();
    EXPECT_TRUE(fs::is_directory(file / "kept"));
    fs::remove_all(file);
}

TEST_F(Startup, AStartThatStopsBeforeReadingWritesNothing)
{
    // A complete run first fills the document folder. Without it the comparisons below would be
    // between empty maps and prove nothing.
    ASSERT_TRUE(startAndExit());
    const FileMap before = snapshot(documents());
    ASSERT_FALSE(before.empty());

    // Another program of this user listens: this start asks it to come to the front and ends.
    int activations = 0;
    // Only the socket's holder, not a whole application, so an activation just raises a counter.
    CGVLSingleInstance first([&activations] { ++activations; });
    ASSERT_EQ(first.Claim(QString::fromUtf8(CGVLApp::TestSwitches().instanceSocket.GetString())), 1);
    EXPECT_FALSE(startAndExit());
    // The holder lives in this same process, and its request is served when events are processed.
    // The start has already returned by then, so the loop runs events in slices of up to 50 ms,
    // for at most 5 seconds.
    QElapsedTimer clock;
    clock.start();
    while (activations == 0 && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(snapshot(documents()), before) << "a second start";

    // The component start fails (step 11): string 100, then the end without a write.
    CGVLApp::TestSwitches().instanceSocket = m_sockets.File("other.sock").c_str();
    // The first socket is still held, so this start needs another path; otherwise it would end as
    // a second start and not reach the component step.
    CGVLApp::TestSwitches().failComponentStart = true;
    m_boxes.clear();
    CGVLApp app;
    EXPECT_FALSE(app.InitInstance());
    // The same query is true after a normal start. Here it must be false, and the exit that
    // follows must leave the files as they were.
    EXPECT_FALSE(app.HasReadStoredFiles());
    app.ExitInstance();
    EXPECT_EQ(m_boxes, std::vector<UINT>{MB_OK});
    EXPECT_EQ(snapshot(documents()), before) << "a start that stopped at step 11";
}

// Runs two applications in one process. The second finds the first one's socket, fails to start
// and ends, while its request waits until events are processed.
TEST_F(Startup, ASecondStartRaisesTheFirstFromMinimised)
{
    CGVLApp first;
    ASSERT_TRUE(first.InitInstance());
    QWidget* frame = first.GetMainFrame();
    frame->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame->isMinimized());

    CGVLApp second;
    EXPECT_FALSE(second.InitInstance());
    second.ExitInstance();
    QElapsedTimer clock;
    // The request is delivered by the event loop, so the frame is still minimised when the second
    // start returns. The limit of 5 seconds keeps a lost request from hanging the test.
    clock.start();
    while (frame->isMinimized() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(&GEGetEngineDialogs(), static_cast<CGEEngineDialogs*>(&GetGEEngineDialogProvider()))
        << "the second start's end leaves the first one's registrations";
    first.ExitInstance();
}

// Writes bytes that are no valid configuration before the start and expects them unchanged beside
// the file under the added ending .damaged.
TEST_F(Startup, ADamagedConfigurationIsKeptAndWrittenAnew)
{
    const fs::path config = CGVLConfig::GetFilePath().GetString();
    fs::create_directories(config.parent_path());
    std::ofstream(config, std::ios::binary) << "not an archive";
    ASSERT_TRUE(startAndExit());
    std::ifstream kept(config.string() + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not an archive");
    // The damaged text is 14 bytes long, so a size above 20 cannot be that text left in place.
    EXPECT_GT(fs::file_size(config), 20u) << "the exit wrote the file anew";
}

// Stores two lock types in a file and expects the start to keep them at the front, with their use
// values, and to add the missing ones behind them.
TEST_F(Startup, MissingLockTypesAreAddedInTheirOrder)
{
    CLQAdminInfoManager& admin = LQF_AdminInfoManager();
    admin.RemoveAll();
    admin.Initialize();
    admin.AddAdminLockProperty(new CLQAdminLockProperty(3, 1));
    admin.AddAdminLockProperty(new CLQAdminLockProperty(7, 0));
    ASSERT_EQ(admin.Write(CString()), 1);
    // The manager is shared by the whole process. Emptying it makes the start take the two types
    // from the file and not from memory.
    admin.RemoveAll();

    ASSERT_TRUE(startAndExit());
    // 3 and 7 come first because they were stored in that order; the other nine follow in the
    // order in which the start adds them.
    const int expected[] = {3, 7, 0, 1, 2, 5, 9, 10, 4, 6, 8};
    ASSERT_EQ(admin.GetPropertyCount(), 11);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(admin.GetProperty(i)->GetLockType(), expected[i]) << i;
        // Type 3 was stored with use 1 and must keep it; type 7 was stored with 0, and the added
        // types begin at 0.
        EXPECT_EQ(admin.GetProperty(i)->GetUse(), expected[i] == 3 ? 1 : 0) << i;
    }

    // Without a file: the types in ascending order.
    fs::remove(documents() / "Config" / "AdminConfig.pff");
    // Both the file and the types in memory have to go, or the earlier order would still be there.
    admin.RemoveAll();
    ASSERT_TRUE(startAndExit());
    ASSERT_EQ(admin.GetPropertyCount(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(admin.GetProperty(i)->GetLockType(), i);
}

TEST_F(Startup, ToolManagersGetTheirCommandRanges)
{
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    // Each range spans 30 commands, for example 1520 to 1549. Taken by number they run on from
    // 1520 to 1609 and again from 1640 to 1729, so two managers do not answer to the same command.
    const struct
    {
        CGEToolManager& manager;
        unsigned int first, last;
        bool builtIn;
    } ranges[] = {
        {GetGEInputToolManager(), 1520, 1549, true},
        {GetGEAlignToolManager(), 1640, 1669, true},
        {GetGEConstructToolManager(), 1670, 1699, true},
        {GetGERelationToolManager(), 1700, 1729, true},
        {GetGEMeasureProgramToolManager(), 1550, 1579, true},
        {GetGEPartProgramToolManager(), 1580, 1609, false}, // the user's programs only
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(r.manager.GetCmdIDRange(), LQRange<unsigned int>(r.first, r.last));
        EXPECT_NE(r.manager.GetMSGReceiveHWND(), nullptr);
        // The sum covers shown and hidden tools, so a manager counts as filled even if all its
        // tools are hidden.
        EXPECT_EQ(r.manager.GetShowToolCount() + r.manager.GetHideToolCount() > 0, r.builtIn) << r.first;
        // 1610 and 1639 are the two ends of the gap between the ranges, just past 1609 and just
        // before 1640. No manager may claim them.
        EXPECT_FALSE(r.manager.IsCmdIDInRange(1610));
        EXPECT_FALSE(r.manager.IsCmdIDInRange(1639));
    }
    app.ExitInstance();
}

// Sends the New command twice: first while the only window is empty, which must change nothing,
// then after that window has an image, which must add one frame.
TEST_F(Startup, FileNewMakesAFrameOnlyWhenNoWindowWaitsForAnImage)
{
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    CGVLImageWnd* first = CGVLImageWndContainer::GetImageWindow(0);
    ASSERT_FALSE(first->HasImage()) << "no sample in this program folder";
    // The command goes through the frame's window, so the handler registered with the frame in
    // CreateMainFrame is tested as well.
    app.GetMainFrame()->SendMessage(WM_COMMAND, CGVLApp::kFileNewCommand);
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    CLQImage image;
    image.Create(LQCM_GRAY8, 8, 8, 1);
    ASSERT_TRUE(first->SetImage(image));
    first->SetModified(0);
    app.GetMainFrame()->SendMessage(WM_COMMAND, CGVLApp::kFileNewCommand);
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 2);
    app.ExitInstance();
    // Qt leaves objects given to deleteLater to the event loop, and none runs here. Sending the
    // deferred deletions by hand destroys such objects before the next test counts windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Stores a layout of two by two views and checks that the live frame still gets one view, while
// the next frame made for an image follows the layout.
TEST_F(Startup, TheLiveFrameHasOneViewWhateverTheMultiViewLayout)
{
    const fs::path config = CGVLConfig::GetFilePath().GetString();
    fs::create_directories(config.parent_path());
    const CSize saved = CGVLConfig::MultiViewProperty.m_size;
    CGVLConfig::MultiViewProperty.m_size = CSize(2, 2);
    CGVLConfig::Write();
    // The value in memory goes back before the start, so a size of 2 by 2 afterwards can only have
    // come from the file.
    CGVLConfig::MultiViewProperty.m_size = saved;
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    ASSERT_EQ(CGVLConfig::MultiViewProperty.m_size, CSize(2, 2)) << "the stored layout was read";
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 1);
    ASSERT_EQ(CGVLImageWndContainer::GetContainerCount(), 1);
    EXPECT_TRUE(CGVLImageWndContainer::GetContainer(0)->HasLiveWindow());
    EXPECT_TRUE(CGVLImageWndContainer::GetImageWindow(0)->IsVideoWindow());
    EXPECT_EQ(GetGVLActiveImageWnd(), CGVLImageWndContainer::GetImageWindow(0)) << "the commands act on it";
    // A new image gets a grid of the stored layout.
    CGVLImageWnd* next = CGVLImageWndContainer::GetImageWindowForNewImage();
    ASSERT_NE(next, nullptr);
    // The live window plus the 2 x 2 views of the new frame make 5.
    EXPECT_EQ(CGVLImageWndContainer::GetImageWindowCount(), 5);
    app.ExitInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The layout is process-wide and the start has set it to 2 by 2, so it is put back for later
    // tests.
    CGVLConfig::MultiViewProperty.m_size = saved;
}

// Checks that a frame made after the start carries the menu and accelerator table that
// CreateFirstImageFrame shared, and that the sharing ends with the application.
TEST_F(Startup, FramesMadeLaterForImagesTakeTheMenuAndAccelerators)
{
    {
        CGVLApp app;
        ASSERT_TRUE(app.InitInstance());
        ASSERT_NE(app.m_hChildMenu, nullptr);
        ASSERT_NE(app.m_hChildAccel, nullptr);
        // The first window is the live one, so a new image gets a frame of its own.
        CGVLImageWnd* next = CGVLImageWndContainer::GetImageWindowForNewImage();
        ASSERT_NE(next, nullptr);
        ASSERT_NE(next, CGVLImageWnd::GetVideoWnd());
        // The image window's parent is the child frame, which is what holds the menu and the
        // accelerators.
        auto* child = dynamic_cast<CMDIChildWnd*>(next->GetParent());
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetSharedMenu(), app.m_hChildMenu);
        EXPECT_EQ(child->GetSharedAccel(), app.m_hChildAccel);
        app.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The menu went with the application: no later frame takes it.
    EXPECT_EQ(CGVLChildFrameWnd::GetSharedMenu(), nullptr);
    EXPECT_EQ(CGVLChildFrameWnd::GetSharedAccel(), nullptr);
}

// Starts with a plain file where the program's layout folder would be and with an old undo folder,
// and checks what the start makes of both.
TEST_F(Startup, LayoutFoldersAndTheUndoFolder)
{
    // A "Layout" that cannot become a folder (a file of that name) counts as no folder.
    std::ofstream(m_program.Root() / "prog" / "Layout") << "";
    const fs::path undo = CLQUndoRedoManager::GetTempFolder().GetString();
    // The subfolder ensures that there is something to clear, so the later check cannot pass
    // merely because the undo folder was never there.
    fs::create_directories(undo / "old");
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(fs::is_regular_file(m_program.Root() / "prog" / "Layout"));
    EXPECT_EQ(app.m_programLayout.GetLayoutCount(), 1) << "as without a file";
    EXPECT_TRUE(fs::is_directory(documents() / "UI" / "Layout"));
    EXPECT_FALSE(fs::exists(undo)) << "step 29 empties the undo folder";
    app.ExitInstance();
}

// Compares the names in the two hook tables without calling a hook. The next test covers the calls
// themselves.
TEST(AppHooks, RunInTheDesignsOrder)
{
    std::size_t n = 0;
    const GVLIdleHook* idle = CGVLApp::GetIdleHooks(&n);
    const char* idleOrder[] = {"CDepthMerge::OnIdle", "CMosaicBuilder::OnIdle",
                               "CLQAcquisitionManager::OnIdle", "CGEGaugeEngine::OnIdle",
                               "CLQDisplayUI::OnIdle"};
    // Must stop the test when the counts differ, since the loop below uses n to index the expected
    // names too.
    ASSERT_EQ(n, std::size(idleOrder));
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_STREQ(idle[i].name, idleOrder[i]);
    const GVLPretranslateHook* pre = CGVLApp::GetPretranslateHooks(&n);
    const char* preOrder[] = {"CDepthMerge::PretranslateMessage", "CMosaicBuilder::PretranslateMessage",
                              "CGEGaugeEngine::PretranslateMessage"};
    ASSERT_EQ(n, std::size(preOrder));
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_STREQ(pre[i].name, preOrder[i]);
}

// Registers logging threads with two of the libraries and follows idle calls and messages through
// the application, first with nobody taking them, then with the frame and finally a hook taking
// them.
TEST(AppHooks, IdleAndMessagesReachTheLibrariesOnlyWhenNoOneBeforeTookThem)
{
    lqtest::TestApp();
    std::vector<std::string> log;
    HookLog depthMerge(log, "depthmerge");
    HookLog engine(log, "engine");
    CDepthMerge::SetThread(&depthMerge);
    GESetEngineThread(&engine);
    CGVLApp app;

    // The framework's own idle work (count 0) comes first: no hook runs.
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_TRUE(log.empty());
    // The application's count 1 reaches the hooks as 0, so each library sees its idle work begin
    // at zero.
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_EQ(log, (std::vector<std::string>{"depthmerge idle 0", "engine idle 0"}));

    MSG msg{};
    // The message names no window, so no frame's accelerators can claim it and it goes on to both
    // hooks.
    msg.message = WM_KEYDOWN;
    log.clear();
    EXPECT_FALSE(app.PreTranslateMessage(&msg));
    EXPECT_EQ(log, (std::vector<std::string>{"depthmerge message", "engine message"}));

    // A key the frame's accelerators translate reaches no hook at all.
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "Frame", WS_OVERLAPPED, CRect(0, 0, 200, 100)));
    // Ctrl+O, given as a virtual key, sends command 57601.
    const ACCEL open = {FVIRTKEY | FCONTROL, 'O', 57601};
    frame.SetAccelTable(CreateAcceleratorTableA(&open, 1));
    MSG key{};
    key.hwnd = frame.GetSafeHwnd();
    key.message = WM_KEYDOWN;
    key.wParam = 'O';
    // A message built by hand comes with no pressed Ctrl key, so the modifier is set for the test.
    // The -1 further down ends that setting.
    AfxSetMessageKeyState(FCONTROL);
    log.clear();
    EXPECT_TRUE(app.PreTranslateMessage(&key));
    EXPECT_TRUE(log.empty());
    AfxSetMessageKeyState(-1);

    // A message the multi-focus add-on takes reaches no later hook.
    HookLog taking(log, "depthmerge", true);
    // Replaces the earlier thread for this library, while the engine's stays registered. The
    // engine's absence from the log therefore shows that the message stopped at the first hook.
    CDepthMerge::SetThread(&taking);
    log.clear();
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    EXPECT_EQ(log, std::vector<std::string>{"depthmerge message"});

    // The logging threads live on this function's stack, so the libraries must let go of them
    // before it returns.
    CDepthMerge::SetThread(nullptr);
    GESetEngineThread(nullptr);
}

} // namespace

namespace {

TEST(AppWorkbookVersion, ComesFromTheWorkbookLayer)
{
    const char* saved = std::getenv("LQ_OFFICE_PROGRAM");
    // Copied at once, because the setenv calls below may invalidate the pointer that getenv
    // returned.
    const std::string previous = saved ? saved : "";
    const struct
    {
        // The first path is a program that exists and gives version 10; the second does not exist
        // and gives 0.
        const char* program;
        float version;
    } cases[] = {{"/bin/sh", 10.0f}, {"/nonexistent/soffice", 0.0f}};
    for (const auto& c : cases) {
        setenv("LQ_OFFICE_PROGRAM", c.program, 1);
        CGVLApp app; // wires the probe
        CGVLConfig::DetectExcelVersion();
        EXPECT_FLOAT_EQ(CGVLConfig::ExcelVersion, c.version) << c.program;
    }
    // A variable that was not set is removed again and not left as an empty one, since the two are
    // different states for whoever reads it.
    if (saved)
        setenv("LQ_OFFICE_PROGRAM", previous.c_str(), 1);
    else
        unsetenv("LQ_OFFICE_PROGRAM");
    CGVLConfig::SetVersionProbe({});
}

// ---- Devices ------------------------------------------------------------------------------------------

TEST_F(Startup, WithoutDevicesEachChoiceIsOfferedAndCancellingLeavesTheProgramOnFiles)
{
    // Two rounds in one process, so that anything registered twice by a repeated start shows in
    // the client count below.
    for (int start = 0; start < 2; ++start) {
        CGVLApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_NE(app.GetMainFrame(), nullptr);
        CGVLImageWnd* video = CGVLImageWnd::GetVideoWnd();
        ASSERT_NE(video, nullptr);
        // StartAcquisition starts the video only when the servers load or the selection is
        // confirmed, so a cancelled selection must leave the manager out of play mode.
        EXPECT_NE(LQF_GetAcquisitionManager().GetCurrentMode(), LQACQ_MODE_PLAY);
        // The window still takes an image file.
        const fs::path file = m_sockets.Path() / "still.png";
        QImage(8, 6, QImage::Format_Grayscale8).save(QString::fromStdString(file.string()));
        EXPECT_TRUE(video->Open(file.string().c_str()));
        EXPECT_NE(video->GetReticleManager(), nullptr);
        app.ExitInstance();
    }
    EXPECT_TRUE(m_dialogs.WasShown<CLQStageSelectionDlg>());
    EXPECT_TRUE(m_dialogs.WasShown<CLQCalibrationWarningDlg>());
    EXPECT_TRUE(m_dialogs.WasShown<CLQAcquisitionSetupSelectServerDlg>());

    // However often the program starts, its foot-switch client is there once and active.
    const CGVLFootSwitch& footSwitch = GetGVLFootSwitch();
    // RegisterFootSwitch runs at each start with the same client id, so a repeated registration
    // must replace the client and not add another.
    EXPECT_EQ(footSwitch.GetClientCount(), 1);
    const GVLFootSwitchClient* client = footSwitch.GetActiveClient();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->id, CLQGUID(GVLGUID_FOOTSWITCH_CLIENT));
    // The number that GVLMSG_TAKE_POINT must have; RegisterFootSwitch passes it as the client's
    // message, with no callback beside it.
    EXPECT_EQ(client->message, 25033u);
    EXPECT_EQ(client->callback, nullptr);
}

// Follows the fallback in StartAcquisition: the servers fail to load, the camera name is read from
// the registry, and the selection dialog must open on it.
TEST_F(Startup, TheLastCameraNameIsPreselectedWhenTheServersDoNotLoad)
{
    ASSERT_TRUE(startAndExit());
    const fs::path servers = m_program.Root() / "prog" / "Acquisition";
    fs::create_directories(servers);
    // The list names two modules, but neither file is put into the folder, so loading fails while
    // the dialog still has two names to offer.
    std::ofstream(servers / "AcquisitionDevice.cfg") << "[Cam A]\nFile Name=A.so\n[Cam B]\nFile Name=B.so\n";
    CLQRegistry reg;
    ASSERT_TRUE(reg.OpenKey(CLQRegistry::HKeyCurrentUser, LQF_GetGlobalAppInfo().GetRegistryTotalRootKey()));
    // The second name in the list is used, so a dialog that simply selects its first entry would
    // show Cam A and fail the test.
    ASSERT_TRUE(reg.SetValue("Acquisition", "Cam B"));
    reg.CloseKey();
    CString preselected;
    // The selected text has to be read before EndDialog, while the dialog is open. Other dialogs
    // of the start are just cancelled.
    m_dialogs.SetAnswer([&preselected](CDialog& dialog) {
        if (auto* select = dynamic_cast<CLQAcquisitionSetupSelectServerDlg*>(&dialog))
            select->m_comboServer.GetLBText(select->m_comboServer.GetCurSel(), preselected);
        dialog.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(startAndExit());
    EXPECT_EQ(preselected, "Cam B");
}

// One run stores docking site 1 at its exit; the next start must read it and move the video
// window, which StartAcquisition does for any site other than 0.
TEST_F(Startup, AStoredDockingSiteMovesTheVideoIntoTheLiveImageDialog)
{
    {
        CGVLApp app;
        ASSERT_TRUE(app.InitInstance());
        EXPECT_EQ(CGVLImageWnd::GetVideoDockingSite(), 0);
        CGVLConfig::DisplayProperty.SetDockingSite(static_cast<CLQDisplayProperty::VIDEO_DOCKING_SITE>(1));
        app.ExitInstance();
    }
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(CGVLImageWnd::GetVideoDockingSite(), 1);
    CGVLLiveImageDlg* dialog = CGVLLiveImageDlg::GetLiveImageDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetHostedWnd(), CGVLImageWnd::GetVideoWnd());
    // Takes the video window back out of the dialog before the exit.
    CGVLImageWnd::SetVideoDockingSite(0, TRUE);
    app.ExitInstance();
}

// The last image window's reticles once took the shared styles down when the frame closed, before the exit
// stored them: every later start had its reticles hidden and its styles reset.
TEST_F(Startup, ReticleStylesSurviveTheFrameClosingBeforeTheExitWritesThem)
{
    {
        CGVLApp app;
        ASSERT_TRUE(app.InitInstance());
        // The styles are shared by the process and not owned by a window, so they have to outlast
        // the windows that draw with them.
        CLQChartObjectPropertyManager* styles = LQF_GetChartObjectPropertyManager();
        styles->SetShow(1);
        CLQChartObjectBaseProperty* crossHair = styles->GetDefaultProperty(CLQGUID(LQGUID_CHART_CROSSHAIR));
        ASSERT_NE(crossHair, nullptr);
        crossHair->SetDecimalSize(5);
        // Closes the frame and lets its events run before the exit, as when a user closes the
        // window. The styles are still to be stored at that point.
        app.GetMainFrame()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        app.ExitInstance();
    }
    CGVLApp again;
    ASSERT_TRUE(again.InitInstance());
    CLQChartObjectPropertyManager* styles = LQF_GetChartObjectPropertyManager();
    EXPECT_EQ(styles->IsShow(), 1);
    CLQChartObjectBaseProperty* crossHair = styles->GetDefaultProperty(CLQGUID(LQGUID_CHART_CROSSHAIR));
    ASSERT_NE(crossHair, nullptr);
    // SetReticleDefaults fills in the decimal size only where it is -1, so a stored 5 passes
    // through the second start unchanged.
    EXPECT_EQ(crossHair->GetDecimalSize(), 5);
    again.ExitInstance();
}

// Checks SetReticleDefaults with a calibration whose two axes differ, so that a mix-up of width
// and height would show, and then without one.
TEST_F(Startup, ReticleDefaultsSpanTwentyPixelsOfTheActiveCalibration)
{
    CGVLApp app;
    ASSERT_TRUE(app.InitInstance());
    CLQCalibrationManager& store = LQF_GetCalibrationManager();
    CLQCalibration calibration;
    // Twenty pixels give 20 x 0.005 = 0.1 across and 20 x 0.004 = 0.08 down; these are the
    // intervals expected below.
    calibration.SetUPP(LQCU_MM, CLQUPP(0.005, 0.004));
    CLQCalibrationGroup group;
    group.Add(calibration, 1);
    store.AddGroup(group, 1);
    ASSERT_TRUE(store.CheckActiveCalibration());
    CGEConfig::DROProperty.SetDecimalSize(4, CGEConfig::DROProperty.GetMinIntegerPlaces());
    CLQChartObjectPropertyManager* styles = LQF_GetChartObjectPropertyManager();
    ASSERT_NE(styles, nullptr);
    auto style = [styles](const GUID& kind) { return styles->GetDefaultProperty(CLQGUID(kind)); };
    ASSERT_TRUE(style(LQGUID_CHART_CROSSHAIR) && style(LQGUID_CHART_RECT));
    // -1 stands for a size not yet chosen and must take the 4 decimals set above. The 3 on the
    // other style is a choice already made and must stay.
    style(LQGUID_CHART_CROSSHAIR)->SetDecimalSize(-1);
    style(LQGUID_CHART_RECT)->SetDecimalSize(3);

    CGVLApp::SetReticleDefaults();
    EXPECT_EQ(style(LQGUID_CHART_CROSSHAIR)->GetDecimalSize(), 4);
    EXPECT_EQ(style(LQGUID_CHART_RECT)->GetDecimalSize(), 3);
    // Styles with a single interval take the horizontal scale, so all four expect 0.1. The last
    // two kinds share one name.
    const struct
    {
        const GUID& kind;
        const char* name;
    } intervals[] = {{LQGUID_CHART_CROSSHAIR, "Interval"},
                     {LQGUID_CHART_CIRCLE, "Radius"},
                     {LQGUID_CHART_RADIUS, "Radius Interval"},
                     {LQGUID_CHART_RADIUSANGLE, "Radius Interval"}};
    for (const auto& c : intervals) {
        auto* data = style(c.kind)
                         ? dynamic_cast<CLQChartIntervalData*>(style(c.kind)->GetChartData(LQCT_INTERVAL))
                         : nullptr;
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_FLOAT_EQ(data->GetInterval(), 0.1F) << c.name;
        EXPECT_EQ(data->GetName(), c.name);
    }
    // Styles with two intervals use both scales, 0.1 and 0.08. The last kind has a width name of
    // its own, as its first interval serves the radius too.
    const struct
    {
        const GUID& kind;
        const char* width;
        const char* height;
    } grids[] = {{LQGUID_CHART_RECT, "Width", "Height"},
                 {LQGUID_CHART_GRID, "Width Interval", "Height Interval"},
                 {LQGUID_CHART_RADIUSGRID, "Radius/Width Interval", "Height Interval"}};
    for (const auto& c : grids) {
        auto* data = style(c.kind)
                         ? dynamic_cast<CLQChartIntervalsData*>(style(c.kind)->GetChartData(LQCT_INTERVALS))
                         : nullptr;
        ASSERT_NE(data, nullptr) << c.width;
        EXPECT_FLOAT_EQ(data->GetIntervals().Width, 0.1F) << c.width;
        EXPECT_FLOAT_EQ(data->GetIntervals().Height, 0.08F) << c.width;
        EXPECT_EQ(data->GetWidthName(), c.width);
        EXPECT_EQ(data->GetHeightName(), c.height);
    }
    // The second kind also appears among the single intervals above: it carries both an interval
    // record and an angle record, and both must be named.
    for (const GUID* kind : {&LQGUID_CHART_ANGLE, &LQGUID_CHART_RADIUSANGLE}) {
        auto* data = dynamic_cast<CLQChartAngleData*>(style(*kind)->GetChartData(LQCT_ANGLE));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetName(), "Angle");
    }

    // Without an active calibration the intervals are pixels.
    store.RemoveAll();
    // Unlike the decimal size, the intervals are set anew on each call, so the 0.1 and 0.08 from
    // before must give way to 20.
    CGVLApp::SetReticleDefaults();
    auto* rect = dynamic_cast<CLQChartIntervalsData*>(style(LQGUID_CHART_RECT)->GetChartData(LQCT_INTERVALS));
    EXPECT_FLOAT_EQ(rect->GetIntervals().Width, 20.0F);
    EXPECT_FLOAT_EQ(rect->GetIntervals().Height, 20.0F);
    app.ExitInstance();
}

} // namespace
