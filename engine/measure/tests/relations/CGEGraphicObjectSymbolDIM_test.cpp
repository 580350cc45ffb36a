/*
 * Checks how the symbol dimensions and the angle figure draw, answer hit tests, pass through an
 * archive and clone themselves. The drawing tests place points with setPoints, turn the colours
 * white, draw into a black memory canvas and count lit pixels in a region. Hit tests probe with a
 * small square in the same coordinates, so a drawn position can be probed at the same numbers. The
 * point count decides first: with too few points a shape stays blank and is not hit, even when
 * marked finished.
 */
#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEGraphicObject2PointsEx.h>
#include <gaugeengine/CGEGraphicObjectAngleEx.h>

#include <gaugeengine/GEKindIDs.h>

#include <lqdisplay/CLQGraphicObjectLineProperty.h>
#include <lqdisplay/CLQGraphicObjectTextBoxProperty.h>

#include <lqdata/CLQArchiveElement.h>

#include <testsupport/MemoryDc.h>
#include <testsupport/TestApp.h>

#include <gdi/GdiplusGraphics.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Replaces the points instead of appending, so one shape can be refilled, as the angle test does
// in going from five points to six. The draw path is prepared last, when the points are in and the
// shape counts as finished.
void setPoints(CLQGraphicObjectBase& shape, std::initializer_list<LQPointF> points)
{
    shape.ResetPoints();
    for (const LQPointF& p : points)
        shape.GetPointArray().Add(p);
    shape.SetFinished(1);
    shape.PrepareDrawPath();
}

// White figure and font on black, so that drawn pixels show.
void whiteStyle(CLQGraphicObjectBase& shape)
{
    shape.GetObjectProperty()->SetLineColor(DWORD(0xFFFFFFFF));
    if (auto* text = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(shape.GetObjectProperty()))
        text->SetFontColor(DWORD(0xFFFFFFFF));
}

// Both corners are included, so the whole 200 x 100 canvas is 0, 0 to 199, 99. Any value but black
// counts, faint edge pixels too.
int litPixels(const MemoryDc& dc, int x0, int y0, int x1, int y1)
{
    int lit = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            lit += dc.At(x, y) != 0;
    return lit;
}

// A 2 x 2 square centred on the point: hitAt(30, 50) spans x 29 to 31 and y 49 to 51.
LQRectF hitAt(float x, float y) { return LQRectF(x - 1.0f, y - 1.0f, 2.0f, 2.0f); }

TEST(CGEGraphicObjectSymbolDIM, KindsAndDefaults)
{
    lqtest::TestApp();
    CGEGraphicObject2LinesEx lines;
    CGEGraphicObject2PointsEx points;
    EXPECT_EQ(lines.GetShape(), CLQGUID(GEID_GRAPHIC_2LINES_EX));
    EXPECT_EQ(points.GetShape(), CLQGUID(GEID_GRAPHIC_2POINTS_EX));
    EXPECT_EQ(lines.GetGeometrySymbol(), GESYMBOL_DISTANCE);
    EXPECT_EQ(points.GetGeometrySymbol(), GESYMBOL_CONCENTRICITY);
    auto* style = dynamic_cast<CLQGraphicObjectTextBoxProperty*>(lines.GetObjectProperty());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetDashStyle(), LQDS_DASH);
}

TEST(CGEGraphicObjectSymbolDIM, TwoPointsDrawAndHitNothing)
{
    lqtest::TestApp();
    CGEGraphicObject2LinesEx shape;
    whiteStyle(shape);
    // Both ends of the line are known here; the missing third point, the symbol's place, is enough
    // to suppress the line as well.
    setPoints(shape, {{10, 50}, {190, 50}});
    MemoryDc dc(200, 100);
    {
        Gdiplus::Graphics g(dc.dc);
        shape.Draw(g, 1.0f);
    }
    EXPECT_EQ(litPixels(dc, 0, 0, 199, 99), 0);
    EXPECT_EQ(shape.HitTest(hitAt(100, 50)), 0);
}

TEST(CGEGraphicObjectSymbolDIM, TheLineAndTheSymbolBoxAreHit)
{
    lqtest::TestApp();
    CGEGraphicObject2LinesEx shape;
    whiteStyle(shape);
    // The line runs at y 50 and the symbol box spans x 96 to 104, y 76 to 84. The probe at (100,
    // 65) covers y 64 to 66, between the two; the one at (110, 80) begins at x 109, right of the
    // box.
    setPoints(shape, {{10, 50}, {190, 50}, {100, 80}});
    EXPECT_EQ(shape.HitTest(hitAt(30, 50)), 1);
    // Inside the 8 x 8 box around point 2, away from the line.
    EXPECT_EQ(shape.HitTest(hitAt(102, 82)), 1);
    EXPECT_EQ(shape.HitTest(hitAt(100, 65)), 0);
    EXPECT_EQ(shape.HitTest(hitAt(110, 80)), 0);
}

