// The stage monitor with the test stage driver: rounding and repeated positions, part coordinates, the
// coalesced hand-over of a burst reported on the driver's thread, stopping during a burst, a stream of
// positions through the driver's serial line, and the live copies that stay put.

#include <quendalservices/CGVLStageMonitor.h>

#include "../../image/tests/MeasuringImageScene.h"

#include <quendalimage/CGVLLinkList.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <lqdata/CLQImage.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <testsupport/PtyPeer.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The DRO pane as the monitor sees it: the texts of each update.
class RecordingDRO : public IGVLStageMonitorDRO
{
public:
    // The monitor asks this before it takes a position over, so a test can play a pane without a
    // window by clearing the flag.
    bool HasDROWindow() const override { return window; }
    void SetDecimalPoint(int integer, int decimal) override
    {
        integerDigits = integer;
        decimals = decimal;
    }
    void SetPositionText(const CString& x, const CString& y, const CString& z) override
    {
        texts.push_back({x.GetString(), y.GetString(), z.GetString()});
    }
    bool window = true;
    int integerDigits = 0;
    int decimals = 0;
    // One entry per update, so the size is the number of updates and the last entry is what the
    // pane shows.
    std::vector<std::vector<std::string>> texts;
};

// The test stage driver in a folder of its own, loaded; active with millimetres in and out and three
// output decimals when `active`.
CLQStageBase* loadTestStage(const fs::path& root, bool active)
{
    const fs::path drivers = root / "Stage", settings = root / "Settings";
    fs::create_directories(drivers);
    fs::create_directories(settings);
    // The folder belongs to the fixture, so a second load in the same test finds the driver
    // already in place.
    if (!fs::exists(drivers / "test.so")) {
        fs::copy_file(LQ_TEST_STAGE_DRIVER, drivers / "test.so");
        fs::permissions(drivers, fs::perms::owner_all);
        std::ofstream(drivers / "StageDevice.cfg") << "[Test]\nFile Name = test.so\n";
    }
    // An empty name leaves no stage active, and GetActiveStage then returns null. The stream is a
    // temporary and is closed before LoadDrivers reads the file.
    std::ofstream(settings / "ActiveStage") << (active ? "Test Stage" : "");
    CLQStageManager& manager = LQF_GetStageManager();
    manager.LoadDrivers(drivers.string().c_str(), settings.string().c_str());
    CLQStageBase* stage = manager.GetActiveStage();
    if (stage) {
        // The defaults come first and the fixed format after them, so settings changed by an
        // earlier test do not carry over.
        stage->LoadDefaultConfig();
        stage->GetActiveConfig()->SetInputFormat(LQCU_MM);
        stage->GetActiveConfig()->SetOutputFormat(LQCU_MM);
        stage->GetActiveConfig()->SetOutputDecimalSize(3);
    }
    return stage;
}

// Runs the UI thread's queue until the condition holds or two seconds passed.
template <class Condition> bool processUntil(Condition done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The condition is asked once more after the loop, so it must bear being asked repeatedly. One
    // that comes true right at the deadline still counts.
    return done();
}

// The monitor, the alignments, the DRO settings and the stage manager are shared by the whole
// process, so they are put back to a known state before and after each test.
class StageMonitor : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        CGEConfig::DROProperty.Initialize();
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        GetGVLStageMonitor().SetDROWnd(&m_dro);
    }
    void TearDown() override
    {
        // The order matters: Stop ends the reports first, then the hooks and the pane are let go.
        // Events still queued run while the fixture is alive, and only then is the stage
        // deactivated.
        GetGVLStageMonitor().Stop();
        GetGVLStageMonitor().SetHooks({});
        GetGVLStageMonitor().ResetDROWnd(&m_dro);
        QCoreApplication::processEvents();
        LQF_GetStageManager().SetActiveStage(nullptr);
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        CGEConfig::DROProperty.Initialize();
        TempRegistry::TearDown();
    }
    CLQStageBase* load(bool active) { return loadTestStage(m_dir.Path(), active); }
    std::vector<std::string> lastTexts() const
    {
        // Before the first update this is an empty list, so a comparison fails cleanly instead of
        // reading past the end.
        return m_dro.texts.empty() ? std::vector<std::string>{} : m_dro.texts.back();
    }

    RecordingDRO m_dro;
    lqtest::TempDir m_dir;
};

