/*
 * Pins the behaviour of the int, float and double rectangle classes through small worked examples.
 * Most results go through one exact comparison of X, Y, Width and Height. The recurring question
 * is when a negative extent survives: constructors and operators returning a new rectangle
 * normalise it, while same-class assignment and several in-place operators leave it. The other
 * theme is how fractions reach int rectangles, where conversion rounds but moving and scaling in
 * place truncate.
 */
#include <lqdata/LQRect.h>
#include <lqdata/LQRectD.h>
#include <lqdata/LQRectF.h>
#include <lqdata/LQRectFunctions.h>

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {
// Expected values are doubles so that one helper serves all element types. The comparison is
// exact, so use numbers the tested type holds exactly: 0.5 works for float, 0.1 does not.
template <class R> void expectRect(const R& r, double x, double y, double w, double h)
{
    EXPECT_EQ(r.X, x);
    EXPECT_EQ(r.Y, y);
    EXPECT_EQ(r.Width, w);
    EXPECT_EQ(r.Height, h);
}
} // namespace

TEST(LQRectTypes, ConstructorsNormaliseSameClassAssignmentDoesNot)
{
    // A width of -4 from x = 10 covers 6 to 10, so X becomes 6 and Width 4.
    expectRect(LQRect(10, 10, -4, 6), 6, 10, 4, 6);
    expectRect(LQRect(LQPoint(5, 7), LQPoint(2, 3)), 2, 3, 3, 4);
    expectRect(LQRect(RECT{8, 2, 3, 1}), 3, 1, 5, 1);
    expectRect(LQRectF(LQPointF(1.0f, 1.0f), LQSizeF(-1.0f, 2.0f)), 0, 1, 1, 2);

    LQRect raw;
    raw.CopyRect(LQRect(0, 0, 1, 1));
    // Constructors normalise, so a negative extent has to be written into the field directly.
    raw.Width = -4;
    LQRect assigned;
    assigned = raw;
    EXPECT_EQ(assigned.Width, -4);
    // Copy construction differs from the assignment above: 0 + -4 gives X = -4 and Width 4.
    const LQRect copied(raw);
    expectRect(copied, -4, 0, 4, 1);
    LQRectD converted;
    converted = raw; // another class: normalised
    expectRect(converted, -4, 0, 4, 1);
}

TEST(LQRectTypes, FloatToIntUsesTheOriginFractionRuleButEdgesRoundAlone)
{
    const LQRectF f(1.6f, 0.0f, 2.0f, 1.0f);
    // The expected widths fit rounding the extent plus the origin's signed fraction: 2.0 + 0.6
    // gives 3, 2.0 + 0.4 gives 2, and 2.0 - 0.6 gives 1.
    expectRect(LQRect(f), 2, 0, 3, 1);
    // RECT stores edges, and these round separately: 1.6 to 2 and 3.6 to 4. The RECT is therefore
    // 2 wide where the LQRect above is 3 wide.
    const RECT r = f;
    EXPECT_EQ(r.left, 2);
    EXPECT_EQ(r.right, 4);
    expectRect(LQRect(1.4, 0.0, 2.0, 1.0), 1, 0, 2, 1);
    expectRect(LQRect(Gdiplus::RectF(-1.6f, 0.0f, 2.0f, 1.0f)), -2, 0, 1, 1);
    const CRect c = LQRect(1, 2, 3, 4);
    EXPECT_TRUE(c == CRect(1, 2, 4, 6));
}

