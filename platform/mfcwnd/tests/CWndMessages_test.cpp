/*
 * Covers how a window turns Qt events, scroll bars, painting and timers into MFC handler calls.
 * One recording window, made as a child of a shown top-level window, logs its mouse and key calls,
 * sizes, paints and timer ticks, and the tests compare those logs with the window's own state. Its
 * parent is declared before it in each test and so is destroyed after it.
 */
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/Cursor.h>

#include <testsupport/TestApp.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Call
{
    UINT message;
    // Holds the MK_ key flags for mouse messages, but the virtual key code for WM_KEYDOWN.
    UINT flags;
    CPoint point;
};

// Records the handlers it is given; paints its client red.
class CRecordingWnd : public CWnd
{
public:
    std::vector<Call> calls;
    std::vector<SIZE> sizes;
    int paints = 0;
    int timers = 0;

    // A child of a shown top-level window that outlives it.
    BOOL Make(CWnd& parent, int w, int h)
    {
        if (!parent.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0))
            return FALSE;
        return Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, w, h}, &parent, 1);
    }

protected:
    void OnLButtonDown(UINT f, CPoint p) override { calls.push_back({WM_LBUTTONDOWN, f, p}); }
    void OnLButtonUp(UINT f, CPoint p) override { calls.push_back({WM_LBUTTONUP, f, p}); }
    void OnLButtonDblClk(UINT f, CPoint p) override { calls.push_back({WM_LBUTTONDBLCLK, f, p}); }
    void OnRButtonUp(UINT f, CPoint p) override
    {
        calls.push_back({WM_RBUTTONUP, f, p});
        // The base call is what sends WM_CONTEXTMENU, which comes back into OnContextMenu below.
        // The other mouse handlers stop at recording.
        CWnd::OnRButtonUp(f, p);
    }
    void OnContextMenu(CWnd*, CPoint p) override { calls.push_back({WM_CONTEXTMENU, 0, p}); }
    void OnMouseMove(UINT f, CPoint p) override { calls.push_back({WM_MOUSEMOVE, f, p}); }
    void OnKeyDown(UINT c, UINT, UINT) override { calls.push_back({WM_KEYDOWN, c, CPoint()}); }
    void OnSize(UINT, int cx, int cy) override { sizes.push_back(SIZE{cx, cy}); }
    void OnTimer(UINT_PTR) override { ++timers; }
    void OnPaint() override
    {
        // Constructing the paint DC validates the window. Without it the area would stay invalid
        // and the paint counts checked below would not hold.
        CPaintDC dc(this);
        RECT r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, RGB(255, 0, 0));
        ++paints;
    }
};

} // namespace

TEST(CWndMessages, QtMouseAndKeyEventsReachTheHandlersWithKeyFlags)
{
    lqtest::TestApp();
    CWnd parent;
    CRecordingWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 80));
    QTest::mousePress(&w, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 20));
    QTest::mouseRelease(&w, Qt::LeftButton, Qt::NoModifier, QPoint(11, 21));
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(12, 22));
    QTest::keyClick(&w, Qt::Key_Delete);
    // A negative coordinate has to survive packing into 16 bits: -3 travels as 65533 and must be
    // sign-extended on the way out.
    w.SendMessage(WM_MOUSEMOVE, MK_RBUTTON | MK_SHIFT, MAKELPARAM(-3, 5));
    ASSERT_GE(w.calls.size(), 4u);
    EXPECT_EQ(w.calls[0].message, WM_LBUTTONDOWN);
    EXPECT_EQ(w.calls[0].flags, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(w.calls[0].point, CPoint(10, 20));
    EXPECT_EQ(w.calls[1].message, WM_LBUTTONUP);
    // The flags describe the state after the release, so the left button is no longer in them.
    EXPECT_EQ(w.calls[1].flags, 0u);
    // The double click and the key are searched for, since other mouse calls may be logged around
    // them.
    bool dbl = false, key = false;
    for (const Call& c : w.calls) {
        dbl = dbl || (c.message == WM_LBUTTONDBLCLK && c.point == CPoint(12, 22));
        key = key || (c.message == WM_KEYDOWN && c.flags == VK_DELETE);
    }
    EXPECT_TRUE(dbl);
    EXPECT_TRUE(key);
    EXPECT_EQ(w.calls.back().message, WM_MOUSEMOVE);
    EXPECT_EQ(w.calls.back().point, CPoint(-3, 5));
    EXPECT_EQ(w.calls.back().flags, MK_RBUTTON | MK_SHIFT);
}