TEST_F(StageMonitor, PositionsAreRoundedToTheDROFormatAndRepeatsUpdateNothing)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    // `updates` counts from the start of the test. 1.00049 rounds to 1.000 and 1.00051 to 1.001;
    // 1.0009 with a Y of 0.0004 rounds to the position already stored, so the count stays at 2.
    // The width is the integer digits, the point and the decimals: 3 + 1 + 3 = 7, and all three
    // axes widen to 8 once X needs four digits.
    struct
    {
        LQPoint3D reported;
        LQPoint3D stored;
        std::vector<std::string> texts;
        int integerDigits;
        size_t updates;
    } const cases[] = {
        {LQPoint3D(1.00049, 0.0, 0.0), LQPoint3D(1.000, 0.0, 0.0), {"  1.000", "  0.000", "  0.000"}, 3, 1},
        {LQPoint3D(1.00051, 0.0, 0.0), LQPoint3D(1.001, 0.0, 0.0), {"  1.001", "  0.000", "  0.000"}, 3, 2},
        // Equal once rounded: no update.
        {LQPoint3D(1.0009, 0.0004, 0.0), LQPoint3D(1.001, 0.0, 0.0), {"  1.001", "  0.000", "  0.000"}, 3, 2},
        // Four integer digits and three decimals: "%8.3f".
        {LQPoint3D(1000.25, -2.5, 0.0),
         LQPoint3D(1000.25, -2.5, 0.0),
         {"1000.250", "  -2.500", "   0.000"},
         4,
         3},
    };
    for (const auto& c : cases) {
        // Called directly on the UI thread, so there is no queue between the report and the
        // checks.
        monitor.OnStagePosition(c.reported.X, c.reported.Y, c.reported.Z);
        // The rounded position is stored, not the reported one, and the measuring engine gets the
        // same value.
        EXPECT_EQ(monitor.GetPosition(), c.stored) << c.reported.X;
        EXPECT_EQ(CGEInputManager::GetDevicePosition(), c.stored) << c.reported.X;
        ASSERT_EQ(m_dro.texts.size(), c.updates) << c.reported.X;
        EXPECT_EQ(lastTexts(), c.texts) << c.reported.X;
        EXPECT_EQ(m_dro.integerDigits, c.integerDigits) << c.reported.X;
        EXPECT_EQ(m_dro.decimals, 3);
    }
    EXPECT_EQ(monitor.IsPositionKnown(), 1);
}

TEST_F(StageMonitor, BadPositionsAndAPaneWithoutWindowAreNotTakenOver)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    monitor.OnStagePosition(2.0, 3.0, 4.0);
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    // One bad axis drops the whole report, whether it is the first or the last. The good axes
    // carry 1.0, unlike the stored 2, 3 and 4, so a partial take-over would show.
    for (double b : bad) {
        monitor.OnStagePosition(b, 1.0, 1.0);
        monitor.OnStagePosition(1.0, 1.0, b);
    }
    EXPECT_EQ(m_dro.texts.size(), 1u);
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(2.0, 3.0, 4.0));
    // Without a window the position is not merely left unshown; the stored one stays as it was
    // too.
    m_dro.window = false;
    monitor.OnStagePosition(5.0, 5.0, 5.0);
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(2.0, 3.0, 4.0));
    EXPECT_EQ(m_dro.texts.size(), 1u);
}

