// The stage monitor with the test stage driver: hooking the active stage once, the newest position
// reported from the stage's thread, and the stop that detaches and releases.

#include <quendalservices/CGVLStageMonitor.h>

#include <testsupport/TempDir.h>
#include <testsupport/TestApp.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqstagemanager/CLQStageConfig.h>
#include <lqstagemanager/CLQStageManager.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

class StageMonitor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "test.so");
        fs::permissions(m_drivers, fs::perms::owner_all);
        std::ofstream(m_drivers / "StageDevice.cfg") << "[Test]\nFile Name = test.so\n";
    }
    void TearDown() override
    {
        GetGVLStageMonitor().Stop();
        LQF_GetStageManager().SetActiveStage(nullptr);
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
        }
        return stage;
    }
    // A position report from the stage's own thread, as its poller sends it.
    static void report(CLQStageBase* stage, double x, double y, double z)
    {
        std::thread([=] { stage->OnChangePos(x, y, z, 1); }).join();
    }

    lqtest::TempDir m_dir;
    fs::path m_drivers = m_dir.Path() / "Stage";
    fs::path m_settings = m_dir.Path() / "Settings";
};

TEST_F(StageMonitor, WithoutAnActiveStageNothingIsHooked)
{
    load(false);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    EXPECT_EQ(monitor.Start(), 0);
    EXPECT_EQ(monitor.GetHookedStage(), nullptr);
}

TEST_F(StageMonitor, StartingTwiceHooksOnceAndKeepsTheNewestPosition)
{
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    stage->OnChangePos(1.0, 2.0, 3.0, 0);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    EXPECT_EQ(monitor.Start(), 1);
    EXPECT_EQ(monitor.Start(), 0);
    EXPECT_EQ(monitor.GetHookedStage(), stage);
    // The stage's position before any report.
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(1.0, 2.0, 3.0));

    report(stage, 4.5, -2.25, 0.5);
    report(stage, 5.0, -2.0, 0.75);
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(5.0, -2.0, 0.75));
}

TEST_F(StageMonitor, StopDetachesTheCallbackAndReleasesTheStageManager)
{
    CLQStageBase* stage = load(true);
    ASSERT_NE(stage, nullptr);
    CGVLStageMonitor& monitor = GetGVLStageMonitor();
    ASSERT_EQ(monitor.Start(), 1);
    report(stage, 1.0, 1.0, 1.0);
    monitor.Stop();
    EXPECT_EQ(monitor.GetHookedStage(), nullptr);
    EXPECT_FALSE(LQF_GetStageManager().CheckInitialized());
    report(stage, 9.0, 9.0, 9.0);
    EXPECT_EQ(monitor.GetPosition(), LQPoint3D(1.0, 1.0, 1.0));
    // A later start hooks the stage that is active then.
    if (LQF_GetStageManager().GetActiveStage() == stage) {
        EXPECT_EQ(monitor.Start(), 1);
    }
}

} // namespace
