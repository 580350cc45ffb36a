/*
 * Checks filled shapes and the reported display resolution. The shape tests select a brush and a
 * pen into a memory DC, draw, and sample single pixels inside, on and outside the outline. They
 * then put the old objects back before deleting their own, because GDI objects must not be deleted
 * while selected.
 */
#include <gdi/PaintingShapes.h>

#include <gdi/GdiObjects.h>
#include <gdi/LogicalDpi.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>

namespace {

TEST(PaintingShapes, PolygonFillsWithBrushAndOutlinesWithPen)
{
    MemoryDc m(40, 40);
    RECT all{0, 0, 40, 40};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(m.dc, brush), oldPen = SelectObject(m.dc, pen);
    // Sets a known current position, which the second MoveToEx reads back to show that Polygon
    // left it alone.
    MoveToEx(m.dc, 3, 4, nullptr);
    const POINT tri[3] = {{10, 10}, {30, 10}, {10, 30}};
    EXPECT_TRUE(Polygon(m.dc, tri, 3));
    // The slanted edge runs along x + y = 40, so (14, 14) with sum 28 is inside and (28, 28) with
    // sum 56 is outside.
    EXPECT_EQ(m.At(14, 14), 0x0000FFu); // inside: brush (DIB pixels are 0x00RRGGBB)
    EXPECT_EQ(m.At(20, 10), 0xFF0000u); // edge: pen
    EXPECT_EQ(m.At(10, 20), 0xFF0000u);
    EXPECT_EQ(m.At(28, 28), 0xFFFFFFu);
    POINT pos{};
    MoveToEx(m.dc, 0, 0, &pos);
    EXPECT_EQ(pos.x, 3); // current position kept
    // Fewer than two points, or no point array, is refused.
    EXPECT_FALSE(Polygon(m.dc, tri, 1));
    EXPECT_FALSE(Polygon(m.dc, nullptr, 3));
    SelectObject(m.dc, oldBrush);
    SelectObject(m.dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(PaintingShapes, EllipseFillsInsideItsRectangleAndOutlinesWithThePen)
{
    MemoryDc m(40, 40);
    RECT all{0, 0, 40, 40};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ oldBrush = SelectObject(m.dc, brush), oldPen = SelectObject(m.dc, pen);
    EXPECT_TRUE(Ellipse(m.dc, 10, 10, 31, 21)); // 21 x 11: centre (20, 15)
    EXPECT_EQ(m.At(20, 15), 0x0000FFu);
    EXPECT_EQ(m.At(10, 15), 0xFF0000u); // left and top edges on the outline
    EXPECT_EQ(m.At(20, 10), 0xFF0000u);
    EXPECT_EQ(m.At(31, 15), 0xFFFFFFu); // right and bottom edges excluded
    EXPECT_EQ(m.At(20, 21), 0xFFFFFFu);
    // Relative to the centre this is about (9/10.5)² + (4/5.5)² = 1.26, more than 1 and so
    // outside.
    EXPECT_EQ(m.At(11, 11), 0xFFFFFFu); // the rectangle's corner is outside the ellipse
    // A rectangle whose left edge lies right of its right edge is refused, not swapped.
    EXPECT_FALSE(Ellipse(m.dc, 30, 10, 10, 20));
    SelectObject(m.dc, oldBrush);
    SelectObject(m.dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST(LogicalDpi, DisplayDcReportsLogicalDpiAndTheHookOverrides)
{
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    ASSERT_NE(dc, nullptr);
    EXPECT_GT(GetDeviceCaps(dc, LOGPIXELSY), 0);
    // The override takes no DC and affects one that already exists, so it is shared state. Passing
    // 0 removes it again, which also keeps 120 from reaching later tests.
    GdiSetLogicalDpiForTest(120);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 120);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 120);
    GdiSetLogicalDpiForTest(0);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96); // no screen in a plain test program
    DeleteDC(dc);
}

} // namespace
