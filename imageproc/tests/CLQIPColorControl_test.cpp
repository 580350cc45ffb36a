/*
 * Checks the brightness, contrast and inversion of CLQIPColorControl, first on single rows with
 * listed channel values, then with a mask and rectangle, and last on random images. The short
 * tests go through inPlace, which loads a row, runs one operation and reads the row back. The
 * expected numbers record how the formats differ: how an offset is scaled, where values saturate,
 * how fractions are rounded and which formats are refused. The last test recomputes each byte from
 * the plain rule, so a faster row loop has to agree with it exactly.
 */
#include <lqip/CLQIPColorControl.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// A one-row image of `model` holding the given channel values (of type T), changed in place by `op`.
template <class T>
std::vector<T> inPlace(int model, std::vector<T> values, int pixels,
                       const std::function<int(CLQIPColorControl&)>& op, int* result = nullptr)
{
    CLQImage img;
    img.Create(model, pixels, 1, 1);
    // Values must fill the row exactly, pixels times channels: more would write past it, fewer
    // would leave pixels unset. Copying bytes lets one helper serve every channel type.
    std::memcpy(img.GetLine(0), values.data(), values.size() * sizeof(T));
    CLQIPColorControl cc;
    cc.SetImage(&img, 1, nullptr, nullptr);
    // The return value lets a test tell a refused format from an operation that happened to change
    // nothing.
    const int r = op(cc);
    if (result)
        *result = r;
    std::memcpy(values.data(), img.GetLine(0), values.size() * sizeof(T));
    return values;
}

using Bytes = std::vector<BYTE>;
using Words = std::vector<WORD>;

TEST(ColorControl, BrightnessSaturatesBothWays)
{
    auto bright = [](int offset) {
        // The offset is captured by value because the returned function outlives the call that
        // made it.
        return [offset](CLQIPColorControl& c) { return c.ChangeBrightness(offset); };
    };
    EXPECT_EQ(inPlace<BYTE>(LQCM_GRAY8, {250, 100, 5}, 3, bright(10)), (Bytes{255, 110, 15}));
    // A negative offset darkens and stops at 0 instead of wrapping to bright values.
    EXPECT_EQ(inPlace<BYTE>(LQCM_GRAY8, {250, 100, 5}, 3, bright(-10)), (Bytes{240, 90, 0}));
    // Alpha is shifted like the colour channels: it saturates at 255 here and drops from 255 to
    // 245 below.
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGBA8, {250, 0, 100, 255}, 1, bright(10)), (Bytes{255, 10, 110, 255}));
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGBA8, {250, 0, 100, 255}, 1, bright(-10)), (Bytes{240, 0, 90, 245}));
    // For 16-bit RGBA the offset is scaled by 257, so 1 adds 257: 0 becomes 257, and 65500 stops
    // at 65535.
    EXPECT_EQ(inPlace<WORD>(LQCM_RGBA16, {0, 65500, 1, 2}, 1, bright(1)), (Words{257, 65535, 258, 259}));
    EXPECT_EQ(inPlace<WORD>(LQCM_RGBA16, {0, 65500, 300, 2}, 1, bright(-1)), (Words{0, 65243, 43, 0}));
    // 16-bit gray takes the offset unscaled: 7 + 1 = 8.
    EXPECT_EQ(inPlace<WORD>(LQCM_GRAY16, {7, 65535, 3}, 3, bright(1)), (Words{8, 65535, 4}));
    EXPECT_EQ(inPlace<WORD>(LQCM_GRAY16, {7, 65535, 3}, 3, bright(-5)), (Words{2, 65530, 0}));
    // The sum would pass the 32-bit limit and wrap to a small number, so it has to be clamped to
    // 0xffffffff.
    EXPECT_EQ(inPlace<DWORD>(LQCM_GRAY32, {0xfffffff0u, 3}, 2, bright(100)),
              (std::vector<DWORD>{0xffffffffu, 103}));
    EXPECT_EQ(inPlace<DWORD>(LQCM_GRAY32, {0xfffffff0u, 3}, 2, bright(-100)),
              (std::vector<DWORD>{0xffffff8cu, 0}));
    // Floats are not clamped at 0, so 0.5 becomes -0.5. At 3.4e38 a step of 1 is far below the
    // float spacing and is lost.
    EXPECT_EQ(inPlace<float>(LQCM_GRAYF, {3.4e38f, 0.5f}, 2, bright(-1)),
              (std::vector<float>{3.4e38f, -0.5f}));
    int result = -1;
    // ChangeBrightness refuses RGB8: it returns 0 and leaves the pixels alone.
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGB8, {1, 2, 3}, 1, bright(10), &result), (Bytes{1, 2, 3}));
    EXPECT_EQ(result, 0);
}

