/*
 * Checks how CLQPathName splits a path, ensures a trailing separator and formats file sizes. The
 * tests run over tables of input and expected text, and each splitting case goes through both an
 * object and the static functions, which must agree.
 */
#include <lqbase/CLQPathName.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(CLQPathName, SplitsIntoParts)
{
    // Both slashes count as separators, and the extension starts at the last dot of the final
    // part: "img.tif.bak" gives "img.tif" and ".bak", while the dot in the folder "a.b" is
    // ignored. A lone final dot is an extension of its own.
    struct Case
    {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* ext;
    } cases[] = {
        {"C:\\data\\img.tif.bak", "C:", "\\data\\", "img.tif", ".bak"},
        {"/home/u/shots/probe 1.bmp", "", "/home/u/shots/", "probe 1", ".bmp"},
        {"mixed\\dir/name", "", "mixed\\dir/", "name", ""},
        {"/opt/a.b/noext", "", "/opt/a.b/", "noext", ""},
        {"d:file.", "d:", "", "file", "."},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CLQPathName p(c.path);
        EXPECT_EQ(p.GetPathName(), c.path);
        EXPECT_EQ(p.GetDrive(), c.drive);
        EXPECT_EQ(p.GetPath(0), c.folder);
        EXPECT_EQ(p.GetName(), c.name);
        EXPECT_EQ(p.GetExtension(), c.ext);
        EXPECT_EQ(CLQPathName::GetDrive(c.path), c.drive);
        EXPECT_EQ(CLQPathName::GetPath(c.path), c.folder);
        EXPECT_EQ(CLQPathName::GetName(c.path), c.name);
        EXPECT_EQ(CLQPathName::GetExtension(c.path), c.ext);
    }
    // With 1 a slash is appended even if the folder already ends in a separator.
    EXPECT_EQ(CLQPathName("C:\\data\\img.tif.bak").GetPath(1), "\\data\\/");

    CLQPathName a("/x/y.z");
    CLQPathName b;
    b = a;
    // Changing the source after the assignment must not reach the copy.
    a.SetPathName("q");
    EXPECT_EQ(b.GetName(), "y");
    EXPECT_EQ(b.GetPath(1), "/x//");
}

TEST(CLQPathName, EnsurePathSlash)
{
    // Success means that the path now ends in a single separator, so a doubled one at the end is
    // reduced. An empty path gives 0 and stays empty.
    const struct
    {
        const char* path;
        int result;
        const char* expected;
    } cases[] = {
        {"/data", 1, "/data/"},
        {"/data/", 1, "/data/"},         // already ends in a separator: left alone
        {"C:\\data\\", 1, "C:\\data\\"}, // the backslash is kept, not replaced
        {"C:\\data\\\\", 1, "C:\\data\\"},
        {"/data/cfg//", 1, "/data/cfg/"},
        {"/", 1, "/"},
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, since the function changes its argument in place.
        CString s = c.path;
        EXPECT_EQ(CLQPathName::EnsurePathSlash(s), c.result) << c.path;
        EXPECT_EQ(s, c.expected) << c.path;
    }
}

TEST(CLQPathName, FileSizeStrings)
{
    // Units change at powers of 1024 and show one rounded decimal: 2097100 / 1048576 is 1.99995
    // and prints as "2.0 MB". GB is the largest unit here, so 5000 GB is not converted further.
    struct Case
    {
        ULONGLONG size;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {2097100, "2.0 MB"},
        {(ULONGLONG(1) << 30) * 3 + (ULONGLONG(1) << 29), "3.5 GB"},
        {ULONGLONG(5000) << 30, "5000.0 GB"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLQPathName::GetFileSizeString(c.size), c.text) << c.size;

    const lqtest::TempDir temp;
    const std::string dir = temp.Path().string();
    const std::string file = dir + "/f.bin";
    std::ofstream(file, std::ios::binary) << std::string(1536, 'x');
    EXPECT_EQ(CLQPathName::GetFileSize(file.c_str()), 1536u);
    EXPECT_EQ(CLQPathName::GetFileSizeString(file.c_str()), "1.5 KB");
    // Missing files and directories both give 0, so a size of 0 does not prove that an empty file
    // exists.
    EXPECT_EQ(CLQPathName::GetFileSize((dir + "/missing").c_str()), 0u);
    EXPECT_EQ(CLQPathName::GetFileSize(dir.c_str()), 0u);
}

} // namespace