TEST(CWndMessages, RightButtonUpDefaultProcessingSendsTheContextMenu)
{
    lqtest::TestApp();
    CWnd parent;
    CRecordingWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 80));
    w.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 6));
    ASSERT_EQ(w.calls.size(), 2u);
    EXPECT_EQ(w.calls[1].message, WM_CONTEXTMENU);
    // The button message carries client coordinates but the context menu gets screen ones, so the
    // expected point is converted.
    POINT screen{5, 6};
    w.ClientToScreen(&screen);
    EXPECT_EQ(w.calls[1].point, CPoint(screen));
}

TEST(CWndMessages, ScrollBarsTakeRoomFromTheClientAreaAndFollowTheRange)
{
    lqtest::TestApp();
    CWnd parent;
    CRecordingWnd w;
    ASSERT_TRUE(w.Make(parent, 100, 80));
    RECT client;
    w.GetClientRect(&client);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(w.GetScrollLimit(SB_HORZ), 0);

    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 299, 100, 500, 0};
    w.SetScrollInfo(SB_HORZ, &info);
    // The limit is the maximum less the page plus one: 299 - 100 + 1 = 200. It is the last
    // position that still shows a full page.
    EXPECT_EQ(w.GetScrollLimit(SB_HORZ), 200);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 200); // clamped to the limit
    EXPECT_TRUE(w.GetStyle() & WS_HSCROLL);
    ASSERT_NE(w.ScrollBarWidget(SB_HORZ), nullptr);
    w.GetClientRect(&client);
    // A horizontal bar costs height, not width. The window is also told of its smaller client area
    // through OnSize.
    EXPECT_EQ(client.bottom, 80 - CWnd::SCROLLBAR_EXTENT);
    ASSERT_FALSE(w.sizes.empty());
    EXPECT_EQ(w.sizes.back().cy, 80 - CWnd::SCROLLBAR_EXTENT);

    // A range the page covers needs no bar.
    info = SCROLLINFO{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 99, 100, 0, 0};
    // Here the limit is 99 - 100 + 1 = 0, so the bar goes and the old position of 200 falls back
    // to 0.
    w.SetScrollInfo(SB_HORZ, &info);
    EXPECT_FALSE(w.GetStyle() & WS_HSCROLL);
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 0);
    // Shows both bars even though the range needs none. The vertical one takes its room from the
    // width.
    w.ShowScrollBar(SB_BOTH, TRUE);
    w.GetClientRect(&client);
    EXPECT_EQ(client.right, 100 - CWnd::SCROLLBAR_EXTENT);
    // Disabling here removes the bars, so the client area regains its full size.
    w.EnableScrollBarCtrl(SB_BOTH, FALSE);
    w.GetClientRect(&client);
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 80);
}