TEST(ColorControl, InvertAndContrast)
{
    auto invert = [](CLQIPColorControl& c) { return c.Invert(); };
    // 10-bit gray is inverted over the full 16-bit word: 65535 - 1000 = 64535.
    EXPECT_EQ(inPlace<WORD>(LQCM_GRAY10, {1000}, 1, invert), Words{64535});
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGBA8, {0, 10, 200, 255}, 1, invert), (Bytes{255, 245, 55, 0}));
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGB8, {0, 10, 200}, 1, invert), (Bytes{255, 245, 55}));
    // Float pixels are inverted around a white of 1.0.
    EXPECT_EQ(inPlace<float>(LQCM_GRAYF, {0.25f}, 1, invert), std::vector<float>{0.75f});
    int result = -1;
    EXPECT_EQ(inPlace<WORD>(LQCM_RGB16, {1, 2, 3}, 1, invert, &result), (Words{1, 2, 3}));
    EXPECT_EQ(result, 0);

    auto contrast = [](float f, int c) {
        return [f, c](CLQIPColorControl& cc) { return cc.ChangeContrast(f, c); };
    };
    // The rule is (v - centre) * factor + centre: 200 gives 272 and saturates, 100 gives 72, and 0
    // gives -128 and stops at 0.
    EXPECT_EQ(inPlace<BYTE>(LQCM_GRAY8, {200, 100, 0}, 3, contrast(2, 128)), (Bytes{255, 72, 0}));
    EXPECT_EQ(inPlace<BYTE>(LQCM_GRAY8, {129}, 1, contrast(0.5f, 0)), Bytes{64}); // truncated
    // RGBA8 rounds to nearest with ties to even, unlike gray: 64.5 becomes 64 but 65.5 becomes 66.
    EXPECT_EQ(inPlace<BYTE>(LQCM_RGBA8, {129, 131, 200, 0}, 1, contrast(0.5f, 0)), (Bytes{64, 66, 100, 0}));
    // A NaN factor has to yield a defined value, here 0, because converting NaN to an integer is
    // undefined in C++.
    EXPECT_EQ(inPlace<BYTE>(LQCM_GRAY8, {200, 100}, 2, contrast(std::nanf(""), 0)), (Bytes{0, 0}));
    // The centre is used unscaled in 16-bit RGBA, unlike the brightness offset, so 1000 stays
    // 1000.
    EXPECT_EQ(inPlace<WORD>(LQCM_RGBA16, {1000, 65000, 0, 1}, 1, contrast(3, 1000)),
              (Words{1000, 65535, 0, 0}));
}

TEST(ColorControl, OnlyTheAreaOfInterestChanges)
{
    for (int model : {LQCM_GRAY8, LQCM_RGBA8, LQCM_RGBA16}) {
        CLQImage img;
        img.Create(model, 4, 3, 1);
        CLQGImage mask;
        mask.Create(4, 3, 1);
        // A pixel changes when its mask byte is nonzero and it lies in the rectangle; just (1, 1)
        // meets both conditions.
        mask.SetAt(1, 1, 255);
        mask.SetAt(3, 2, 7);
        CRect rect(1, 1, 3, 3); // (3, 2) lies outside the rectangle
        CLQIPColorControl cc;
        cc.SetImage(&img, 1, &mask, &rect);
        ASSERT_EQ(cc.ChangeBrightness(9), 1);
        const int bytes = img.GetByteCount();
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                // The first and last byte of the pixel are both checked, so a change that reaches
                // only part of its channels is noticed.
                const BYTE expected = (x == 1 && y == 1) ? 9 : 0;
                EXPECT_EQ(img.GetAt(x, y)[0], expected) << model << " " << x << "," << y;
                EXPECT_EQ(img.GetAt(x, y)[bytes - 1], expected) << model; // 257 x 9 in 16-bit words
            }
    }
    CLQIPColorControl unbound;
    EXPECT_EQ(unbound.Invert(), 0);
}

} // namespace

