/*
 * Checks how a single layer gets its pixels into a 32-bit blue, green, red, alpha destination:
 * clipping to its bounds, conversion from each colour model listed, blending through a mask,
 * weighting by an alpha buffer, and archiving. DrawLayer honours visibility and the mask, while
 * CopyImage is used to look at the conversion alone. Destinations are often filled with a marker
 * value such as 9, so a byte that was left alone can be told from one that was written. The fast
 * row blend is compared with the plain loop on the same input.
 */
#include <lqdisplay/CLQLayer.h>

#include "canvas/LQLayerBlend.h"

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

// The fill goes into all four bytes of a pixel, alpha included.
CLQImage destination(int w, int h, BYTE fill = 0)
{
    CLQImage d;
    d.Create(155, w, h, 1);
    for (int y = 0; y < h; ++y)
        std::memset(d.GetLine(y), fill, static_cast<size_t>(w) * 4);
    return d;
}

// Reads four bytes, so it suits 32-bit images only; on a narrower model it would run into the next
// pixel or past the end.
std::vector<BYTE> pixel(CLQImage& image, int x, int y)
{
    const BYTE* p = image.GetAt(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// A one-pixel layer of a model holding the given bytes.
CLQLayer single(int model, std::vector<BYTE> bytes)
{
    CLQLayer layer;
    CLQImage image;
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(image.Create(model, 1, 1, 1)) << model;
    // The caller must not pass more bytes than one pixel of the model has.
    std::memcpy(image.GetAt(0, 0), bytes.data(), bytes.size());
    layer.SetImage(image);
    return layer;
}

// Lays three floats out as the 12 raw bytes of one pixel, in the machine's own byte order.
std::vector<BYTE> floats(float a, float b, float c)
{
    std::vector<BYTE> out(12);
    std::memcpy(out.data(), &a, 4);
    std::memcpy(out.data() + 4, &b, 4);
    std::memcpy(out.data() + 8, &c, 4);
    return out;
}

} // namespace

TEST(CLQLayer, DrawsItsBoundsInsideTheRectangleOnly)
{
    CLQLayer layer;
    CLQImage image;
    ASSERT_TRUE(image.Create(155, 100, 50, 1));
    for (int y = 0; y < 50; ++y)
        std::memset(image.GetLine(y), 200, 400);
    layer.SetImage(image);
    // The layer now covers columns 10..109 and rows 10..59, so (109, 59) is its last pixel and the
    // checks around it lie one step outside.
    layer.SetStartPoint(LQPoint(10, 10));
    CLQImage d = destination(200, 200);
    LQRect r(0, 0, 200, 200);
    layer.DrawLayer(d, r);
    EXPECT_EQ(pixel(d, 10, 10)[0], 200);
    EXPECT_EQ(pixel(d, 109, 59)[3], 200);
    EXPECT_EQ(pixel(d, 110, 59)[0], 0);
    EXPECT_EQ(pixel(d, 109, 60)[0], 0);
    EXPECT_EQ(pixel(d, 9, 10)[0], 0);

    // The rectangle's origin is the destination's origin.
    CLQImage part = destination(20, 20);
    // The layer's last pixel (109, 59) lands at (109 - 100, 59 - 50) = (9, 9) in the small
    // destination.
    LQRect shifted(100, 50, 20, 20);
    layer.DrawLayer(part, shifted);
    EXPECT_EQ(pixel(part, 9, 9)[0], 200);
    EXPECT_EQ(pixel(part, 10, 9)[0], 0);

    layer.Show(0);
    CLQImage hidden = destination(200, 200);
    layer.DrawLayer(hidden, r);
    EXPECT_EQ(pixel(hidden, 50, 30)[0], 0);
}

TEST(CLQLayer, ColourModelsConvertToBlueGreenRed)
{
    struct Case
    {
        const char* what;
        int model;
        // One pixel as it lies in memory, low byte first for 16-bit channels. The 5-6-5 model
        // keeps each channel in a byte of its own, with 31 or 63 as full value.
        std::vector<BYTE> source;
        std::vector<BYTE> bgr;
    };
    // Five bits are widened by repeating the top ones: 0x15 is 10101, which becomes 10101101 =
    // 0xAD. Ten bits lose the lowest two. Full cyan takes away red. HSI red comes to 0.5 x 3 = 1.5
    // and is held at 255. The HSV hue is in radians, a third of a turn for green. YCbCr rounds
    // 127.5 up to 128.
    const std::vector<Case> cases = {
        {"8-bit grey", 8, {77}, {77, 77, 77}},
        {"5-bit grey replicated", 5, {0x15}, {0xAD, 0xAD, 0xAD}},
        {"10 bits in 16", 9, {0xFF, 0x03}, {0xFF, 0xFF, 0xFF}},
        {"16-bit grey: high byte", 12, {0x34, 0x12}, {0x12, 0x12, 0x12}},
        {"RGB8", 106, {1, 2, 3}, {1, 2, 3}},
        {"5-6-5", 104, {31, 63, 0}, {255, 255, 0}},
        {"RGB16: high bytes", 110, {0, 10, 0, 20, 0, 30}, {10, 20, 30}},
        {"CMYK8", 200, {255, 0, 0, 0}, {255, 255, 0}},
        {"HSI red saturates, not wraps", 202, floats(0.0f, 1.0f, 0.5f), {0, 0, 255}},
        {"HSV pure green", 203, floats(2.0943951f, 1.0f, 1.0f), {0, 255, 0}},
        {"YCbCr grey", 207, floats(0.5f, 0.0f, 0.0f), {128, 128, 128}},
        {"YUV clamps", 205, floats(2.0f, 0.0f, -5.0f), {255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLQLayer layer = single(c.model, c.source);
        CLQImage d = destination(1, 1, 9);
        ASSERT_EQ(layer.CopyImage(d, LQRect(0, 0, 1, 1)), 1);
        const std::vector<BYTE> got = pixel(d, 0, 0);
        EXPECT_EQ(std::vector<BYTE>(got.begin(), got.begin() + 3), c.bgr);
        EXPECT_EQ(got[3], 9); // alpha untouched except for model 155
    }
}

// Rows of 24-bit pixels as long as a vector step, shorter and with a tail: every pixel takes its colours
// and keeps the destination's alpha.
TEST(CLQLayer, TwentyFourBitRowsKeepTheDestinationAlphaAtEveryWidth)
{
    // Five and six pixels are 15 and 18 bytes, either side of 16; 21 and 22 pixels are 63 and 66
    // bytes, either side of 64.
    for (const int w : {1, 5, 6, 7, 21, 22, 70, 85}) {
        SCOPED_TRACE(w);
        CLQLayer layer;
        CLQImage image;
        ASSERT_TRUE(image.Create(106, w, 2, 1));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < w * 3; ++x)
                image.GetLine(y)[x] = static_cast<BYTE>(x * 5 + y + 1);
        layer.SetImage(image);
        CLQImage d = destination(w, 2, 9);
        ASSERT_EQ(layer.CopyImage(d, LQRect(0, 0, w, 2)), 1);
        int differ = 0;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < w; ++x) {
                const BYTE* s = image.GetLine(y) + x * 3;
                differ += pixel(d, x, y) != std::vector<BYTE>{s[0], s[1], s[2], 9};
            }
        EXPECT_EQ(differ, 0);
    }
}

TEST(CLQLayer, UnlistedModelsAndPaletteIndexesPastTheEndAreSafe)
{
    CLQLayer grayAlpha = single(16, {1, 2});
    CLQImage d = destination(1, 1, 9);
    // A model without a conversion reports 0 and leaves the destination as it was.
    EXPECT_EQ(grayAlpha.CopyImage(d, LQRect(0, 0, 1, 1)), 0);
    EXPECT_EQ(pixel(d, 0, 0)[0], 9);

    CLQLayer indexed = single(50, {200});
    // The palette has two entries while the pixel asks for entry 200. It comes out black, and the
    // copy still counts as done.
    indexed.GetImage().GetPalette().Create(2);
    EXPECT_EQ(indexed.CopyImage(d, LQRect(0, 0, 1, 1)), 1);
    EXPECT_EQ(pixel(d, 0, 0)[0], 0);
}

TEST(CLQLayer, MaskedBlendOnlyRaisesTheDestination)
{
    CLQLayer layer = single(155, {100, 100, 100, 100});
    layer.GetMask().SetAll(BYTE(255));
    layer.SetApplyMask(1);
    LQRect r(0, 0, 1, 1);
    // The destination is already brighter than the layer's 100, so even a full mask leaves it at
    // 150.
    CLQImage brighter = destination(1, 1, 150);
    layer.DrawLayer(brighter, r);
    EXPECT_EQ(pixel(brighter, 0, 0), std::vector<BYTE>(4, 150));
    CLQImage darker = destination(1, 1, 20);
    layer.DrawLayer(darker, r);
    // The weight is mask / 256, so 255 falls just short of full: 80 x 255 >> 8 = 79 and the result
    // is 99, not 100. With a 32-bit layer the alpha byte is blended like the colours.
    EXPECT_EQ(pixel(darker, 0, 0), std::vector<BYTE>(4, 20 + (80 * 255 >> 8)));

    // A masked grey layer is made blue, green, red first; the destination alpha stays.
    CLQLayer gray = single(8, {200});
    gray.GetMask().SetAll(BYTE(128));
    gray.SetApplyMask(1);
    CLQImage d = destination(1, 1, 0);
    gray.DrawLayer(d, r);
    // 200 x 128 >> 8 = 100 in each colour.
    EXPECT_EQ(pixel(d, 0, 0), (std::vector<BYTE>{100, 100, 100, 0}));
}

TEST(CLQLayer, AnAlphaBufferWeightsTheColours)
{
    CLQLayer layer = single(106, {255, 100, 0});
    CLQImageBase* alpha = layer.GetImage().CreateAlphaBuffer(0, 1, 1);
    ASSERT_NE(alpha, nullptr);
    *alpha->GetAt(0, 0) = 51;
    CLQImage d = destination(1, 1);
    ASSERT_EQ(layer.CopyImage(d, LQRect(0, 0, 1, 1)), 1);
    EXPECT_EQ(pixel(d, 0, 0)[0], 204); // 255 x 204 / 255
    EXPECT_EQ(pixel(d, 0, 0)[1], 80);  // 100 x 204 / 255 = 80
}

TEST(CLQLayer, CopyMaskAndArchiveRoundTrip)
{
    CLQLayer layer = single(8, {5});
    layer.GetMask().SetAll(BYTE(7));
    layer.SetName("first");
    layer.SetStartPoint(LQPoint(3, 4));
    CLQImage mask;
    mask.Create(8, 2, 2, 1);
    // The one-pixel layer sits at (3, 4) and the rectangle starts at (2, 3), so its mask value
    // arrives at (1, 1).
    EXPECT_EQ(layer.CopyMask(mask, LQRect(2, 3, 2, 2)), 1);
    EXPECT_EQ(*mask.GetAt(1, 1), 7);
    EXPECT_EQ(*mask.GetAt(0, 0), 0);
    // Rectangle and layer do not overlap, which is reported as 0.
    EXPECT_EQ(layer.CopyMask(mask, LQRect(20, 30, 2, 2)), 0);

    CLQArchiveElement element;
    ASSERT_EQ(layer.Write(&element), 1);
    CLQLayer read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetName(), CString("first"));
    EXPECT_EQ(read.GetStartPoint().X, 3);
    EXPECT_EQ(*read.GetImage().GetAt(0, 0), 5);
    EXPECT_EQ(*read.GetMask().GetAt(0, 0), 7);

    // A layer kind no version wrote reads as the plain layer and writes back as one.
    element.RemoveAttribute("Type");
    element.AddAttribute(CLQDataCell(5), "Type");
    CLQLayer odd;
    ASSERT_EQ(odd.Read(&element), 1);
    EXPECT_EQ(odd.GetLayerType(), CLQLayer::LQLAYER_TYPE_DEFAULT);
    CLQArchiveElement again;
    ASSERT_EQ(odd.Write(&again), 1);
}

