/*
 * Checks that regions cover exactly the expected pixels after being built, combined, copied and
 * queried. Results of combining are compared by total area rather than rectangle by rectangle, so
 * those tests don't depend on how a region splits itself into rectangles.
 */
#include <gdi/CRgn.h>
#include <gdi/GdiplusRegion.h>

#include <gtest/gtest.h>

namespace {

// Relies on the rectangles not overlapping, since a shared pixel would be counted twice.
int area(const std::vector<QRect>& rects)
{
    int a = 0;
    for (const QRect& r : rects)
        a += r.width() * r.height();
    return a;
}

} // namespace

TEST(GdiplusRegion, RectScansAreExact)
{
    Gdiplus::Region r(QRectF(2, 3, 4, 5));
    const auto scans = r.GetRegionScans();
    ASSERT_EQ(scans.size(), 1u);
    EXPECT_EQ(scans[0], QRect(2, 3, 4, 5));
    EXPECT_EQ(r.GetBounds(), QRectF(2, 3, 4, 5));
    EXPECT_TRUE(r.IsVisible(2.5f, 3.5f));
    EXPECT_FALSE(r.IsVisible(6.5f, 3.5f));
}

TEST(GdiplusRegion, CombineOperations)
{
    Gdiplus::Region r(QRectF(0, 0, 10, 10));
    r.Exclude(QRectF(3, 3, 2, 2));
    EXPECT_EQ(area(r.GetRegionScans()), 96);
    r.Union(QRectF(20, 20, 2, 2));
    EXPECT_EQ(area(r.GetRegionScans()), 100);
    // The clip drops the square at (20, 20) but keeps the hole, which lies wholly inside 0..5: 25
    // - 4 = 21.
    r.Intersect(QRectF(0, 0, 5, 5));
    EXPECT_EQ(area(r.GetRegionScans()), 21);

    Gdiplus::Region inf;
    EXPECT_TRUE(inf.IsInfinite());
    inf.Intersect(QRectF(1, 1, 2, 2));
    EXPECT_FALSE(inf.IsInfinite());
    EXPECT_EQ(area(inf.GetRegionScans()), 4);

    Gdiplus::Region empty;
    empty.MakeEmpty();
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.GetRegionScans().empty());
}

TEST(GdiplusRegion, CopyIsIndependent)
{
    Gdiplus::Region a(QRectF(0, 0, 4, 4));
    // Clone returns a heap object that the caller must delete.
    Gdiplus::Region* b = a.Clone();
    a.Exclude(QRectF(0, 0, 2, 4));
    EXPECT_EQ(area(a.GetRegionScans()), 8);
    EXPECT_EQ(area(b->GetRegionScans()), 16);
    delete b;
}

TEST(CRgn, RectsBoxAndCombine)
{
    CRgn a, b, c;
    a.CreateRectRgn(0, 0, 4, 4);
    b.CreateRectRgn(2, 2, 6, 6);
    EXPECT_EQ(c.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    RECT box;
    c.GetRgnBox(&box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(box.bottom, 6);
    int sum = 0;
    for (const RECT& r : c.GetRects())
        sum += (r.right - r.left) * (r.bottom - r.top);
    // Two 4 x 4 squares sharing a 2 x 2 corner: 16 + 16 - 4 = 28.
    EXPECT_EQ(sum, 28);
    // Right and bottom edges are outside, so 5 is the last column covered.
    EXPECT_TRUE(c.PtInRegion(5, 5));
    EXPECT_FALSE(c.PtInRegion(6, 5));
}
