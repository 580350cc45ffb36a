/*
 * Exercises the stack of saved DC states, and frame drawing judged by reading single pixels back
 * from a memory surface. The save test nests two levels, changes objects and colours after each
 * and unwinds them, using DeleteObject to tell whether an object is still selected.
 */
#include <gdi/DcState.h>

#include <gdi/GdiObjects.h>
#include <gdi/PaintingFrames.h>
#include <gdi/Text.h>

#include <gtest/gtest.h>

#include <testsupport/MemoryDc.h>

namespace {

TEST(DcState, RestoreBringsBackObjectsColoursAndViewport)
{
    MemoryDc m(8, 8);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    const LOGFONTA lf{};
    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_EQ(SaveDC(m.dc), 1);
    SelectObject(m.dc, pen);
    SetTextColor(m.dc, RGB(9, 9, 9));
    SetBkMode(m.dc, TRANSPARENT);
    SetViewportOrgEx(m.dc, 4, 5, nullptr);
    ASSERT_EQ(SaveDC(m.dc), 2);
    SelectObject(m.dc, font);
    SetTextColor(m.dc, RGB(7, 7, 7));

    EXPECT_FALSE(DeleteObject(font)); // still selected
    // Negative levels count back from the newest save, so -1 undoes only what followed level 2;
    // the 1 further down names the level itself.
    ASSERT_TRUE(RestoreDC(m.dc, -1));
    EXPECT_EQ(GetTextColor(m.dc), RGB(9, 9, 9));
    // No font was selected when level 2 was saved, so null is what returns.
    EXPECT_EQ(GetCurrentObject(m.dc, OBJ_FONT), nullptr);
    EXPECT_TRUE(DeleteObject(font)); // deselected by the restore

    ASSERT_TRUE(RestoreDC(m.dc, 1));
    EXPECT_EQ(GetTextColor(m.dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(m.dc), OPAQUE);
    EXPECT_NE(GetCurrentObject(m.dc, OBJ_PEN), pen);
    POINT org{};
    GetViewportOrgEx(m.dc, &org);
    EXPECT_EQ(org.x, 0);
    EXPECT_TRUE(DeleteObject(pen));

    // Levels that are not saved.
    EXPECT_FALSE(RestoreDC(m.dc, -1));
    EXPECT_FALSE(RestoreDC(m.dc, 0));
    // Brings the stack back to depth 1, which makes 2 too deep.
    SaveDC(m.dc);
    EXPECT_FALSE(RestoreDC(m.dc, 2));
    EXPECT_EQ(SaveDC(nullptr), 0);
}

TEST(PaintingFrames, FrameRectAndRectangleKeepToTheInside)
{
    MemoryDc m(12, 12);
    const RECT all{0, 0, 12, 12};
    FillSolidRect(m.dc, &all, RGB(255, 255, 255));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT r{2, 2, 8, 8};
    EXPECT_TRUE(FrameRect(m.dc, &r, red));
    // Right and bottom are exclusive, so the frame runs from 2 to 7. At() gives 0xRRGGBB, the
    // reverse of a COLORREF.
    EXPECT_EQ(m.At(2, 2), 0xFF0000u);
    EXPECT_EQ(m.At(7, 7), 0xFF0000u);
    EXPECT_EQ(m.At(8, 8), 0xFFFFFFu);
    EXPECT_EQ(m.At(4, 4), 0xFFFFFFu);
    EXPECT_FALSE(FrameRect(m.dc, &r, nullptr));

    HGDIOBJ old = SelectObject(m.dc, red);
    EXPECT_TRUE(Rectangle(m.dc, 1, 1, 11, 11));
    EXPECT_EQ(m.At(1, 1), 0x000000u); // default pen
    EXPECT_EQ(m.At(10, 10), 0x000000u);
    EXPECT_EQ(m.At(5, 5), 0xFF0000u); // selected brush
    EXPECT_EQ(m.At(11, 11), 0xFFFFFFu);
    SelectObject(m.dc, old);
    DeleteObject(red);
}

} // namespace
