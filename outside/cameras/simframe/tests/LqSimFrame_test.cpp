/*
 * Checks the simulated source through whole frames: the stamp and the moving pattern, refused
 * formats, dropped and timed frames, and image files good and bad. Frame pairs a source with a
 * buffer that fits its current format, writeEdgeImage makes a picture whose pixels are known, and
 * pixelAt turns top-down coordinates into a place in the bottom-up buffer. Expected pattern values
 * depend on how many times Next has counted, so an added call to Next changes them.
 */
#include <lqsimframe/LqSimFrame.h>

#include <testsupport/TempDir.h>

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

namespace {

struct Frame
{
    LqSimFrame source;
    std::vector<BYTE> bits;
    bool Next()
    {
        // Sized anew on each call, so a test may change the format between frames. The 0xEE fill
        // shows which bytes Next left alone.
        bits.assign(source.GetImageSize(), 0xEE);
        return source.Next(bits.data(), source.GetStride());
    }
};

TEST(LqSimFrame, StampsCounterAndTimeInTopRowAndMovesThePattern)
{
    Frame f;
    ASSERT_TRUE(f.source.SetFormat(7, 3, 24)); // odd width: rows padded from 21 to 24 bytes
    const std::uint64_t before = LqSimFrame::Now();
    ASSERT_TRUE(f.Next());
    std::uint32_t counter = 0;
    std::uint64_t stamp = 0;
    ASSERT_TRUE(LqSimFrame::ReadStamp(f.bits.data(), 24, 7, 3, 24, counter, stamp));
    EXPECT_EQ(counter, 1u);
    EXPECT_GE(stamp, before);
    // Byte 21 is the first of the three padding bytes after the 7 x 3 bytes of the buffer's first
    // row.
    EXPECT_EQ(f.bits[21], 0xEE) << "padding is not written";
    // The buffer's first row is image row 2, away from the stamp. Its shift is 2 + 1 = 3 in the
    // first frame and 4 in the second, so the byte grows by one.
    const BYTE bottomFirst = f.bits[0];
    ASSERT_TRUE(f.Next());
    EXPECT_EQ(f.bits[0], static_cast<BYTE>(bottomFirst + 1));
}

TEST(LqSimFrame, RefusesBadFormatsAndKeepsTheOld)
{
    LqSimFrame source;
    // Each case breaks one rule: zero width, negative height, a bit count of 16, and a side above
    // 16384.
    for (const auto& [w, h, bits] : {std::tuple{0, 10, 24}, {10, -1, 24}, {10, 10, 16}, {20000, 10, 32}})
        EXPECT_FALSE(source.SetFormat(w, h, bits)) << w << "x" << h << "x" << bits;
    EXPECT_EQ(source.GetWidth(), 640);
    EXPECT_EQ(source.GetBitCount(), 24);
    // 640 pixels at 24 bits need 1920 bytes a row. Next must refuse the stride of 4 before it
    // writes, or it would run past these 16 bytes.
    std::vector<BYTE> tooShort(16);
    EXPECT_FALSE(source.Next(tooShort.data(), 4)) << "a stride below the row size is refused";
}

TEST(LqSimFrame, DropsDisconnectsAndRate)
{
    Frame f;
    ASSERT_TRUE(f.source.SetFormat(4, 4, 32));
    f.source.SetDropEvery(2);
    EXPECT_TRUE(f.Next());
    EXPECT_FALSE(f.Next()) << "the second frame is dropped";
    EXPECT_TRUE(f.Next());
    // The dropped frame was counted too: 1 and 3 were delivered, 2 was not.
    EXPECT_EQ(f.source.GetCounter(), 3u);
    f.source.SetDropEvery(0);
    f.source.SetConnected(false);
    // Refused for the connection alone, since dropping was switched off just above.
    EXPECT_FALSE(f.Next());
    f.source.SetConnected(true);
    f.source.SetRate(20);
    // SetRate forgets the time of the last frame, so this one is due although another was
    // delivered a moment ago.
    EXPECT_TRUE(f.Next());
    EXPECT_FALSE(f.Next()) << "the next frame is not due for 50 ms";
    // Past the 50 ms period of 20 frames a second, with 10 ms to spare.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(f.Next());
}

// A 40 x 30 image: dark (B 10, G 20, R 30) left of column 13, bright (B 200, G 210, R 220) from it on, and
// one marker pixel (B 1, G 2, R 3) at column 39 of row 29, the bottom-right corner.
std::string writeEdgeImage(const lqtest::TempDir& dir)
{
    QImage image(40, 30, QImage::Format_RGB32);
    // qRgb takes red first, so the arguments stand in the reverse of the B, G, R order found in
    // the frame.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(x, y, x < 13 ? qRgb(30, 20, 10) : qRgb(220, 210, 200));
    image.setPixel(39, 29, qRgb(3, 2, 1));
    const std::string path = dir.File("edge.png");
    EXPECT_TRUE(image.save(QString::fromStdString(path)));
    return path;
}

// Pixel (x, y from the top) of a DIB frame, bottom row first.
const BYTE* pixelAt(const Frame& f, int x, int y)
{
    const int bytes = f.source.GetBitCount() / 8;
    return f.bits.data() + static_cast<std::ptrdiff_t>(f.source.GetHeight() - 1 - y) * f.source.GetStride() +
           static_cast<std::ptrdiff_t>(x) * bytes;
}

TEST(LqSimFrame, DeliversTheImageFilesPixelsInEveryFormat)
{
    lqtest::TempDir dir;
    const std::string path = writeEdgeImage(dir);
    int width = 0, height = 0;
    std::string error;
    ASSERT_TRUE(LqSimFrame::ReadImageSize(path, width, height, error)) << error;
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);