// A layer holds no mask until one is asked for, and behaves as with the zero mask it gets then: nothing
// blended in, zeros copied out, and a mask in its archive.
TEST(CLQLayer, TheZeroMaskIsMadeWhenFirstAskedFor)
{
    CLQLayer layer;
    CLQImage image;
    image.Create(8, 10, 6, 1);
    image.SetAll(BYTE(90));
    layer.SetImage(image);
    layer.SetApplyMask(1);
    CLQImage d = destination(10, 6, 40);
    LQRect r(0, 0, 10, 6);
    layer.DrawLayer(d, r);
    EXPECT_EQ(pixel(d, 4, 4), (std::vector<BYTE>{40, 40, 40, 40}));
    CLQImage mask;
    mask.Create(8, 4, 4, 1);
    // A marker other than zero, so zeros copied from the layer differ from pixels that were not
    // written.
    mask.SetAll(BYTE(9));
    // The layer ends at column 10 and row 6, so just the upper left 2 x 2 pixels of this rectangle
    // lie inside it.
    EXPECT_EQ(layer.CopyMask(mask, LQRect(8, 4, 4, 4)), 1);
    EXPECT_EQ(*mask.GetAt(1, 1), 0); // inside the layer
    EXPECT_EQ(*mask.GetAt(3, 3), 9); // past it

    CLQArchiveElement element;
    ASSERT_EQ(layer.Write(&element), 1);
    CLQLayer read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetMask().Width(), 10);
    EXPECT_EQ(read.GetMask().Height(), 6);
    EXPECT_EQ(*read.GetMask().GetAt(9, 5), 0);
}

