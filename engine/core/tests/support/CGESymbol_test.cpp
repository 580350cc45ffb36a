/*
 * Compares the GDI+ paths that CGESymbol builds for geometry symbols and dimension lines with
 * hand-worked coordinates. The tests let CGESymbol fill a path, figures() cuts it at its start
 * points, and expectFigure() or expectBounds() compares single pieces. Figures are picked by
 * index, so the order in which strokes are added is checked too. An answer of 1 goes with a drawn
 * path, 0 with one left as it was.
 */
#include <gaugeengine/CGESymbol.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Figure = std::vector<Gdiplus::PointF>;

std::vector<Figure> figures(const Gdiplus::GraphicsPath& path)
{
    const int count = path.GetPointCount();
    std::vector<Gdiplus::PointF> points(static_cast<size_t>(count));
    std::vector<BYTE> types(static_cast<size_t>(count));
    if (count > 0) {
        path.GetPathPoints(points.data(), count);
        path.GetPathTypes(types.data(), count);
    }
    std::vector<Figure> out;
    for (int i = 0; i < count; ++i) {
        // The low three bits of a type byte hold the point kind and the higher bits flags such as
        // close-subpath, so the mask is needed before comparing. A GDI+ path begins with a start
        // point, which gives back() a figure to append to.
        if ((types[i] & 0x7) == Gdiplus::PathPointTypeStart)
            out.emplace_back();
        out.back().push_back(points[i]);
    }
    return out;
}

void expectFigure(const Figure& figure, std::initializer_list<Gdiplus::PointF> expected, const char* what)
{
    // A wrong size ends only this helper, before the loop could index past the figure; the calling
    // test runs on.
    ASSERT_EQ(figure.size(), expected.size()) << what;
    size_t i = 0;
    for (const Gdiplus::PointF& p : expected) {
        EXPECT_NEAR(figure[i].X, p.X, 1e-4) << what << " point " << i;
        EXPECT_NEAR(figure[i].Y, p.Y, 1e-4) << what << " point " << i;
        ++i;
    }
}

// The bounds of a figure (the box outline, a circle).
Gdiplus::RectF bounds(const Figure& figure)
{
    Gdiplus::GraphicsPath path;
    // GDI+ stores an ellipse as Bezier points whose control points lie on the tangents at its
    // extremes, so joining them all by lines keeps the circle's bounds.
    path.AddLines(figure.data(), static_cast<INT>(figure.size()));
    Gdiplus::RectF r;
    path.GetBounds(&r);
    return r;
}

void expectBounds(const Figure& figure, float x, float y, float s, const char* what)
{
    const Gdiplus::RectF r = bounds(figure);
    EXPECT_NEAR(r.X, x, 1e-3) << what;
    EXPECT_NEAR(r.Y, y, 1e-3) << what;
    EXPECT_NEAR(r.Width, s, 1e-3) << what;
    EXPECT_NEAR(r.Height, s, 1e-3) << what;
}

TEST(CGESymbol, PerpendicularityAfterTheBoxOutline)
{
    Gdiplus::GraphicsPath path;
    LQRectF box(100, 100, 8, 8);
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, box, GESYMBOL_PERPENDICULARITY, 1), 1);
    const std::vector<Figure> f = figures(path);
    ASSERT_EQ(f.size(), 3u);
    expectBounds(f[0], 100, 100, 8, "box");
    // The strokes run from 3/16 to 13/16 of the side: for side 8 at 100 that is 101.5 to 106.5,
    // with the upright in the middle at 104.
    expectFigure(f[1], {{104, 101.5f}, {104, 106.5f}}, "upright");
    expectFigure(f[2], {{101.5f, 106.5f}, {106.5f, 106.5f}}, "base");
}

TEST(CGESymbol, DistanceArrowHeads)
{
    Gdiplus::GraphicsPath path;
    LQRectF box(0, 0, 16, 16);
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, box, GESYMBOL_DISTANCE, 1), 1);
    const std::vector<Figure> f = figures(path);
    ASSERT_EQ(f.size(), 6u);
    expectFigure(f[1], {{13, 3}, {3, 13}}, "diagonal");
    // Each head is two separate strokes that start at the diagonal's end and run 4, a quarter of
    // the side, along the axes.
    expectFigure(f[2], {{13, 3}, {9, 3}}, "head A across");
    expectFigure(f[3], {{13, 3}, {13, 7}}, "head A down");
    expectFigure(f[4], {{3, 13}, {7, 13}}, "head B across");
    expectFigure(f[5], {{3, 13}, {3, 9}}, "head B up");
}

