/*
 * Checks colour and bit-depth conversions by filling tiny images with known samples, running one
 * CLQIPColorConversion member and comparing the destination's model and samples with hand-computed
 * values. Control follows the class's own order of use: SetImage binds destination and source, a
 * conversion member then runs and returns 1 or 0, and the result is read from the destination.
 * Direct members and the CONVERTto ones, which pick a route from the source model, are both
 * covered, along with refusals, binding and in-place use. The colour-space part sends RGB pixels
 * forward and back through small helpers and ends with a dense round trip that bounds the error
 * per channel.
 */
#include <lqip/CLQIPColorConversion.h>

#include <lqdata/CLQImage.h>

#include <testsupport/TestImages.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Hues in these tests are in radians, so a third of the colour circle is 2 * kPi / 3.
constexpr float kPi = 3.14159265358979f;

// Writes the values one after another from the pixel's first byte, so a list longer than one pixel
// runs on into its right-hand neighbours; it must stay inside the row. T has to be the sample type
// of the image's model, since it sets the step between values. Copying with memcpy avoids
// alignment and aliasing trouble on the BYTE buffer.
template <class T> void put(CLQImage& img, int x, int y, std::initializer_list<T> values)
{
    BYTE* p = img.GetAt(x, y);
    for (T v : values) {
        std::memcpy(p, &v, sizeof v);
        p += sizeof v;
    }
}

// Counterpart of put. The count is in samples, not pixels: 6 BYTEs cover two RGB8 pixels.
template <class T> std::vector<T> get(const CLQImage& img, int x, int y, int count)
{
    std::vector<T> out(count);
    std::memcpy(out.data(), img.GetAt(x, y), count * sizeof(T));
    return out;
}

// Binds dst and src, runs one member and returns its result.
int convert(CLQImage& dst, CLQImage& src, const std::function<int(CLQIPColorConversion&)>& member)
{
    // The operator lives only for this call, so the result must already be in dst when it returns.
    // Binding empties dst, which is why the tests can pass the same dst again for a result of
    // another model or size.
    CLQIPColorConversion op;
    op.SetImage(&dst, &src, nullptr, nullptr);
    return member(op);
}

using Bytes = std::vector<BYTE>;
using Words = std::vector<WORD>;
using Floats = std::vector<float>;

