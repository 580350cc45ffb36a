/*
 * Checks the row kernels against scalar reference loops written out in the tests, once for each
 * target that HwyTargetTest forces. Row lengths come from Widths, and random inputs from
 * generators with fixed seeds, so a failure repeats. Kernels that read a window get source rows
 * longer than the output by the window's extra columns. Outputs start from a known filler or from
 * a saved random row, which shows bytes that were skipped or should have been kept. Some kernels
 * are chained as a caller would chain them: WeightedBytes16 feeds WeightedTaps16, and SplitPixels
 * prepares the planes for Median9ColourRow.
 */
#include "../src/LQHwyRows.h"

#include "../src/LQHwyPixels.h"

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// With zeroOneIn at 0 the bytes are plain random. Otherwise each byte is also forced to 0 with a
// chance of one in zeroOneIn, which makes masks: 3 clears about a third, and the remaining set
// bytes hold arbitrary nonzero values rather than just 1.
Bytes RandomBytes(std::size_t n, std::mt19937& rng, int zeroOneIn = 0)
{
    Bytes v(n);
    for (std::uint8_t& b : v) {
        b = static_cast<std::uint8_t>(rng());
        if (zeroOneIn && rng() % zeroOneIn == 0)
            b = 0;
    }
    return v;
}

// Every kernel on every instruction set this build has and this processor runs, forced one at a time, on
// widths around the vector lengths, against the scalar loops.
class HwyRowsTest : public lqiptest::HwyTargetTest
{
protected:
    // The run from 0 to 70 gives empty rows, rows shorter than a vector and many tail lengths; the
    // longer ones put whole vectors before a tail, as 4099 = 4096 + 3 does.
    static std::vector<std::size_t> Widths()
    {
        std::vector<std::size_t> w;
        for (std::size_t n = 0; n <= 70; ++n)
            w.push_back(n);
        for (std::size_t n : {127u, 128u, 129u, 255u, 256u, 1000u, 4099u})
            w.push_back(n);
        return w;
    }
};

