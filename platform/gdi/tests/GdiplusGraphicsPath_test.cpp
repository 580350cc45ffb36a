/*
 * Builds GDI+ paths from lines, rectangles, arcs, ellipses and text, and checks them through their
 * points, type bytes, bounds and subpath iterators. A figure takes further lines until it is
 * closed or a new one is started, and the figure and iterator tests rest on where those breaks
 * fall. The y axis points down, so positive angles turn clockwise. The text and font tests also
 * pin the family lookup, which replaces Arial with Liberation Sans.
 */
#include <gdi/GdiplusGraphicsPath.h>

#include <gdi/GdiplusFont.h>
#include <gdi/GdiplusMatrix.h>

#include <gtest/gtest.h>

#include <testsupport/TestApp.h>

#include <cstring>
#include <vector>

namespace {

using namespace Gdiplus;

std::vector<BYTE> typesOf(const GraphicsPath& p)
{
    std::vector<BYTE> t(static_cast<std::size_t>(p.GetPointCount()));
    p.GetPathTypes(t.data(), static_cast<INT>(t.size()));
    return t;
}

TEST(GdiplusGraphicsPath, FiguresOpenAndClosedAsInGdiplus)
{
    GraphicsPath p;
    p.AddLine(0.f, 0.f, 10.f, 0.f);
    // Its start equals the last point, which is not stored twice, so this figure has three points.
    p.AddLine(10.f, 0.f, 10.f, 10.f); // continues the open figure
    p.AddRectangle(RectF(20, 20, 5, 5));
    p.AddLine(0.f, 30.f, 5.f, 30.f); // a new figure after a closed one
    // Without this the next line would be joined to (5, 30), since the figure above is still open.
    p.StartFigure();
    p.AddLine(0.f, 40.f, 5.f, 40.f);
    p.CloseFigure();
    ASSERT_EQ(p.FigureCount(), 4);
    EXPECT_FALSE(p.IsFigureClosed(0));
    EXPECT_TRUE(p.IsFigureClosed(1));
    EXPECT_FALSE(p.IsFigureClosed(2));
    EXPECT_TRUE(p.IsFigureClosed(3));
    // 0 starts a figure, 1 is a line point, and 0x80 added to a figure's last point closes it. The
    // figures have 3, 4, 2 and 2 points.
    const std::vector<BYTE> expect = {0, 1, 1, 0, 1, 1, 0x81, 0, 1, 0, 0x81};
    EXPECT_EQ(typesOf(p), expect);

    GraphicsPathIterator it(&p);
    EXPECT_EQ(it.GetSubpathCount(), 4);
    INT s = 0, e = 0;
    BOOL closed = 0;
    ASSERT_EQ(it.NextSubpath(&s, &e, &closed), 3);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 2);
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(it.NextSubpath(&s, &e, &closed), 4);
    EXPECT_EQ(closed, 1);
    it.NextSubpath(&s, &e, &closed);
    it.NextSubpath(&s, &e, &closed);
    EXPECT_EQ(it.NextSubpath(&s, &e, &closed), 0);
}

TEST(GdiplusGraphicsPath, TransformBoundsAndContainment)
{
    GraphicsPath p;
    p.AddRectangle(RectF(0, 0, 10, 20));
    Matrix m;
    m.Translate(5, 5);
    // The turn maps (x, y) to (-y, x) and the move adds 5 to both, so the 10 by 20 rectangle ends
    // up covering x -15 to 5 and y 5 to 15.
    m.Rotate(90, MatrixOrderPrepend); // rotate first, then move
    p.Transform(&m);
    RectF b;
    ASSERT_EQ(p.GetBounds(&b), Ok);
    EXPECT_NEAR(b.X, -15.f, 1e-4f);
    EXPECT_NEAR(b.Y, 5.f, 1e-4f);
    EXPECT_NEAR(b.Width, 20.f, 1e-4f);
    EXPECT_NEAR(b.Height, 10.f, 1e-4f);
    EXPECT_TRUE(p.IsVisible(-10, 10));
    EXPECT_FALSE(p.IsVisible(10, 10));

    Matrix inverse(m.Transform());
    ASSERT_EQ(inverse.Invert(), Ok);
    PointF pt(-15, 5);
    inverse.TransformPoints(&pt);
    EXPECT_NEAR(pt.X, 0.f, 1e-4f);
    EXPECT_NEAR(pt.Y, 20.f, 1e-4f);
    // All four linear terms are zero, so no inverse exists.
    Matrix singular(0, 0, 0, 0, 1, 1);
    EXPECT_EQ(singular.Invert(), InvalidParameter);

    GraphicsPath empty;
    // b still holds the earlier bounds, so a width of 0 shows that the call overwrote them.
    ASSERT_EQ(empty.GetBounds(&b), Ok);
    EXPECT_EQ(b.Width, 0.f);
    const PointF bad[2] = {PointF(0, 0), PointF(std::nanf(""), 1)};
    EXPECT_EQ(empty.AddLines(bad, 2), InvalidParameter);
    EXPECT_EQ(empty.GetLastStatus(), InvalidParameter);
}

