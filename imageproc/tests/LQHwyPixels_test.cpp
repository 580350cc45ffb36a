#include "../src/LQHwyPixels.h"

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every kernel on every instruction set this build has and this processor runs, forced one at a time.
class HwyPixelsTest : public lqiptest::HwyTargetTest
{
};

TEST_P(HwyPixelsTest, ByteSumsMatchThePlainLoop)
{
    std::mt19937 rng(5);
    std::vector<std::size_t> widths;
    for (std::size_t n = 0; n <= 300; ++n)
        widths.push_back(n);
    for (std::size_t n : {1000u, 4099u, 65537u})
        widths.push_back(n);
    for (std::size_t n : widths) {
        // One byte before the run, so that the loads start off any vector boundary as well.
        Bytes s(n + 1);
        for (std::uint8_t& b : s)
            b = static_cast<std::uint8_t>(rng());
        for (std::size_t skew : {0u, 1u}) {
            const std::size_t len = n + 1 - skew;
            const std::uint64_t want = std::accumulate(s.begin() + skew, s.end(), std::uint64_t{0});
            ASSERT_EQ(lqip::SumBytes(s.data() + skew, len), want) << len << " " << skew;
        }
    }
}

TEST_P(HwyPixelsTest, ByteSumsPastThirtyTwoBitsStayExact)
{
    // 2^24 + 3 bytes of 255: the total passes 2^32, and the partial sums of any one lane pass 2^16.
    const Bytes s((std::size_t{1} << 24) + 3, 255);
    EXPECT_EQ(lqip::SumBytes(s.data(), s.size()), std::uint64_t{255} * s.size());
}

// Every start offset against the vector alignment, lengths around whole vectors, and nothing written
// outside d[0..n).
TEST_P(HwyPixelsTest, StreamedMapsMatchThePlainLoops)
{
    struct Map
    {
        const char* name;
        void (*kernel)(const std::uint8_t*, std::uint8_t*, std::size_t);
        std::uint8_t (*byte)(std::uint8_t);
    };
    const Map maps[] = {
        {"copy", lqip::CopyBytesStreamed, [](std::uint8_t v) { return v; }},
        {"complement", lqip::ComplementBytesStreamed, [](std::uint8_t v) { return std::uint8_t(~v); }},
    };
    std::mt19937 rng(3);
    constexpr std::size_t kGuard = 80;
    for (const Map& map : maps) {
        for (std::size_t n : {0u, 1u, 31u, 32u, 33u, 63u, 64u, 65u, 127u, 200u, 4099u}) {
            for (std::size_t offset = 0; offset < 64; offset += 3) {
                Bytes s(n + kGuard), d(n + 2 * kGuard, 0x5A);
                for (std::uint8_t& b : s)
                    b = static_cast<std::uint8_t>(rng());
                map.kernel(s.data() + offset % 7, d.data() + kGuard - offset, n);
                lqip::FlushStreamedStores();
                for (std::size_t i = 0; i < d.size(); ++i) {
                    const bool inside = i >= kGuard - offset && i < kGuard - offset + n;
                    const std::uint8_t want = inside ? map.byte(s[i - (kGuard - offset) + offset % 7]) : 0x5A;
                    ASSERT_EQ(d[i], want) << map.name << " " << n << " " << offset << " " << i;
                }
            }
        }
    }
}

LQ_HWY_TARGET_TESTS(HwyPixelsTest);

} // namespace
