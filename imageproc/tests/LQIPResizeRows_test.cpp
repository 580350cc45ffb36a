#include "LQIPResizeRows.h"

#include "HwyTargets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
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

// Each test runs on every instruction set this build has and this processor runs, forced one at a time.
class LQIPResizeRows : public lqiptest::HwyTargetTest
{
};

// The pack and the shuffles against the plain loop, over scaled tables of odd sizes and offsets and over
// tables in no order. Each source row is a heap block of exactly its width, so that a read past its end
// shows under the address sanitizer.
TEST_P(LQIPResizeRows, VectorGathersMatchThePlainLoop)
{
    std::mt19937 rng(11);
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
            std::fill(got.begin(), got.end(), BYTE{0});
            const lqip::GatherPlan plan = lqip::MakeGatherPlan(col.data(), n, width);
            lqip::GatherRowShuffle(row.data(), col.data(), plan, got.data(), n);
            EXPECT_EQ(got, expected) << "shuffle, width " << width << " n " << n;
        }
    }
}

// Exactly half a row ends at the last byte, which the pack must not read past.
TEST_P(LQIPResizeRows, HalfGatherStopsAtTheRowEnd)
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

// The Hough vote's distance bins against the plain rule: random points and angles, and values landing
// exactly on halves (ties go away from zero), at counts around the vector lengths.
TEST_P(LQIPResizeRows, DistanceBinsMatchThePlainRule)
{
    auto plain = [](float x, float y, float c, float s, float minRho, float invRho) {
        const float v = (x * c + y * s - minRho) * invRho;
        const float a = std::fabs(v);
        int r = static_cast<int>(a);
        r += (a - static_cast<float>(r) >= 0.5f) ? 1 : 0;
        return v < 0.0f ? -r : r;
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coord(-3000.0f, 3000.0f), angle(0.0f, 3.1415927f);
    for (std::size_t n : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 31u, 33u, 100u, 2048u}) {
        std::vector<float> px(n), py(n);
        for (std::size_t k = 0; k < n; ++k) {
            px[k] = coord(rng);
            py[k] = coord(rng);
            if (k % 3 == 0) { // a half on the cosine-only case below
                px[k] = std::round(px[k]) + 0.5f;
                py[k] = static_cast<float>(k % 2);
            }
        }
        for (int round = 0; round < 20; ++round) {
            const float t = round == 0 ? 0.0f : angle(rng);
            const float c = std::cos(t), s = round == 0 ? 0.0f : std::sin(t);
            const float minRho = round % 2 ? -4000.0f : 0.0f, invRho = round % 4 < 2 ? 1.0f : 0.7f;
            std::vector<int> bins(n, 12345);
            lqip::DistanceBins(px.data(), py.data(), n, c, s, minRho, invRho, bins.data());
            for (std::size_t k = 0; k < n; ++k)
                ASSERT_EQ(bins[k], plain(px[k], py[k], c, s, minRho, invRho))
                    << n << " " << round << " " << k;
        }
    }
}

LQ_HWY_TARGET_TESTS(LQIPResizeRows);