TEST_F(StageMonitor, PartCoordinatesReachTheDROAndMachineCoordinatesTheEngine)
{
    auto* system = new CGEAlignObjectXYOrigin();
    CLQGUID id;
    id.Create();
    system->CGEAlignBase::SetID(id);
    // With the part origin at (10, 20) the stage position (15, 25) is shown as (5, 5). The origin
    // has no Z, so Z stays 1.
    system->GetGeometryDatum().SetOrigin(LQPointD(10.0, 20.0));
    GetGEAlignManager().AddAlign(system);
    GetGEAlignManager().SetActiveAlign(system);
    CGEConfig::DROProperty.SetUsePCS(1);

    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    monitor.OnStagePosition(15.0, 25.0, 1.0);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"  5.000", "  5.000", "  1.000"}));
    // The part origin changes the display alone; the stored position and the engine's stay in
    // machine coordinates.
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(15.0, 25.0, 1.0));
    EXPECT_EQ(CGEInputManager::GetDevicePosition(), LQPoint3D(15.0, 25.0, 1.0));
    // Back in machine coordinates the same position is shown again, without a new take-over.
    CGEConfig::DROProperty.SetUsePCS(0);
    monitor.RefreshDRO();
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{" 15.000", " 25.000", "  1.000"}));
    // New decimals apply at once once a position is known.
    monitor.SetDecimals(1, 3);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{" 15.0", " 25.0", "  1.0"}));
}

TEST_F(StageMonitor, ABurstFromTheDriversThreadIsHandedOverOnceAndEndsOnItsLastPosition)
{
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(monitor.Start(), 1);
    // The monitor is already hooked to the stage, so a second Start does nothing and returns 0.
    EXPECT_EQ(monitor.Start(), 0);
    EXPECT_EQ(monitor.GetHookedStage(), stage);
    // Later counts are taken from here, so an update made by Start itself does not matter.
    const size_t before = m_dro.texts.size();

    // The UI thread is busy: 10,000 reports queue a single hand-over.
    std::thread([&] {
        for (int i = 1; i <= 10000; ++i)
            stage->OnChangePos(i * 0.0001, 0.0, 0.0, 1);
    }).join();
    EXPECT_TRUE(monitor.IsHandOverPending());
    EXPECT_EQ(m_dro.texts.size(), before);
    QCoreApplication::processEvents();
    EXPECT_FALSE(monitor.IsHandOverPending());
    ASSERT_EQ(m_dro.texts.size(), before + 1);
    EXPECT_EQ(lastTexts()[0], "  1.000");

    // With the UI thread running alongside, no more updates than distinct rounded positions.
    std::atomic<bool> done{false};
    // The loop below processes events while this thread reports, so hand-overs and new reports
    // overlap. `done` is set only after the last report.
    std::thread burst([&] {
        for (int i = 1; i <= 10000; ++i)
            stage->OnChangePos(1.0 + i * 0.0001, 2.0, 0.0, 1);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    burst.join();
    // The last report may still be queued when the thread has ended, so the final position is
    // checked only after that hand-over.
    ASSERT_TRUE(processUntil([&] { return !monitor.IsHandOverPending(); }));
    // The extra one taken off is the update of the first burst. About ten reports in a row round
    // to the same position, and such repeats must not reach the pane.
    EXPECT_LE(m_dro.texts.size() - before - 1, 1000u);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"  2.000", "  2.000", "  0.000"}));
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(2.0, 2.0, 0.0));
}

TEST_F(StageMonitor, StopDuringABurstLeavesNothingPendingAndReleasesTheStage)
{
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(monitor.Start(), 1);
    std::atomic<bool> stop{false};
    // The thread reports until it is told to end, so Stop is sure to meet a running burst.
    std::thread burst([&] {
        for (int i = 0; !stop; ++i)
            stage->OnChangePos(i * 0.001, 0.0, 0.0, 1);
    });
    // At least one update has to arrive first, which shows that the hand-over was working before
    // it was stopped.
    ASSERT_TRUE(processUntil([&] { return !m_dro.texts.empty(); }));
    // Stop has to clear both pending flags, let go of the stage and leave the stage manager
    // uninitialized, all while the other thread goes on reporting.
    monitor.Stop();
    EXPECT_FALSE(monitor.IsHandOverPending());
    EXPECT_FALSE(monitor.IsLiveCopyPassPending());
    EXPECT_EQ(monitor.GetHookedStage(), nullptr);
    EXPECT_FALSE(LQF_GetStageManager().CheckInitialized());
    // Reports after the stop reach nobody.
    const size_t shown = m_dro.texts.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    stop = true;
    burst.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_dro.texts.size(), shown);
    EXPECT_FALSE(monitor.IsHandOverPending());
}

