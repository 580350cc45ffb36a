/*
 * Runs the stage manager against real folders on disk. The fixture puts a driver folder and a
 * settings folder into a temporary directory; a test writes the driver list and the active-stage
 * name there, calls the manager, then checks which libraries became devices, which one is active
 * and what is saved. Both files have to be in place before the call that reads them. The last test
 * takes the list reader and the file-name check on their own, without a manager.
 */
#include <lqstagemanager/CLQStageManager.h>

#include <lqstagemanager/CLQStageBase.h>
#include <lqbase/LQDriverLoader.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a missing file as well as for an empty one, so a comparison with ""
// does not prove that the file exists.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A driver folder with copies of the test driver ("alpha.so") and of a library that is none ("beta.so"),
// and a settings folder beside it.
class DriverFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(m_drivers);
        fs::create_directories(m_settings);
        fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "alpha.so");
        fs::copy_file(LQ_NOT_A_STAGE_DRIVER, m_drivers / "beta.so");
        // Nothing else in the folder: the test owns both and no one else may write to them.
        fs::permissions(m_drivers, fs::perms::owner_all);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk when the
    // manager reads it; a second call replaces the earlier list.
    void list(const std::string& text) { std::ofstream(m_drivers / "StageDevice.cfg") << text; }
    void activeStage(const std::string& name) { std::ofstream(m_settings / "ActiveStage") << name; }
    int initialize(CLQStageManager& manager)
    {
        return manager.Initialize(m_drivers.string().c_str(), m_settings.string().c_str());
    }
    int load(CLQStageManager& manager)
    {
        return manager.LoadDrivers(m_drivers.string().c_str(), m_settings.string().c_str());
    }

    // Must stay ahead of the two paths: members are initialised in the order of declaration, and
    // both paths are built from it.
    lqtest::TempDir m_dir;
    fs::path m_drivers = m_dir.Path() / "Stage";
    fs::path m_settings = m_dir.Path() / "Config";
};

TEST_F(DriverFolder, ListedLibrariesWithoutTheExportAreSkipped)
{
    // Blanks after a name are dropped. The second alpha.so line has no blank before the "=", a
    // form the list reader passes over, as c.so shows in the last test.
    list("[Alpha]\nFile Name = alpha.so  \n[Beta]\nFile Name =beta.so\nFile Name= alpha.so\n; comment\n");
    activeStage("Somebody Else");
    CLQStageManager manager;
    EXPECT_EQ(initialize(manager), 0); // drivers found, none active
    EXPECT_EQ(manager.CheckInitialized(), 1);
    ASSERT_EQ(manager.GetCount(), 1);
    CLQStageBase* stage = manager.GetStage(0);
    EXPECT_EQ(stage->GetFileName(), "alpha.so");
    EXPECT_EQ(stage->GetName(), "Test Stage");
    EXPECT_EQ(manager.GetStage(CString("Test Stage")), stage);
    // The lookup by name is case-sensitive.
    EXPECT_EQ(manager.GetStage(CString("test stage")), nullptr);
    EXPECT_EQ(manager.GetStage(1), nullptr);
    EXPECT_EQ(manager.GetStage(-1), nullptr);
    EXPECT_EQ(manager.GetActiveStage(), nullptr);
    EXPECT_EQ(manager.GetActiveOutputFormat(), LQCU_MM);
    EXPECT_EQ(manager.GetActiveInputFormat(), LQCU_MM);
    // With one device the count is 1, one past the last valid index 0. The call still returns 1,
    // but no stage becomes active.
    EXPECT_EQ(manager.SetActiveStageByIndex(manager.GetCount()), 1);
    EXPECT_EQ(manager.GetActiveStage(), nullptr);
    EXPECT_EQ(manager.InitActiveDriver(), 0);
    EXPECT_EQ(manager.LoadActiveConfig(), 0);
    EXPECT_EQ(manager.ReleaseActiveDriver(), 0);
}