    struct Case
    {
        int bitCount;
        std::vector<BYTE> dark, bright, marker;
    };
    // Bytes in memory order, blue first. The 8-bit values are rounded luma: bright is (220 * 299 +
    // 210 * 587 + 200 * 114 + 500) / 1000 = 212, and the marker's 2685 / 1000 gives 2.
    const Case cases[] = {
        {32, {10, 20, 30, 0}, {200, 210, 220, 0}, {1, 2, 3, 0}},
        {24, {10, 20, 30}, {200, 210, 220}, {1, 2, 3}},
        {8, {22}, {212}, {2}},
    };
    for (const Case& c : cases) {
        Frame f;
        ASSERT_TRUE(f.source.SetFormat(40, 30, c.bitCount));
        ASSERT_TRUE(f.source.SetImageFile(path, error)) << error;
        EXPECT_TRUE(f.source.HasImage());
        ASSERT_TRUE(f.Next());
        const auto at = [&](int x, int y) {
            const BYTE* p = pixelAt(f, x, y);
            return std::vector<BYTE>(p, p + c.bitCount / 8);
        };
        // Row 10 is clear of the stamp in the top row.
        EXPECT_EQ(at(12, 10), c.dark) << c.bitCount << " bits: last dark column";
        EXPECT_EQ(at(13, 10), c.bright) << c.bitCount << " bits: the edge";
        // Only the corner pixel has this value, so an image stored upside down or mirrored would
        // fail here.
        EXPECT_EQ(at(39, 29), c.marker) << c.bitCount << " bits: image bottom row is the DIB's first";
        std::uint32_t counter = 0;
        std::uint64_t stamp = 0;
        ASSERT_TRUE(
            LqSimFrame::ReadStamp(f.bits.data(), f.source.GetStride(), 40, 30, c.bitCount, counter, stamp));
        EXPECT_EQ(counter, 1u) << "image frames carry the stamp too";
        ASSERT_TRUE(f.Next());
        EXPECT_EQ(at(13, 10), c.bright) << "the image does not move from frame to frame";
    }
}

TEST(LqSimFrame, ImageIsCutOrPaddedToTheFrameAndFollowsFormatChanges)
{
    lqtest::TempDir dir;
    const std::string path = writeEdgeImage(dir);
    std::string error;
    Frame f;
    // Wider but shorter than the 40 x 30 image, so one frame shows both the padding and the cut.
    ASSERT_TRUE(f.source.SetFormat(50, 20, 32));
    ASSERT_TRUE(f.source.SetImageFile(path, error)) << error;
    ASSERT_TRUE(f.Next());
    EXPECT_EQ(pixelAt(f, 13, 19)[0], 200) << "rows beyond the frame are cut";
    EXPECT_EQ(pixelAt(f, 45, 10)[0], 0) << "columns beyond the image are black";
    // Now narrower and taller, without loading the file again: the rows must be rebuilt from the
    // image in memory.
    ASSERT_TRUE(f.source.SetFormat(14, 40, 24));
    ASSERT_TRUE(f.Next());
    // Column 13 is the frame's last and row 29 the image's last. Index 2 is red, 220 on the bright
    // side.
    EXPECT_EQ(pixelAt(f, 13, 29)[2], 220);
    EXPECT_EQ(pixelAt(f, 5, 35)[0], 0) << "rows beyond the image are black";
}

TEST(LqSimFrame, ABadImageFileFailsClearlyAndLeavesThePattern)
{
    lqtest::TempDir dir;
    const std::string good = writeEdgeImage(dir);
    std::string truncated;
    {
        std::ifstream in(good, std::ios::binary);
        truncated.assign(std::istreambuf_iterator<char>(in), {});
        // Half of a valid PNG still has its header, so the size can be read and the failure comes
        // from decoding.
        truncated.resize(truncated.size() / 2);
    }
    const struct
    {
        const char* name;
        std::string bytes;
    } files[] = {
        {"missing.png", {}},
        {"noise.png", "\x89PNG this is not an image at all"},
        {"cut.png", truncated},
        // Headers only: both sides too long, and sides in bounds with too many pixels.
        {"wide.pgm", "P5 20000 10 255\n"},
        {"many.pgm", "P5 9000 9000 255\n"},
    };
    for (const auto& file : files) {
        const std::string path = dir.File(file.name);
        // The entry without bytes is never written, which makes it the missing file.
        if (!file.bytes.empty())
            std::ofstream(path, std::ios::binary) << file.bytes;
        Frame f;
        ASSERT_TRUE(f.source.SetFormat(40, 30, 32));
        std::string error;
        // A good image is loaded first, so the checks below also prove that a failed load removes
        // it.
        ASSERT_TRUE(f.source.SetImageFile(good, error)) << error;
        EXPECT_FALSE(f.source.SetImageFile(path, error)) << file.name;
        EXPECT_NE(error.find(path), std::string::npos) << file.name << ": " << error;
        EXPECT_FALSE(f.source.HasImage()) << file.name << ": the earlier image is gone as well";
        ASSERT_TRUE(f.Next());
        // Column 13, plus row 10, plus counter 1, as this is the source's first frame: blue is 24.
        EXPECT_EQ(pixelAt(f, 13, 10)[0], static_cast<BYTE>(13 + 10 + 1)) << file.name << ": the pattern";
    }
    int width = 0, height = 0;
    std::string error;
    // The size query applies the same bounds as loading, so a caller learns of an oversized file
    // before any decoding.
    EXPECT_FALSE(LqSimFrame::ReadImageSize(dir.File("wide.pgm"), width, height, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

} // namespace
