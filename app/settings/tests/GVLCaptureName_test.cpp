// Names of captured images: the pattern, the extension chosen by the registry, and name parts from
// calibration files and camera plug-ins that can never lead a save out of the capture folder.

#include <quendalsettings/GVLCaptureName.h>

#include <quendalsettings/CGVLConfig.h>
#include <quendalsettings/CGVLMainUIOption.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <lqbase/CLQRegistry.h>

#include <testsupport/TempRegistry.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fixture with a registry and home of its own. m_option is a separate object from
// CGVLConfig::MainUIOption, so names built through it advance its own counter; the last test alone
// goes through the shared one.
class CaptureName : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        // The base goes first because m_home is read below to place the capture folder.
        TempRegistry::SetUp();
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        LQF_GetProductManager().SetAppInfo(info);
        // SetFormat and StoredFormat take their registry root key from this global info, so it has
        // to be set before either runs.
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        m_folder = m_home->Path() / "Capture" / "run";
        fs::create_directories(m_folder);
        // The option holds the folder with a closing slash while m_folder has none; parent_path()
        // of a finished name drops the slash, so the two still compare equal.
        m_option.m_strCaptureFolder = (m_folder.string() + "/").c_str();
    }
    void TearDown() override
    {
        m_option.m_strCaptureFolder.Empty();
        TempRegistry::TearDown();
    }
    // -1: the value is removed.
    static void SetFormat(int value)
    {
        CLQRegistry registry;
        // A failed assertion returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(registry.CreateKey(CLQRegistry::HKeyCurrentUser,
                                       LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()));
        if (value == -1)
            registry.DeleteValue("CaptureSaveFormat");
        else
            registry.SetValue("CaptureSaveFormat", value);
    }
    static int StoredFormat()
    {
        CLQRegistry registry;
        // Stays -1 when the key cannot be opened, the same mark SetFormat uses for a missing
        // value.
        int value = -1;
        if (registry.OpenKey(CLQRegistry::HKeyCurrentUser,
                             LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString()))
            registry.GetValue("CaptureSaveFormat", value);
        return value;
    }
    std::string Name(const CString& path) const { return fs::path(path.GetString()).filename().string(); }

    fs::path m_folder;
    CGVLMainUIOption m_option;
};

TEST_F(CaptureName, PatternAndCounter)
{
    SetFormat(1);
    const CString first = m_option.GetCaptureFileName("20X", "Cal1", "Cam");
    EXPECT_EQ(fs::path(first.GetString()).parent_path(), m_folder);
    EXPECT_EQ(Name(first), "0 - [20X] [Cal1] Grab using Cam.jpg");
    EXPECT_EQ(Name(m_option.GetCaptureFileName("20X", "Cal1", "Cam")), "1 - [20X] [Cal1] Grab using Cam.jpg");
    // The counter holds the next number to give out: names 0 and 1 leave it at 2.
    EXPECT_EQ(m_option.m_nCaptureCount, 2);
}

