// The fast RGB8 and RGBA8 kernels against the formulas written out plainly, over every 8-bit colour: the
// results must be the same bits.

#include <lqip/CLQIPColorConversion.h>

#include <lqdata/CLQImage.h>

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kColours = 1 << 24;

struct Rgb
{
    int r, g, b;
};
struct Float3
{
    float c0, c1, c2;
};

Rgb Colour(int64_t i)
{
    const int c = static_cast<int>(i % kColours);
    return {c & 255, (c >> 8) & 255, c >> 16};
}

constexpr float k8 = 0.003921568859368563f;

Float3 RefHsv(int r, int g, int b)
{
    const int m = std::max({r, g, b}), n = std::min({r, g, b});
    const float V = m * k8;
    if (V == 0.0f || m == n)
        return {0.0f, 0.0f, V};
    const float S = (V - n * k8) / V;
    const double rg = r - g, rb = r - b, gb = g - b;
    const double den = std::sqrt(rg * rg + rb * gb);
    double h = 0;
    if (den != 0) {
        h = std::acos(std::clamp((rg + rb) / 2 / den, -1.0, 1.0));
        if (b > g)
            h = 2 * 3.14159265358979323846 - h;
    }
    return {static_cast<float>(h), S, V};
}

Float3 RefYcbcr(int r, int g, int b)
{
    const float R = float(r), G = float(g), B = float(b);
    const float y = (0.299f * R + 0.587f * G + 0.114f * B) * k8;
    const float cb = (-0.168736f * R + -0.331264f * G + 0.5f * B) * k8;
    const float cr = (0.5f * R + -0.418688f * G + -0.081312f * B) * k8;
    return {std::clamp(y, 0.0f, 1.0f), std::clamp(cb, -0.5f, 0.5f), std::clamp(cr, -0.5f, 0.5f)};
}

float Decode(int v)
{
    const float c = v * k8;
    return c > 0.04045f ? std::pow((c + 0.055f) * 0.94786733f, 2.4000000953674316f) : c * 0.07739938f;
}

float LabF(float t)
{
    return t > 0.008856452f ? std::pow(t, 0.3333333432674408f) : (903.2963f * t + 16) * 0.00862069f;
}

