// The stage monitor with the test stage driver: rounding and repeated positions, part coordinates, the
// coalesced hand-over of a burst reported on the driver's thread, stopping during a burst, a stream of
// positions through the driver's serial line, and the live copies that stay put.

#include <quendalservices/CGVLStageMonitor.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEInputManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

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
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The DRO pane as the monitor sees it: the texts of each update.
class RecordingDRO : public IGVLStageMonitorDRO
{
public:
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
    std::vector<std::vector<std::string>> texts;
};

class StageMonitor : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "test.so");
        fs::permissions(m_drivers, fs::perms::owner_all);
        std::ofstream(m_drivers / "StageDevice.cfg") << "[Test]\nFile Name = test.so\n";
        CGEConfig::DROProperty.Initialize();
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        GetGVLStageMonitor().SetDROWnd(&m_dro);
    }
    void TearDown() override
    {
        GetGVLStageMonitor().Stop();
        GetGVLStageMonitor().ResetDROWnd(&m_dro);
        QCoreApplication::processEvents();
        LQF_GetStageManager().SetActiveStage(nullptr);
        GetGEAlignManager().RemoveAll();
        GetGEAlignManager().Initialize();
        CGEConfig::DROProperty.Initialize();
        TempRegistry::TearDown();
    }
    // Loads the driver list; the test stage active with millimetres in and out when `active`.
    CLQStageBase* load(bool active)
    {
        std::ofstream(m_settings / "ActiveStage") << (active ? "Test Stage" : "");
        CLQStageManager& manager = LQF_GetStageManager();
        manager.LoadDrivers(m_drivers.string().c_str(), m_settings.string().c_str());
        CLQStageBase* stage = manager.GetActiveStage();
        if (stage) {
            stage->LoadDefaultConfig();
            stage->GetActiveConfig()->SetInputFormat(LQCU_MM);
            stage->GetActiveConfig()->SetOutputFormat(LQCU_MM);
            stage->GetActiveConfig()->SetOutputDecimalSize(3);
        }
        return stage;
    }
    // Runs the UI thread's queue until the condition holds or two seconds passed.
    template <class Condition> static bool processUntil(Condition done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }
    std::vector<std::string> lastTexts() const
    {
        return m_dro.texts.empty() ? std::vector<std::string>{} : m_dro.texts.back();
    }

    RecordingDRO m_dro;
    lqtest::TempDir m_dir;
    fs::path m_drivers = m_dir.Path() / "Stage";
    fs::path m_settings = m_dir.Path() / "Settings";
};

TEST_F(StageMonitor, PositionsAreRoundedToTheDROFormatAndRepeatsUpdateNothing)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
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
        monitor.OnStagePosition(c.reported.X, c.reported.Y, c.reported.Z);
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
    for (double b : bad) {
        monitor.OnStagePosition(b, 1.0, 1.0);
        monitor.OnStagePosition(1.0, 1.0, b);
    }
    EXPECT_EQ(m_dro.texts.size(), 1u);
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(2.0, 3.0, 4.0));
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
    system->GetGeometryDatum().SetOrigin(LQPointD(10.0, 20.0));
    GetGEAlignManager().AddAlign(system);
    GetGEAlignManager().SetActiveAlign(system);
    CGEConfig::DROProperty.SetUsePCS(1);

    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    monitor.OnStagePosition(15.0, 25.0, 1.0);
    EXPECT_EQ(lastTexts(), (std::vector<std::string>{"  5.000", "  5.000", "  1.000"}));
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
    EXPECT_EQ(monitor.Start(), 0);
    EXPECT_EQ(monitor.GetHookedStage(), stage);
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
    std::thread burst([&] {
        for (int i = 1; i <= 10000; ++i)
            stage->OnChangePos(1.0 + i * 0.0001, 2.0, 0.0, 1);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    burst.join();
    ASSERT_TRUE(processUntil([&] { return !monitor.IsHandOverPending(); }));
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
    std::thread burst([&] {
        for (int i = 0; !stop; ++i)
            stage->OnChangePos(i * 0.001, 0.0, 0.0, 1);
    });
    ASSERT_TRUE(processUntil([&] { return !m_dro.texts.empty(); }));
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

TEST_F(StageMonitor, WithoutAnActiveStageNothingIsHooked)
{
    load(false);
    EXPECT_EQ(GetGVLStageMonitor().Start(), 0);
    EXPECT_EQ(GetGVLStageMonitor().GetHookedStage(), nullptr);
}

TEST_F(StageMonitor, PositionsStreamedOverTheDriversSerialLineReachTheDRO)
{
    lqtest::PtyPeer peer("COM9");
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    stage->GetConnectInfo().SetCOMPort("COM9");
    ASSERT_TRUE(stage->Initialize());
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(monitor.Start(), 1);
    std::string lines;
    for (int i = 1; i <= 200; ++i)
        lines += "AT 0 " + std::to_string(i * 0.01) + "\r\nAT 1 " + std::to_string(i * -0.02) + "\r\n";
    ASSERT_TRUE(peer.Send(lines + "AT 2 0.5\r\n"));
    EXPECT_TRUE(processUntil([&] {
        return lastTexts() == std::vector<std::string>{"  2.000", " -4.000", "  0.500"};
    })) << (m_dro.texts.empty() ? "" : lastTexts()[0]);
    EXPECT_LE(m_dro.texts.size(), 401u);
    monitor.Stop();
}

TEST_F(StageMonitor, LiveCopiesStayWithoutSyncVideoOrCalibration)
{
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    CLQRegistry registry;
    ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                   LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
    const int passes = monitor.GetLiveCopyPassCount();
    // No image window shows live video here; with the sync off as well nothing is ever queued.
    for (int sync : {0, 1}) {
        ASSERT_TRUE(registry.SetValue("ObjectSyncLive", sync));
        monitor.OnStagePosition(sync + 1.0, 0.0, 0.0);
        EXPECT_FALSE(monitor.IsLiveCopyPassPending()) << sync;
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(monitor.GetLiveCopyPassCount(), passes);
}

} // namespace
