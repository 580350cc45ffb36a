/*
 * Pins the arithmetic and conversion rules of the point and size classes in two and three
 * dimensions. Two rules for fractions sit side by side: construction, assignment and conversion to
 * int round to nearest with ties away from zero, whereas compound operators on int types truncate.
 * Binary operators avoid that loss by returning a wider type, which the static assertions fix at
 * compile time.
 */
#include <lqdata/LQPoint.h>
#include <lqdata/LQPoint3.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>
#include <lqdata/LQPointF.h>
#include <lqdata/LQSize.h>
#include <lqdata/LQSize3.h>
#include <lqdata/LQSizeD.h>
#include <lqdata/LQSizeF.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

TEST(LQValueTypes, ConstructionRoundsToNearestTiesAwayFromZero)
{
    const LQPoint a(2.5f, -2.5f);
    EXPECT_EQ(a.X, 3);
    EXPECT_EQ(a.Y, -3);
    const LQPoint b(-0.5, 0.4);
    EXPECT_EQ(b.X, -1);
    EXPECT_EQ(b.Y, 0);
    POINT pt = LQPointF(1.5f, 2.5f);
    EXPECT_EQ(pt.x, 2);
    EXPECT_EQ(pt.y, 3);
    LQPoint c(0, 0);
    // Assignment from another class rounds as construction does: 2.4999 gives 2 and -0.4 gives 0.
    c = Gdiplus::PointF(2.4999f, -0.4f);
    EXPECT_TRUE(c == LQPoint(2, 0));
}

TEST(LQValueTypes, CompoundArithmeticOnIntTypesTruncatesTowardZero)
{
    LQPoint p(10, 10);
    // The operand is truncated before the addition: -1.9 becomes -1 and 10 - 1 = 9. Truncating the
    // sum 8.1 would give 8.
    p += LQPointF(1.9f, -1.9f);
    EXPECT_TRUE(p == LQPoint(11, 9));
    // Same order here: 0.9 becomes 0 and -2.5 becomes -2, so the result is 11 - 0 and 9 + 2.
    p -= LQSizeD(0.9, -2.5);
    EXPECT_TRUE(p == LQPoint(11, 11));

    LQPoint m(3, -3);
    // For scaling the product is truncated: 4.5 to 4 and -4.5 to -4.
    m *= 1.5f;
    EXPECT_TRUE(m == LQPoint(4, -4));
    LQPoint d(7, -7);
    d /= 2;
    EXPECT_TRUE(d == LQPoint(3, -3));
    d /= 0.4; // 7.5, -7.5
    EXPECT_TRUE(d == LQPoint(7, -7));
    LQPoint z(5, 5);
    z /= 0; // callers never do this; it must not trap
    EXPECT_TRUE(z == LQPoint(5, 5));

    LQPointF f(1.0f, 1.0f);
    // The third component of the operand is ignored by a two-dimensional target.
    f += LQPoint3D(0.25, 0.5, 9.0);
    EXPECT_TRUE(f == LQPointF(1.25f, 1.5f));
    LQPoint3 q(1, 1, 1);
    q += LQPoint(5, 5); // only X and Y take part
    EXPECT_TRUE(q == LQPoint3(6, 6, 1));
    EXPECT_EQ(q.Z, 1);
}

TEST(LQValueTypes, SumsTakeTheWiderElementLargerDimensionAndPointKind)
{
    static_assert(std::is_same_v<decltype(LQPoint() + LQSizeF()), LQPointF>);
    // A point on either side makes the result a point; two sizes stay a size.
    static_assert(std::is_same_v<decltype(LQSize() - LQPoint()), LQPoint>);
    static_assert(std::is_same_v<decltype(LQPointF() + LQPoint3()), LQPoint3F>);
    static_assert(std::is_same_v<decltype(LQSize3F() + LQSizeD()), LQSize3D>);
    static_assert(std::is_same_v<decltype(LQSize() + LQSize()), LQSize>);
    static_assert(std::is_same_v<decltype(LQPointF(1.0f, 2.0f) * 2.0), LQPointD>);
    static_assert(std::is_same_v<decltype(LQPoint() * 1.5f), LQPointF>);
    static_assert(std::is_same_v<decltype(LQPoint() * 2), LQPoint>);
    // Division of an int type gives double even for an int divisor, so 3 / 2 below is 1.5.
    static_assert(std::is_same_v<decltype(LQPoint() / 2), LQPointD>);
    static_assert(std::is_same_v<decltype(LQPointF() / 2), LQPointF>);
    static_assert(std::is_same_v<decltype(-LQSize3F()), LQSize3F>);

    // The two-dimensional operand counts as having Z = 0, so the result's Z is 0 - 5 = -5.
    const LQPoint3 a = LQPoint(1, 2) - LQPoint3(0, 0, 5);
    EXPECT_EQ(a.X, 1);
    EXPECT_EQ(a.Y, 2);
    EXPECT_EQ(a.Z, -5);
    const LQPoint3 b = LQPoint3(1, 2, 5) - LQPoint(1, 1);
    EXPECT_TRUE(b == LQPoint3(0, 1, 5) && b.Z == 5);
    const LQSize3 c = LQSize(5, 5) - LQSize3(1, 2, 3);
    EXPECT_TRUE(c == LQSize3(4, 3, -3) && c.Depth == -3);
    const LQPoint3F e = LQPointF(0.5f, 0.5f) + LQPoint3(1, 1, 7);
    EXPECT_EQ(e.Z, 7.0f);

    const LQPointD h = LQPointF(1.0f, 2.0f) * 2.0;
    EXPECT_EQ(h.X, 2.0);
    EXPECT_EQ(h.Y, 4.0);
    const LQPointD q = LQPoint(3, 4) / 2;
    EXPECT_EQ(q.X, 1.5);
    EXPECT_EQ(q.Y, 2.0);
    EXPECT_TRUE(LQPoint(3, -4) * 3 == LQPoint(9, -12));
}