TEST(LQRectTypes, HitTestsAreHalfOpenForEveryClass)
{
    EXPECT_FALSE(LQRect(0, 0, 10, 10).PtInRect(LQPoint(10, 5)));
    EXPECT_TRUE(LQRect(0, 0, 10, 10).PtInRect(LQPoint(0, 0)));
    EXPECT_FALSE(LQRectF(0.0f, 0.0f, 10.0f, 10.0f).PtInRect(LQPointF(10.0f, 5.0f)));
    EXPECT_TRUE(LQRectF(0.0f, 0.0f, 10.0f, 10.0f).PtInRect(LQPointF(0.0f, 0.0f)));
    EXPECT_TRUE(LQRectD(0.0, 0.0, 10.0, 10.0).Contains(9.999, 0.0));
    EXPECT_FALSE(LQRectD(0.0, 0.0, 10.0, 10.0).Contains(LQPointD(0.0, 10.0)));

    // One zero extent is not enough for IsRectEmpty; it takes both. IsRectNull also wants the
    // origin at zero, so (3, 3, 0, 0) is empty but not null.
    EXPECT_FALSE(LQRect(0, 0, 0, 5).IsRectEmpty());
    EXPECT_TRUE(LQRect(3, 3, 0, 0).IsRectEmpty());
    EXPECT_FALSE(LQRect(3, 3, 0, 0).IsRectNull());
    // IsEmptyArea accepts a vanishing width even with a height of 5, which IsRectEmpty does not.
    EXPECT_TRUE(LQRectD(0.0, 0.0, 1e-17, 5.0).IsEmptyArea());
    EXPECT_FALSE(LQRectD(0.0, 0.0, 1e-17, 5.0).IsRectEmpty());

    const LQRectD a(0.0, 0.0, 10.0, 10.0);
    EXPECT_TRUE(a.Contains(LQRectD(0.0, 0.0, 10.0, 10.0)));
    // Starts inside, but its right edge is 1 + 10 = 11, beyond 10.
    EXPECT_FALSE(a.Contains(LQRectD(1.0, 1.0, 10.0, 1.0)));
    // Sharing the edge x = 10 is no intersection; an overlap of 0.5 is.
    EXPECT_FALSE(a.IntersectsWith(LQRectD(10.0, 0.0, 5.0, 5.0)));
    EXPECT_TRUE(a.IntersectsWith(LQRectD(9.5, 0.0, 5.0, 5.0)));
}

TEST(LQRectTypes, CircleAndEllipseTests)
{
    // The shorter side sets the radius: centre (2, 50), radius 2. The point (2, 4) is 46 away,
    // while (4, 50) is exactly 2 away.
    EXPECT_FALSE(LQRect(0, 0, 4, 100).PtInCircle(LQPoint(2, 4)));
    EXPECT_TRUE(LQRect(0, 0, 4, 100).PtInCircle(LQPoint(4, 50))); // boundary counts
    // With radius 0 even the centre itself is outside, although the boundary counts otherwise.
    EXPECT_FALSE(LQRect(0, 0, 4, 0).PtInCircle(LQPoint(2, 0)));
    // A rectangle 1 wide or 1 high has a zero half-axis: no point inside, and no division by zero.
    for (int y = -1; y <= 11; ++y)
        for (int x = -1; x <= 2; ++x) {
            EXPECT_FALSE(LQRect(0, 0, 1, 10).PtInEllipse(LQPoint(x, y)));
            // Swapped coordinates repeat the scan for the transposed rectangle.
            EXPECT_FALSE(LQRect(0, 0, 10, 1).PtInEllipse(LQPoint(y, x)));
        }
    // Centre (2, 1) and half-axes 2 and 1 give (-2/2)² + 0 = 1, so the ellipse's boundary counts
    // too.
    EXPECT_TRUE(LQRect(0, 0, 4, 2).PtInEllipse(LQPoint(0, 1)));
    EXPECT_TRUE(LQRect(0, 0, 10, 4).PtInEllipse(LQPoint(5, 2)));
    // (4/5)² + (2/2)² = 1.64, which is more than 1.
    EXPECT_FALSE(LQRect(0, 0, 10, 4).PtInEllipse(LQPoint(9, 4)));
    // In float the half-axis is 0.5 instead of 0, so a rectangle 1 wide does have an inside.
    EXPECT_TRUE(LQRectF(0.0f, 0.0f, 1.0f, 10.0f).PtInEllipse(LQPointF(0.5f, 5.0f)));
    EXPECT_FALSE(LQRectD(0.0, 0.0, 0.0, 10.0).PtInEllipse(LQPointD(0.0, 5.0)));
}