Float3 RefLab(int r, int g, int b)
{
    const float R = Decode(r), G = Decode(g), B = Decode(b);
    const float X = 0.412453f * R + 0.35758f * G + 0.180423f * B;
    const float Y = 0.212671f * R + 0.71516f * G + 0.072169f * B;
    const float Z = 0.019334f * R + 0.119193f * G + 0.950227f * B;
    const float fx = LabF(X * 1.0371066f), fy = LabF(Y), fz = LabF(Z * 1.2118113f);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

using Member = std::function<int(CLQIPColorConversion&)>;
using Reference = Float3 (*)(int, int, int);

// Converts every colour in slabs of an odd width (rows start at every alignment, and the rows end in
// partial groups) larger than the caches; `channels` 4 puts a varying alpha byte in. With a
// `step` and a number of `slabs`, only the colours step apart in that many slabs.
void ExpectSpaceExact(int channels, const Member& member, Reference reference, const char* name,
                      int64_t step = 1, int slabs = -1)
{
    constexpr int kWidth = 4099, kHeight = 384;
    const int model = channels == 3 ? LQCM_RGB8 : LQCM_RGBA8;
    CLQImage src, dst;
    ASSERT_TRUE(src.Create(model, kWidth, kHeight, 1));
    int64_t mismatches = 0;
    for (int64_t first = 0; first < kColours && slabs != 0; first += int64_t(kWidth) * kHeight, --slabs) {
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = src.GetLine(y);
            for (int x = 0; x < kWidth; ++x) {
                const Rgb c = Colour((first + int64_t(y) * kWidth + x) * step);
                BYTE* p = row + channels * x;
                p[0] = static_cast<BYTE>(c.b);
                p[1] = static_cast<BYTE>(c.g);
                p[2] = static_cast<BYTE>(c.r);
                if (channels == 4)
                    p[3] = static_cast<BYTE>(x * 37 + y);
            }
        }
        CLQIPColorConversion op;
        op.SetImage(&dst, &src, nullptr, nullptr);
        ASSERT_EQ(member(op), 1) << name;
        for (int y = 0; y < kHeight; ++y) {
            const BYTE* row = dst.GetLine(y);
            for (int x = 0; x < kWidth; ++x) {
                const Rgb c = Colour((first + int64_t(y) * kWidth + x) * step);
                const Float3 want = reference(c.r, c.g, c.b);
                if (std::memcmp(row + 12 * x, &want, sizeof want) != 0 && ++mismatches <= 5) {
                    Float3 got;
                    std::memcpy(&got, row + 12 * x, sizeof got);
                    ADD_FAILURE() << name << " (" << c.r << ", " << c.g << ", " << c.b << "): got " << got.c0
                                  << " " << got.c1 << " " << got.c2 << ", want " << want.c0 << " " << want.c1
                                  << " " << want.c2;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << name;
}

TEST(ColorConversionReference, GrayOfEveryColour)
{
    for (int channels : {3, 4}) {
        // 4096 x 4096 holds every colour once; a 4097-pixel row would start the next one unaligned, so a
        // narrow second image checks the partial groups at row ends.
        for (int width : {4096, 1001}) {
            const int height = (kColours + width - 1) / width;
            CLQImage src, dst;
            ASSERT_TRUE(src.Create(channels == 3 ? LQCM_RGB8 : LQCM_RGBA8, width, height, 1));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const Rgb c = Colour(int64_t(y) * width + x);
                    BYTE* p = src.GetLine(y) + channels * x;
                    p[0] = static_cast<BYTE>(c.b);
                    p[1] = static_cast<BYTE>(c.g);
                    p[2] = static_cast<BYTE>(c.r);
                    if (channels == 4)
                        p[3] = static_cast<BYTE>(255 - x);
                }
            CLQIPColorConversion op;
            op.SetImage(&dst, &src, nullptr, nullptr);
            ASSERT_EQ(channels == 3 ? op.RGB8toGRAY8() : op.RGBA8toGRAY8(), 1);
            int64_t mismatches = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const Rgb c = Colour(int64_t(y) * width + x);
                    mismatches += dst.GetLine(y)[x] != ((307 * c.r + 604 * c.g + 113 * c.b) >> 10);
                }
            EXPECT_EQ(mismatches, 0) << channels << " channels, width " << width;
        }
    }
}

TEST(ColorConversionReference, HsvOfEveryColour)
{
    ExpectSpaceExact(
        3, [](auto& op) { return op.RGB8toHSV(); }, &RefHsv, "RGB8toHSV");
    ExpectSpaceExact(
        4, [](auto& op) { return op.RGBA8toHSV(); }, &RefHsv, "RGBA8toHSV");
}

TEST(ColorConversionReference, YcbcrOfEveryColour)
{
    ExpectSpaceExact(
        3, [](auto& op) { return op.RGB8toYCbCr(); }, &RefYcbcr, "RGB8toYCbCr");
    ExpectSpaceExact(
        4, [](auto& op) { return op.RGBA8toYCbCr(); }, &RefYcbcr, "RGBA8toYCbCr");
}

TEST(ColorConversionReference, LabOfEveryColour)
{
    ExpectSpaceExact(
        3, [](auto& op) { return op.RGB8toLab(); }, &RefLab, "RGB8toLab");
    ExpectSpaceExact(
        4, [](auto& op) { return op.RGBA8toLab(); }, &RefLab, "RGBA8toLab");
}

// The vector kernels on every instruction set this build has and this processor runs, forced one at a time.
class ColorConversionTargets : public lqiptest::HwyTargetTest
{
};

// A slab of colours spread over the cube (every 97th), on each target.
TEST_P(ColorConversionTargets, SpacesMatchTheFormulas)
{
    ExpectSpaceExact(
        3, [](auto& op) { return op.RGB8toHSV(); }, &RefHsv, "RGB8toHSV", 97, 1);
    ExpectSpaceExact(
        4, [](auto& op) { return op.RGBA8toYCbCr(); }, &RefYcbcr, "RGBA8toYCbCr", 97, 1);
    ExpectSpaceExact(
        3, [](auto& op) { return op.RGB8toLab(); }, &RefLab, "RGB8toLab", 97, 1);
}

// Narrow rows: a row of fewer pixels than a vector group, and every way a row ends after its groups.
TEST_P(ColorConversionTargets, NarrowRowsMatch)
{
    struct Case
    {
        int channels;
        Member member;
        Reference reference;
        const char* name;
    };
    const Case cases[] = {
        {3, [](auto& op) { return op.RGB8toHSV(); }, &RefHsv, "RGB8toHSV"},
        {4, [](auto& op) { return op.RGBA8toHSV(); }, &RefHsv, "RGBA8toHSV"},
        {3, [](auto& op) { return op.RGB8toYCbCr(); }, &RefYcbcr, "RGB8toYCbCr"},
        {4, [](auto& op) { return op.RGBA8toYCbCr(); }, &RefYcbcr, "RGBA8toYCbCr"},
        {3, [](auto& op) { return op.RGB8toLab(); }, &RefLab, "RGB8toLab"},
        {4, [](auto& op) { return op.RGBA8toLab(); }, &RefLab, "RGBA8toLab"},
    };
    for (const Case& k : cases) {
        for (int width = 1; width <= 40; ++width) {
            CLQImage src, dst;
            ASSERT_TRUE(src.Create(k.channels == 3 ? LQCM_RGB8 : LQCM_RGBA8, width, 3, 1));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width * k.channels; ++x)
                    src.GetLine(y)[x] = static_cast<BYTE>((x * 151 + y * 89 + width * 7) * 2654435761u >> 24);
            CLQIPColorConversion op;
            op.SetImage(&dst, &src, nullptr, nullptr);
            ASSERT_EQ(k.member(op), 1) << k.name;
            for (int y = 0; y < 3; ++y) {
                for (int x = 0; x < width; ++x) {
                    const BYTE* p = src.GetLine(y) + k.channels * x;
                    const Float3 want = k.reference(p[2], p[1], p[0]);
                    EXPECT_EQ(std::memcmp(dst.GetLine(y) + 12 * x, &want, sizeof want), 0)
                        << k.name << " width " << width << " pixel " << x << " row " << y;
                }
            }
        }
    }
}

// Colours (a sample of the cube) one of whose Lab cube roots lies within 2^-30 of a rounding boundary
// between two floats: the values a fast root is most likely to round the other way.
const std::vector<Rgb>& ColoursNearRoundingBoundaries()
{
    static const std::vector<Rgb> colours = [] {
        std::vector<Rgb> found;
        for (int i = 0; i < kColours; i += 61) {
            const Rgb c = Colour(i);
            const float R = Decode(c.r), G = Decode(c.g), B = Decode(c.b);
            const float t[] = {(0.412453f * R + 0.35758f * G + 0.180423f * B) * 1.0371066f,
                               0.212671f * R + 0.71516f * G + 0.072169f * B,
                               (0.019334f * R + 0.119193f * G + 0.950227f * B) * 1.2118113f};
            for (float v : t) {
                if (!(v > 0.008856452f))
                    continue;
                const long double exact = std::pow(static_cast<long double>(v), 0.3333333432674408L);
                const float nearest = static_cast<float>(exact);
                const float other = std::nextafter(nearest, exact > nearest ? 2.0f : 0.0f);
                const long double middle = (static_cast<long double>(nearest) + other) / 2;
                if (std::fabs(exact - middle) < std::ldexp(exact, -30)) {
                    found.push_back(c);
                    break;
                }
            }
        }
        return found;
    }();
    return colours;
}

// Lab converts long rows 512 pixels at a time: rows that end just before, at and after such a length, and
// a few past two, of colours whose roots need care, so that such a root sits in every part of a row.
TEST_P(ColorConversionTargets, LabRowEndsMatch)
{
    const std::vector<Rgb>& hard = ColoursNearRoundingBoundaries();
    ASSERT_GT(hard.size(), 5000u);
    std::size_t next = 0;
    for (int channels : {3, 4}) {
        for (int width : {505, 511, 512, 513, 515, 519, 520, 521, 1023, 1025, 1031}) {
            CLQImage src, dst;
            ASSERT_TRUE(src.Create(channels == 3 ? LQCM_RGB8 : LQCM_RGBA8, width, 2, 1));
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < width; ++x, next = (next + 1) % hard.size()) {
                    BYTE* p = src.GetLine(y) + channels * x;
                    p[0] = static_cast<BYTE>(hard[next].b);
                    p[1] = static_cast<BYTE>(hard[next].g);
                    p[2] = static_cast<BYTE>(hard[next].r);
                    if (channels == 4)
                        p[3] = static_cast<BYTE>(x);
                }
            CLQIPColorConversion op;
            op.SetImage(&dst, &src, nullptr, nullptr);
            ASSERT_EQ(channels == 3 ? op.RGB8toLab() : op.RGBA8toLab(), 1);
            int mismatches = 0;
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < width; ++x) {
                    const BYTE* p = src.GetLine(y) + channels * x;
                    const Float3 want = RefLab(p[2], p[1], p[0]);
                    mismatches += std::memcmp(dst.GetLine(y) + 12 * x, &want, sizeof want) != 0;
                }
            EXPECT_EQ(mismatches, 0) << channels << " channels, width " << width;
        }
    }
}

LQ_HWY_TARGET_TESTS(ColorConversionTargets);

} // namespace