TEST_F(StageMonitor, AttachingTakesTheStagesOutputDecimals)
{
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    // Changed before Start, because the monitor takes the decimals over when it attaches. With two
    // of them 1.234 is shown as 1.23, six characters wide.
    stage->GetActiveConfig()->SetOutputDecimalSize(2);
    ASSERT_EQ(GetGVLStageMonitor().Start(), 1);
    EXPECT_EQ(CGEConfig::DROProperty.GetDecimalSize(), 2);
    GetGVLStageMonitor().OnStagePosition(1.234, 0.0, 0.0);
    EXPECT_EQ(lastTexts()[0], "  1.23");
}

TEST_F(StageMonitor, WithoutAnActiveStageNothingIsHooked)
{
    // The driver is loaded but no stage is active, so Start has nothing to attach to and returns
    // 0.
    load(false);
    EXPECT_EQ(GetGVLStageMonitor().Start(), 0);
    EXPECT_EQ(GetGVLStageMonitor().GetHookedStage(), nullptr);
}

TEST_F(StageMonitor, PositionsStreamedOverTheDriversSerialLineReachTheDRO)
{
    // The peer is the other end of the line and has to exist before Initialize opens the port.
    lqtest::PtyPeer peer("COM9");
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    stage->GetConnectInfo().SetCOMPort("COM9");
    ASSERT_TRUE(stage->Initialize());
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(monitor.Start(), 1);
    std::string lines;
    // Axis 0 climbs to 200 * 0.01 = 2.00 and axis 1 falls to 200 * -0.02 = -4.00; the line for
    // axis 2 comes last. The test waits for these end values, because positions in between may be
    // skipped.
    for (int i = 1; i <= 200; ++i)
        lines += "AT 0 " + std::to_string(i * 0.01) + "\r\nAT 1 " + std::to_string(i * -0.02) + "\r\n";
    ASSERT_TRUE(peer.Send(lines + "AT 2 0.5\r\n"));
    EXPECT_TRUE(processUntil([&] {
        return lastTexts() == std::vector<std::string>{"  2.000", " -4.000", "  0.500"};
    })) << (m_dro.texts.empty() ? "" : lastTexts()[0]);
    // There are 2 * 200 + 1 = 401 lines, and a line gives at most one update.
    EXPECT_LE(m_dro.texts.size(), 401u);
    // The peer is a local and goes before TearDown runs, so the monitor is stopped while the line
    // still exists.
    monitor.Stop();
}