TEST(LQRectTypes, InflatingNormalisesAndMarginRectanglesUseTheirEdges)
{
    LQRect a(0, 0, 10, 10);
    // The edges cross at 6 and 4, giving a width of -2 that is turned into 4 to 6.
    a.DeflateRect(6, 6);
    expectRect(a, 4, 4, 2, 2);
    LQRect b(0, 0, 10, 10);
    // A margin rectangle supplies its right and bottom edges, not its width and height: 1 + 3 = 4
    // and 2 + 4 = 6. The width becomes 10 + 1 + 4 = 15 and the height 10 + 2 + 6 = 18.
    b.InflateRect(LQRect(1, 2, 3, 4));
    expectRect(b, -1, -2, 15, 18);
    LQRect c(0, 0, 10, 10);
    c += LQRectF(0.5f, 0.0f, 0.0f, 0.0f); // amounts rounded: 1, 0, 1, 0
    expectRect(c, -1, 0, 11, 10);
    LQRectF d(0.0f, 0.0f, 10.0f, 10.0f);
    d -= LQRect(1, 1, 0, 0);
    expectRect(d, 1, 1, 8, 8);
    const auto e = LQRect(0, 0, 10, 10) + LQRectD(1.0, 1.0, 1.0, 1.0);
    static_assert(std::is_same_v<std::decay_t<decltype(e)>, LQRectD>);
    expectRect(e, -1, -1, 13, 13);
    LQRect f(0, 0, 10, 10);
    // Four separate numbers are the amounts for left, top, right and bottom as given, so the width
    // is 10 + 1 + 3 = 14, not 15 as with the rectangle above.
    f.InflateRect(1, 2, 3, 4);
    expectRect(f, -1, -2, 14, 16);
    LQRectD g(0.0, 0.0, 1.0, 1.0);
    g.Inflate(-1.0, 0.0); // the GDI+ form does not normalise
    expectRect(g, 1, 0, -1, 1);
}

TEST(LQRectTypes, IntersectionAndUnionKeepWhatTheyCompute)
{
    LQRect a;
    // A result of 0 does not clear the target: it keeps the zero-width rectangle at the shared
    // edge.
    EXPECT_EQ(a.IntersectRect(LQRect(0, 0, 5, 5), LQRect(5, 0, 5, 5)), 0);
    expectRect(a, 5, 0, 0, 5);
    LQRect u(2, 2, 1, 1);
    // A null rectangle is not skipped; it pulls the union to the origin.
    EXPECT_EQ(u.UnionRect(LQRect()), 1);
    expectRect(u, 0, 0, 3, 3);
    // The larger left edge is 5 and the smaller right edge 1, a width of -4. The operator returns
    // it normalised, whereas &= below stores it raw, so neither form signals a missing overlap by
    // an empty rectangle.
    expectRect(LQRect(0, 0, 1, 1) & LQRect(5, 0, 1, 1), 1, 0, 4, 1);
    LQRect disjoint(0, 0, 1, 1);
    disjoint &= LQRect(5, 0, 1, 1);
    expectRect(disjoint, 5, 0, -4, 1);

    LQRectF f;
    // A sliver about 1e-7 wide counts as no intersection.
    EXPECT_EQ(f.IntersectRect(LQRectF(0.0f, 0.0f, 1.0f, 1.0f), LQRectF(1.0f - 1e-7f, 0.0f, 1.0f, 1.0f)), 0);
    EXPECT_EQ(f.IntersectRect(LQRectF(0.0f, 0.0f, 1.0f, 1.0f), LQRectF(0.5f, 0.5f, 1.0f, 1.0f)), 1);
    expectRect(f, 0.5, 0.5, 0.5, 0.5);
    LQRectD d, e(0.0, 0.0, 2.0, 2.0);
    EXPECT_EQ(LQRectD::Union(d, e, LQRectD(3.0, 3.0, 1.0, 1.0)), 1);
    expectRect(d, 0, 0, 4, 4);
    // In double 1.0 + 1e-17 is still 1.0, so the operand's right edge falls on its left edge.
    EXPECT_EQ(e.Intersect(LQRectD(1.0, 1.0, 1e-17, 1.0)), 0);
    EXPECT_EQ(LQRectD::Intersect(d, d, d), 1); // operands may be the result
    expectRect(d, 0, 0, 4, 4);
    expectRect(LQRectD(0.0, 0.0, 1.0, 1.0) | LQRectD(2.0, 2.0, 1.0, 1.0), 0, 0, 3, 3);
}