TEST(CWndMessages, BarActionsArriveAsScrollMessagesAndTheBarWaitsForThePosition)
{
    lqtest::TestApp();
    CWnd parent;
    struct Scroller : CRecordingWnd
    {
        std::vector<std::pair<UINT, UINT>> codes;
        // Only records the request and never sets a position, which is what lets the test show
        // that the bar does not move by itself.
        void OnHScroll(UINT code, UINT pos, CWnd*) override { codes.emplace_back(code, pos); }
    } w;
    ASSERT_TRUE(w.Make(parent, 100, 80));
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 999, 100, 10, 0};
    w.SetScrollInfo(SB_HORZ, &info);
    QScrollBar* bar = w.ScrollBarWidget(SB_HORZ);
    ASSERT_NE(bar, nullptr);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    bar->setSliderPosition(400);
    ASSERT_GE(w.codes.size(), 2u);
    EXPECT_EQ(w.codes[0].first, SB_PAGEDOWN);
    EXPECT_EQ(w.codes[1].first, SB_THUMBTRACK);
    // Dragging reports the wanted position, 400, with the message.
    EXPECT_EQ(w.codes[1].second, 400u);
    // The window and the Qt bar both stay at 10 until the handler calls for a move.
    EXPECT_EQ(w.GetScrollPos(SB_HORZ), 10);
    EXPECT_EQ(bar->sliderPosition(), 10);
}

TEST(CWndMessages, InvalidationPaintsThroughWmPaintIntoTheBackBuffer)
{
    lqtest::TestApp();
    CWnd parent;
    CRecordingWnd w;
    ASSERT_TRUE(w.Make(parent, 30, 20));
    w.UpdateWindow();
    // The update above flushes the paint due from creation, so later paints are counted from a
    // known base.
    const int before = w.paints;
    w.InvalidateRect(nullptr, FALSE);
    w.UpdateWindow();
    EXPECT_EQ(w.paints, before + 1);
    w.UpdateWindow(); // validated: nothing more
    EXPECT_EQ(w.paints, before + 1);
    const QImage img = w.ClientBufferImage();
    ASSERT_EQ(img.size(), QSize(30, 20));
    // The bottom right pixel shows that the fill reached the whole client area. The mask drops the
    // alpha byte.
    EXPECT_EQ(img.pixel(29, 19) & 0xFFFFFF, 0xFF0000u);

    CDC* dc = w.GetDC();
    // Moves the origin, so the one-pixel fill at (0, 0) lands on (5, 5) of the buffer.
    dc->SetViewportOrg(5, 5);
    dc->FillSolidRect(0, 0, 1, 1, RGB(0, 0, 255));
    w.ReleaseDC(dc);
    EXPECT_EQ(w.ClientBufferImage().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
    w.ScrollWindow(-2, 0);
    // The scroll moves what is already drawn: the blue pixel goes from x = 5 to 5 - 2 = 3.
    EXPECT_EQ(w.ClientBufferImage().pixel(3, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(CWndMessages, TimersCaptureAndCursorTable)
{
    lqtest::TestApp();
    CWnd parent;
    CRecordingWnd w;
    ASSERT_TRUE(w.Make(parent, 30, 20));
    EXPECT_EQ(w.SetTimer(7, 5, nullptr), 7u);
    QTest::qWait(60);
    // Only some tick is required, because the number that fits into the wait depends on the
    // machine's load.
    EXPECT_GT(w.timers, 0);
    EXPECT_TRUE(w.KillTimer(7));
    // The first call removed the timer, so a second one finds nothing to stop.
    EXPECT_FALSE(w.KillTimer(7));
    const int ticks = w.timers;
    QTest::qWait(30);
    EXPECT_EQ(w.timers, ticks);

    // SetCapture returns the window that held the capture before, here none.
    EXPECT_EQ(w.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &w);
    CWnd::ReleaseCapture();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    EXPECT_EQ(LoadCursor(nullptr, 65000), nullptr);
    const HCURSOR h = RegisterCursorResource(65000, QCursor(Qt::CrossCursor));
    EXPECT_EQ(LoadCursor(nullptr, 65000), h);
    // Registering the same id again keeps the handle and swaps the cursor behind it, so a handle
    // loaded earlier shows the new shape.
    EXPECT_EQ(RegisterCursorResource(65000, QCursor(Qt::SizeAllCursor)), h);
    EXPECT_EQ(CursorFromHandle(h).shape(), Qt::SizeAllCursor);
    EXPECT_NE(LoadCursor(nullptr, IDC_ARROW), nullptr);
}
