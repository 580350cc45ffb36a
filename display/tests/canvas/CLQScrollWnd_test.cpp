/*
 * Checks how a scroll window turns a total size into bars, limits and step sizes, and how
 * commands, mouse drags and points near the border move it. The tests that need a real window
 * build a 100 by 100 child through Make, set the scroll sizes, send a command or message and read
 * the position back. The sizes must be set before any scrolling, because the limits and steps are
 * derived from them. The test application is started at the top of each test, ahead of the first
 * window object.
 */
#include <lqdisplay/CLQScrollWnd.h>

#include <testsupport/TestApp.h>

#include <gdi/Painting.h>

#include <gtest/gtest.h>

namespace {

// The using-declarations make the two base members callable from the tests, which check their
// results directly.
class TestScrollWnd : public CLQScrollWnd
{
public:
    using CLQScrollWnd::GetDirection;
    using CLQScrollWnd::GetScrollBarSizes;

    // The parent is created first because a WS_CHILD window needs an existing parent, and it has
    // to outlive the child. The default style includes WS_BORDER, which changes what
    // GetScrollBarSizes reports.
    BOOL Make(CWnd& parent, int w, int h, DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER)
    {
        if (!parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 600, 400}, nullptr, 0))
            return FALSE;
        return Create(nullptr, "", style, RECT{0, 0, w, h}, &parent, 1);
    }
};

} // namespace

TEST(CLQScrollWnd, PageAndLineSizesComeFromTheTotal)
{
    lqtest::TestApp();
    struct Case
    {
        SIZE total, page, line;
    };
    // A page is a tenth of the total and a line a tenth of the page, in whole numbers: 1000 gives
    // 100 and 10, while 5 gives 0 and 0. A negative total counts by its magnitude, so -500 gives
    // 50 and 5.
    for (const Case c : {Case{{1000, 500}, {100, 50}, {10, 5}}, Case{{5, 5}, {0, 0}, {0, 0}},
                         Case{{1000, -500}, {100, 50}, {10, 5}}}) {
        CLQScrollWnd w;
        w.SetScrollSizes(MM_TEXT, c.total);
        int mode = 0;
        SIZE total, page, line;
        w.GetDeviceScrollSizes(mode, total, page, line);
        EXPECT_EQ(mode, MM_TEXT);
        EXPECT_EQ(page.cx, c.page.cx);
        EXPECT_EQ(page.cy, c.page.cy);
        EXPECT_EQ(line.cx, c.line.cx);
        EXPECT_EQ(line.cy, c.line.cy);
    }
}

TEST(CLQScrollWnd, BorderedBarsCountNothingSoOneDirectionNeedsNoOtherBar)
{
    lqtest::TestApp();
    CWnd parent;
    TestScrollWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 100));
    CSize sb;
    w.GetScrollBarSizes(sb);
    EXPECT_EQ(sb, CSize(0, 0));
    // Only the width of 300 exceeds the 100 available. The horizontal bar takes nothing from the
    // height here, so 60 still fits and no vertical bar follows. The limit is 300 - 100 = 200.
    w.SetScrollSizes(MM_TEXT, SIZE{300, 60});
    EXPECT_TRUE(w.GetStyle() & WS_HSCROLL);
    EXPECT_FALSE(w.GetStyle() & WS_VSCROLL);
    EXPECT_EQ(w.GetScrollLimit(SB_HORZ), 200);

    CWnd parent2;
    TestScrollWnd plain;
    ASSERT_TRUE(plain.Make(parent2, 100, 100, WS_CHILD | WS_VISIBLE));
    plain.GetScrollBarSizes(sb);
    EXPECT_EQ(sb, CSize(CWnd::SCROLLBAR_EXTENT, CWnd::SCROLLBAR_EXTENT));
}

TEST(CLQScrollWnd, BothBarsLeaveTheWholeTotalReachable)
{
    lqtest::TestApp();
    CWnd parent;
    TestScrollWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 100));
    w.SetScrollSizes(MM_TEXT, SIZE{300, 300});
    RECT client;
    w.GetClientRect(&client);
    // Each bar narrows the client area for the other direction, so the limits are measured against
    // the reduced client rectangle and not against the window's 100.
    EXPECT_EQ(client.right, 100 - CWnd::SCROLLBAR_EXTENT);
    // The last position shows the last pixel column.
    EXPECT_EQ(w.GetScrollLimit(SB_HORZ), 300 - client.right);
    EXPECT_EQ(w.GetScrollLimit(SB_VERT), 300 - client.bottom);
}