TEST_P(HwyRowsTest, ByteMapsMatchTheScalarLoops)
{
    std::mt19937 rng(7);
    for (std::size_t n : Widths()) {
        const Bytes s = RandomBytes(n, rng);
        Bytes d(n, 0xAA);
        lqip::ComplementBytes(s.data(), d.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(d[i], static_cast<std::uint8_t>(~s[i])) << n << " " << i;
        // The amounts cover the whole useful range: 255 drives any byte to 255 and -255 drives any
        // byte to 0. With 77, a byte of 200 gives 277 and is capped at 255.
        for (int amount : {-255, -200, -1, 0, 1, 77, 255}) {
            lqip::AddBytesSaturated(s.data(), d.data(), n, amount);
            for (std::size_t i = 0; i < n; ++i)
                ASSERT_EQ(d[i], std::clamp(s[i] + amount, 0, 255)) << n << " " << amount << " " << i;
        }
    }
}

TEST_P(HwyRowsTest, AllBytesSetFindsAZeroAnywhere)
{
    for (std::size_t n : Widths()) {
        Bytes m(n, 1);
        // An empty row counts as all set, since n = 0 is among the widths.
        EXPECT_TRUE(lqip::AllBytesSet(m.data(), n));
        // Visits positions 0 to 8 one by one, then 10, 12, 14, 16, 19 and so on in growing steps,
        // so long rows need few calls.
        for (std::size_t at = 0; at < n; at += 1 + at / 8) {
            m[at] = 0;
            EXPECT_FALSE(lqip::AllBytesSet(m.data(), n)) << n << " " << at;
            // Put back so that the next round again has exactly one zero in the row.
            m[at] = 1;
        }
    }
}

TEST_P(HwyRowsTest, LumaMatchesTheIntegerWeights)
{
    std::mt19937 rng(11);
    for (int channels : {3, 4}) {
        for (std::size_t n : Widths()) {
            Bytes s = RandomBytes(n * channels, rng);
            if (n >= 2) {
                // The largest inner sums.
                for (int c = 0; c < 3; ++c)
                    s[static_cast<std::size_t>(c)] = 255;
                // The second pixel has its outer two colour bytes at 255 and a random middle one.
                // Those two alone add (307 + 113) * 255 = 107100, more than 16 bits hold.
                s[static_cast<std::size_t>(channels)] = 255;
                s[static_cast<std::size_t>(channels) + 2] = 255;
            }
            Bytes d(n, 0xAA);
            std::vector<std::uint16_t> d16(n, 0xAAAA);
            lqip::LumaRow(s.data(), d.data(), n, channels);
            // The last argument shifts the luma left. With 6 the largest result is 255 * 64 =
            // 16320, which leaves the low six bits free, the form that Median25Picks16 is given
            // below.
            lqip::LumaRow16(s.data(), d16.data(), n, channels, 6);
            for (std::size_t x = 0; x < n; ++x) {
                const std::uint8_t* p = &s[x * channels];
                // The weights add up to 1024, so the shift by 10 maps a white pixel to exactly
                // 255. Byte 2 carries the red weight and byte 0 the blue one, which means blue,
                // green, red order in memory.
                const unsigned luma = (307u * p[2] + 604u * p[1] + 113u * p[0]) >> 10;
                ASSERT_EQ(d[x], luma) << channels << " " << n;
                ASSERT_EQ(d16[x], luma << 6) << channels << " " << n;
            }
        }
    }
}

TEST_P(HwyRowsTest, PixelLayoutsMatchTheScalarCopies)
{
    std::mt19937 rng(17);
    for (std::size_t n : Widths()) {
        const Bytes gray = RandomBytes(n, rng);
        for (int to : {3, 4}) {
            Bytes d(n * to, 0xAA);
            // The gray value goes into the first three bytes and a fourth one becomes 0. The 0xAA
            // filler shows whether that fourth byte was really written.
            lqip::GrayToColorRow(gray.data(), d.data(), n, to);
            for (std::size_t x = 0; x < n; ++x)
                for (int c = 0; c < to; ++c)
                    ASSERT_EQ(d[x * to + c], c < 3 ? gray[x] : 0) << n << " " << to;
        }
        for (int from : {3, 4}) {
            const Bytes s = RandomBytes(n * from, rng);
            for (int to : {3, 4}) {
                // Streamed rows start at every 4-byte offset from a vector boundary, and at an odd one; the
                // bytes around the row stay.
                for (const auto& [stream, at] : {std::pair{false, 0},
                                                 {true, 0},
                                                 {true, 4},
                                                 {true, 12},
                                                 {true, 36},
                                                 {true, 60},
                                                 {true, 1}}) {
                    // The start lies 64 bytes in, plus up to 63 to reach a boundary, plus up to 60
                    // for the offset, so at most 187. Of the 192 spare bytes at least 5 remain
                    // behind the row, which keeps both neighbour checks below inside the buffer.
                    Bytes buffer(n * to + 192, 0xAA);
                    std::uint8_t* base = buffer.data();
                    base += 64 + (64 - reinterpret_cast<std::uintptr_t>(base) % 64) % 64 + at;
                    lqip::ColorToColorRow(s.data(), base, n, from, to, stream);
                    lqip::FlushStreamedStores();
                    // A fourth byte is copied only from a 4-byte source; going from 3 to 4 bytes
                    // it must be 0.
                    for (std::size_t x = 0; x < n; ++x)
                        for (int c = 0; c < to; ++c)
                            ASSERT_EQ(base[x * to + c], c < 3       ? s[x * from + c]
                                                        : from == 4 ? s[x * from + 3]
                                                                    : 0)
                                << n << " " << from << " " << to << " " << at;
                    ASSERT_EQ(base[-1], 0xAA);
                    ASSERT_EQ(base[n * to], 0xAA);
                }
            }
        }
    }
}

TEST_P(HwyRowsTest, SixteenBitSumsMatchTheScalarLoops)
{
    std::mt19937 rng(19);
    const std::int16_t weights[] = {1, -2, 5, 0, 3};
    for (std::size_t n : Widths()) {
        const Bytes s = RandomBytes(n + 4, rng);
        std::vector<std::int16_t> acc(n + 4, 99), want(n + 4);
        // The last argument chooses between storing and adding. This call must replace the 99s;
        // the next one adds to its result, one byte to the right and one element shorter, so the
        // last element holds only -7 * s[n + 3].
        lqip::WeightedBytes16(s.data(), -7, acc.data(), n + 4, false);
        lqip::WeightedBytes16(s.data() + 1, 3, acc.data(), n + 4 - 1, true);
        for (std::size_t i = 0; i < n + 4; ++i)
            want[i] = static_cast<std::int16_t>(-7 * s[i] + (i + 1 < n + 4 ? 3 * s[i + 1] : 0));
        want[n + 3] = static_cast<std::int16_t>(-7 * s[n + 3]);
        ASSERT_EQ(acc, want) << n;
        std::vector<std::int16_t> taps(n);
        // Five taps at step 1 read acc up to index n + 3 for the last output, hence the four extra
        // elements.
        lqip::WeightedTaps16(acc.data(), weights, 5, 1, taps.data(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // Elements of acc lie between -1785 and 765, so the sums stay between -17595 and 10455
            // and the cast to 16 bits below loses nothing.
            int sum = 0;
            for (int c = 0; c < 5; ++c)
                sum += weights[c] * acc[i + c];
            ASSERT_EQ(taps[i], static_cast<std::int16_t>(sum)) << n << " " << i;
        }
        // Both signs, shifts and offsets that saturate either way; a mask that keeps every third byte.
        std::vector<std::int16_t> sums(n);
        // Gives -32767 to 32767. The value -32768 is left out here because its magnitude does not
        // fit in 16 signed bits.
        for (std::int16_t& v : sums)
            v = static_cast<std::int16_t>(static_cast<int>(rng() % 65535) - 32767);
        Bytes m(n);
        for (std::size_t i = 0; i < n; ++i)
            m[i] = i % 3 ? 1 : 0;
        for (int shift : {0, 4, 8, 15}) {
            // The outer two offsets do not fit in 16 signed bits. Even the largest magnitude,
            // 32767, ends at 0 with -40000, and any magnitude ends at 255 with 40000.
            for (int offset : {-40000, -300, 0, 17, 40000}) {
                for (bool masked : {false, true}) {
                    const Bytes before = RandomBytes(n, rng);
                    Bytes out = before;
                    lqip::AbsShiftToBytes16(sums.data(), n, shift, offset, masked ? m.data() : nullptr,
                                            out.data());
                    for (std::size_t i = 0; i < n; ++i) {
                        // The magnitude is taken before the shift: -1000 with shift 4 and offset
                        // 17 gives 62 + 17 = 79, while shifting the negative value first would
                        // round to -63.
                        const int a = sums[i] < 0 ? -sums[i] : sums[i];
                        const int want8 =
                            masked && !m[i] ? before[i] : std::clamp((a >> shift) + offset, 0, 255);
                        ASSERT_EQ(out[i], want8) << n << " " << shift << " " << offset;
                    }
                }
            }
        }
    }
}

TEST_P(HwyRowsTest, LargerOfTwoMagnitudesMatchesTheScalarRule)
{
    std::mt19937 rng(53);
    for (std::size_t n : Widths()) {
        // Small sums, those around the 255 cap and the 16-bit ends, -32768 included.
        std::vector<std::int16_t> a(n), b(n);
        const std::int16_t ends[] = {-32768, -32767, -256, -255, 255, 256, 32767, 0};
        for (std::size_t i = 0; i < n; ++i) {
            // Three values in four lie between -600 and 599, on both sides of the cap; the rest
            // come from the table of ends.
            a[i] =
                rng() % 4 ? static_cast<std::int16_t>(static_cast<int>(rng() % 1200) - 600) : ends[rng() % 8];
            b[i] =
                rng() % 4 ? static_cast<std::int16_t>(static_cast<int>(rng() % 1200) - 600) : ends[rng() % 8];
        }
        const Bytes m = RandomBytes(n, rng, 3);
        for (bool masked : {false, true}) {
            Bytes out(n, 0xAA);
            lqip::AbsMaxToBytes16(a.data(), b.data(), masked ? m.data() : nullptr, out.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                // Widening to int first makes the magnitude of -32768 a proper 32768, which the
                // cap then brings to 255. Each magnitude is capped before the two are compared.
                const int want =
                    std::max(std::min(std::abs(int{a[i]}), 255), std::min(std::abs(int{b[i]}), 255));
                // A cleared mask byte writes 0 here, unlike AbsShiftToBytes16, which keeps the old
                // output byte.
                ASSERT_EQ(out[i], masked && !m[i] ? 0 : want) << n << " " << i;
            }
        }
    }
}

TEST_P(HwyRowsTest, SeparableThreeByThreeMatchesTheFullSum)
{
    std::mt19937 rng(47);
    // Gaussian, a signed edge column and the largest weights that keep every sum in 16 bits.
    const std::int16_t factors[][2][3] = {
        {{1, 2, 1}, {1, 2, 1}}, {{1, 0, -1}, {1, 2, 1}}, {{-3, 5, 7}, {2, -1, 4}}};
    for (std::size_t n : Widths()) {
        Bytes rows[3];
        const std::uint8_t* p[3];
        for (int k = 0; k < 3; ++k) {
            // A three-column window at output n - 1 reads up to index n + 1.
            rows[k] = RandomBytes(n + 2, rng);
            p[k] = rows[k].data();
        }
        // Full-scale pixels reach the largest sums.
        if (n > 0)
            rows[0][0] = rows[1][1] = rows[2][2] = 255;
        Bytes m(n);
        for (std::size_t i = 0; i < n; ++i)
            m[i] = i % 3 ? 1 : 0;
        for (const auto& f : factors) {
            for (int shift : {0, 4}) {
                for (int offset : {-300, 0, 127, 40000}) {
                    for (bool masked : {false, true}) {
                        const Bytes before = RandomBytes(n, rng);
                        Bytes out = before;
                        // The first factor weighs the three rows and the second the three columns,
                        // so swapping them would fail on the asymmetric pairs.
                        lqip::Separable3x3Row16(p, f[0], f[1], shift, offset, masked ? m.data() : nullptr,
                                                out.data(), n);
                        for (std::size_t i = 0; i < n; ++i) {
                            // The third factor pair has absolute weights adding up to 15 and 7, so
                            // no sum exceeds 15 * 7 * 255 = 26775 in magnitude.
                            int sum = 0;
                            for (int k = 0; k < 3; ++k)
                                for (int c = 0; c < 3; ++c)
                                    sum += f[0][k] * f[1][c] * rows[k][i + c];
                            // Magnitude, shift, offset, clamp, in this order: a sum of -100 with
                            // shift 4 and offset 127 gives 6 + 127 = 133. Masked-out pixels keep
                            // their previous byte.
                            const int want = masked && !m[i]
                                                 ? before[i]
                                                 : std::clamp((std::abs(sum) >> shift) + offset, 0, 255);
                            ASSERT_EQ(out[i], want) << n << " " << i << " " << shift << " " << offset;
                        }
                    }
                }
            }
        }
    }
}

// The Gaussians by symmetry against the weighted sums of their full windows, on gray (stride 1) and
// interleaved colour (stride 4), truncated and rounded half to even, dividing by powers of two and by
// others (ties are common with 2), with offsets beyond the byte range and under a mask.
TEST_P(HwyRowsTest, GaussiansMatchTheFullWindowSums)
{
    const int weights3[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    // These weights add up to 52 and the 3x3 ones to 16, so the largest sum is 52 * 255 = 13260
    // and fits in 16 signed bits.
    const int weights5[5][5] = {
        {0, 1, 2, 1, 0}, {1, 3, 4, 3, 1}, {2, 4, 8, 4, 2}, {1, 3, 4, 3, 1}, {0, 1, 2, 1, 0}};
    struct Case
    {
        int size;
        std::size_t stride;
        int divisor;
        int offset;
        bool rounded;
        bool masked;
    };
    // The divisor 32767 exceeds the largest sum, so each quotient is 0 and only the offset 3 is
    // left. The divisor 0 must act like 1, and 1 leaves the sum undivided.
    const Case cases[] = {
        {3, 1, 16, 0, false, false},   {3, 1, 16, 0, false, true},   {5, 1, 52, 0, false, false},
        {5, 1, 7, -300, false, true},  {3, 1, 1, 127, false, false}, {5, 1, 32767, 3, false, false},
        {3, 4, 16, 0, true, false},    {5, 4, 52, 0, true, false},   {5, 4, 2, 0, true, true},
        {5, 4, 7, 40000, true, false}, {3, 4, 0, -20, true, false},  {3, 4, 52, 1, true, true},
    };
    std::mt19937 rng(53);
    for (std::size_t n : Widths()) {
        for (const Case& c : cases) {
            Bytes rows[5];
            const std::uint8_t* p[5];
            for (int k = 0; k < c.size; ++k) {
                // Columns of the window lie stride bytes apart, so size 5 with stride 4 reads 16
                // bytes beyond the output length.
                rows[k] = RandomBytes(n + (c.size - 1) * c.stride, rng);
                p[k] = rows[k].data();
            }
            // Full-scale windows reach the largest sums.
            if (n > 0)
                for (int k = 0; k < c.size; ++k)
                    std::fill(rows[k].begin(), rows[k].begin() + (c.size - 1) * c.stride + 1, 255);
            Bytes m(n);
            for (std::size_t i = 0; i < n; ++i)
                m[i] = i % 3 ? 1 : 0;
            const Bytes before = RandomBytes(n, rng);
            Bytes out = before;
            lqip::GaussianRow16(p, c.size, c.stride, c.divisor, c.offset, c.rounded,
                                c.masked ? m.data() : nullptr, out.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                int sum = 0;
                for (int k = 0; k < c.size; ++k)
                    for (int col = 0; col < c.size; ++col)
                        sum +=
                            (c.size == 3 ? weights3[k][col] : weights5[k][col]) * rows[k][i + col * c.stride];
                // Mirrors the rule that a divisor of 0 means no division.
                const int d = std::max(c.divisor, 1);
                // Sums are never negative here, so the integer division rounds down and the
                // remainder r lies in 0 to d - 1.
                int q = sum / d;
                const int r = sum - q * d;
                // An exact half moves only an odd quotient up. With divisor 2, a sum of 5 gives 2
                // remainder 1 and stays 2, while 7 gives 3 remainder 1 and becomes 4.
                if (c.rounded && (2 * r > d || (2 * r == d && q % 2 == 1)))
                    ++q;
                const int want = c.masked && !m[i] ? before[i] : std::clamp(q + c.offset, 0, 255);
                ASSERT_EQ(out[i], want) << n << " " << i << " size " << c.size << " stride " << c.stride
                                        << " divisor " << c.divisor;
            }
        }
    }
}

TEST_P(HwyRowsTest, BoxMeanRowsMatchTheTruncatedMean)
{
    std::mt19937 rng(59);
    for (std::size_t n : Widths()) {
        for (int size : {3, 5}) {
            // Stride 3 is tested as well, for interleaved pixels without a fourth byte.
            for (std::size_t stride : {1, 3, 4}) {
                Bytes rows[5];
                const std::uint8_t* p[5];
                for (int k = 0; k < size; ++k) {
                    rows[k] = RandomBytes(n + (size - 1) * stride, rng);
                    // A full-scale start reaches the largest sum; values just around multiples of the
                    // divisor follow from the random rest.
                    if (n > 0)
                        std::fill(rows[k].begin(), rows[k].begin() + (size - 1) * stride + 1, 255);
                    p[k] = rows[k].data();
                }
                Bytes out(n, 0xAA);
                lqip::BoxMeanRow16(p, size, stride, out.data(), n);
                for (std::size_t i = 0; i < n; ++i) {
                    int sum = 0;
                    for (int k = 0; k < size; ++k)
                        for (int c = 0; c < size; ++c)
                            sum += rows[k][i + c * stride];
                    // The division drops the remainder: a 3x3 sum of 17 gives 1. Full-scale
                    // windows reach 9 * 255 = 2295 or 25 * 255 = 6375 and must come back as
                    // exactly 255.
                    ASSERT_EQ(out[i], sum / (size * size))
                        << n << " " << i << " size " << size << " stride " << stride;
                }
            }
        }
    }
}

TEST_P(HwyRowsTest, StridedTapsAndFloatRoundingMatchTheScalarLoops)
{
    std::mt19937 rng(23);
    const std::int16_t weights[] = {1, 2, 1};
    for (std::size_t n : Widths()) {
        std::vector<std::int16_t> v(n + 8), acc(n);
        // Values lie between -1020 and 1020, so with weights 1, 2, 1 the sums stay within 4080
        // either way and fit in 16 bits.
        for (std::int16_t& e : v)
            e = static_cast<std::int16_t>(static_cast<int>(rng() % 2041) - 1020);
        // Three taps at step 4 read v[i], v[i + 4] and v[i + 8], hence the 8 extra elements.
        lqip::WeightedTaps16(v.data(), weights, 3, 4, acc.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(acc[i], v[i] + 2 * v[i + 4] + v[i + 8]) << n;
        // Divisor 0 means no division, and the negative one checks that the sign of the quotient
        // flips.
        for (int divisor : {0, 16, 7, -3}) {
            for (int offset : {0, 10, -300}) {
                Bytes out(n, 0xAA);
                lqip::RoundDivideToBytes16(acc.data(), n, divisor, offset, out.data());
                for (std::size_t i = 0; i < n; ++i) {
                    float f = static_cast<float>(acc[i]);
                    if (divisor != 0)
                        f /= static_cast<float>(divisor);
                    // In the default rounding mode halves go to the even neighbour, and the offset
                    // is added after rounding. A sum of 40 with divisor 16 and offset 10 gives
                    // 2.5, then 2, then 12.
                    f = std::nearbyint(f) + static_cast<float>(offset);
                    ASSERT_EQ(out[i], static_cast<std::uint8_t>(std::clamp(f, 0.0f, 255.0f)))
                        << n << " " << divisor << " " << offset << " " << acc[i];
                }
            }
        }
    }
}

TEST_P(HwyRowsTest, MedianOfNineIsTheMiddleOfTheSortedWindow)
{
    std::mt19937 rng(29);
    for (std::size_t n : Widths()) {
        // Few distinct values as well as many, so that ties are common.
        for (int spread : {3, 256}) {
            Bytes rows[3];
            for (Bytes& r : rows) {
                r = RandomBytes(n + 2, rng);
                for (std::uint8_t& b : r)
                    b = static_cast<std::uint8_t>(b % spread);
            }
            Bytes out(n, 0xAA);
            lqip::Median9Row(rows[0].data(), rows[1].data(), rows[2].data(), out.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                std::uint8_t w[9];
                for (int k = 0; k < 9; ++k)
                    w[k] = rows[k / 3][i + k % 3];
                // Only position 4 of the nine has to be right, with four values on either side, so
                // a full sort is not needed.
                std::nth_element(w, w + 4, w + 9);
                ASSERT_EQ(out[i], w[4]) << n << " " << i;
            }
        }
    }
}

// Pixels from a small palette whose colours come in pairs of equal luma, so that the window order decides,
// and fully random ones; the planes against the scalar split, the median against a stable sort.
TEST_P(HwyRowsTest, ColourMedianOfNineIsTheMiddleOfAStableSortByLuma)
{
    std::mt19937 rng(37);
    const auto luma = [](const std::uint8_t* p) { return (307u * p[2] + 604u * p[1] + 113u * p[0]) >> 10; };
    for (int channels : {3, 4}) {
        for (bool palette : {true, false}) {
            std::vector<Bytes> colours;
            // Collects three pairs of colours that differ in byte 0 but share a luma. That byte
            // weighs 113 of 1024, so about nine neighbouring values give the same luma; a colour
            // without such a partner is dropped and another one drawn.
            while (colours.size() < 6) {
                const Bytes c = RandomBytes(static_cast<std::size_t>(channels), rng);
                Bytes twin = c;
                // Complementing the fourth byte makes the twins differ there too, so a median that
                // takes it from the wrong pixel is noticed.
                if (channels == 4)
                    twin[3] = static_cast<std::uint8_t>(~c[3]);
                for (int b = 0; b < 256; ++b) {
                    twin[0] = static_cast<std::uint8_t>(b);
                    if (b != c[0] && luma(twin.data()) == luma(c.data())) {
                        colours.push_back(c);
                        colours.push_back(twin);
                        break;
                    }
                }
            }
            for (std::size_t n : Widths()) {
                const std::size_t cols = n + 2;
                Bytes rows[3], planes[3][5];
                // Room for three rows of up to five planes. With 3 channels only 12 entries are
                // used, because the index below steps by channels + 1 per row.
                const std::uint8_t* windowPlanes[15];
                for (int k = 0; k < 3; ++k) {
                    rows[k] = RandomBytes(cols * channels, rng);
                    if (palette)
                        for (std::size_t x = 0; x < cols; ++x)
                            std::copy_n(colours[rng() % colours.size()].data(), channels,
                                        &rows[k][x * channels]);
                    std::uint8_t* at[5];
                    // Runs one past the colour channels, since the last plane holds the sort key.
                    for (int p = 0; p <= channels; ++p) {
                        planes[k][p].assign(cols, 0xAA);
                        at[p] = planes[k][p].data();
                        windowPlanes[k * (channels + 1) + p] = at[p];
                    }
                    lqip::SplitPixels(rows[k].data(), at, cols, channels);
                    for (std::size_t x = 0; x < cols; ++x) {
                        const std::uint8_t* px = &rows[k][x * channels];
                        for (int p = 0; p < channels; ++p)
                            ASSERT_EQ(planes[k][p][x], px[p]) << channels << " " << n << " " << x;
                        // Flipping the top bit makes signed byte comparison follow the unsigned
                        // luma order: 0 becomes -128 and 255 becomes 127.
                        ASSERT_EQ(planes[k][channels][x], luma(px) ^ 0x80)
                            << channels << " " << n << " " << x;
                    }
                }
                // One byte more than the row, to see that nothing is written past it.
                Bytes out(n * channels + 1, 0xAA);
                lqip::Median9ColourRow(windowPlanes, channels, out.data(), n);
                for (std::size_t x = 0; x < n; ++x) {
                    // Pointers are gathered row by row, left to right, so the stable sort settles
                    // equal lumas by window position, and the fifth entry names one definite
                    // pixel.
                    std::vector<const std::uint8_t*> window;
                    for (int k = 0; k < 9; ++k)
                        window.push_back(&rows[k / 3][(x + k % 3) * channels]);
                    std::stable_sort(
                        window.begin(), window.end(),
                        [&](const std::uint8_t* a, const std::uint8_t* b) { return luma(a) < luma(b); });
                    // Checks the bytes of that whole pixel, so channels mixed from different
                    // pixels of equal luma do not pass.
                    for (int c = 0; c < channels; ++c)
                        ASSERT_EQ(out[x * channels + c], window[4][c])
                            << channels << " " << palette << " " << n << " " << x;
                }
                ASSERT_EQ(out[n * channels], 0xAA) << channels << " " << n;
            }
        }
    }
}

TEST_P(HwyRowsTest, MedianOfTwentyFiveIsTheMiddleOfTheSortedWindow)
{
    std::mt19937 rng(41);
    for (std::size_t n : Widths()) {
        for (int spread : {3, 256}) {
            Bytes rows[5];
            const std::uint8_t* p[5];
            for (int k = 0; k < 5; ++k) {
                // Five columns per window need four bytes beyond n.
                rows[k] = RandomBytes(n + 4, rng);
                for (std::uint8_t& b : rows[k])
                    b = static_cast<std::uint8_t>(b % spread);
                p[k] = rows[k].data();
            }
            Bytes out(n, 0xAA);
            lqip::Median25Row(p, out.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                std::uint8_t w[25];
                for (int k = 0; k < 25; ++k)
                    w[k] = rows[k / 5][i + k % 5];
                // Twelve values lie on either side of the middle one, at index 12.
                std::nth_element(w, w + 12, w + 25);
                ASSERT_EQ(out[i], w[12]) << n << " " << i;
            }
        }
    }
}

TEST_P(HwyRowsTest, MedianOfTwentyFivePicksNameTheMiddleKey)
{
    std::mt19937 rng(43);
    for (std::size_t n : Widths()) {
        // Luminances times 64, few of them and the largest, so that the window index decides.
        std::vector<std::uint16_t> l[5];
        const std::uint16_t* p[5];
        for (int k = 0; k < 5; ++k) {
            l[k].resize(n + 4);
            // Half of the values are 255 * 64 = 16320 and the others 0, 64 or 128. Being multiples
            // of 64, they leave room for a window index of 0 to 24 in the low six bits.
            for (std::uint16_t& v : l[k])
                v = static_cast<std::uint16_t>((rng() % 2 ? 255 : rng() % 3) * 64);
            p[k] = l[k].data();
        }
        Bytes picks(n, 0xAA);
        lqip::Median25Picks16(p, picks.data(), n);
        for (std::size_t x = 0; x < n; ++x) {
            std::uint16_t k[25];
            // Adding the index makes the 25 keys distinct and breaks ties by window position.
            // Luminance 2 at index 7 gives 128 | 7 = 135, and masking with 63 returns the 7.
            for (int i = 0; i < 25; ++i)
                k[i] = static_cast<std::uint16_t>(l[i / 5][x + i % 5] | i);
            std::nth_element(k, k + 12, k + 25);
            ASSERT_EQ(picks[x], k[12] & 63) << n << " " << x;
        }
    }
}

TEST_P(HwyRowsTest, MirrorReversesThePixels)
{
    std::mt19937 rng(31);
    for (std::size_t n : Widths()) {
        for (int bytes : {1, 3, 4}) {
            const Bytes s = RandomBytes(n * bytes, rng);
            Bytes d(n * bytes, 0xAA);
            lqip::MirrorRow(s.data(), d.data(), n, bytes);
            // Pixels change places but the bytes inside each keep their order: with three 3-byte
            // pixels, output bytes 0 to 2 come from source bytes 6 to 8.
            for (std::size_t x = 0; x < n; ++x)
                for (int b = 0; b < bytes; ++b)
                    ASSERT_EQ(d[x * bytes + b], s[(n - 1 - x) * bytes + b]) << n << " " << bytes;
        }
    }
}

TEST_P(HwyRowsTest, BinaryRowMatchesTheScalarRule)
{
    std::mt19937 rng(13);
    struct Range
    {
        std::uint8_t lo, hi;
    };
    // Both ends are inclusive, so {7, 7} selects a single value and {0, 255} selects any byte.
    for (const Range range : {Range{0, 255}, Range{100, 180}, Range{7, 7}, Range{255, 255}}) {
        for (bool clear : {false, true}) {
            for (bool stream : {false, true}) {
                for (std::size_t n : Widths()) {
                    const Bytes s = RandomBytes(n, rng);
                    // Masks all set, all clear and mixed, so that each store path runs; -1: no mask.
                    for (int zeros : {-1, 0, 1, 3}) {
                        // A zeros value of 1 clears the whole mask and 3 clears about a third of
                        // it; for 0 and -1 the line below replaces the random bytes with ones, so
                        // the scalar rule needs no separate case for a null mask.
                        Bytes m = zeros == 1 ? Bytes(n, 0) : RandomBytes(n, rng, std::max(zeros, 0));
                        if (zeros <= 0)
                            m.assign(n, 1);
                        const Bytes before = RandomBytes(n, rng);
                        Bytes d = before;
                        // The return value is the number of pixels set to 255 by this call, not of
                        // those that already held 255 and were kept.
                        const long long white =
                            lqip::BinaryRow8(s.data(), zeros < 0 ? nullptr : m.data(), d.data(), n, range.lo,
                                             range.hi, clear, stream);
                        long long expected = 0;
                        for (std::size_t x = 0; x < n; ++x) {
                            std::uint8_t want = before[x];
                            // With range 100 to 180, a source byte of 90 under a set mask becomes
                            // 0 if clear is on and otherwise keeps its old value. A cleared mask
                            // byte keeps the old value in either case.
                            if (m[x] && range.lo <= s[x] && s[x] <= range.hi) {
                                want = 255;
                                ++expected;
                            } else if (m[x] && clear) {
                                want = 0;
                            }
                            ASSERT_EQ(d[x], want) << n << " " << x;
                        }
                        ASSERT_EQ(white, expected);
                    }
                }
            }
        }
    }
}

// Without this instantiation the parameterized tests above would have no targets to run on.
LQ_HWY_TARGET_TESTS(HwyRowsTest);

} // namespace