TEST(LQRectTypes, SubtractRectRemovesOnlyFullStrips)
{
    struct Case
    {
        LQRect b;
        int result;
        LQRect expected;
    };
    // The base is (0, 0, 10, 10). A part is cut only where b spans the full height or width; a
    // hole such as (3, 3, 2, 2) leaves the base whole, and complete cover gives 0 and a null
    // rectangle.
    const Case cases[] = {
        {LQRect(5, -1, 10, 12), 1, LQRect(0, 0, 5, 10)},
        {LQRect(-1, -1, 12, 12), 0, LQRect()},
        {LQRect(3, 3, 2, 2), 1, LQRect(0, 0, 10, 10)},
        {LQRect(-1, -1, 4, 12), 1, LQRect(3, 0, 7, 10)},
        {LQRect(-1, 8, 12, 5), 1, LQRect(0, 0, 10, 8)},
        {LQRect(3, -1, 2, 12), 1, LQRect(0, 0, 8, 10)}, // a middle strip still shortens the width
        {LQRect(20, 0, 1, 1), 1, LQRect(0, 0, 10, 10)},
    };
    for (const auto& c : cases) {
        LQRect r(0, 0, 10, 10);
        EXPECT_EQ(r.SubtractRect(c.b), c.result) << c.b.X << "," << c.b.Y;
        EXPECT_TRUE(r == c.expected) << r.X << "," << r.Y << "," << r.Width << "," << r.Height;
    }
    LQRectD d;
    EXPECT_EQ(d.SubtractRect(LQRectD(0.0, 0.0, 10.0, 10.0), LQRectD(0.0, -1.0, 2.5, 12.0)), 1);
    expectRect(d, 2.5, 0, 7.5, 10);
    LQRectF self(0.0f, 0.0f, 4.0f, 4.0f);
    // Target and both operands are one object, so the operands must be read before the result is
    // stored.
    EXPECT_EQ(self.SubtractRect(self, self), 0);
    EXPECT_TRUE(self.IsRectNull());
}

