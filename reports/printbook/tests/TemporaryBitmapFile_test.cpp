/*
 * Checks TemporaryBitmapFile on the real file system, including the life of its file and folder.
 * The first test writes two bitmaps through one object, compares the first with what
 * reportbook::BitmapFileBytes returns, and looks for leftovers once the object has gone out of
 * scope. The second passes in bitmaps that must be refused.
 */
#include "ReportGeneratorFiles.h"
#include "TemporaryBitmapFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(TemporaryBitmapFile, PrivateFolderHoldsTheBytesUntilRemoved)
{
    const int w = 5;
    const int h = 3;
    // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, so 16 bytes a row,
    // 48 for three rows and 102 with the 54 header bytes.
    const int row = (w * 24 + 31) / 32 * 4;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(row * h));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<unsigned char>(i * 7);
    std::string path;
    std::string folder;
    {
        TemporaryBitmapFile file;
        path = file.Write(w, h, 24, row, pixels.data());
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(fs::path(path).filename(), "temp.bmp");
        folder = fs::path(path).parent_path().string();
        struct stat info
        {
        };
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 077, 0u);
        EXPECT_EQ(Contents(path), reportbook::BitmapFileBytes(w, h, 24, row, pixels.data()));
        EXPECT_EQ(Contents(path).size(), 54u + static_cast<std::size_t>(row * h));

        // A second bitmap replaces the first, in a fresh folder.
        const std::string second = file.Write(1, 1, 32, 4, pixels.data());
        ASSERT_FALSE(second.empty());
        EXPECT_FALSE(fs::exists(folder));
        folder = fs::path(second).parent_path().string();
        path = second;
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_FALSE(fs::exists(folder));
}

TEST(TemporaryBitmapFile, BadBitmapsWriteNothing)
{
    const std::vector<unsigned char> pixels(64);
    struct Case
    {
        int w, h, bits, row;
    };
    // The cases are 8 bits a pixel, a row of 4 bytes where 4 pixels of 24 bits need 12, and a
    // width of zero.
    for (const Case& c : {Case{4, 2, 8, 4}, Case{4, 2, 24, 4}, Case{0, 2, 24, 0}}) {
        TemporaryBitmapFile file;
        EXPECT_TRUE(file.Write(c.w, c.h, c.bits, c.row, pixels.data()).empty()) << c.bits << " " << c.row;
        EXPECT_TRUE(file.Path().empty());
    }
}

} // namespace