TEST(CGEGraphicObjectSymbolDIM, CoincidingEndsKeepTheSignAndItsHitBox)
{
    lqtest::TestApp();
    CGEGraphicObject2PointsEx shape;
    whiteStyle(shape);
    // A line of no length must not take the sign with it: pixels light up around (100, 50) and
    // nowhere up to x 90, so nothing is drawn at the ends either.
    setPoints(shape, {{50, 50}, {50, 50}, {100, 50}});
    MemoryDc dc(200, 100);
    {
        Gdiplus::Graphics g(dc.dc);
        shape.Draw(g, 1.0f);
    }
    EXPECT_GT(litPixels(dc, 95, 45, 105, 55), 0);
    EXPECT_EQ(litPixels(dc, 0, 0, 90, 99), 0);
    EXPECT_EQ(shape.HitTest(hitAt(100, 50)), 1);
    EXPECT_EQ(shape.HitTest(hitAt(75, 50)), 0);
}

TEST(CGEGraphicObjectSymbolDIM, ArchiveAssignmentAndClones)
{
    lqtest::TestApp();
    CGEGraphicObject2PointsEx written;
    setPoints(written, {{1, 2}, {3, 4}, {2, 3}});
    // Parallelism is not the default of this kind (concentricity), so a symbol lost on the way
    // through the archive or the clone would show.
    written.SetGeometrySymbol(GESYMBOL_PARALLELISM);
    CLQArchiveElement element;
    ASSERT_EQ(written.Write(&element), 1);
    CGEGraphicObject2PointsEx read;
    ASSERT_EQ(read.Read(&element), 1);
    EXPECT_EQ(read.GetGeometrySymbol(), GESYMBOL_PARALLELISM);
    EXPECT_EQ(read.GetPointCount(), 3);

    // The other kind's child is missing: 0, but the shape data is read.
    CGEGraphicObject2LinesEx other;
    EXPECT_EQ(other.Read(&element), 0);
    EXPECT_EQ(other.GetPointCount(), 3);
    EXPECT_EQ(other.GetGeometrySymbol(), GESYMBOL_DISTANCE);
    // A child without the attribute keeps the symbol set.
    CLQArchiveElement bare;
    // The qualified call writes the base part alone, so the child added next is empty and carries
    // no symbol.
    written.CLQGraphicObjectBase::Write(&bare);
    bare.AddChild("2Points Ex");
    CGEGraphicObject2PointsEx kept;
    kept.SetGeometrySymbol(GESYMBOL_ANGULARITY);
    EXPECT_EQ(kept.Read(&bare), 1);
    EXPECT_EQ(kept.GetGeometrySymbol(), GESYMBOL_ANGULARITY);

    CGEGraphicObject2LinesEx a, b;
    a.SetGeometrySymbol(GESYMBOL_PERPENDICULARITY);
    b = a;
    EXPECT_EQ(b.GetGeometrySymbol(), GESYMBOL_PERPENDICULARITY);
    std::unique_ptr<CLQGraphicObjectBase> clone(written.GetClone());
    auto* twoPoints = dynamic_cast<CGEGraphicObject2PointsEx*>(clone.get());
    ASSERT_NE(twoPoints, nullptr);
    EXPECT_EQ(twoPoints->GetGeometrySymbol(), GESYMBOL_PARALLELISM);
    EXPECT_EQ(twoPoints->GetPointCount(), 3);
}

TEST(CGEGraphicObjectAngleEx, FirstSegmentDashedTheOthersSolid)
{
    lqtest::TestApp();
    CGEGraphicObjectAngleEx shape;
    auto* style = dynamic_cast<CLQGraphicObjectLineProperty*>(shape.GetObjectProperty());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->GetDashStyle(), LQDS_DASH);
    EXPECT_EQ(static_cast<unsigned>(style->GetArrowStyle()), 0x400040u);
    whiteStyle(shape);
    style->SetLineWeight(1.0f);

    // Five points: nothing drawn, never hit.
    setPoints(shape, {{10, 20}, {190, 20}, {10, 50}, {190, 50}, {10, 80}});
    // One canvas serves both draws: the first must leave it black, so the second needs no
    // clearing.
    MemoryDc dc(200, 100);
    {
        Gdiplus::Graphics g(dc.dc);
        shape.Draw(g, 1.0f);
    }
    EXPECT_EQ(litPixels(dc, 0, 0, 199, 99), 0);
    EXPECT_EQ(shape.HitTest(hitAt(100, 20)), 0);

    setPoints(shape, {{10, 20}, {190, 20}, {10, 50}, {190, 50}, {10, 80}, {190, 80}});
    {
        Gdiplus::Graphics g(dc.dc);
        shape.Draw(g, 1.0f);
    }
    // Between the caps: gaps in the dashed first segment, none in the solid ones.
    auto gaps = [&](int y) {
        // Counts the columns from x 40 to 160 in which the pixel on the line and its neighbours
        // above and below are all black. The three-pixel band keeps a line drawn one pixel off
        // from counting as a gap.
        int n = 0;
        for (int x = 40; x <= 160; ++x)
            n += litPixels(dc, x, y - 1, x, y + 1) == 0;
        return n;
    };
    EXPECT_GT(gaps(20), 10);
    EXPECT_EQ(gaps(50), 0);
    EXPECT_EQ(gaps(80), 0);
    for (float y : {20.0f, 50.0f, 80.0f})
        EXPECT_EQ(shape.HitTest(hitAt(100, y)), 1) << y;
    EXPECT_EQ(shape.HitTest(hitAt(100, 35)), 0);
    std::unique_ptr<CLQGraphicObjectBase> clone(shape.GetClone());
    EXPECT_NE(dynamic_cast<CGEGraphicObjectAngleEx*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetPointCount(), 6);
}

} // namespace
