#include <lqmath/Geometry2D.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

TEST(Geometry2D, DirectionAndDisplacementAgree)
{
    const LQPointF cases[][2] = {{{0.f, 0.f}, {3.f, 4.f}},
                                 {{10.f, 5.f}, {-2.f, 5.f}},
                                 {{7.f, 7.f}, {7.f, -9.f}},
                                 {{1.5f, 2.5f}, {-3.25f, 8.75f}},
                                 {{20.f, 30.f}, {80.f, 30.f}}};
    for (const auto& c : cases) {
        const float d = GetDistance(c[0], c[1]);
        const LQPointF q = GetDisplacementPoint(c[0], GetLineRAD(c[0], c[1]), d);
        EXPECT_NEAR(q.X, c[1].X, 1e-4f);
        EXPECT_NEAR(q.Y, c[1].Y, 1e-4f);
    }
    EXPECT_FLOAT_EQ(GetDistance({0.f, 0.f}, {3.f, 4.f}), 5.f);
    // Image y runs down: pointing down is +pi/2, and +pi/2 from "right" is "down".
    EXPECT_FLOAT_EQ(GetLineRAD({0.f, 0.f}, {0.f, 5.f}), kPi / 2);
    const LQPointF down = GetDisplacementPoint({2.f, 2.f}, GetLineRAD({0.f, 0.f}, {1.f, 0.f}) + kPi / 2, 3.f);
    EXPECT_NEAR(down.X, 2.f, 1e-6f);
    EXPECT_NEAR(down.Y, 5.f, 1e-6f);
}

TEST(Geometry2D, LineEquationForms)
{
    float m = -7, c = -7;
    EXPECT_EQ(GetLineEquation({0.f, 1.f}, {2.f, 5.f}, m, c), 1);
    EXPECT_FLOAT_EQ(m, 2.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    m = c = -7;
    EXPECT_GT(GetLineEquation({3.f, 1.f}, {3.f, 5.f}, m, c), 1);
    EXPECT_EQ(m, -7.f);
    EXPECT_LE(GetLineEquation({3.f, 1.f}, {3.f, 1.f}, m, c), 0);
}

TEST(Geometry2D, InterceptX)
{
    float x = -1;
    EXPECT_EQ(GetLineInterceptX({29.f, 100.f}, {30.f, -100.f}, x), 1);
    EXPECT_FLOAT_EQ(x, 29.5f);
    EXPECT_EQ(GetLineInterceptX({1.f, 4.f}, {3.f, -12.f}, x), 1);
    EXPECT_FLOAT_EQ(x, 1.5f);
    x = -1;
    EXPECT_EQ(GetLineInterceptX({1.f, 4.f}, {3.f, 4.f}, x), 0);
    EXPECT_EQ(x, -1.f);
}

TEST(Geometry2D, PerpendicularDistanceAndFoot)
{
    LQPointF foot;
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({0.f, 0.f}, {10.f, 0.f}, {4.f, -3.f}, &foot), 3.f);
    EXPECT_FLOAT_EQ(foot.X, 4.f);
    EXPECT_FLOAT_EQ(foot.Y, 0.f);
    // Beyond the segment: the line, not the segment, counts.
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({0.f, 0.f}, {1.f, 1.f}, {10.f, 0.f}), std::sqrt(50.f));
    EXPECT_EQ(GetPerpendicularPoint({0.f, 0.f}, {2.f, 2.f}, {0.f, 4.f}, foot), 1);
    EXPECT_FLOAT_EQ(foot.X, 2.f);
    EXPECT_FLOAT_EQ(foot.Y, 2.f);
    // A degenerate line is a point.
    EXPECT_EQ(GetPerpendicularPoint({1.f, 1.f}, {1.f, 1.f}, {4.f, 5.f}, foot), 0);
    EXPECT_EQ(foot, LQPointF(1.f, 1.f));
    EXPECT_FLOAT_EQ(GetPerpendicularDistance({1.f, 1.f}, {1.f, 1.f}, {4.f, 5.f}), 5.f);
}

TEST(Geometry2D, ArcThroughThreePoints)
{
    LQPointF centre, first, second;
    float r = 0, a0 = 0, a1 = 0, sweep = 0;
    // Right, bottom, left of a circle at (50, 40) radius 10: increasing angle passes the bottom (pi/2).
    ASSERT_EQ(
        GetArcFrom3Points({60.f, 40.f}, {50.f, 50.f}, {40.f, 40.f}, centre, r, first, a0, second, a1, sweep),
        1);
    EXPECT_NEAR(centre.X, 50.f, 1e-4f);
    EXPECT_NEAR(centre.Y, 40.f, 1e-4f);
    EXPECT_NEAR(r, 10.f, 1e-4f);
    EXPECT_EQ(first, LQPointF(60.f, 40.f));
    EXPECT_EQ(second, LQPointF(40.f, 40.f));
    EXPECT_NEAR(a0, 0.f, 1e-5f);
    EXPECT_NEAR(a1, kPi, 1e-5f);
    EXPECT_NEAR(sweep, kPi, 1e-5f);

    // Over the top instead: the bounding points swap so the arc still runs up in angle.
    ASSERT_EQ(
        GetArcFrom3Points({60.f, 40.f}, {50.f, 30.f}, {40.f, 40.f}, centre, r, first, a0, second, a1, sweep),
        1);
    EXPECT_EQ(first, LQPointF(40.f, 40.f));
    EXPECT_EQ(second, LQPointF(60.f, 40.f));
    EXPECT_NEAR(sweep, kPi, 1e-5f);

    // A short arc across angle 0 keeps a small sweep.
    const LQPointF pA = GetDisplacementPoint({0.f, 0.f}, -0.3f, 5.f);
    const LQPointF pB = GetDisplacementPoint({0.f, 0.f}, 0.3f, 5.f);
    ASSERT_EQ(GetArcFrom3Points(pA, {5.f, 0.f}, pB, centre, r, first, a0, second, a1, sweep), 1);
    EXPECT_EQ(first, pA);
    EXPECT_NEAR(sweep, 0.6f, 1e-4f);

    centre = LQPointF(-1.f, -1.f);
    EXPECT_EQ(GetArcFrom3Points({0.f, 0.f}, {1.f, 1.f}, {2.f, 2.f}, centre, r, first, a0, second, a1, sweep),
              0);
    EXPECT_EQ(GetArcFrom3Points({0.f, 0.f}, {0.f, 0.f}, {2.f, 2.f}, centre, r, first, a0, second, a1, sweep),
              0);
    EXPECT_EQ(centre, LQPointF(-1.f, -1.f));
}

} // namespace
