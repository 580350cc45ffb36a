#include "../src/LQHwyTranspose.h"

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every element size on every instruction set this build has and this processor runs, forced one at a time.
class HwyTransposeTest : public lqiptest::HwyTargetTest
{
};

// Destination rows of one block side at odd offsets inside one buffer with guard bytes around each, given
// to the kernel in a shuffled order (the turns pass rows bottom-up and in reverse), checked against the plain
// loop and for any byte written outside them. Each source row is its own allocation of exactly its bytes, so
// that a read past one shows under the address sanitizer.
TEST_P(HwyTransposeTest, BlocksMatchThePlainLoopAndStayInTheirRows)
{
    constexpr std::size_t kGuard = 7;
    constexpr std::uint8_t kFill = 0xA5;
    std::mt19937 rng(11);
    for (std::size_t bytes : {1u, 2u, 3u, 4u, 8u}) {
        const int k = lqip::TransposeBlockSide(bytes);
        const std::size_t pitch = k * bytes + 2 * kGuard + 3;
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<Bytes> src(k, Bytes(k * bytes));
            for (Bytes& row : src)
                for (std::uint8_t& b : row)
                    b = static_cast<std::uint8_t>(rng());
            Bytes dst(pitch * k + 1, kFill);
            std::vector<int> order(k);
            for (int i = 0; i < k; ++i)
                order[i] = i;
            std::shuffle(order.begin(), order.end(), rng);
            const std::size_t skew = trial % 2; // rows off any vector boundary as well
            std::vector<const std::uint8_t*> s(k);
            std::vector<std::uint8_t*> d(k);
            for (int i = 0; i < k; ++i) {
                s[i] = src[order[i]].data();
                d[i] = dst.data() + skew + kGuard + pitch * order[k - 1 - i];
            }
            Bytes want = dst;
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j)
                    std::memcpy(want.data() + (d[i] - dst.data()) + j * bytes, s[j] + i * bytes, bytes);
            lqip::TransposeBlock(s.data(), d.data(), bytes);
            ASSERT_EQ(dst, want) << "element bytes " << bytes << " trial " << trial;
        }
    }
}

LQ_HWY_TARGET_TESTS(HwyTransposeTest);

} // namespace
