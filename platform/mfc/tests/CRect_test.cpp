/*
 * Checks point, size and rectangle arithmetic, including the treatment of edges and empty
 * rectangles.
 */
#include <mfc/CPoint.h>
#include <mfc/CRect.h>
#include <mfc/CSize.h>

#include <gtest/gtest.h>

TEST(CPointCSize, ArithmeticKindsFollowTheFramework)
{
    const CPoint p(5, 7);
    const CSize d = p - CPoint(2, 3); // point - point is a size
    EXPECT_TRUE(d == CSize(3, 4));
    EXPECT_TRUE(p + CSize(1, 1) == CPoint(6, 8));
    CPoint q(p);
    q -= CSize(5, 7);
    EXPECT_TRUE(q == CPoint(0, 0));
    EXPECT_TRUE(-p == CPoint(-5, -7));
    POINT raw = p;
    EXPECT_EQ(raw.y, 7);
}

TEST(CRect, MembersUseTheWindowSystemRules)
{
    CRect r(0, 0, 10, 10);
    EXPECT_EQ(r.Width(), 10);
    EXPECT_TRUE(r.PtInRect(CPoint(0, 0)));
    // The right edge is exclusive, so x 10 is outside although x 0 is inside.
    EXPECT_FALSE(r.PtInRect(CPoint(10, 0)));
    EXPECT_TRUE(CRect(0, 0, 0, 5).IsRectEmpty());
    EXPECT_TRUE(CRect().IsRectNull());

    CRect s(8, 2, 3, 1);
    s.NormalizeRect();
    EXPECT_TRUE(s == CRect(3, 1, 8, 2));

    CRect i = r & CRect(5, 5, 20, 20);
    EXPECT_TRUE(i == CRect(5, 5, 10, 10));
    // An empty rectangle adds nothing to a union.
    EXPECT_TRUE((r | CRect(0, 0, 0, 0)) == r);
    CRect cut;
    // The subtracted part spans the full height of r, so what remains is still a rectangle, x 0 to
    // 5.
    EXPECT_TRUE(cut.SubtractRect(&r, CRect(5, -1, 15, 11)));
    EXPECT_TRUE(cut == CRect(0, 0, 5, 10));
    // Edges move inwards separately: 0 + 1, 0 + 2, 10 - 3, 10 - 4.
    r.DeflateRect(1, 2, 3, 4);
    EXPECT_TRUE(r == CRect(1, 2, 7, 6));
    EXPECT_EQ(r.CenterPoint().x, 4);
}
