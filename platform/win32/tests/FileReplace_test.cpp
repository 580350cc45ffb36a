#include <win32/FileReplace.h>

#include <win32/LastError.h>

#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

std::string contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Small writes stay in the writer's buffer until the final flush; a flush the file system cuts short must
// fail the replacement and leave the old file, as a short write does.
TEST(ReplaceFile, FlushCutShortKeepsTheOldFile)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("settings.cfg");
    const std::string old(200, 'o');
    ASSERT_EQ(win32::ReplaceFile(path, old), ERROR_SUCCESS);

    DWORD result = ERROR_SUCCESS;
    {
        const lqtest::FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        result = win32::ReplaceFile(path, [](const win32::ReplaceSink& write) {
            const std::string chunk(10, 'n');
            for (int i = 0; i < 30; ++i)
                if (!write(chunk.data(), chunk.size()))
                    return false;
            return true;
        });
    }
    EXPECT_NE(result, ERROR_SUCCESS);
    EXPECT_EQ(contents(path), old);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        ++files;
    EXPECT_EQ(files, 1); // no temporary left

    ASSERT_EQ(win32::ReplaceFile(path, std::string(300, 'n')), ERROR_SUCCESS);
    EXPECT_EQ(contents(path), std::string(300, 'n'));
}

// Settings saved unchanged at every exit must not cost a sync and a rename each; a changed byte, a
// longer or shorter content and an owner-only mode still to be set are written.
TEST(ReplaceFile, UnchangedBytesLeaveTheFileAsItIs)
{
    lqtest::TempDir dir;
    const std::string path = dir.File("settings.cfg");
    ASSERT_EQ(win32::ReplaceFile(path, "abc"), ERROR_SUCCESS);
    const auto inode = [&] {
        struct stat st
        {
        };
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t first = inode();
    ASSERT_EQ(win32::ReplaceFile(path,
                                 [](const win32::ReplaceSink& write) {
                                     return write("ab", 2) && write("", 0) && write("c", 1);
                                 }),
              ERROR_SUCCESS);
    EXPECT_EQ(inode(), first);

    struct Case
    {
        const char* bytes;
        win32::ReplaceMode mode;
    };
    for (const Case& c :
         {Case{"abd", win32::ReplaceMode::KeepMode}, Case{"abdx", win32::ReplaceMode::KeepMode},
          Case{"ab", win32::ReplaceMode::KeepMode}, Case{"ab", win32::ReplaceMode::OwnerOnly}}) {
        const ino_t before = inode();
        ASSERT_EQ(win32::ReplaceFile(path, c.bytes, c.mode), ERROR_SUCCESS);
        EXPECT_EQ(contents(path), c.bytes);
        EXPECT_NE(inode(), before) << c.bytes;
    }
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

} // namespace
