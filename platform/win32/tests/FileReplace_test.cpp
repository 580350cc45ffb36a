#include <win32/FileReplace.h>

#include <win32/LastError.h>

#include <testsupport/FileSizeLimit.h>
#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

} // namespace