// The whole-row byte loops against the per-pixel rule, on random images of widths off the vector length,
// with a mask that leaves some rows whole and cuts others, and without one (rows that follow one another
// in memory go as one span), into another image and in place; inverted images also at a size whose rows
// are streamed past the caches.
TEST(ColorControl, RowLoopsEqualThePerPixelRule)
{
    struct Case
    {
        int model;
        int offset; // brightness offset; 0: invert
    };
    // The offsets 1000 and 300 do not fit in a byte, which separates the handling of the two
    // formats.
    const Case cases[] = {{LQCM_GRAY8, 0},    {LQCM_RGBA8, 0},   {LQCM_RGB8, 0},
                          {LQCM_GRAY16, 0},   {LQCM_GRAY8, 37},  {LQCM_GRAY8, -90},
                          {LQCM_GRAY8, 1000}, {LQCM_RGBA8, 300}, {LQCM_RGBA8, -20}};
    struct Size
    {
        int w, h;
    };
    for (const Case& c : cases)
        for (const auto [w, h] : {Size{33, 9}, Size{72, 9}, Size{2051, 2049}})
            for (const int mode : {0, 1, 2}) { // masked, whole, whole in place
                if (w > 72 && c.offset)
                    continue;
                CLQImage src = lqtest::Random(c.model, w, h, static_cast<unsigned>(w + c.offset));
                // In place, dst starts as a copy, so src keeps the original values for the
                // comparison.
                CLQImage dst = mode == 2 ? src : CLQImage();
                CLQGImage mask;
                mask.Create(w, h, 0);
                // In masked mode, rows 1, 4, 7 and so on lose every fourth pixel and the other
                // rows stay whole. The other modes do not pass the mask to the operator; it is all
                // 255 and serves the check below.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        mask.SetAt(x, y, mode == 0 && y % 3 == 1 && x % 4 == 0 ? 0 : 255);
                CRect rect(0, 0, w, h);
                CLQIPColorControl op;
                if (mode == 2)
                    ASSERT_EQ(op.SetImage(&dst, 1, nullptr, nullptr), 1);
                else
                    ASSERT_EQ(
                        op.SetImage(&dst, &src, mode == 0 ? &mask : nullptr, mode == 0 ? &rect : nullptr), 1);
                ASSERT_EQ(c.offset ? op.ChangeBrightness(c.offset) : op.Invert(), 1);
                const int bpp = src.GetByteCount();
                // RGBA8 uses the low 8 bits of the offset's magnitude and keeps the sign: 300 acts
                // as 300 - 256 = 44, and -20 stays -20.
                const int packed = c.offset >= 0 ? (c.offset & 255) : -((-c.offset) & 255);
                // GRAY8 uses the whole offset, so 1000 drives every pixel to 255.
                const int add = c.model == LQCM_GRAY8 ? c.offset : packed;
                int wrong = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        for (int k = 0; k < bpp; ++k) {
                            const int v = src.GetAt(x, y)[k];
                            // Masked-out pixels are expected to be 0 because the destination is
                            // created zero-filled and the operator does not write them.
                            const int expected = !mask.GetAt(x, y) ? 0
                                                 : c.offset        ? std::clamp(v + add, 0, 255)
                                                                   : 255 - v;
                            // Mismatches are counted and asserted once per image, since the large
                            // size has millions of bytes.
                            wrong += dst.GetAt(x, y)[k] != expected;
                        }
                EXPECT_EQ(wrong, 0) << c.model << " " << c.offset << " " << w << " " << mode;
            }
}