TEST(CLQScrollWnd, ScrollCommandsAndSixteenBitThumbTracking)
{
    lqtest::TestApp();
    CWnd parent;
    TestScrollWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 100));
    w.SetScrollSizes(MM_TEXT, SIZE{200000, 50});
    w.ScrollToPosition(POINT{65540, 0});
    ASSERT_EQ(w.GetScrollPos(SB_HORZ), 65540);
    // The low byte is the horizontal command and 0xFF in the high byte means no vertical one. A
    // thumb position has only 16 bits, so the upper part comes from the current position: 65540 is
    // 65536 + 4, and tracking to 5 gives 65536 + 5 = 65541.
    EXPECT_TRUE(w.OnScroll(MAKEWORD(SB_THUMBTRACK, 0xFF), 5));
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 65541);
    // A line is a hundredth of the total: 200000 / 100 = 2000.
    w.OnScroll(MAKEWORD(SB_LINEDOWN, 0xFF), 0);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 65541 + 2000);
    w.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGEUP, 0), 0); // page: total / 10
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 65541 + 2000 - 20000);
    w.OnScroll(MAKEWORD(SB_BOTTOM, 0xFF), 0);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), w.GetScrollLimit(SB_HORZ));
    w.OnScroll(MAKEWORD(SB_TOP, 0xFF), 0);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 0);

    EXPECT_FALSE(w.OnScrollBy(CSize(-5, 0), TRUE)); // at the limit: nothing moves
    // With FALSE the call only answers whether a move is possible, so the position stays at 0.
    EXPECT_TRUE(w.OnScrollBy(CSize(5, 0), FALSE));
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 0);
    EXPECT_FALSE(w.OnScrollBy(CSize(0, 5), TRUE)); // no vertical bar

    // The wheel acts on the vertical direction, which has no bar here since 50 fits in 100, so the
    // horizontal position must not change.
    w.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), 0);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 0);
    w.SetScaleToFitSize(SIZE{10, 10});
    EXPECT_EQ(w.GetScrollPosition(), CPoint(0, 0));
}

TEST(CLQScrollWnd, DraggingWithMouseScrollOnScrollsTheOtherWay)
{
    lqtest::TestApp();
    CWnd parent;
    TestScrollWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 100));
    w.SetScrollSizes(MM_TEXT, SIZE{400, 400});
    w.SetMouseScroll(1);
    w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 50));
    EXPECT_EQ(CWnd::GetCapture(), &w);
    // The content follows the mouse: 10 to the left and 5 up raises the scroll position by 10 and
    // 5.
    w.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 45));
    EXPECT_EQ(w.GetDeviceScrollPosition(), CPoint(10, 5));
    w.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0)); // no button: no scrolling
    EXPECT_EQ(w.GetDeviceScrollPosition(), CPoint(10, 5));
    w.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(40, 45));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST(CLQScrollWnd, AutoScrollBandsAlongTheBorders)
{
    lqtest::TestApp();
    CWnd parent;
    TestScrollWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 100));
    struct Case
    {
        CPoint point;
        CSize step;
    };
    // The two axes are judged separately, so a corner such as (5, 5) steps in both. The bands
    // differ at their inner edge: 20 is already outside the near band, while 80 is still inside
    // the far one.
    for (const Case c :
         {Case{{50, 0}, {0, -10}}, Case{{50, 99}, {0, 10}}, Case{{0, 50}, {-10, 0}}, Case{{99, 50}, {10, 0}},
          Case{{50, 50}, {0, 0}}, Case{{5, 5}, {-10, -10}}, Case{{50, 20}, {0, 0}}, Case{{50, 80}, {0, 10}}})
        EXPECT_EQ(w.GetDirection(c.point), c.step) << c.point.x << "," << c.point.y;
    w.SetAutoScroll(1);
    EXPECT_TRUE(w.IsAutoScroll());
    w.SetAutoScroll(0);
    // KillTimer fails when there is no timer with this id, so FALSE shows that none is left
    // running after auto-scroll is switched off.
    EXPECT_FALSE(w.KillTimer(CLQScrollWnd::AUTOSCROLL_TIMER));
}