TEST_F(CaptureName, ExtensionFollowsTheStoredFormat)
{
    const struct
    {
        int stored; // -1: missing
        const char* extension;
        // Only a missing value is replaced, by 1. Unknown numbers such as 7 and -5 give an empty
        // extension and stay stored as they were.
        int storedAfter;
    } cases[] = {{0, ".bmp", 0}, {1, ".jpg", 1},  {2, ".png", 2}, {3, ".tif", 3},
                 {4, ".qvi", 4}, {-1, ".jpg", 1}, {7, "", 7},     {-5, "", -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Removing the value first keeps rows apart; otherwise the -1 row would still find the 4
        // of the row before it.
        SetFormat(-1);
        if (c.stored != -1)
            SetFormat(c.stored);
        EXPECT_EQ(std::string(CGVLMainUIOption::GetCaptureExtension().GetString()), c.extension);
        // Has to follow the extension call, since for a missing value it is that call which stores
        // the 1.
        EXPECT_EQ(StoredFormat(), c.storedAfter);
    }
}

TEST_F(CaptureName, OutsidePartsStayInsideTheCaptureFolder)
{
    SetFormat(2);
    const std::string longName(200, 'x');
    // "e" followed by "é" (two bytes) across the cut: the cut keeps whole characters.
    const std::string accents = std::string(CGVLMainUIOption::kMaxNamePart - 1, 'e') + "\xC3\xA9";
    const struct
    {
        const char* group;
        const char* calibration;
        const char* server;
        // Expected name without its counter prefix. Each offending character becomes one
        // underscore, so "../../etc/passwd" turns into six underscores, "etc", one more and
        // "passwd".
        const char* name;
    } cases[] = {
        {"a/../b", "Cal1", "Cam", "[a____b] [Cal1] Grab using Cam.png"},
        {"../x", "Cal1", "Cam", "[___x] [Cal1] Grab using Cam.png"},
        {"..", "../../etc/passwd", "C:\\cam", "[__] [______etc_passwd] Grab using C__cam.png"},
        {"tab\there", "line\nbreak", "bell\x07", "[tab_here] [line_break] Grab using bell_.png"},
    };
    // Starts at 0 with the fresh m_option and rises once a row, so a call that skipped or repeated
    // a number would fail here.
    int counter = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        const CString path = m_option.GetCaptureFileName(c.group, c.calibration, c.server);
        EXPECT_EQ(fs::path(path.GetString()).parent_path(), m_folder);
        EXPECT_TRUE(CGVLMainUIOption::IsInsideFolder(path, m_option.m_strCaptureFolder));
        EXPECT_EQ(Name(path), std::to_string(counter++) + " - " + c.name);
    }
    EXPECT_EQ(std::string(CGVLMainUIOption::SanitizeNamePart(longName.c_str()).GetString()),
              longName.substr(0, CGVLMainUIOption::kMaxNamePart));
    // The text is one byte longer than the limit, which falls between the two bytes of the last
    // character. Both are dropped, leaving kMaxNamePart - 1 bytes.
    EXPECT_EQ(std::string(CGVLMainUIOption::SanitizeNamePart(accents.c_str()).GetString()),
              accents.substr(0, CGVLMainUIOption::kMaxNamePart - 1));
}

TEST_F(CaptureName, NoFolderOrAPathOutsideGivesNoName)
{
    // The ".." is resolved before comparing: this path begins with the folder's text but leads to
    // its parent.
    EXPECT_FALSE(CGVLMainUIOption::IsInsideFolder((m_folder / ".." / "x.jpg").string().c_str(),
                                                  m_option.m_strCaptureFolder));
    // A subfolder is refused as well; the file has to lie directly in the capture folder.
    EXPECT_FALSE(CGVLMainUIOption::IsInsideFolder((m_folder / "sub" / "x.jpg").string().c_str(),
                                                  m_option.m_strCaptureFolder));
    // A folder reached through a link still counts by where it leads.
    fs::create_directory_symlink(m_folder, m_home->Path() / "link");
    EXPECT_TRUE(CGVLMainUIOption::IsInsideFolder((m_home->Path() / "link" / "x.jpg").string().c_str(),
                                                 m_option.m_strCaptureFolder));
    m_option.m_strCaptureFolder.Empty();
    EXPECT_TRUE(m_option.GetCaptureFileName("g", "c", "s").IsEmpty());
    // A refused name uses up no number.
    EXPECT_EQ(m_option.m_nCaptureCount, 0);
}

TEST_F(CaptureName, WithoutCalibrationBothNamesAreNone)
{
    SetFormat(1);
    LQF_GetCalibrationManager().RemoveAll();
    // MakeCaptureName takes no arguments and works on the shared option, so its folder and counter
    // are kept here and put back before the result is checked.
    const CString saved = CGVLConfig::MainUIOption.m_strCaptureFolder;
    const int count = CGVLConfig::MainUIOption.m_nCaptureCount;
    CGVLConfig::MainUIOption.m_strCaptureFolder = m_option.m_strCaptureFolder;
    CGVLConfig::MainUIOption.m_nCaptureCount = 0;
    const CString path = MakeCaptureName();
    CGVLConfig::MainUIOption.m_strCaptureFolder = saved;
    CGVLConfig::MainUIOption.m_nCaptureCount = count;
    // No camera server is current: the name ends in the blank after "using".
    EXPECT_EQ(Name(path), "0 - [None] [None] Grab using .jpg");
}

} // namespace