// A live image window with a copy of a measured circle, the test stage active.
class LiveCopies : public MeasuringImageScene
{
protected:
    void SetUp() override
    {
        MeasuringImageScene::SetUp();
        CGEConfig::DROProperty.Initialize();
        GetGVLStageMonitor().SetDROWnd(&m_dro);
        CGVLImageWndServices services;
        // The monitor asks for this lock when it moves the copies. The flag lets a test see that a
        // pass has got that far.
        services.frameLock = [this] {
            m_bLockAsked = true;
            return &m_drawLock;
        };
        CGVLImageWnd::SetServices(std::move(services));
        m_stage = loadTestStage(m_dir.Path(), true);
        // A failed ASSERT in SetUp skips the test body but still runs TearDown, so TearDown has to
        // cope with a half-built scene.
        ASSERT_NE(m_stage, nullptr);
        ASSERT_EQ(GetGVLStageMonitor().Start(), 1);
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(m_frame.get(), nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        m_wnd = child->GetContainer().GetActiveImageWnd();
        ASSERT_NE(m_wnd, nullptr);
        CLQImage image;
        image.Create(LQCM_GRAY8, 400, 300, 1);
        m_wnd->SetImage(image);
        m_wnd->SetVideoWindow(TRUE);
        m_wnd->AttachInputManager();

        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        CLQGraphicObjectBase* shape = measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE));
        auto* circle = dynamic_cast<CGEMeasureObjectCircle*>(shape);
        ASSERT_NE(circle, nullptr);
        measures.AddObject(shape);
        // Three points at a distance of 0.3 from the origin fix the circle, so it is finished with
        // the third. They are device positions, the same coordinates the stage reports.
        for (const LQPoint3D& p :
             {LQPoint3D(0.3, 0.0, 0.0), LQPoint3D(0.0, 0.3, 0.0), LQPoint3D(-0.3, 0.0, 0.0)})
            circle->AddDevicePoint(p, -1);
        ASSERT_TRUE(circle->IsFinished());
        m_wnd->AddMeasureAnnotations(FALSE);
        // There is exactly one link, so the first one must be the copy of this circle.
        ASSERT_EQ(m_wnd->GetLabelLinks().GetCount(), 1);
        // Borrowed from the window's link list and valid only as long as the link is there.
        m_copy = m_wnd->GetLabelLinks().GetAt(0)->m_pLabel;
    }
    void TearDown() override
    {
        GetGVLStageMonitor().Stop();
        GetGVLStageMonitor().SetHooks({});
        GetGVLStageMonitor().ResetDROWnd(&m_dro);
        QCoreApplication::processEvents();
        LQF_GetStageManager().SetActiveStage(nullptr);
        CGEConfig::DROProperty.Initialize();
        MeasuringImageScene::TearDown();
        // The services hold a lambda that captures this fixture. They are emptied after the base
        // has taken its scene down and before the fixture itself goes.
        CGVLImageWnd::SetServices({});
    }
    std::vector<LQPointF> CopyPoints() const
    {
        std::vector<LQPointF> points;
        for (int i = 0; i < m_copy->GetPointCount(); ++i)
            points.push_back(m_copy->GetPoint(i));
        return points;
    }
    // The old calibrations go first in either case, so repeated calls do not pile up and `false`
    // leaves none.
    static void SetCalibration(bool present)
    {
        CLQCalibrationManager& calibrations = LQF_GetCalibrationManager();
        calibrations.RemoveAll();
        if (!present)
            return;
        CLQCalibration calibration;
        // At 0.01 mm per pixel a millimetre is 100 pixels, the factor used in the checks on the
        // copy.
        calibration.SetUPP(LQCU_MM, CLQUPP(0.01, 0.01));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        calibrations.AddGroup(group, 1);
    }

    RecordingDRO m_dro;
    CCriticalSection m_drawLock;
    // Atomic because one thread sets it when it asks for the lock while another waits for it.
    std::atomic<bool> m_bLockAsked{false};
    lqtest::TempDir m_dir;
    CLQStageBase* m_stage = nullptr;
    CGVLImageWnd* m_wnd = nullptr;
    CLQGraphicObjectBase* m_copy = nullptr;
};

