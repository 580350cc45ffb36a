#include "LQIPResizeRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// The column table of the resize: n steps of width / n from `left`, as the operator builds it.
std::vector<int> stepTable(int left, int width, int n)
{
    std::vector<int> col(static_cast<std::size_t>(n));
    const double step = static_cast<double>(width) / n;
    double p = left;
    for (int i = 0; i < n; ++i, p += step)
        col[static_cast<std::size_t>(i)] =
            std::clamp(static_cast<int>(std::floor(p)), left, left + width - 1);
    return col;
}

} // namespace

#if LQIP_HAVE_GATHER_PATHS
// The pack and the shuffles against the plain loop, over scaled tables of odd sizes and offsets and over
// tables in no order. Each source row is a heap block of exactly its width, so that a read past its end
// shows under the address sanitizer.
TEST(LQIPResizeRows, VectorGathersMatchThePlainLoop)
{
    std::mt19937 rng(11);
    const bool ssse3 = __builtin_cpu_supports("ssse3");
    for (int round = 0; round < 400; ++round) {
        const int width = 1 + static_cast<int>(rng() % (round < 300 ? 300 : 3000));
        std::vector<BYTE> row(static_cast<std::size_t>(width));
        for (BYTE& b : row)
            b = static_cast<BYTE>(rng());
        const int left = static_cast<int>(rng() % static_cast<unsigned>(width));
        const int span = 1 + static_cast<int>(rng() % static_cast<unsigned>(width - left));
        std::vector<std::vector<int>> tables;
        // Down to a half, a third and by any factor, up by any factor.
        for (int n : {std::max(1, span / 2), std::max(1, span / 3), 1 + static_cast<int>(rng() % span),
                      span + static_cast<int>(rng() % (3 * span + 1))})
            tables.push_back(stepTable(left, span, n));
        std::vector<int> any(1 + rng() % 100);
        for (int& c : any)
            c = static_cast<int>(rng() % static_cast<unsigned>(width));
        tables.push_back(any);
        for (const std::vector<int>& col : tables) {
            const int n = static_cast<int>(col.size());
            std::vector<BYTE> expected(col.size()), got(col.size());
            lqip::GatherRowScalar(row.data(), col.data(), expected.data(), n);
            if (lqip::IsHalfTable(col.data(), n)) {
                lqip::GatherRowHalf(row.data() + col[0], width - col[0], got.data(), n);
                EXPECT_EQ(got, expected) << "half, width " << width << " n " << n;
            }
            if (ssse3) {
                std::fill(got.begin(), got.end(), BYTE{0});
                const lqip::GatherPlan plan = lqip::MakeGatherPlan(col.data(), n, width);
                lqip::GatherRowShuffle(row.data(), col.data(), plan, got.data(), n);
                EXPECT_EQ(got, expected) << "shuffle, width " << width << " n " << n;
            }
        }
    }
}

// Exactly half a row ends at the last byte, which the pack must not read past.
TEST(LQIPResizeRows, HalfGatherStopsAtTheRowEnd)
{
    for (int width : {32, 33, 63, 64, 65, 2592}) {
        std::vector<BYTE> row(static_cast<std::size_t>(width));
        for (int i = 0; i < width; ++i)
            row[static_cast<std::size_t>(i)] = static_cast<BYTE>(i * 13);
        for (int left : {0, 1}) {
            const int n = (width - left) / 2;
            const std::vector<int> col = stepTable(left, 2 * n, n);
            ASSERT_TRUE(lqip::IsHalfTable(col.data(), n));
            std::vector<BYTE> expected(col.size()), got(col.size());
            lqip::GatherRowScalar(row.data(), col.data(), expected.data(), n);
            lqip::GatherRowHalf(row.data() + left, width - left, got.data(), n);
            EXPECT_EQ(got, expected) << width << " " << left;
        }
    }
}
#endif