TEST(CLQLayer, VectorBlendMatchesThePlainLoop)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    // Covers an empty row, rows too short for several pixels at a time, and lengths that leave a
    // remainder.
    for (const int pixels : {0, 1, 3, 4, 5, 17, 64, 1001}) {
        std::vector<BYTE> s(pixels * 4), d(pixels * 4), m(pixels);
        for (auto* v : {&s, &d, &m})
            for (BYTE& b : *v)
                b = static_cast<BYTE>(random());
        if (pixels > 2) {
            // Sets both ends of the mask range on purpose, as random bytes need not contain them
            // in a short row.
            m[0] = 255;
            m[1] = 0;
        }
        // Both copies start from the same destination, because blending reads it as well as
        // writing it.
        std::vector<BYTE> plain = d, vector = d;
        LQF_BlendRowPlain(plain.data(), s.data(), m.data(), pixels);
        LQF_BlendRow(vector.data(), s.data(), m.data(), pixels);
        EXPECT_EQ(plain, vector) << pixels;
    }
}

TEST(CLQLayer, WideRgbRowsKeepTheDestinationAlpha)
{
    for (const int width : {5, 6, 7, 37}) {
        CLQImage image;
        image.Create(106, width, 2, 1);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width * 3; ++x)
                image.GetLine(y)[x] = static_cast<BYTE>(x * 5 + y);
        CLQLayer layer;
        layer.SetImage(image);
        CLQImage d = destination(width, 2, 9);
        ASSERT_EQ(layer.CopyImage(d, LQRect(0, 0, width, 2)), 1);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x) {
                const std::vector<BYTE> p = pixel(d, x, y);
                const BYTE* s = image.GetAt(x, y);
                // Stops at the first wrong pixel and names its position, which shows whether the
                // vector part or the tail of the row went wrong.
                ASSERT_EQ(p, (std::vector<BYTE>{s[0], s[1], s[2], 9})) << width << ": " << x << "," << y;
            }
    }
}