TEST(ColorConversionDepth, GrayDepthsAndLuma)
{
    CLQImage src = lqtest::Make(LQCM_GRAY12), dst;
    // Full scale must map to full scale: 4095 is the top of 12 bits and has to reach 255 and
    // 65535. A plain shift by 4 to 16 bits would stop at 65520.
    put<WORD>(src, 0, 0, {4095});
    ASSERT_EQ(convert(dst, src, [](auto& op) { return op.GRAY12toGRAY8(); }), 1);
    EXPECT_EQ(dst.GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 255);
    ASSERT_EQ(convert(dst, src, [](auto& op) { return op.GRAY12toGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{65535});

    struct Case
    {
        int model;
        WORD value;
    } cases[] = {{LQCM_GRAY10, 1023}, {LQCM_GRAY14, 16383}};
    for (const Case& c : cases) {
        CLQImage s = lqtest::Make(c.model);
        put<WORD>(s, 0, 0, {c.value});
        CLQIPColorConversion op;
        op.SetImage(&dst, &s, nullptr, nullptr);
        // Goes through the dispatching member, so this checks the choice of route for 10 and 14
        // bits as well as the scaling.
        ASSERT_EQ(op.CONVERTtoGRAY16(), 1);
        EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{65535}) << c.model;
    }

    CLQImage g24 = lqtest::Make(LQCM_GRAY24);
    // The three bytes of a GRAY24 sample are expected with the most significant first: 0x12 alone
    // is the 8-bit result, and 0x12 with 0x34 gives 0x1234.
    put<BYTE>(g24, 0, 0, {0x12, 0x34, 0x56});
    ASSERT_EQ(convert(dst, g24, [](auto& op) { return op.GRAY24toGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 0x12);
    ASSERT_EQ(convert(dst, g24, [](auto& op) { return op.GRAY24toGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{0x1234});

    CLQImage rgb = lqtest::Make(LQCM_RGB8, 2, 1);
    put<BYTE>(rgb, 0, 0, {255, 0, 0}); // B, G, R: pure blue
    put<BYTE>(rgb, 1, 0, {255, 255, 255});
    ASSERT_EQ(convert(dst, rgb, [](auto& op) { return op.RGB8toGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 28); // (113 * 255) >> 10
    // White has to stay exactly 255 although the luma sum is cut by the shift, so the integer
    // weights must total 1024: with 1023 the result would be (1023 * 255) >> 10 = 254.
    EXPECT_EQ(dst.GetAt(1, 0)[0], 255);
    put<BYTE>(rgb, 0, 0, {0, 0, 255}); // red 255
    ASSERT_EQ(convert(dst, rgb, [](auto& op) { return op.RGB8toGRAY8(); }), 1);
    // Red's weight is about 0.299, and 0.299 * 255 = 76.2.
    EXPECT_EQ(dst.GetAt(0, 0)[0], 76);

    CLQImage rgb16 = lqtest::Make(LQCM_RGB16);
    put<WORD>(rgb16, 0, 0, {65535, 65535, 65535});
    ASSERT_EQ(convert(dst, rgb16, [](auto& op) { return op.RGB16toGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 255);
    ASSERT_EQ(convert(dst, rgb16, [](auto& op) { return op.RGB16toGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{65535});

    CLQImage r565 = lqtest::Make(LQCM_RGB565);
    // An RGB565 pixel is held here as one byte per channel with ranges 0..31, 0..63 and 0..31, not
    // as a packed 16-bit word.
    put<BYTE>(r565, 0, 0, {31, 63, 31});
    ASSERT_EQ(convert(dst, r565, [](auto& op) { return op.RGB565toRGB8(); }), 1);
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 3), (Bytes{255, 255, 255}));
}

TEST(ColorConversionDepth, LowBitChannelsExpandToFullScale)
{
    const int grays[] = {LQCM_GRAY1, LQCM_GRAY2, LQCM_GRAY3, LQCM_GRAY4, LQCM_GRAY5, LQCM_GRAY6, LQCM_GRAY7};
    for (int bits = 1; bits <= 7; ++bits) {
        CLQImage src = lqtest::Make(grays[bits - 1], 2, 1), dst;
        // The largest value of the width, for example 7 for 3 bits, must become 255.
        src.GetAt(0, 0)[0] = static_cast<BYTE>((1 << bits) - 1);
        src.GetAt(1, 0)[0] = 1;
        CLQIPColorConversion op;
        op.SetImage(&dst, &src, nullptr, nullptr);
        ASSERT_EQ(op.CONVERTtoGRAY8(), 1);
        EXPECT_EQ(dst.GetAt(0, 0)[0], 255) << bits;
        // Repeating the bits fills the byte from the top: for 3 bits the value 1 is 001 001 00 =
        // 36, and for 5 bits it is 00001 000 = 8.
        const int one[] = {255, 85, 36, 17, 8, 4, 2}; // the value 1 of each width, bits repeated
        EXPECT_EQ(dst.GetAt(1, 0)[0], one[bits - 1]) << bits;
    }
    CLQImage g1 = lqtest::Make(LQCM_GRAY1), dst;
    g1.GetAt(0, 0)[0] = 2; // any nonzero value is white
    ASSERT_EQ(convert(dst, g1, [](auto& op) { return op.GRAY1toGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 255);
}

TEST(ColorConversionDepth, FloatCmykAndSpacesToGray)
{
    CLQImage f = lqtest::Make(LQCM_GRAYF, 4, 1), dst;
    // One pixel per case: 0.5 * 255 = 127.5 rounds up to 128, 1.2 and -0.1 are clamped to 255 and
    // 0, and NaN must give 0.
    put<float>(f, 0, 0, {0.5f, 1.2f, -0.1f, std::numeric_limits<float>::quiet_NaN()});
    ASSERT_EQ(convert(dst, f, [](auto& op) { return op.GRAYFtoGRAY8(); }), 1);
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 4), (Bytes{128, 255, 0, 0}));

    CLQImage c8 = lqtest::Make(LQCM_CMYK8, 2, 1);
    // Only the second pixel is written. The first is expected to be white, which relies on
    // lqtest::Make returning zeroed samples, that is, no ink.
    put<BYTE>(c8, 1, 0, {0, 0, 0, 255});
    ASSERT_EQ(convert(dst, c8, [](auto& op) { return op.CMYK8toRGB8(); }), 1);
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 6), (Bytes{255, 255, 255, 0, 0, 0}));
    CLQImage c16 = lqtest::Make(LQCM_CMYK16);
    ASSERT_EQ(convert(dst, c16, [](auto& op) { return op.CMYK16toRGB16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 3), (Words{65535, 65535, 65535}));
    // (255 - 100) * (255 - 50) / 255 = 124 (truncated)
    put<BYTE>(c8, 0, 0, {100, 0, 0, 50});
    ASSERT_EQ(convert(dst, c8, [](auto& op) { return op.CMYK8toRGBA8(); }), 1);
    // Order is B, G, R, A. Cyan 100 lowers only red, black 50 scales all three channels (255 - 50
    // = 205 where there is no other ink), and alpha comes out 0.
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 4), (Bytes{205, 205, 124, 0}));

    CLQImage lab = lqtest::Make(LQCM_Lab);
    // Gray is taken from lightness alone: L = 50 of 100 gives 127.5, rounded to 128, and a and b
    // have no effect. For HLS below it is the second sample, 0.5, that becomes 32768.
    put<float>(lab, 0, 0, {50.0f, 20.0f, -30.0f});
    ASSERT_EQ(convert(dst, lab, [](auto& op) { return op.LabtoGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 128);
    CLQImage hls = lqtest::Make(LQCM_HLS);
    put<float>(hls, 0, 0, {1.0f, 0.5f, 0.9f});
    ASSERT_EQ(convert(dst, hls, [](auto& op) { return op.HLStoGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{32768});
}

TEST(ColorConversionDepth, AlphaAndFactors)
{
    CLQImage g = lqtest::Make(LQCM_GRAY8), dst;
    g.GetAt(0, 0)[0] = 200;
    ASSERT_EQ(convert(dst, g, [](auto& op) { return op.GRAY8toRGB8(1, 0.5f, 0); }), 1);
    // The factors are passed as red, green, blue while the bytes are stored B, G, R, so 200 * 1
    // ends up last and 200 * 0 first.
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 3), (Bytes{0, 100, 200}));
    // Factors beyond 1 saturate instead of wrapping.
    ASSERT_EQ(convert(dst, g, [](auto& op) { return op.GRAY8toRGBA8(2, 1, -1); }), 1);
    // Red is 200 * 2 = 400, held at 255; blue is 200 * -1, held at 0; the added alpha is 0.
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 4), (Bytes{0, 200, 255, 0}));

    CLQImage rgba = lqtest::Make(LQCM_RGBA8);
    put<BYTE>(rgba, 0, 0, {1, 2, 3, 4});
    ASSERT_EQ(convert(dst, rgba, [](auto& op) { return op.RGBA8toRGB8(); }), 1);
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 3), (Bytes{1, 2, 3}));
    CLQImage rgb = lqtest::Make(LQCM_RGB8);
    put<BYTE>(rgb, 0, 0, {1, 2, 3});
    ASSERT_EQ(convert(dst, rgb, [](auto& op) { return op.RGB8toRGBA8(); }), 1);
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 4), (Bytes{1, 2, 3, 0}));
    CLQImage r10 = lqtest::Make(LQCM_RGBA10);
    put<WORD>(r10, 0, 0, {1023, 0, 512, 1023});
    ASSERT_EQ(convert(dst, r10, [](auto& op) { return op.RGBA10toRGBA16(); }), 1);
    // Widening 10 to 16 bits keeps both ends exact; 512 becomes (512 << 6) + (512 >> 4) = 32800,
    // where a shift alone would give 32768.
    EXPECT_EQ(get<WORD>(dst, 0, 0, 4), (Words{65535, 0, 32800, 65535}));

    // Gray with alpha: the gray sample of each pixel, alpha dropped.
    CLQImage ga = lqtest::Make(LQCM_GRAYA16, 2, 1);
    put<WORD>(ga, 0, 0, {0x1234, 0xffff, 0xabcd, 0x0001});
    ASSERT_EQ(convert(dst, ga, [](auto& op) { return op.GRAYA16toGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 2), (Words{0x1234, 0xabcd}));
}

TEST(ColorConversionBinding, WrongModelLeavesDestinationEmpty)
{
    // The destination starts as a valid 5 x 5 image, so the checks can tell a destination emptied
    // by binding from one that was never created.
    CLQImage rgba = lqtest::Make(LQCM_RGBA8, 3, 2), dst = lqtest::Make(LQCM_GRAY8, 5, 5);
    CLQIPColorConversion op;
    ASSERT_EQ(op.SetImage(&dst, &rgba, nullptr, nullptr), 1);
    EXPECT_FALSE(dst.IsCreated()); // binding empties the destination
    EXPECT_EQ(op.RGB8toHSI(), 0);
    EXPECT_EQ(op.RGB8toGRAY8(), 0);
    EXPECT_EQ(op.GRAY16toGRAY8(), 0);
    // The dispatcher also refuses: an RGBA8 source has no route to 16-bit colour, and the refusal
    // must leave the destination uncreated just as a direct member's does.
    EXPECT_EQ(op.CONVERTtoRGB16(), 0);
    EXPECT_EQ(op.RGBA8toLOGLUV(), 0);
    EXPECT_EQ(op.HSIAdjust(1, 1, 1), 0);
    EXPECT_FALSE(dst.IsCreated());
    EXPECT_EQ(dst.GetColorModel(), LQCM_NONE);

    // With no successful SetImage, conversions return 0 instead of touching an image. A null
    // destination makes the binding itself fail.
    CLQIPColorConversion unbound;
    EXPECT_EQ(unbound.RGB8toGRAY8(), 0);
    EXPECT_EQ(unbound.CONVERTtoGRAY8(), 0);
    EXPECT_EQ(unbound.SetImage(nullptr, &rgba, nullptr, nullptr), 0);
}

TEST(ColorConversionBinding, SameImageAsDestinationAndSourceConvertsFromACopy)
{
    CLQImage img = lqtest::Make(LQCM_RGB8, 3, 2);
    // The marked pixel is the last one of the image, so it is only right if the source samples
    // survive until the whole destination, which has another pixel size, has been written.
    put<BYTE>(img, 2, 1, {0, 0, 255});
    CLQIPColorConversion op;
    ASSERT_EQ(op.SetImage(&img, &img, nullptr, nullptr), 1);
    ASSERT_EQ(op.RGB8toGRAY8(), 1);
    EXPECT_EQ(img.GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(img.Width(), 3);
    EXPECT_EQ(img.GetAt(2, 1)[0], 76);

    CLQImage w = lqtest::Make(LQCM_GRAY16, 2, 2);
    put<WORD>(w, 1, 1, {0xab00});
    CLQIPColorConversion inPlace;
    // In this form of SetImage the second argument chooses the target: 1 puts the result into the
    // bound image itself, while 0, used further down, leaves the source as it was and the result
    // is fetched with GetDstImage.
    ASSERT_EQ(inPlace.SetImage(&w, 1, nullptr, nullptr), 1);
    ASSERT_EQ(inPlace.GRAY16toGRAY8(), 1);
    EXPECT_EQ(w.GetColorModel(), LQCM_GRAY8);
    // Going from 16 to 8 bits keeps the high byte, 0xab of 0xab00.
    EXPECT_EQ(w.GetAt(1, 1)[0], 0xab);

    CLQImage src = lqtest::Make(LQCM_GRAY8, 2, 2);
    CLQIPColorConversion owned;
    ASSERT_EQ(owned.SetImage(&src, 0, nullptr, nullptr), 1);
    ASSERT_EQ(owned.GRAY8toRGB8(1, 1, 1), 1);
    EXPECT_EQ(owned.GetDstImage()->GetColorModel(), LQCM_RGB8);
    EXPECT_EQ(src.GetColorModel(), LQCM_GRAY8);
}

TEST(ColorConversionDispatch, CopiesGraysIndexedAndRefusals)
{
    CLQImage g = lqtest::Make(LQCM_GRAY8, 2, 2), dst;
    // When source and target model are equal the conversion is a copy, and the palette has to come
    // along with the samples.
    g.GetPalette().Create(256);
    g.GetPalette().SetGrayPalette();
    g.GetAt(1, 0)[0] = 77;
    CLQIPColorConversion op;
    op.SetImage(&dst, &g, nullptr, nullptr);
    ASSERT_EQ(op.CONVERTtoGRAY8(), 1);
    EXPECT_EQ(dst.GetColorModel(), LQCM_GRAY8);
    EXPECT_EQ(dst.GetPalette().GetPaletteNum(), 256);
    EXPECT_EQ(0, std::memcmp(dst.GetData(), g.GetData(), g.GetDataSize()));
    ASSERT_EQ(op.CONVERTtoRGB8(), 1);
    EXPECT_EQ(get<BYTE>(dst, 1, 0, 3), (Bytes{77, 77, 77}));

    // Index 0 is the entry B 10, G 20, R 30; index 3 lies beyond the palette's two entries.
    const LQ_BGRA8 entry{10, 20, 30, 99};
    // All three index widths must give the same results. Gray is 0.114 * 10 + 0.587 * 20 + 0.299 *
    // 30 = 21.85, cut to 21. An index past the palette reads as black, and the entry's fourth
    // byte, 99, must not show up as alpha.
    for (int model : {LQCM_INDEX8, LQCM_INDEX4, LQCM_INDEX16}) {
        CLQImage idx = lqtest::Make(model, 2, 1);
        idx.GetPalette().Create(2);
        idx.GetPalette().SetPaletteItem(0, &entry);
        idx.GetPalette().SetPaletteItem(1, &entry);
        // INDEX16 samples are WORDs, so the whole sample is written; the other two models use one
        // byte per index.
        if (model == LQCM_INDEX16)
            put<WORD>(idx, 1, 0, {3});
        else
            idx.GetAt(1, 0)[0] = 3;
        CLQIPColorConversion c;
        c.SetImage(&dst, &idx, nullptr, nullptr);
        ASSERT_EQ(c.CONVERTtoGRAY8(), 1) << model;
        EXPECT_EQ(get<BYTE>(dst, 0, 0, 2), (Bytes{21, 0})) << model;
        ASSERT_EQ(c.CONVERTtoRGB8(), 1);
        EXPECT_EQ(get<BYTE>(dst, 0, 0, 6), (Bytes{10, 20, 30, 0, 0, 0})) << model;
        ASSERT_EQ(c.CONVERTtoRGBA8(), 1);
        EXPECT_EQ(get<BYTE>(dst, 0, 0, 8), (Bytes{10, 20, 30, 0, 0, 0, 0, 0})) << model;
        // Indexed sources have no route to 16-bit results, neither gray nor colour.
        EXPECT_EQ(c.CONVERTtoGRAY16(), 0);
        EXPECT_EQ(c.CONVERTtoRGB16(), 0);
    }
    CLQImage i4 = lqtest::Make(LQCM_INDEX4);
    CLQIPColorConversion c;
    c.SetImage(&dst, &i4, nullptr, nullptr);
    // The direct members insist on their exact model: an INDEX4 source is refused by the INDEX8
    // member.
    EXPECT_EQ(c.INDEX8toGRAY8(), 0);
    EXPECT_EQ(c.INDEX4toRGB8(), 1); // empty palette: black

    // A bound source that was never created has no model to dispatch on, so each CONVERTto member
    // must return 0 and leave the output uncreated.
    CLQImage never, out;
    CLQIPColorConversion none;
    none.SetImage(&out, &never, nullptr, nullptr);
    EXPECT_EQ(none.CONVERTtoGRAY8(), 0);
    EXPECT_EQ(none.CONVERTtoGRAY16(), 0);
    EXPECT_EQ(none.CONVERTtoRGB8(), 0);
    EXPECT_EQ(none.CONVERTtoRGB16(), 0);
    EXPECT_EQ(none.CONVERTtoRGBA8(), 0);
    EXPECT_EQ(none.CONVERTtoRGBA16(), 0);
    EXPECT_FALSE(out.IsCreated());

    // LOGL and LOGL2 hold the same float here but differ in what they allow: LOGL refuses 16-bit
    // results, LOGL2 accepts them.
    CLQImage l1 = lqtest::Make(LQCM_LOGL), l2 = lqtest::Make(LQCM_LOGL2);
    put<float>(l1, 0, 0, {0.25f});
    put<float>(l2, 0, 0, {0.25f});
    CLQIPColorConversion a, b;
    a.SetImage(&dst, &l1, nullptr, nullptr);
    EXPECT_EQ(a.CONVERTtoGRAY16(), 0);
    EXPECT_EQ(a.LOGLtoRGB16(1, 1, 1), 0);
    ASSERT_EQ(a.LOGLtoRGB8(1, 0.5f, 0), 1);
    // Luminance is encoded by its square root before scaling: sqrt(0.25) = 0.5, which gives 128
    // for red at factor 1 and 64 for green at factor 0.5.
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 3), (Bytes{0, 64, 128}));
    b.SetImage(&dst, &l2, nullptr, nullptr);
    ASSERT_EQ(b.CONVERTtoGRAY16(), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{32768});
}

// ---- colour spaces

Floats space(int model, BYTE r, BYTE g, BYTE b, int rgbModel = LQCM_RGB8)
{
    // Converts one pixel forward and returns its three floats. The arguments are R, G, B but are
    // stored B, G, R. Only the HSI case looks at rgbModel; the others call the RGB8 member, so
    // they need the default source.
    CLQImage src = lqtest::Make(rgbModel), dst;
    if (rgbModel == LQCM_RGB8)
        put<BYTE>(src, 0, 0, {b, g, r});
    else
        put<BYTE>(src, 0, 0, {b, g, r, 200});
    CLQIPColorConversion op;
    op.SetImage(&dst, &src, nullptr, nullptr);
    // Stays 0 for a model without a case, so a forgotten case shows up as a failed check below.
    int ok = 0;
    switch (model) {
    case LQCM_HSI:
        ok = rgbModel == LQCM_RGB8 ? op.RGB8toHSI() : op.RGBA8toHSI();
        break;
    case LQCM_HSV:
        ok = op.RGB8toHSV();
        break;
    case LQCM_HLS:
        ok = op.RGB8toHLS();
        break;
    case LQCM_YUV:
        ok = op.RGB8toYUV();
        break;
    case LQCM_YIQ:
        ok = op.RGB8toYIQ();
        break;
    case LQCM_YCbCr:
        ok = op.RGB8toYCbCr();
        break;
    case LQCM_XYZ:
        ok = op.RGB8toXYZ();
        break;
    case LQCM_LUV:
        ok = op.RGB8toLUV();
        break;
    case LQCM_Lab:
        ok = op.RGB8toLab();
        break;
    }
    // EXPECT is needed here because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one.
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(dst.GetColorModel(), model);
    return get<float>(dst, 0, 0, 3);
}

// Converts one float pixel back through the dispatching member, so the route is chosen by the
// source's model. Other targets than LQCM_RGB8 are treated as RGBA8.
Bytes back(int model, Floats px, int target = LQCM_RGB8)
{
    CLQImage src = lqtest::Make(model), dst;
    put<float>(src, 0, 0, {px[0], px[1], px[2]});
    CLQIPColorConversion op;
    op.SetImage(&dst, &src, nullptr, nullptr);
    EXPECT_EQ(target == LQCM_RGB8 ? op.CONVERTtoRGB8() : op.CONVERTtoRGBA8(), 1);
    Bytes out = get<BYTE>(dst, 0, 0, target == LQCM_RGB8 ? 3 : 4);
    // Reading backwards turns B, G, R into R, G, B; for RGBA the start moves on by one to skip
    // alpha. The braces still pick the iterator-range constructor, as iterators do not convert to
    // BYTE.
    return Bytes{out.rbegin() + (target == LQCM_RGB8 ? 0 : 1), out.rend()}; // as R, G, B
}

TEST(ColorSpaces, PrimaryHuesAndTheirWayBack)
{
    struct Case
    {
        BYTE r, g, b;
        float hue;
    } primaries[] = {{255, 0, 0, 0}, {0, 255, 0, 2 * kPi / 3}, {0, 0, 255, 4 * kPi / 3}};
    for (const Case& c : primaries) {
        const Bytes rgb{c.r, c.g, c.b};
        const Floats hsi = space(LQCM_HSI, c.r, c.g, c.b);
        EXPECT_NEAR(hsi[0], c.hue, 1e-6);
        EXPECT_FLOAT_EQ(hsi[1], 1);
        // Intensity is the mean of the channels, (1 + 0 + 0) / 3, whereas HSV's value is the
        // maximum, 1, and HLS's lightness is (max + min) / 2 = 0.5.
        EXPECT_NEAR(hsi[2], 1.0f / 3, 1e-7);
        EXPECT_EQ(back(LQCM_HSI, hsi), rgb);
        const Floats hsv = space(LQCM_HSV, c.r, c.g, c.b);
        EXPECT_NEAR(hsv[0], c.hue, 1e-6);
        EXPECT_EQ((Floats{hsv[1], hsv[2]}), (Floats{1, 1}));
        EXPECT_EQ(back(LQCM_HSV, hsv), rgb);
        const Floats hls = space(LQCM_HLS, c.r, c.g, c.b);
        EXPECT_NEAR(hls[0], c.hue, 1e-6);
        EXPECT_EQ((Floats{hls[1], hls[2]}), (Floats{0.5f, 1}));
        EXPECT_EQ(back(LQCM_HLS, hls), rgb);
    }
    // Forward HLS leaves hues between magenta and red negative: magenta is -kPi / 3, not 5 * kPi /
    // 3.
    EXPECT_NEAR(space(LQCM_HLS, 255, 0, 255)[0], -kPi / 3, 1e-6);
    // 270 degrees lies halfway between blue and magenta, so red is 127.5, which the way back
    // truncates to 127.
    EXPECT_EQ(back(LQCM_HLS, {3 * kPi / 2, 0.5f, 1}), (Bytes{127, 0, 255}));
    // The two hue formulas differ between the primaries. HLS is linear within a sector, 128 / 255
    // * kPi / 3 = 0.525652, while HSV uses the circular (arc cosine) angle, 0.525863.
    EXPECT_NEAR(space(LQCM_HSV, 255, 128, 0)[0], 0.525863, 1e-6);
    EXPECT_NEAR(space(LQCM_HLS, 255, 128, 0)[0], 0.525652, 1e-6);
    EXPECT_EQ(back(LQCM_HSV, {kPi / 6, 1, 1}), (Bytes{255, 127, 0}));
    // Grays have no defined hue; it must come out as 0 rather than as NaN from dividing by a zero
    // colour difference.
    EXPECT_EQ(space(LQCM_HSV, 255, 255, 255), (Floats{0, 0, 1}));
    EXPECT_EQ(space(LQCM_HSV, 90, 90, 90)[0], 0);
    // Zero intensity or value is black whatever hue and saturation say.
    EXPECT_EQ(back(LQCM_HSI, {2, 0.7f, 0}), (Bytes{0, 0, 0}));
    EXPECT_EQ(back(LQCM_HSV, {2, 0.7f, 0}), (Bytes{0, 0, 0}));
    // RGBA sources read like RGB; RGBA results have alpha 0.
    EXPECT_EQ(space(LQCM_HSI, 10, 80, 200, LQCM_RGBA8), space(LQCM_HSI, 10, 80, 200));
    {
        CLQImage src = lqtest::Make(LQCM_HSV), dst;
        put<float>(src, 0, 0, {1, 1, 1});
        CLQIPColorConversion op;
        op.SetImage(&dst, &src, nullptr, nullptr);
        ASSERT_EQ(op.HSVtoRGBA8(), 1);
        EXPECT_EQ(dst.GetAt(0, 0)[3], 0);
    }
}

TEST(ColorSpaces, OutOfRangeAndNaNStoreSafely)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (int model : {LQCM_HSI, LQCM_HSV, LQCM_HLS, LQCM_YUV, LQCM_XYZ, LQCM_LUV, LQCM_Lab}) {
        EXPECT_EQ(back(model, {nan, nan, nan}), (Bytes{0, 0, 0})) << model;
        // Any in-range value, without an undefined float-to-int conversion (UBSan checks this).
        back(model, {inf, 5, 7});
        back(model, {-1e30f, 2, 1e30f});
    }
    // HSI with S = 1 and I = 1 computes channels above full scale: clamped, not wrapped.
    EXPECT_EQ(back(LQCM_HSI, {0, 1, 1}), (Bytes{255, 0, 0}));
    // LUV with L != 0 and a zero denominator: black.
    EXPECT_EQ(back(LQCM_LUV, {50, -2.7190828f * 50, 10}), (Bytes{0, 0, 0}));
    // L = 0 needs its own path, because the CIE inverse divides by 13 * L; the result is black
    // even with nonzero u and v.
    EXPECT_EQ(back(LQCM_LUV, {0, 5, 5}), (Bytes{0, 0, 0}));
}

TEST(ColorSpaces, LinearSpacesValuesAndExactWayBack)
{
    const Floats yuv = space(LQCM_YUV, 255, 0, 0);
    EXPECT_NEAR(yuv[0], 0.299, 1e-6);
    EXPECT_NEAR(yuv[1], -0.14713, 1e-6);
    EXPECT_NEAR(yuv[2], 0.615, 1e-6);
    const Floats ycc = space(LQCM_YCbCr, 255, 0, 0);
    // Cb and Cr are centred on 0, without the offset of half the range used in stored video
    // samples.
    EXPECT_NEAR(ycc[1], -0.168736, 1e-6);
    EXPECT_NEAR(ycc[2], 0.5, 1e-6);
    const Floats yiq = space(LQCM_YIQ, 255, 0, 0);
    EXPECT_FLOAT_EQ(yiq[1], 0.5957f);
    EXPECT_NEAR(yiq[2], 0.211423, 1e-6);
    // White's U is not quite 0 because the rounded coefficients do not cancel: -0.14713 - 0.28886
    // + 0.436 = 0.00001.
    EXPECT_NEAR(space(LQCM_YUV, 255, 255, 255)[1], 0.00001, 1e-6);
    for (int model : {LQCM_YUV, LQCM_YIQ, LQCM_YCbCr})
        EXPECT_EQ(back(model, space(model, 128, 64, 32)), (Bytes{128, 64, 32})) << model;
}

TEST(ColorSpaces, CieValuesAndExactWayBack)
{
    const Floats xyz = space(LQCM_XYZ, 255, 255, 255);
    EXPECT_NEAR(xyz[0], 0.950456, 1e-5);
    EXPECT_NEAR(xyz[1], 1.0, 1e-5);
    EXPECT_NEAR(xyz[2], 1.088754, 1e-5);
    const Floats lab = space(LQCM_Lab, 255, 255, 255);
    EXPECT_NEAR(lab[0], 100, 1e-3);
    // White does not land on a = b = 0. RGB is taken to XYZ with the D65 white, but Lab and LUV
    // are measured against D50, about (0.9642, 1, 0.8252), so a = 500 * (cbrt(0.950456 / 0.9642) -
    // 1), about -2.39. Changing either white moves all the Lab and LUV values below.
    EXPECT_NEAR(lab[1], -2.3907, 1e-3);
    EXPECT_NEAR(lab[2], -19.357, 1e-3);
    const Floats luv = space(LQCM_LUV, 255, 255, 255);
    EXPECT_NEAR(luv[1], -14.7171, 1e-3);
    EXPECT_NEAR(luv[2], -25.6504, 1e-3);
    const Floats labRed = space(LQCM_Lab, 255, 0, 0);
    EXPECT_NEAR(labRed[0], 53.2406, 1e-3);
    EXPECT_NEAR(labRed[1], 78.2842, 1e-3);
    EXPECT_NEAR(labRed[2], 62.1514, 1e-3);
    const Floats luvRed = space(LQCM_LUV, 255, 0, 0);
    EXPECT_NEAR(luvRed[1], 167.1793, 1e-3);
    EXPECT_NEAR(luvRed[2], 24.0957, 1e-3);
    EXPECT_EQ(space(LQCM_XYZ, 0, 0, 0), (Floats{0, 0, 0}));
    // For black the chromaticity denominator X + 15Y + 3Z is 0, so exact zeros here show that no
    // NaN gets through.
    EXPECT_EQ(space(LQCM_LUV, 0, 0, 0), (Floats{0, 0, 0}));
    const Floats labBlack = space(LQCM_Lab, 0, 0, 0);
    // L gets a tolerance because 116 * (16 / 116) - 16 may leave a rounding remainder in float; a
    // and b are differences of equal terms and so exactly 0.
    EXPECT_NEAR(labBlack[0], 0, 1e-6);
    EXPECT_EQ((Floats{labBlack[1], labBlack[2]}), (Floats{0, 0}));
    // The dark samples matter: at 10 / 255 the linear luminance is about 0.003, below the CIE
    // threshold of 0.008856, so the linear part of the lightness curve is used there and the cube
    // root for the brighter ones.
    const Bytes samples[] = {{255, 255, 255}, {128, 64, 32}, {10, 10, 10}, {1, 2, 3}};
    for (int model : {LQCM_XYZ, LQCM_LUV, LQCM_Lab})
        for (const Bytes& c : samples)
            EXPECT_EQ(back(model, space(model, c[0], c[1], c[2])), c) << model << " " << int(c[0]);

    CLQImage x = lqtest::Make(LQCM_XYZ), dst;
    put<float>(x, 0, 0, {xyz[0], xyz[1], xyz[2]});
    ASSERT_EQ(convert(dst, x, [](auto& op) { return op.XYZtoGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 255);
    ASSERT_EQ(convert(dst, x, [](auto& op) { return op.XYZtoGRAY16(); }), 1);
    EXPECT_EQ(dst.GetColorModel(), LQCM_GRAY16);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 1), Words{65535});
}

TEST(ColorSpaces, LuminanceFormats)
{
    CLQImage l = lqtest::Make(LQCM_LOGL2, 3, 1), dst;
    put<float>(l, 0, 0, {0.25f, 1.5f, -1.0f});
    ASSERT_EQ(convert(dst, l, [](auto& op) { return op.LOGLtoGRAY8(); }), 1);
    // The square root of 0.25 gives 128; values above 1 are held at full scale and negative ones
    // at 0 instead of reaching the root as NaN.
    EXPECT_EQ(get<BYTE>(dst, 0, 0, 3), (Bytes{128, 255, 0}));
    ASSERT_EQ(convert(dst, l, [](auto& op) { return op.LOGLtoGRAY16(); }), 1);
    EXPECT_EQ(get<WORD>(dst, 0, 0, 3), (Words{32768, 65535, 0}));

    CLQImage luv = lqtest::Make(LQCM_LOGLUV);
    put<float>(luv, 0, 0, {0.36f, 0.36f, 0.36f});
    // sqrt(0.36) = 0.6 and 0.6 * 255 = 153, equal in all channels because X = Y = Z here.
    EXPECT_EQ(back(LQCM_LOGLUV, {0.36f, 0.36f, 0.36f}), (Bytes{153, 153, 153}));
    ASSERT_EQ(convert(dst, luv, [](auto& op) { return op.LOGLUVtoGRAY8(); }), 1);
    EXPECT_EQ(dst.GetAt(0, 0)[0], 153);
    EXPECT_EQ(convert(dst, luv, [](auto& op) { return op.LOGLUVtoGRAY16(); }), 0);
}

// Round trips over a dense sample of RGB8 (channels in steps of 3, and 255). Bounds, in 8-bit units per
// channel (the same bounds hold over all 2^24 colours):
// - YUV, YIQ, YCbCr, XYZ, LUV, Lab: 0, the rounding back absorbs the float error (YIQ's I and Q bounds
//   clip a few saturated colours, which are skipped);
// - HSI and HLS: 1, the back conversion truncates;
// - HSV: 1, and 5 for the middle channel (circular hue forward, hexcone sectors back).
TEST(ColorSpaces, RoundTripsStayWithinTheArithmeticsError)
{
    std::vector<BYTE> levels;
    for (int v = 0; v < 256; v += 3)
        levels.push_back(static_cast<BYTE>(v));
    // 255 is 85 * 3, so the loop already ends on it; the check keeps full scale in the sample if
    // the step is changed.
    if (levels.back() != 255)
        levels.push_back(255);
    const int n = static_cast<int>(levels.size());
    // Each colour gets its own pixel: blue runs along x, green and red through the row number i *
    // n + j. With n = 86 that is 636056 pixels.
    CLQImage rgb = lqtest::Make(LQCM_RGB8, n, n * n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k)
                put<BYTE>(rgb, k, i * n + j, {levels[k], levels[j], levels[i]});

    // The middle channel, the one strictly between the smallest and the largest, has its own bound
    // because hue errors show up there.
    struct Case
    {
        int model;
        int bound;
        int middleBound;
    } cases[] = {{LQCM_HSI, 1, 1},   {LQCM_HSV, 1, 5}, {LQCM_HLS, 1, 1}, {LQCM_YUV, 0, 0}, {LQCM_YIQ, 0, 0},
                 {LQCM_YCbCr, 0, 0}, {LQCM_XYZ, 0, 0}, {LQCM_LUV, 0, 0}, {LQCM_Lab, 0, 0}};
    for (const Case& c : cases) {
        CLQImage sp, out;
        CLQIPColorConversion fwd;
        // sp is filled as the destination of fwd and then bound as the source of inv. It has to be
        // a different image from the inverse's destination, since its floats are read again below
        // for the YIQ check.
        fwd.SetImage(&sp, &rgb, nullptr, nullptr);
        int ok = 0;
        switch (c.model) {
        case LQCM_HSI:
            ok = fwd.RGB8toHSI();
            break;
        case LQCM_HSV:
            ok = fwd.RGB8toHSV();
            break;
        case LQCM_HLS:
            ok = fwd.RGB8toHLS();
            break;
        case LQCM_YUV:
            ok = fwd.RGB8toYUV();
            break;
        case LQCM_YIQ:
            ok = fwd.RGB8toYIQ();
            break;
        case LQCM_YCbCr:
            ok = fwd.RGB8toYCbCr();
            break;
        case LQCM_XYZ:
            ok = fwd.RGB8toXYZ();
            break;
        case LQCM_LUV:
            ok = fwd.RGB8toLUV();
            break;
        case LQCM_Lab:
            ok = fwd.RGB8toLab();
            break;
        }
        ASSERT_EQ(ok, 1);
        CLQIPColorConversion inv;
        inv.SetImage(&out, &sp, nullptr, nullptr);
        ASSERT_EQ(inv.CONVERTtoRGB8(), 1);
        int worst = 0, worstMiddle = 0, checked = 0;
        for (int y = 0; y < rgb.Height(); ++y)
            for (int x = 0; x < n; ++x) {
                const BYTE* a = rgb.GetAt(x, y);
                const BYTE* b = out.GetAt(x, y);
                if (c.model == LQCM_YIQ) {
                    const float* p = reinterpret_cast<const float*>(sp.GetAt(x, y));
                    if (std::fabs(p[1]) >= 0.5957f || std::fabs(p[2]) >= 0.5226f)
                        continue;
                }
                ++checked;
                // With two equal channels each one is the minimum or the maximum, so the pixel has
                // no middle channel and the tighter bound applies to all three.
                const int lo = std::min({a[0], a[1], a[2]}), hi = std::max({a[0], a[1], a[2]});
                for (int ch = 0; ch < 3; ++ch) {
                    const int e = std::abs(int(a[ch]) - int(b[ch]));
                    if (a[ch] != lo && a[ch] != hi)
                        worstMiddle = std::max(worstMiddle, e);
                    else
                        worst = std::max(worst, e);
                }
            }
        // Guards against a pass by skipping: more than 572450 of the 636056 colours must have been
        // compared.
        EXPECT_GT(checked, n * n * n * 9 / 10) << c.model;
        EXPECT_LE(worst, c.bound) << c.model;
        EXPECT_LE(worstMiddle, c.middleBound) << c.model;
    }
}

} // namespace
