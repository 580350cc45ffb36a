/*
 * Checks selection networks from two sides: the value they deliver in 16 independent lanes at
 * once, and the number of steps that pruning leaves. The generator has a fixed seed, so a failing
 * case comes back on the next run.
 */
#include "LQIPSelectionNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Every rank of every window size the filters use, on random values with many ties, against nth_element.
TEST(LQIPSelectionNetwork, SelectsTheRankNthElementSelects)
{
    constexpr int kLanes = 16;
    std::mt19937 rng(3);
    for (int n = 1; n <= 49; ++n)
        for (int rank = 0; rank < n; ++rank) {
            const lqip::SelectionNetwork net = lqip::MakeSelectionNetwork(n, rank);
            // With 3 levels a window of four or more values must contain a tie; 256 levels cover
            // the whole byte range.
            for (int levels : {3, 256}) {
                std::vector<std::uint8_t> slots(static_cast<std::size_t>(n) * kLanes);
                for (std::uint8_t& v : slots)
                    v = static_cast<std::uint8_t>(rng() % levels);
                // slots holds value k of lane i at k * 16 + i, while nth_element needs each window
                // contiguous. The copies are made before the network receives slots as writable
                // memory.
                std::vector<std::vector<std::uint8_t>> lanes(kLanes);
                for (int k = 0; k < n; ++k)
                    for (int i = 0; i < kLanes; ++i)
                        lanes[i].push_back(slots[static_cast<std::size_t>(k) * kLanes + i]);
                const std::uint8_t* got = lqip::ApplySelectionNetwork<std::uint8_t, kLanes>(
                    net, reinterpret_cast<std::uint8_t(*)[kLanes]>(slots.data()));
                for (int i = 0; i < kLanes; ++i) {
                    std::nth_element(lanes[i].begin(), lanes[i].begin() + rank, lanes[i].end());
                    ASSERT_EQ(got[i], lanes[i][rank]) << "n " << n << " rank " << rank;
                }
            }
        }
}

// The pruning leaves far fewer exchanges than a full sort of 32 values (191).
TEST(LQIPSelectionNetwork, MedianOf25IsPruned)
{
    EXPECT_LT(lqip::MakeSelectionNetwork(25, 12).steps.size(), 191u);
}

} // namespace