TEST(LQRectTypes, MovingScalingAndMulDiv)
{
    static_assert(std::is_same_v<decltype(LQRect() + LQPointF()), LQRectF>);
    static_assert(std::is_same_v<decltype(LQPointD() + LQRectF()), LQRectD>);
    static_assert(std::is_same_v<decltype(LQRect() * 2), LQRect>);
    static_assert(std::is_same_v<decltype(LQRect() * 2.0f), LQRectF>);
    // Dividing an int rectangle yields double even by an int, while multiplying by an int stays
    // int.
    static_assert(std::is_same_v<decltype(LQRect() / 2), LQRectD>);
    static_assert(std::is_same_v<decltype(LQRectF() / 2), LQRectF>);
    static_assert(std::is_same_v<decltype(LQRectF() * 2.0), LQRectD>);

    LQRect r(0, 0, 4, 4);
    // The offset is truncated, not rounded: 1.9 moves by 1 and -1.9 by -1.
    r += LQPointF(1.9f, -1.9f);
    expectRect(r, 1, -1, 4, 4);
    // The rectangle moves by the negated point even when the point stands on the left.
    expectRect(LQPoint(1, 1) - LQRect(0, 0, 2, 2), -1, -1, 2, 2);
    expectRect(LQSize3F(0.5f, 0.5f, 9.0f) + LQRect(0, 0, 2, 2), 0.5, 0.5, 2, 2);
    // Scaling gives (-1, -2, -3, -4), and normalising moves the origin to -1 - 3 = -4 and -2 - 4 =
    // -6.
    expectRect(LQRect(1, 2, 3, 4) * -1, -4, -6, 3, 4);
    expectRect(LQRect(3, 4, 5, 6) / 2, 1.5, 2, 2.5, 3);
    LQRect s(3, -3, 5, 5);
    // 4.5, -4.5 and 7.5 truncate to 4, -4 and 7.
    s *= 1.5;
    expectRect(s, 4, -4, 7, 7);
    s /= -2;
    expectRect(s, -2, 2, -3, -3); // in place: not normalised

    expectRect(LQRect(1, 1, 3, 3).MulDiv(2, 3), 1, 1, 2, 2);
    expectRect(LQRect(1, 1, 3, 3).MulDiv(5, 5), 1, 1, 3, 3);
    expectRect(LQRectF(1.0f, 1.0f, 3.0f, 3.0f).MulDiv(2.0f, 3.0f), 1, 1, 2, 2);
}

TEST(LQRectTypes, ComparisonAndLQRectDExtras)
{
    EXPECT_TRUE(LQRect(1, 2, 3, 4) == LQRectF(1.0f, 2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(LQRectF(0.1f, 0.0f, 1.0f, 1.0f) != LQRectD(0.1, 0.0, 1.0, 1.0));
    EXPECT_TRUE(LQRectD(1.0, 2.0, 3.0, 4.0).Equals(LQRectD(1.0, 2.0, 3.0, 4.0)));
    // The caller owns the clone, hence the unique_ptr. The source was already normalised when
    // constructed: 1 - 3 = -2.
    const std::unique_ptr<LQRectD> clone(LQRectD(1.0, 2.0, -3.0, 4.0).Clone());
    expectRect(*clone, -2, 2, 3, 4);
    LQRectD bounds;
    LQRectD(1.0, 2.0, 3.0, 4.0).GetBounds(&bounds);
    EXPECT_EQ(bounds.GetRight(), 4.0);
    // The int centre drops the half: 5 / 2 gives 2.
    EXPECT_TRUE(LQRect(0, 0, 5, 5).GetCenter() == LQPoint(2, 2));
    EXPECT_TRUE(LQRectF(0.0f, 0.0f, 5.0f, 5.0f).GetCenter() == LQPointF(2.5f, 2.5f));

    LQRect self(0, 0, 1, 1);
    self.Width = -3;
    LQRect& alias = self;
    self = alias; // same-class assignment is a plain copy, also onto itself
    EXPECT_EQ(self.Width, -3);
}

TEST(LQRectTypes, CornerFunctionsBuildGdiplusRectangles)
{
    // The corners may come in either order: x from 2 to 5 gives X = 2 and Width = 3.
    const Gdiplus::Rect r = GetRect(5, 7, 2, 3);
    EXPECT_TRUE(r.Equals(Gdiplus::Rect(2, 3, 3, 4)));
    EXPECT_TRUE(GetRect(Gdiplus::Point(1, 1), Gdiplus::Point(1, 4)).Equals(Gdiplus::Rect(1, 1, 0, 3)));
    EXPECT_TRUE(GetRect(Gdiplus::PointF(1.5f, 0.0f), Gdiplus::PointF(0.5f, -1.0f))
                    .Equals(Gdiplus::RectF(0.5f, -1.0f, 1.0f, 1.0f)));
}
