/*
 * Decodes packed DIBs held in memory, draws them through a GDI+ graphics onto a memory DC and
 * compares single pixels. The same four-colour 2 by 2 picture is built in two encodings, so one
 * set of expectations serves both. The three destination points stand for the image's top-left,
 * top-right and bottom-left corners, which is enough to scale or turn it.
 */
#include <gdi/GdiplusImage.h>

#include <gdi/GdiplusGraphics.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/PackedDib.h>
#include <testsupport/TestApp.h>

#include <memory>

namespace {

using namespace Gdiplus;

constexpr DWORD kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// 2 x 2, 8 bits, bottom-up: bottom row blue, white; top row red, green.
std::vector<BYTE> indexedDib()
{
    // Each two-byte row is padded to four bytes, and the pixel bytes are indexes into the colour
    // table.
    return MakePackedDib(2, 2, 8, BI_RGB, {kRed, kGreen, kBlue, kWhite}, {2, 3, 0, 0, 0, 1, 0, 0});
}

// The same picture at 32 bits with masks, top-down (negative height), bytes of the masked layout.
std::vector<BYTE> bitfieldsDib()
{
    auto px = [](DWORD rgb) {
        const DWORD v = rgb; // masks below put red at bits 16-23, as BI_RGB does
        // The lowest byte goes first, so red, 0xFF0000, becomes 0, 0, 255, 0.
        return std::vector<BYTE>{BYTE(v), BYTE(v >> 8), BYTE(v >> 16), 0};
    };
    std::vector<BYTE> rows;
    for (DWORD c : {kRed, kGreen, kBlue, kWhite}) {
        const auto p = px(c);
        rows.insert(rows.end(), p.begin(), p.end());
    }
    // With BI_BITFIELDS the three masks take the place of the colour table.
    return MakePackedDib(2, -2, 32, BI_BITFIELDS, {0xFF0000, 0x00FF00, 0x0000FF}, rows);
}

struct Case
{
    const char* name;
    std::vector<BYTE> dib;
};

TEST(GdiplusImage, PackedDibsDrawOntoThePointsPixelByPixel)
{
    lqtest::TestApp();
    for (const Case& c :
         {Case{"8 bits bottom-up", indexedDib()}, Case{"bitfields top-down", bitfieldsDib()}}) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Bitmap> bitmap(Bitmap::FromPackedDib(c.dib.data(), c.dib.size()));
        ASSERT_EQ(bitmap->GetLastStatus(), Ok);
        MemoryDc mem(40, 40);
        Graphics g(mem.dc);
        g.SetInterpolationMode(InterpolationModeLowQuality);
        // The 2 by 2 image covers 20 by 20 pixels, so each source pixel becomes a 10 by 10 block.
        const PointF square[3] = {{10, 10}, {30, 10}, {10, 30}};
        ASSERT_EQ(g.DrawImage(bitmap.get(), square, 3), Ok);
        g.Painter()->end();
        EXPECT_EQ(mem.At(10, 10), kRed);
        EXPECT_EQ(mem.At(19, 19), kRed); // no blend next to the green and blue quarters
        EXPECT_EQ(mem.At(20, 10), kGreen);
        EXPECT_EQ(mem.At(10, 20), kBlue);
        EXPECT_EQ(mem.At(29, 29), kWhite);
        EXPECT_EQ(mem.At(5, 5), 0u);
    }
}

TEST(GdiplusImage, ThreePointsTurnTheImage)
{
    lqtest::TestApp();
    const std::vector<BYTE> dib = indexedDib();
    std::unique_ptr<Bitmap> bitmap(Bitmap::FromPackedDib(dib.data(), dib.size()));
    MemoryDc mem(40, 40);
    Graphics g(mem.dc);
    g.SetInterpolationMode(InterpolationModeNearestNeighbor);
    // A quarter turn: the image's x runs down, its y runs left.
    const PointF turned[3] = {{30, 10}, {30, 30}, {10, 10}};
    ASSERT_EQ(g.DrawImage(bitmap.get(), turned, 3), Ok);
    g.Painter()->end();
    EXPECT_EQ(mem.At(25, 15), kRed);
    EXPECT_EQ(mem.At(25, 25), kGreen);
    EXPECT_EQ(mem.At(15, 15), kBlue);
    EXPECT_EQ(mem.At(15, 25), kWhite);
}

TEST(GdiplusImage, BadInputFails)
{
    lqtest::TestApp();
    std::vector<BYTE> cut = indexedDib();
    // Four bytes are exactly one padded row.
    cut.resize(cut.size() - 4); // the top row is missing
    std::unique_ptr<Bitmap> bad(Bitmap::FromPackedDib(cut.data(), cut.size()));
    // Decoding still returns an object; the failure shows in its status, and drawing it is refused
    // as well.
    EXPECT_EQ(bad->GetLastStatus(), InvalidParameter);
    MemoryDc mem(8, 8);
    Graphics g(mem.dc);
    const PointF points[3] = {{0, 0}, {4, 0}, {0, 4}};
    EXPECT_EQ(g.DrawImage(bad.get(), points, 3), InvalidParameter);
    EXPECT_EQ(g.DrawImage(nullptr, points, 3), InvalidParameter);
    const std::vector<BYTE> dib = indexedDib();
    std::unique_ptr<Bitmap> good(Bitmap::FromPackedDib(dib.data(), dib.size()));
    // The bitmap is valid here, so it is the count of 4 that gets refused.
    EXPECT_EQ(g.DrawImage(good.get(), points, 4), InvalidParameter);
}

} // namespace
