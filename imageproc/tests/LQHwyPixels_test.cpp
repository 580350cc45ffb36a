#include "../src/LQHwyPixels.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every kernel on every instruction set this build has and this processor runs, forced one at a time.
class HwyPixelsTest : public ::testing::TestWithParam<std::int64_t>
{
protected:
    void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
    void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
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

INSTANTIATE_TEST_SUITE_P(Targets, HwyPixelsTest, ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),
                         [](const ::testing::TestParamInfo<std::int64_t>& info) {
                             return std::string(hwy::TargetName(info.param));
                         });

} // namespace