TEST(CGESymbol, OtherSymbolsAndTheCentreForm)
{
    Gdiplus::GraphicsPath path;
    LQRectF box(0, 0, 16, 16);
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, box, GESYMBOL_CONCENTRICITY, 1), 1);
    std::vector<Figure> f = figures(path);
    ASSERT_EQ(f.size(), 3u);
    expectBounds(f[1], 2, 2, 12, "outer circle");
    expectBounds(f[2], 4, 4, 8, "inner circle");

    path.Reset();
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, LQPointF(8, 8), 16, GESYMBOL_PARALLELISM, 1), 1);
    f = figures(path);
    ASSERT_EQ(f.size(), 3u);
    expectBounds(f[0], 0, 0, 16, "box from the centre");
    expectFigure(f[1], {{7, 2}, {2, 14}}, "first stroke");
    expectFigure(f[2], {{14, 2}, {9, 14}}, "second stroke");

    path.Reset();
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, box, GESYMBOL_ANGULARITY, 1), 1);
    f = figures(path);
    ASSERT_EQ(f.size(), 2u);
    expectFigure(f[1], {{12, 3}, {3, 13}, {13, 13}}, "angle");

    // Squared about its centre to the larger side.
    path.Reset();
    LQRectF wide(0, 4, 16, 8);
    ASSERT_EQ(CGESymbol::GetSymbolPath(path, wide, GESYMBOL_PERPENDICULARITY, 1), 1);
    // The centre is y = 4 + 8 / 2 = 8, and half of the larger side 16 reaches up to 0.
    expectBounds(figures(path)[0], 0, 0, 16, "squared box");
}

TEST(CGESymbol, UnknownSymbolLeavesThePath)
{
    Gdiplus::GraphicsPath path;
    // Two points put in beforehand tell an untouched path from a cleared one.
    path.AddLine(0, 0, 1, 1);
    LQRectF box(0, 0, 16, 16);
    for (int value : {0, 100, 113, 140, -1})
        EXPECT_EQ(CGESymbol::GetSymbolPath(path, box, static_cast<GEGeometrySymbol>(value), 1), 0) << value;
    EXPECT_EQ(path.GetPointCount(), 2);
}

TEST(CGESymbol, DimensionLineStopsAtTheBox)
{
    Gdiplus::GraphicsPath path;
    LQRectF box(8, 0, 8, 8);
    ASSERT_EQ(CGESymbol::GetSymbolDIMPath(path, box, LQPointF(0, 4), LQPointF(20, 4), 1), 1);
    std::vector<Figure> f = figures(path);
    ASSERT_EQ(f.size(), 2u);
    // The box spans x 8 to 16, so the line from 0 to 20 loses that part; each piece starts at its
    // outer point and ends on the edge.
    expectFigure(f[0], {{0, 4}, {8, 4}}, "from p1");
    expectFigure(f[1], {{20, 4}, {16, 4}}, "from p2");

    // The same through the centre form; p2 before p1 swaps the pieces.
    path.Reset();
    ASSERT_EQ(CGESymbol::GetSymbolDIMPath(path, LQPointF(12, 4), 8, LQPointF(20, 4), LQPointF(0, 4), 1), 1);
    f = figures(path);
    ASSERT_EQ(f.size(), 2u);
    expectFigure(f[0], {{20, 4}, {16, 4}}, "from p1");

    path.Reset();
    EXPECT_EQ(CGESymbol::GetSymbolDIMPath(path, box, LQPointF(3, 3), LQPointF(3, 3), 1), 0);
    EXPECT_EQ(CGESymbol::GetSymbolDIMPath(path, box, LQPointF(0, 20), LQPointF(20, 20), 1), 0) << "a miss";
    EXPECT_EQ(path.GetPointCount(), 0);
}

} // namespace
