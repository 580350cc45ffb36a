/*
 * Tests the Windows version classifier and the lookup of system folders. Classify works on a
 * version record passed to it, so old systems can be tested from hand-made records, while a
 * default CLQWinVer describes the running platform. The folder tests run in a temporary home.
 */
#include <lqbase/CLQSystemFolder.h>
#include <lqbase/CLQWinVer.h>

#include <testsupport/TempHome.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
OSVERSIONINFOEXA record(DWORD platform, DWORD major, DWORD minor, BYTE product, WORD suite,
                        const char* sp = "")
{
    // Zeroing the record also keeps szCSDVersion terminated, since the copy below leaves its last
    // byte alone.
    OSVERSIONINFOEXA v{};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwPlatformId = platform;
    v.dwMajorVersion = major;
    v.dwMinorVersion = minor;
    v.wProductType = product;
    v.wSuiteMask = suite;
    std::strncpy(v.szCSDVersion, sp, sizeof v.szCSDVersion - 1);
    return v;
}
} // namespace

TEST(WinVer, ClassifiesVersionRecords)
{
    struct Case
    {
        OSVERSIONINFOEXA v;
        // Platform and version come first, then finer marks: " A" and " C" separate 2 from 3, and
        // the personal suite separates 15 from 16. Version 5.2 gives 18 for a blade server but 21
        // for a workstation. The last record has the numbers of 5.1, yet its platform alone makes
        // it 21.
        int expected;
    } cases[] = {
        {record(VER_PLATFORM_WIN32s, 3, 1, 0, 0), 1},
        {record(VER_PLATFORM_WIN32_WINDOWS, 4, 0, 0, 0, " A"), 2},
        {record(VER_PLATFORM_WIN32_WINDOWS, 4, 0, 0, 0, " C"), 3},
        {record(VER_PLATFORM_WIN32_WINDOWS, 4, 10, 0, 0, " A"), 5},
        {record(VER_PLATFORM_WIN32_WINDOWS, 4, 90, 0, 0), 6},
        {record(VER_PLATFORM_WIN32_NT, 4, 0, VER_NT_SERVER, 0), 10},
        {record(VER_PLATFORM_WIN32_NT, 5, 0, VER_NT_DOMAIN_CONTROLLER, VER_SUITE_DATACENTER), 13},
        {record(VER_PLATFORM_WIN32_NT, 5, 1, VER_NT_WORKSTATION, VER_SUITE_PERSONAL), 15},
        {record(VER_PLATFORM_WIN32_NT, 5, 1, VER_NT_WORKSTATION, 0), 16},
        {record(VER_PLATFORM_WIN32_NT, 5, 2, VER_NT_SERVER, VER_SUITE_BLADE), 18},
        {record(VER_PLATFORM_WIN32_NT, 5, 2, VER_NT_WORKSTATION, 0), 21},
        {record(VER_PLATFORM_WIN32_NT, 6, 0, VER_NT_WORKSTATION, 0), 21},
        {record(VER_PLATFORM_LINUX, 5, 1, 0, 0), 21},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CLQWinVer::Classify(c.v), c.expected) << c.v.dwMajorVersion << "." << c.v.dwMinorVersion;
}

TEST(WinVer, ThisPlatformIsUnknownWithoutServicePackOrBuild)
{
    CLQWinVer ver;
    EXPECT_EQ(ver.GetOSType(), LQOS_UNKNOWN);
    EXPECT_EQ(ver.GetServicePack(), -1);
    EXPECT_EQ(ver.GetBuildNumber(), -1);
    // Masking changes nothing, so the ID holds a primary language without a sublanguage.
    EXPECT_EQ(ver.GetLangID(), PRIMARYLANGID(ver.GetLangID()));
    CLQWinVer copy(ver);
    EXPECT_EQ(copy.GetOSType(), ver.GetOSType());
}

TEST(SystemFolder, UserFoldersComeFromXdgAndAreCreated)
{
    lqtest::TempHome home;
    CString path;
    ASSERT_EQ(CLQSystemFolder::GetAppDataFolder(path), 1);
    EXPECT_EQ(path, CString(home.ConfigHome().string()));
    EXPECT_TRUE(std::filesystem::is_directory(home.ConfigHome()));
    ASSERT_EQ(CLQSystemFolder::GetMyDocumentsFolder(path), 1);
    EXPECT_EQ(path, CString((home.Path() / "Documents").string()));
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() / "Documents"));
    // This platform has no such folder, which is reported as 0.
    EXPECT_EQ(CLQSystemFolder::GetWindowsFolder(path), 0);
    ASSERT_EQ(CLQSystemFolder::GetTemporaryFolder(path), 1);
    // The temporary path ends in a separator.
    EXPECT_EQ(path.Right(1), "/");
}
