#include <lqbase/CLQStatistic.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

CLQStatistic make(std::initializer_list<double> values)
{
    CLQStatistic s;
    for (double v : values)
        s.Add(v);
    return s;
}

TEST(CLQStatistic, BaseBasicAndRefine)
{
    CLQStatistic s = make({3, 1, 4, 1, 5});
    ASSERT_EQ(s.ProcessBase(), 1);
    EXPECT_EQ(s.GetMin(), 1);
    EXPECT_EQ(s.GetMax(), 5);
    EXPECT_EQ(s.GetSum(), 14);
    EXPECT_DOUBLE_EQ(s.GetMean(), 2.8);
    ASSERT_EQ(s.ProcessBasic(0), 1);
    EXPECT_DOUBLE_EQ(s.GetVariance(), 2.56);
    EXPECT_DOUBLE_EQ(s.GetStdDev(), 1.6);

    ASSERT_EQ(s.ProcessRefine(1, 4, 0), 1); // both bounds inclusive
    EXPECT_EQ(s.GetRefineCount(), 4);
    EXPECT_DOUBLE_EQ(s.GetRefineMean(), 2.25);
    EXPECT_DOUBLE_EQ(s.GetReinfeVariance(), 1.6875);
    EXPECT_EQ(s.GetRefineMin(), 1);
    EXPECT_EQ(s.GetRefineMax(), 4);
    EXPECT_EQ(s.GetRefineSum(), 9);

    // An empty range keeps the previous refine figures.
    EXPECT_EQ(s.ProcessRefine(10, 20, 0), 0);
    EXPECT_EQ(s.GetRefineCount(), 0);
    EXPECT_DOUBLE_EQ(s.GetRefineMean(), 2.25);

    // The figures are references the caller may overwrite.
    s.GetMean() = 100;
    EXPECT_EQ(s.GetMean(), 100);
}

TEST(CLQStatistic, EmptyAndInitialize)
{
    CLQStatistic s;
    EXPECT_EQ(s.ProcessBase(), 0);
    EXPECT_EQ(s.ProcessBasic(0), 1);
    EXPECT_TRUE(std::isnan(s.GetVariance()));
    EXPECT_TRUE(std::isnan(s.GetStdDev()));

    const double values[] = {1, 2, 3};
    s.Add(values, 3);
    EXPECT_EQ(s.GetCount(), 3);
    s.ProcessRefine(0, 10, 1);
    s.Initialize();
    EXPECT_EQ(s.GetCount(), 0);
    EXPECT_EQ(s.GetRefineCount(), 0);
    EXPECT_EQ(s.GetMean(), 0);
    EXPECT_EQ(s.GetVariance(), 0);
}

TEST(CLQStatistic, RefineSigma)
{
    // Fewer than 4 values fall back to mean +- k deviations even when extremes are excluded.
    CLQStatistic small = make({1, 2, 10});
    ASSERT_EQ(small.ProcessRefineSigma(1.0, 1, 0), 1);
    // mean 4.33, deviation 4.03: the range 0.30 .. 8.36 holds 1 and 2.
    EXPECT_EQ(small.GetRefineCount(), 2);
    EXPECT_DOUBLE_EQ(small.GetRefineMean(), 1.5);

    // Without the first minimum (index 1) and first maximum (index 5) the centre is 10 and the spread
    // 0.5, so the outliers drop out.
    CLQStatistic s = make({10, -50, 9.5, 10.5, 10, 90, 10});
    ASSERT_EQ(s.ProcessRefineSigma(2.0, 1, 0), 1);
    EXPECT_EQ(s.GetRefineCount(), 5);
    EXPECT_DOUBLE_EQ(s.GetRefineMean(), 10.0);

    // Without the exclusion the outliers widen the range (12.86 +- 75.4) so that only 90 drops out.
    ASSERT_EQ(s.ProcessRefineSigma(2.0, 0, 0), 1);
    EXPECT_EQ(s.GetRefineCount(), 6);

    // All equal: minimum and maximum index coincide and only that one value is left out.
    CLQStatistic flat = make({4, 4, 4, 4});
    ASSERT_EQ(flat.ProcessRefineSigma(0.0, 1, 0), 1);
    EXPECT_EQ(flat.GetRefineCount(), 4);
}

TEST(CLQStatistic, AgreesWithDirectComputationOnRandomData)
{
    std::mt19937 rng(1234);
    std::normal_distribution<double> dist(50.0, 7.0);
    std::vector<double> v(5000);
    for (double& x : v)
        x = dist(rng);
    CLQStatistic s;
    s.Add(v.data(), static_cast<int>(v.size()));
    ASSERT_EQ(s.ProcessBasic(1), 1);

    const double mean = std::accumulate(v.begin(), v.end(), 0.0) / v.size();
    double sq = 0;
    for (double x : v)
        sq += (x - mean) * (x - mean);
    const double sd = std::sqrt(sq / v.size());
    EXPECT_NEAR(s.GetMean(), mean, 1e-9);
    EXPECT_NEAR(s.GetStdDev(), sd, 1e-9);
    EXPECT_EQ(s.GetMin(), *std::min_element(v.begin(), v.end()));
    EXPECT_EQ(s.GetMax(), *std::max_element(v.begin(), v.end()));

    ASSERT_EQ(s.ProcessRefineSigma(1.0, 0, 0), 1);
    const auto inside = std::count_if(v.begin(), v.end(), [&](double x) { return std::abs(x - mean) <= sd; });
    EXPECT_EQ(s.GetRefineCount(), inside);
}

} // namespace