TEST(GdiplusGraphicsPath, ArcRunsClockwiseOnScreen)
{
    GraphicsPath p;
    p.AddArc(RectF(-10, -10, 20, 20), 0, 90); // from (10, 0) down to (0, 10)
    std::vector<PointF> pts(static_cast<std::size_t>(p.GetPointCount()));
    p.GetPathPoints(pts.data(), static_cast<INT>(pts.size()));
    EXPECT_NEAR(pts.front().X, 10.f, 1e-4f);
    EXPECT_NEAR(pts.front().Y, 0.f, 1e-4f);
    EXPECT_NEAR(pts.back().X, 0.f, 1e-4f);
    EXPECT_NEAR(pts.back().Y, 10.f, 1e-4f);
}

TEST(GdiplusGraphicsPath, TextLinesStackAndAlign)
{
    lqtest::TestApp();
    const FontFamily family(QStringLiteral("Arial"));
    EXPECT_EQ(family.Name(), QStringLiteral("Liberation Sans"));
    const std::u16string text = u"Hi\nHi";
    const RectF box(0, 0, 200, 200);
    struct Case
    {
        StringAlignment h, v;
        float xMin, xMax, yMin, yMax; // where the bounds' centre must lie
    } cases[] = {
        {StringAlignmentNear, StringAlignmentNear, 0, 30, 0, 40},
        {StringAlignmentCenter, StringAlignmentCenter, 95, 105, 90, 110},
        {StringAlignmentFar, StringAlignmentFar, 170, 200, 160, 200},
    };
    // Ends up with the bounds height of the two-line text from the last case.
    float oneLineHeight = 0;
    for (const Case& c : cases) {
        StringFormat f;
        f.SetAlignment(c.h);
        f.SetLineAlignment(c.v);
        GraphicsPath p;
        // A length of -1 means the text runs to its terminating zero. The 200-unit box sets the
        // expected centres: about 100 when centred, close to 200 when aligned far.
        ASSERT_EQ(p.AddString(text.data(), -1, &family, FontStyleRegular, 20, box, &f), Ok);
        RectF b;
        p.GetBounds(&b);
        const float cx = b.X + b.Width / 2, cy = b.Y + b.Height / 2;
        EXPECT_GE(cx, c.xMin);
        EXPECT_LE(cx, c.xMax);
        EXPECT_GE(cy, c.yMin);
        EXPECT_LE(cy, c.yMax);
        oneLineHeight = b.Height;
    }
    // Two stacked lines are well over one em high; a single line is not.
    EXPECT_GT(oneLineHeight, 30.f);
    GraphicsPath single;
    single.AddString(u"Hi", -1, &family, FontStyleRegular, 20, box, nullptr);
    RectF b;
    single.GetBounds(&b);
    EXPECT_LT(b.Height, 20.f);
    EXPECT_GT(b.Height, 10.f);
}

TEST(GdiplusFont, FromLogFontSizeStyleAndFaceLimits)
{
    LOGFONTA lf{};
    // A negative height gives the em size directly, so -16 becomes 16.
    lf.lfHeight = -16;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    std::memcpy(lf.lfFaceName, "Arial", 6);
    const Font f(nullptr, &lf);
    EXPECT_EQ(f.GetSize(), 16.f);
    EXPECT_EQ(f.GetStyle(), FontStyleBold | FontStyleItalic);
    FontFamily fam;
    f.GetFamily(&fam);
    EXPECT_EQ(fam.Name(), QStringLiteral("Liberation Sans"));

    // A full face name without a terminating zero and an absurd height.
    std::memset(lf.lfFaceName, 'A', sizeof(lf.lfFaceName));
    lf.lfHeight = -2000000000;
    const Font g(nullptr, &lf);
    g.GetFamily(&fam);
    // All 32 letters are kept, and reading has to stop at the end of the array because no zero
    // marks it.
    EXPECT_EQ(fam.Name().size(), 32);
    EXPECT_EQ(g.GetSize(), Font::kMaxEmSize);
    EXPECT_EQ(Font(nullptr, static_cast<const LOGFONTA*>(nullptr)).GetLastStatus(), InvalidParameter);
}

} // namespace

TEST(GdiplusGraphicsPath, IteratorCopiesEachSubpath)
{
    GraphicsPath p;
    p.AddEllipse(RectF(0, 0, 20, 20));
    p.AddLine(30.f, 0.f, 40.f, 0.f);
    p.AddLine(40.f, 0.f, 40.f, 10.f);
    GraphicsPathIterator it(&p);
    ASSERT_EQ(it.GetSubpathCount(), 2);
    GraphicsPath sub;
    BOOL closed = 0;
    RectF b;
    ASSERT_GT(it.NextSubpath(&sub, &closed), 0);
    EXPECT_TRUE(closed);
    ASSERT_EQ(sub.FigureCount(), 1);
    sub.GetBounds(&b);
    EXPECT_NEAR(b.Width, 20.f, 1e-3);
    EXPECT_NEAR(b.Height, 20.f, 1e-3);
    // sub is reused: bounds starting at 30 show that the ellipse was replaced, not added to.
    ASSERT_EQ(it.NextSubpath(&sub, &closed), 3);
    EXPECT_FALSE(closed);
    sub.GetBounds(&b);
    EXPECT_FLOAT_EQ(b.X, 30.f);
    EXPECT_FLOAT_EQ(b.Height, 10.f);
    // Past the last subpath the call returns 0 and empties sub.
    EXPECT_EQ(it.NextSubpath(&sub, &closed), 0);
    EXPECT_EQ(sub.GetPointCount(), 0);
}