TEST_F(DriverFolder, TheActiveDeviceIsRememberedAndReleasedOnce)
{
    list("[Alpha]\nFile Name = alpha.so\n");
    // The line end is not part of the name: the device is still found, and the file saved on
    // release holds the name without it.
    activeStage("Test Stage\n");
    CLQStageManager manager;
    EXPECT_EQ(initialize(manager), 0); // no settings file for the device yet
    ASSERT_TRUE(manager.GetActiveStage());
    CLQStageBase* stage = manager.GetActiveStage();
    stage->GetActiveConfig()->SetOutputFormat(LQCU_UM);
    EXPECT_EQ(manager.GetActiveOutputFormat(), LQCU_UM);
    stage->GetConnectInfo().SetCOMPort("COM250"); // a port this machine does not have
    stage->LoadConfig(m_settings.string().c_str());
    ASSERT_EQ(stage->SaveConfig(), 1);

    // The device's settings read, it is initialised (its port does not open: the driver's affair).
    EXPECT_EQ(initialize(manager), 1);
    EXPECT_EQ(manager.GetActiveStage(), manager.GetStage(0));
    // The port did not open, so the flag is set by hand to let Release meet a device marked as
    // initialised.
    manager.GetActiveStage()->SetInitialized(1);
    EXPECT_EQ(manager.Release(), 1);
    EXPECT_EQ(readFile((m_settings / "ActiveStage").string()), "Test Stage");
    EXPECT_EQ(manager.GetActiveStage(), nullptr);
    // With the file gone, a second Release that saved again would show by creating it anew.
    fs::remove(m_settings / "ActiveStage");
    EXPECT_EQ(manager.Release(), 0);
    EXPECT_FALSE(fs::exists(m_settings / "ActiveStage"));

    manager.SetActiveStage(nullptr);
    // Having no active stage is a state that can be saved: the call succeeds and leaves an empty
    // file in place of a name.
    EXPECT_EQ(manager.SaveConfig(), 1);
    EXPECT_EQ(readFile((m_settings / "ActiveStage").string()), "");
    fs::remove_all(m_settings);
    EXPECT_EQ(manager.SaveConfig(), 0);
}

TEST_F(DriverFolder, WithoutAListEveryLibraryOfTheFolderIsScanned)
{
    fs::create_directory(m_drivers / "sub.so"); // not a regular file
    fs::copy_file(LQ_TEST_STAGE_DRIVER, m_drivers / "gamma.so.bak");
    activeStage("Test Stage");
    CLQStageManager manager;
    // LoadDrivers finds the devices but makes none active, although the settings folder names this
    // very one; that step belongs to Initialize.
    EXPECT_EQ(load(manager), 1);
    ASSERT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetStage(0)->GetFileName(), "alpha.so");
    EXPECT_EQ(manager.GetActiveStage(), nullptr);
    EXPECT_EQ(manager.GetDriverFolder(), CString((m_drivers.string() + "/").c_str()));

    // An empty list gives no device either, so the folder is scanned as well.
    list("[Nothing]\n");
    // Loading again replaces the devices and does not add to them, so the count stays 1.
    EXPECT_EQ(load(manager), 1);
    EXPECT_EQ(manager.GetCount(), 1);
}

TEST_F(DriverFolder, NamesThatLeaveTheFolderAndFoldersOthersMayWriteAreRefused)
{
    // A copy of the working driver, so only the refusal of its path keeps it from becoming a
    // device.
    fs::copy_file(LQ_TEST_STAGE_DRIVER, m_dir.Path() / "outside.so");
    fs::create_symlink(m_dir.Path() / "outside.so", m_drivers / "link.so");
    const std::string absolute = (m_dir.Path() / "outside.so").string();
    list("File Name = ../outside.so\nFile Name = " + absolute + "\nFile Name = link.so\nFile Name = ..\n");
    CLQStageManager manager;
    EXPECT_EQ(load(manager), 1);
    ASSERT_EQ(manager.GetCount(), 1); // only the scan's alpha.so; the link is no regular file
    EXPECT_EQ(manager.GetStage(0)->GetFileName(), "alpha.so");

    fs::remove(m_drivers / "link.so");
    // One write bit for others is enough to refuse the whole folder, and the device from the load
    // before is dropped too.
    fs::permissions(m_drivers, fs::perms::others_write, fs::perm_options::add);
    EXPECT_EQ(load(manager), 0);
    EXPECT_EQ(manager.GetCount(), 0);
    fs::permissions(m_drivers, fs::perms::others_write, fs::perm_options::remove);
}

TEST(LQDriverList, ReadsTheFileNameLinesOnly)
{
    lqtest::TempDir dir;
    // Skipped are b.so (key in lower case), c.so (no blank before "=") and f.so (indented key).
    // The name "d e.so" loses its outer tabs and blanks but keeps the inner one, and g.so counts
    // without a line end.
    std::ofstream(dir.File("list")) << "[A]\r\nFile Name = a.so\r\nfile name = b.so\nFile Name=c.so\n"
                                    << "File Name =\t d e.so \t\n  File Name = f.so\nFile Name = g.so";
    std::vector<CString> names;
    ASSERT_TRUE(LQF_ReadDriverList(dir.File("list").c_str(), names));
    EXPECT_EQ(names, (std::vector<CString>{"a.so", "d e.so", "g.so"}));
    // A failed read also empties the vector, which held three names until here.
    EXPECT_FALSE(LQF_ReadDriverList(dir.File("missing").c_str(), names));
    EXPECT_TRUE(names.empty());

    for (const char* bad : {"", ".", "..", "../x.so", "/abs.so", "a\\b.so", "sub/x.so"})
        EXPECT_FALSE(LQF_IsPlainFileName(bad)) << bad;
    // Two dots are refused as a whole name, not inside one.
    EXPECT_TRUE(LQF_IsPlainFileName("x..y.so"));
}

} // namespace