TEST(LQValueTypes, ConversionsBetweenClassesAndPlatformStructures)
{
    const LQPoint3D a = LQPointF(1.5f, 2.0f);
    EXPECT_EQ(a.X, 1.5);
    EXPECT_EQ(a.Z, 0.0);
    const LQPoint b = LQPoint3D(1.5, -1.5, 7.0);
    EXPECT_TRUE(b == LQPoint(2, -2));
    const LQSize s = LQPoint(4, 5); // point and size convert component for component
    EXPECT_EQ(s.Height, 5);

    LQSizeF sf;
    sf = POINT{3, 4}; // assignment takes both POINT and SIZE
    EXPECT_TRUE(sf == LQSizeF(3.0f, 4.0f));
    const SIZE raw = LQSizeD(-2.5, 2.5);
    EXPECT_EQ(raw.cx, -3);
    EXPECT_EQ(raw.cy, 3);
    // Conversion to platform structures rounds as well: 0.49 goes to 0 and -0.5 to -1.
    const CPoint cp = LQPointD(0.49, -0.5);
    EXPECT_TRUE(cp == CPoint(0, -1));
    const LQPointF g(Gdiplus::Point(7, 8));
    EXPECT_EQ(g.Y, 8.0f);

    LQPoint3 p3(1, 2, 3);
    // SetPoint rounds its arguments: 0.5, 1.5 and -1.5 become 1, 2 and -2.
    p3.SetPoint(0.5, 1.5, -1.5);
    EXPECT_TRUE(p3 == LQPoint3(1, 2, -2) && p3.Z == -2);
    LQPoint o(1, 1);
    o.Offset(2, 3);
    o.Offset(LQSize(1, 1));
    EXPECT_TRUE(o == LQPoint(4, 5));
}

TEST(LQValueTypes, ComparisonsAreExact)
{
    EXPECT_TRUE(LQPoint(3, 4) == LQPointF(3.0f, 4.0f));
    EXPECT_TRUE(LQPoint3(1, 2, 9) == LQPoint(1, 2));
    // 0.1f widened to double is not the double 0.1, and no tolerance hides the difference.
    EXPECT_TRUE(LQPointF(0.1f, 0.0f) != LQPointD(0.1, 0.0));
    EXPECT_TRUE(LQPointD(1.0, 1.0) != LQPointD(1.0, 1.0 + 1e-15));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const LQPointD n(nan, 0.0);
    // NaN is unequal to itself, so == must compare the values without a shortcut for identical
    // objects.
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != n);
    EXPECT_TRUE(LQSizeD(0.0, 0.0).Empty());
    // Empty has no tolerance either: a height of 1e-300 is enough to make it false.
    EXPECT_FALSE(LQSizeD(0.0, 1e-300).Empty());
}

TEST(LQValueTypes, SelfAssignmentKeepsTheValue)
{
    LQPoint3F p(1.5f, -2.0f, 3.0f);
    LQPoint3F& alias = p;
    p = alias;
    EXPECT_TRUE(p == LQPoint3F(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(p.Z, 3.0f);
}

TEST(LQValueTypes, OutOfRangeConversionsSaturate)
{
    // 1e12 does not fit an int. A plain cast would be undefined behaviour, so the conversion has
    // to clamp to the int limits first.
    const LQPoint p(1e12, -1e12);
    EXPECT_EQ(p.X, std::numeric_limits<int>::max());
    EXPECT_EQ(p.Y, std::numeric_limits<int>::min());
    // NaN has no nearest limit and becomes 0.
    const LQPoint n(std::nan(""), 0.0);
    EXPECT_EQ(n.X, 0);
}
