/*
 * Checks how the hardness manager finds driver libraries in a folder, using copies of two test
 * drivers and one library that is no driver. The fixture builds a driver folder and a settings
 * folder in a temporary directory, and each test initializes a manager from that pair. What the
 * manager lists and activates depends on two optional files: a driver list beside the libraries
 * and the remembered device name in the settings folder. One test leaves both out, the other
 * writes them first.
 */
#include <lqhardnessmanager/CLQHardnessManager.h>

#include <lqhardnessmanager/CLQHardnessBase.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A driver folder with the HM ("hm.so") and MVK ("mvk.so") test drivers and a library that is none
// ("other.so"), and a settings folder beside it.
class HardnessFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_HARDNESS_HM, m_drivers / "hm.so");
        fs::copy_file(LQ_TEST_HARDNESS_MVK, m_drivers / "mvk.so");
        fs::copy_file(LQ_NOT_A_HARDNESS_DRIVER, m_drivers / "other.so");
        fs::permissions(m_drivers, fs::perms::owner_all);
    }
    int initialize(CLQHardnessManager& manager)
    {
        return manager.Initialize(m_drivers.string().c_str(), m_settings.string().c_str());
    }

    lqtest::TempDir m_dir;
    // Both paths are built from m_dir, so m_dir has to stay declared before them: members are
    // initialized in declaration order.
    fs::path m_drivers = m_dir.Path() / "Hardness";
    fs::path m_settings = m_dir.Path() / "Config";
};

TEST_F(HardnessFolder, WithoutAListEveryDriverOfTheFolderIsListedAndNoneActive)
{
    CLQHardnessManager manager;
    // Two of the three libraries count. The device count is still 2 after Initialize with the same
    // folders, so no driver gets listed twice.
    EXPECT_EQ(manager.LoadDrivers(m_drivers.string().c_str(), m_settings.string().c_str()), 2);
    EXPECT_EQ(initialize(manager), 0);
    EXPECT_EQ(manager.CheckInitialized(), 1);
    ASSERT_EQ(manager.GetDeviceCount(), 2);
    EXPECT_TRUE(manager.GetDevice(CString("Test HM")));
    EXPECT_TRUE(manager.GetDevice(CString("Test MVK")));
    EXPECT_EQ(manager.GetDevice(2), nullptr);
    // Without an active device the getters still answer: null for device and configurations,
    // millimetres as the format, 0 from InitSerial.
    EXPECT_EQ(manager.GetActiveDevice(), nullptr);
    EXPECT_EQ(manager.GetActiveTurretConfig(), nullptr);
    EXPECT_EQ(manager.GetActiveStageConfig(), nullptr);
    EXPECT_EQ(manager.GetActiveOutputFormat(), LQCU_MM);
    EXPECT_EQ(manager.InitSerial(), 0);
    manager.DisableSerial();
    EXPECT_EQ(manager.GetDefaultString(), "Default");
}

TEST_F(HardnessFolder, TheActiveDeviceLoadsItsSettingsAndIsRememberedOnRelease)
{
    // Once a list exists, only its entries matter: mvk.so lies in the folder but is not named, and
    // other.so is named but is no driver, which leaves 1 device. The temporary stream closes at
    // the end of the statement, so the file is complete before the manager reads it.
    std::ofstream(m_drivers / "HardnessDevice.cfg")
        << "[HM]\nFile Name = hm.so\n[None]\nFile Name = other.so\n";
    std::ofstream(m_settings / "ActiveHardness") << "Test HM";
    CLQHardnessManager manager;
    EXPECT_EQ(initialize(manager), 0); // the device has no settings file yet
    ASSERT_EQ(manager.GetDeviceCount(), 1);
    CLQHardnessBase* hm = manager.GetActiveDevice();
    ASSERT_TRUE(hm);
    EXPECT_EQ(hm->GetFileName(), "hm.so");
    EXPECT_EQ(hm->CheckInitialized(), 0);

    hm->Setillumination(3);
    hm->GetStageConfig()->SetOutputFormat(LQCU_UM);
    hm->LoadConfig(m_settings.string().c_str());
    ASSERT_EQ(hm->SaveConfig(), 1);
    // The file holds 3 while memory now holds 10, so reading 3 after the second Initialize proves
    // the value came from the file.
    hm->Setillumination(10);
    EXPECT_EQ(initialize(manager), 1);
    EXPECT_EQ(manager.GetActiveDevice(), hm);
    EXPECT_EQ(hm->Getillumination(), 3);
    EXPECT_EQ(hm->CheckInitialized(), 1);
    EXPECT_EQ(manager.GetActiveOutputFormat(), LQCU_UM);
    EXPECT_EQ(manager.GetActiveTurretConfig(), hm->GetTurretConfig());

    EXPECT_EQ(manager.Release(), 1);
    EXPECT_EQ(readFile(m_settings / "ActiveHardness"), "Test HM");
    EXPECT_EQ(manager.GetActiveDevice(), nullptr);
    EXPECT_EQ(manager.Release(), 0);
}

} // namespace
