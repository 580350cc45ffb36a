/*
 * Compares the minimum and maximum window kernels with plain loops that recompute each expected
 * value from the inputs. One test covers the one-call 3x3 byte kernel. The other runs the two-pass
 * form, where RankColumnsRow folds n rows into one and RankShiftsRow then folds n shifted copies
 * of that row. Sources are longer than the output by the window's extra columns, and filler around
 * the outputs exposes stray writes.
 */
#include "../src/LQHwyMorph.h"

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Every instruction set this build has and this processor runs, forced one at a time.
class HwyMorphTest : public lqiptest::HwyTargetTest
{
};

// Widths around the vector lengths and a long row, gray and 4-byte pixels, outputs at several alignments;
// nothing is written outside out[0, n).
TEST_P(HwyMorphTest, WindowRankMatchesThePlainLoop)
{
    std::mt19937 rng(3);
    std::vector<std::size_t> widths;
    for (std::size_t n = 0; n <= 70; ++n)
        widths.push_back(n);
    for (std::size_t n : {127u, 128u, 129u, 255u, 1000u, 2591u})
        widths.push_back(n);
    constexpr std::size_t kGuard = 80;
    for (std::size_t step : {1u, 4u})
        for (std::size_t n : widths)
            for (bool max : {false, true})
                for (std::size_t shift : {0u, 1u, 7u, 31u}) {
                    // Output i reads columns i, i + step and i + 2 * step, so a source row needs 2
                    // * step bytes beyond n.
                    std::vector<std::uint8_t> rows[3];
                    for (auto& r : rows) {
                        r.resize(n + 2 * step);
                        for (std::uint8_t& b : r)
                            b = static_cast<std::uint8_t>(rng() % 4 == 0 ? (rng() & 1) * 255 : rng());
                    }
                    std::vector<std::uint8_t> out(64 + n + kGuard, 0xA5);
                    const auto at = reinterpret_cast<std::uintptr_t>(out.data());
                    // Rounds up to a 64-byte boundary, then moves off it by shift. An address 16
                    // past a boundary skips 48; the outer modulo turns a skip of 64 into 0. At
                    // most 63 + 31 = 94 of the 144 spare bytes go in front, leaving at least 50
                    // behind.
                    std::uint8_t* o = out.data() + (64 - at % 64) % 64 + shift;
                    lqip::Rank3x3Bytes(rows[0].data(), rows[1].data(), rows[2].data(), step, max, o, n);
                    for (std::size_t i = 0; i < n; ++i) {
                        // Starting from a member of the window lets the same fold serve both
                        // minimum and maximum.
                        std::uint8_t want = rows[0][i];
                        for (const auto& r : rows)
                            for (std::size_t c = 0; c < 3; ++c)
                                want =
                                    max ? std::max(want, r[i + c * step]) : std::min(want, r[i + c * step]);
                        ASSERT_EQ(o[i], want) << step << " " << n << " " << max << " " << i;
                    }
                    for (std::uint8_t* p = out.data(); p < o; ++p)
                        ASSERT_EQ(*p, 0xA5) << "before " << n;
                    for (std::uint8_t* p = o + n; p < out.data() + out.size(); ++p)
                        ASSERT_EQ(*p, 0xA5) << "after " << n;
                }
}

// The column and shift passes of the other window sizes and formats, every element width, against the
// plain loops, with values at both ends of the range.
template <class T> void checkRankPasses(std::mt19937& rng)
{
    // The complement is computed as int for the narrow types; the cast brings it back to 255 or
    // 65535.
    const T top = static_cast<T>(~T(0));
    for (int n : {1, 2, 3, 4, 5})
        for (std::size_t step : {1u, 4u})
            for (std::size_t count : {0u, 1u, 3u, 7u, 8u, 15u, 16u, 17u, 31u, 33u, 64u, 100u, 1001u})
                for (bool max : {false, true}) {
                    // The second pass reads this far: 100 outputs with n = 5 and step = 4 need 116
                    // column results.
                    const std::size_t reach = count + (n - 1) * step;
                    std::vector<std::vector<T>> rows(n, std::vector<T>(reach));
                    std::vector<const T*> at;
                    for (auto& r : rows) {
                        for (T& v : r)
                            v = rng() % 4 == 0 ? (rng() & 1 ? top : T(0)) : static_cast<T>(rng());
                        at.push_back(r.data());
                    }
                    std::vector<T> acc(reach + 8, T(7)), out(count + 8, T(7));
                    lqip::RankColumnsRow(at.data(), n, max, acc.data(), reach);
                    for (std::size_t i = 0; i < reach; ++i) {
                        T want = rows[0][i];
                        for (const auto& r : rows)
                            want = max ? std::max(want, r[i]) : std::min(want, r[i]);
                        ASSERT_EQ(acc[i], want) << sizeof(T) << " " << n << " " << reach << " " << i;
                    }
                    ASSERT_EQ(acc[reach], T(7));
                    // Reads the first pass's output, already verified above, so a mismatch below
                    // points at this pass alone.
                    lqip::RankShiftsRow(acc.data(), n, step, max, out.data(), count);
                    for (std::size_t i = 0; i < count; ++i) {
                        T want = acc[i];
                        for (int j = 0; j < n; ++j)
                            want =
                                max ? std::max(want, acc[i + j * step]) : std::min(want, acc[i + j * step]);
                        ASSERT_EQ(out[i], want)
                            << sizeof(T) << " " << n << " " << step << " " << count << " " << i;
                    }
                    ASSERT_EQ(out[count], T(7));
                }
}

TEST_P(HwyMorphTest, RankPassesMatchThePlainLoops)
{
    std::mt19937 rng(9);
    // A failed ASSERT in the helper only returns from it, so the other element widths still run.
    checkRankPasses<std::uint8_t>(rng);
    checkRankPasses<std::uint16_t>(rng);
    checkRankPasses<std::uint32_t>(rng);
}

LQ_HWY_TARGET_TESTS(HwyMorphTest);

} // namespace