TEST_F(LiveCopies, CopiesFollowTheStageOnlyWithSyncLiveVideoAndCalibration)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(GetGVLActiveImageWnd(), m_wnd);
    // Each of the three conditions is missing once, and without it the copy has to stay. The last
    // row repeats the first, to show that the copies catch up after the skipped moves.
    struct
    {
        int sync;
        BOOL video;
        bool calibration;
        bool moves;
    } const cases[] = {
        {1, TRUE, true, true},   {0, TRUE, true, false}, {1, FALSE, true, false},
        {1, TRUE, false, false}, {1, TRUE, true, true},
    };
    // A first pass puts the copy where the stage says.
    double x = 0.5;
    // The stage position the copy was last moved to. It falls behind x while the copy stays put.
    double placed = x;
    // Reports come from a thread of their own, as they do from a driver. Joining it at once means
    // the report is made before events are processed.
    std::thread([&] { m_stage->OnChangePos(x, 0.0, 0.0, 1); }).join();
    ASSERT_TRUE(processUntil([&] { return monitor.GetLiveCopyPassCount() > 0; }));
    // The navigator is handed the positions that move the copies, as reported.
    std::mutex handedLock;
    std::vector<double> handed;
    std::vector<double> expectedHanded;
    // The hook is set after the first pass, so 0.5 is not among the positions handed on.
    CGVLStageMonitorHooks hooks;
    hooks.navigatorPosition = [&](double hx, double, double) {
        std::lock_guard<std::mutex> guard(handedLock);
        handed.push_back(hx);
    };
    monitor.SetHooks(hooks);
    for (const auto& c : cases) {
        SetSync(c.sync);
        m_wnd->SetVideoWindow(c.video);
        SetCalibration(c.calibration);
        const std::vector<LQPointF> before = CopyPoints();
        const int passes = monitor.GetLiveCopyPassCount();
        x += 1.0;
        std::thread([&] { m_stage->OnChangePos(x, 0.0, 0.0, 1); }).join();
        // The hand-over comes before the pass, so both flags have to be clear. This also ends the
        // wait in the rows where no pass follows.
        ASSERT_TRUE(
            processUntil([&] { return !monitor.IsHandOverPending() && !monitor.IsLiveCopyPassPending(); }));
        // The position is taken over in each row, also where the copies do not follow.
        EXPECT_EQ(monitor.GetPosition(), LQPoint3D(x, 0.0, 0.0));
        // Where a condition is missing the pass does not run at all; it is not a pass that moves
        // nothing.
        EXPECT_EQ(monitor.GetLiveCopyPassCount(), passes + (c.moves ? 1 : 0)) << c.sync << c.video;
        // The copy's first point stands for the circle's result point; a millimetre of stage is a hundred
        // pixels at 0.01 mm per pixel.
        const std::vector<LQPointF> after = CopyPoints();
        ASSERT_FALSE(after.empty());
        if (c.moves) {
            // The first row moves from 0.5 to 1.5, which is 100 pixels. The next three rows leave
            // `placed` at 1.5 while x goes on to 4.5, so the last row moves the copy from 1.5 to
            // 5.5, 400 pixels in one step.
            EXPECT_NEAR(std::abs(after[0].X - before[0].X), 100.0 * (x - placed), 1e-2);
            placed = x;
            expectedHanded.push_back(x);
        } else {
            EXPECT_EQ(after[0].X, before[0].X) << c.sync << c.video << c.calibration;
        }
        EXPECT_NEAR(after[0].Y, before[0].Y, 1e-3);
    }
    monitor.SetHooks({});
    {
        std::lock_guard<std::mutex> guard(handedLock);
        // Only the rows that move the copies hand a position on, so the navigator gets 1.5 and
        // 5.5.
        EXPECT_EQ(handed, expectedHanded);
    }
    // The frame's draw lock is free again.
    std::atomic<bool> locked{false};
    // Tried from another thread because a critical section lets its own thread in again, so a lock
    // still held here would go unnoticed.
    std::thread([&] {
        locked = m_drawLock.Lock() != FALSE;
        m_drawLock.Unlock();
    }).join();
    EXPECT_TRUE(locked);
}

TEST_F(LiveCopies, AStopFromAnotherThreadWaitsForThePassInProgress)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    // Painting on another thread holds the draw lock, so the pass waits for it.
    std::atomic<bool> held{false}, stopCalled{false}, stopped{false}, stoppedEarly{true};
    // The painter keeps the lock for 50 ms after Stop was announced, which gives a Stop that does
    // not wait time to return. It looks at `stopped` just before it lets go, while the pass still
    // cannot finish.
    std::thread painter([&] {
        m_drawLock.Lock();
        held = true;
        while (!stopCalled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        stoppedEarly = stopped.load();
        m_drawLock.Unlock();
    });
    std::thread stopper([&] {
        while (!m_bLockAsked)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopCalled = true;
        monitor.Stop();
        stopped = true;
    });
    // The report may go out only once the painter has the lock, or the pass could run through
    // without waiting.
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_bLockAsked = false;
    const int passes = monitor.GetLiveCopyPassCount();
    std::thread([&] { m_stage->OnChangePos(2.0, 0.0, 0.0, 1); }).join();
    // Runs the hand-over and then the pass, which waits for the painter.
    processUntil([&] { return monitor.GetLiveCopyPassCount() > passes; });
    // Joined after the events have run, because the pass that Stop waits for runs on this thread.
    stopper.join();
    painter.join();
    // The pass that had begun was finished and counted, and no second one followed.
    EXPECT_EQ(monitor.GetLiveCopyPassCount(), passes + 1);
    EXPECT_FALSE(stoppedEarly);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(monitor.GetHookedStage(), nullptr);
    EXPECT_FALSE(monitor.IsLiveCopyPassPending());
}

} // namespace
