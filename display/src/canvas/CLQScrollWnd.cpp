/*
 * Shows a content area larger than its window through scroll bars, or scales it to fit. Setting
 * the sizes or resizing the window leads to UpdateBars, which decides which bars are needed and
 * sets their ranges. Bar commands, mouse drags and the auto-scroll timer end in OnScrollBy, which
 * clamps the move, shifts the pixels and stores the new position in the bars. The bars themselves
 * hold the scroll position, and OnPrepareDC turns it into the drawing origin before OnDraw runs.
 */
#include <lqdisplay/CLQScrollWnd.h>

#include <mfcwnd/CPaintDC.h>

#include <mfc/CBrush.h>
#include <mfc/CDC.h>
#include <mfc/CRect.h>

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CLQScrollWnd, CWnd)

const SIZE CLQScrollWnd::sizeDefault = {0, 0};

CLQScrollWnd::CLQScrollWnd() = default;

CLQScrollWnd::~CLQScrollWnd() = default;

// Heights may come in negative, as in map modes whose y axis points up; the device sizes take the
// absolute value while m_totalLog keeps the sign. Before the window exists the sizes are just
// stored.
void CLQScrollWnd::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line)
{
    const int oldMapMode = m_nMapMode;
    m_nMapMode = mapMode;
    m_totalLog = total;
    m_totalDev = total;
    m_pageDev = page;
    m_lineDev = line;
    m_totalDev.cy = std::abs(m_totalDev.cy);
    m_pageDev.cy = std::abs(m_pageDev.cy);
    m_lineDev.cy = std::abs(m_lineDev.cy);
    // A page of 0 becomes a tenth of the total and a line of 0 a tenth of the page, so the page
    // must be settled first: a total of 1000 gives 100 and 10.
    if (m_pageDev.cx == 0)
        m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0)
        m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0)
        m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0)
        m_lineDev.cy = m_pageDev.cy / 10;
    if (m_hWnd) {
        UpdateBars();
        if (oldMapMode != m_nMapMode)
            Invalidate(TRUE);
    }
}

void CLQScrollWnd::SetScaleToFitSize(SIZE total)
{
    m_nMapMode = MM_SCALETOFIT;
    m_totalLog = total;
    // The bars go before the client area is measured, so that the content is scaled to the space
    // they free.
    if (m_hWnd && (GetStyle() & (WS_HSCROLL | WS_VSCROLL))) {
        SetScrollPos(SB_HORZ, 0);
        SetScrollPos(SB_VERT, 0);
        EnableScrollBarCtrl(SB_BOTH, FALSE);
    }
    CRect client;
    GetClientRect(&client);
    m_totalDev = SIZE{client.right, client.bottom};
    if (m_hWnd) {
        UpdateBars();
        Invalidate(TRUE);
    }
}

void CLQScrollWnd::GetDeviceScrollSizes(int& mapMode, SIZE& total, SIZE& page, SIZE& line) const
{
    mapMode = m_nMapMode;
    total = m_totalDev;
    page = m_pageDev;
    line = m_lineDev;
}

CPoint CLQScrollWnd::GetScrollPosition() const
{
    // Logical units are pixels in the modes the system uses.
    return m_nMapMode == MM_SCALETOFIT ? CPoint(0, 0) : GetDeviceScrollPosition();
}

CPoint CLQScrollWnd::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

void CLQScrollWnd::ScrollToPosition(POINT p)
{
    // The inner max keeps the upper bound at 0 or more, because std::clamp requires its bounds in
    // order.
    p.x = std::clamp<LONG>(p.x, 0, std::max(GetScrollLimit(SB_HORZ), 0));
    p.y = std::clamp<LONG>(p.y, 0, std::max(GetScrollLimit(SB_VERT), 0));
    ScrollToDevicePosition(p);
}

// Does no clamping, so callers pass a position already within range. The old position is read
// before it is overwritten, since the pixels move by the difference: going from 30 to 50 shifts
// them by -20.
void CLQScrollWnd::ScrollToDevicePosition(POINT p)
{
    const int oldX = GetScrollPos(SB_HORZ), oldY = GetScrollPos(SB_VERT);
    SetScrollPos(SB_HORZ, p.x);
    SetScrollPos(SB_VERT, p.y);
    ScrollWindow(oldX - p.x, oldY - p.y);
}

void CLQScrollWnd::Scroll(int dx, int dy)
{
    OnScrollBy(CSize(dx, dy), TRUE);
    UpdateWindow();
}

// Sets the bar positions without moving pixels. A client 200 wide centred on x = 350 starts at
// 250, cut to the scroll limit. An axis without a bar goes to 0.
void CLQScrollWnd::CenterOnPoint(CPoint center)
{
    CRect client;
    GetClientRect(&client);
    int x = center.x - client.Width() / 2, y = center.y - client.Height() / 2;
    const DWORD style = GetStyle();
    x = !(style & WS_HSCROLL) || x < 0 ? 0 : std::min(x, GetScrollLimit(SB_HORZ));
    y = !(style & WS_VSCROLL) || y < 0 ? 0 : std::min(y, GetScrollLimit(SB_VERT));
    SetScrollPos(SB_HORZ, x);
    SetScrollPos(SB_VERT, y);
}

void CLQScrollWnd::FillOutsideRect(CDC* dc, CBrush* brush)
{
    CRect client;
    GetClientRect(&client);
    CRect right(m_totalDev.cx, 0, client.right, client.bottom);
    if (right.Width() > 0 && right.Height() > 0)
        dc->FillRect(&right, brush);
    // This strip ends at the content's right edge because the one above already covers the corner
    // down to the bottom.
    CRect below(0, m_totalDev.cy, m_totalDev.cx, client.bottom);
    if (below.Width() > 0 && below.Height() > 0)
        dc->FillRect(&below, brush);
}

// Resizes the parent by the difference between the size the content wants and the size this window
// has now, so whatever else the parent holds keeps its space.
void CLQScrollWnd::ResizeParentToFit(BOOL shrinkOnly)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect client(0, 0, width(), height());
    CRect bare = client;
    CalcWindowRect(&bare, 0);
    client.right -= bare.Width() - client.Width();
    client.bottom -= bare.Height() - client.Height();
    CRect desired(0, 0, m_totalDev.cx, m_totalDev.cy);
    auto shrink = [&] {
        if (shrinkOnly) {
            if (client.right <= desired.right)
                desired.right = client.right;
            if (client.bottom <= desired.bottom)
                desired.bottom = client.bottom;
        }
    };
    shrink();
    CalcWindowRect(&desired, 1);
    desired = CRect(0, 0, desired.Width(), desired.Height());
    // Adding the frame and bars can push the wanted size past the present one again, so the limit
    // is applied a second time.
    shrink();
    parent->resize(parent->width() + desired.right - client.right,
                   parent->height() + desired.bottom - client.bottom);
}

// Grows the rectangle in place. Type 1 also adds room for the bars the content would need;
// scale-to-fit has none, so it adds nothing.
void CLQScrollWnd::CalcWindowRect(LPRECT r, UINT adjustType)
{
    CWnd::CalcWindowRect(r, adjustType);
    if (adjustType != 1 || m_nMapMode == MM_SCALETOFIT)
        return;
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    if (m_totalDev.cy > r->bottom - r->top)
        r->right += sizeSb.cx;
    if (m_totalDev.cx > r->right - r->left)
        r->bottom += sizeSb.cy;
}

// Reports the space the bars take from the client area: 0 for a bar that is a separate control,
// and 0 for a window with a border.
void CLQScrollWnd::GetScrollBarSizes(CSize& sizeSb)
{
    sizeSb = CSize(0, 0);
    const bool border = GetStyle() & WS_BORDER;
    if (!GetScrollBarCtrl(SB_VERT))
        sizeSb.cx = border ? 0 : SCROLLBAR_EXTENT;
    if (!GetScrollBarCtrl(SB_HORZ))
        sizeSb.cy = border ? 0 : SCROLLBAR_EXTENT;
}

// Measures the client as if no bars were shown by adding back the visible ones. With an extent of
// 16, a client 184 wide beside a vertical bar counts as 200. FALSE means the window has no room
// left beside its bars.
BOOL CLQScrollWnd::GetTrueClientSize(CSize& size, CSize& sizeSb)
{
    CRect client;
    GetClientRect(&client);
    size = CSize(client.Width(), client.Height());
    GetScrollBarSizes(sizeSb);
    const DWORD style = GetStyle();
    if (sizeSb.cx != 0 && (style & WS_VSCROLL))
        size.cx += sizeSb.cx;
    if (sizeSb.cy != 0 && (style & WS_HSCROLL))
        size.cy += sizeSb.cy;
    return size.cx > sizeSb.cx && size.cy > sizeSb.cy;
}

void CLQScrollWnd::GetScrollBarState(CSize client, CSize& needSb, CSize& range, CPoint& move,
                                     BOOL insideClient)
{
    CSize sizeSb;
    GetScrollBarSizes(sizeSb);
    range = CSize(m_totalDev.cx - client.cx, m_totalDev.cy - client.cy);
    move = GetDeviceScrollPosition();
    bool needX = range.cx > 0, needY = range.cy > 0;
    if (!needX)
        move.x = 0;
    else if (insideClient)
        range.cy += sizeSb.cy;
    if (!needY)
        move.y = 0;
    else if (insideClient)
        range.cx += sizeSb.cx;
    // The vertical bar can itself make the horizontal one necessary. With a client of 200 x 200,
    // content of 190 x 300 and bars of 16, the x range goes from -10 to 6, so a horizontal bar is
    // added and the y range grows from 100 to 116.
    if (needY && !needX && range.cx > 0) {
        needX = true;
        range.cy += sizeSb.cy;
    }
    if (range.cx > 0 && move.x >= range.cx)
        move.x = range.cx;
    if (range.cy > 0 && move.y >= range.cy)
        move.y = range.cy;
    needSb = CSize(needX, needY);
}

void CLQScrollWnd::UpdateBars()
{
    // Showing or hiding a bar resizes the client area, which the pass under way cannot see: a second
    // pass lays the bars out for the client they leave (at most twice, so bars cannot oscillate).
    for (int pass = 0; pass < 3; ++pass) {
        if (m_insideUpdate)
            return;
        // While this is set, a resize caused by the bars makes OnSize record it in
        // m_sizedInsideUpdate instead of starting a nested update. It must be cleared on every way
        // out, or later updates would return at once.
        m_insideUpdate = 1;
        m_sizedInsideUpdate = false;
        CRect parentClient;
        CSize client, sizeSb;
        BOOL insideClient = TRUE;
        CWnd* parent = GetParent();
        // A parent that answers this message supplies the client size itself, and the bars then
        // count as lying outside that area.
        if (parent && parent->SendMessage(WM_RECALCPARENT, 0, reinterpret_cast<LPARAM>(&parentClient))) {
            client = CSize(parentClient.Width(), parentClient.Height());
            GetScrollBarSizes(sizeSb);
            insideClient = FALSE;
        } else if (!GetTrueClientSize(client, sizeSb)) {
            // Bars that leave no client area go, so that a small window shows its contents again
            // (the bars count 0 when bordered, so the client size alone cannot tell).
            if (width() > 0 && height() > 0)
                EnableScrollBarCtrl(SB_BOTH, FALSE);
            m_insideUpdate = 0;
            if (!m_sizedInsideUpdate)
                return;
            continue;
        }
        CSize needSb, range;
        CPoint move;
        GetScrollBarState(client, needSb, range, move, insideClient);
        if (needSb.cx)
            client.cy -= sizeSb.cy;
        if (needSb.cy)
            client.cx -= sizeSb.cx;
        ScrollToDevicePosition(move);
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_PAGE | SIF_RANGE, 0, 0, 0, 0, 0};
        EnableScrollBarCtrl(SB_HORZ, needSb.cx);
        if (needSb.cx) {
            // The page is the visible part and the maximum is the last pixel. A total of 1000 with
            // 300 visible gives 0 to 999 with a page of 300, so the last position is 700.
            info.nPage = static_cast<UINT>(std::max(client.cx, 0));
            info.nMax = m_totalDev.cx - 1;
            if (!SetScrollInfo(SB_HORZ, &info, TRUE))
                SetScrollRange(SB_HORZ, 0, range.cx, TRUE);
        }
        EnableScrollBarCtrl(SB_VERT, needSb.cy);
        if (needSb.cy) {
            info.nPage = static_cast<UINT>(std::max(client.cy, 0));
            info.nMax = m_totalDev.cy - 1;
            if (!SetScrollInfo(SB_VERT, &info, TRUE))
                SetScrollRange(SB_VERT, 0, range.cy, TRUE);
        }
        m_insideUpdate = 0;
        if (!m_sizedInsideUpdate)
            return;
    }
}

// The low byte of code carries the horizontal command and the high byte the vertical one. A byte
// with no matching case, such as 0xFF, leaves its axis where it is. With doScroll FALSE the result
// just tells whether the command would move anything.
BOOL CLQScrollWnd::OnScroll(UINT code, UINT nPos, BOOL doScroll)
{
    const int oldX = GetScrollPos(SB_HORZ), oldY = GetScrollPos(SB_VERT);
    auto step = [nPos](BYTE command, int pos, int line, int page) -> int {
        switch (command) {
        case SB_LINEUP:
            return pos - line;
        case SB_LINEDOWN:
            return pos + line;
        case SB_PAGEUP:
            return pos - page;
        case SB_PAGEDOWN:
            return pos + page;
        case SB_THUMBTRACK: {
            // Bars carry 16 bits: the tracked position nearest to the current one with those low bits.
            int diff = static_cast<int>(nPos & 0xFFFF) - (pos & 0xFFFF);
            if (diff > 0x7FFF)
                diff -= 0x10000;
            else if (diff < -0x7FFF)
                diff += 0x10000;
            return pos + diff;
        }
        case SB_TOP:
            return 0;
        case SB_BOTTOM:
            // OnScrollBy cuts this down to the scroll limit.
            return INT_MAX;
        default:
            return pos;
        }
    };
    const int x = step(LOBYTE(code), oldX, m_lineDev.cx, m_pageDev.cx);
    const int y = step(HIBYTE(code), oldY, m_lineDev.cy, m_pageDev.cy);
    const BOOL result = OnScrollBy(CSize(static_cast<int>(static_cast<LONGLONG>(x) - oldX),
                                         static_cast<int>(static_cast<LONGLONG>(y) - oldY)),
                                   doScroll);
    if (result && doScroll)
        UpdateWindow();
    return result;
}

// Returns TRUE if the clamped position differs from the present one, and moves there only when
// doScroll is set. An axis without a bar does not move.
BOOL CLQScrollWnd::OnScrollBy(CSize delta, BOOL doScroll)
{
    const DWORD style = GetStyle();
    if (!GetScrollBarCtrl(SB_VERT) && !(style & WS_VSCROLL))
        delta.cy = 0;
    if (!GetScrollBarCtrl(SB_HORZ) && !(style & WS_HSCROLL))
        delta.cx = 0;
    const int oldX = GetScrollPos(SB_HORZ), oldY = GetScrollPos(SB_VERT);
    // Added in 64 bits, because a large delta plus the old position could overflow an int before
    // the clamp.
    const int x = static_cast<int>(std::clamp<LONGLONG>(static_cast<LONGLONG>(oldX) + delta.cx, 0,
                                                        std::max(GetScrollLimit(SB_HORZ), 0)));
    const int y = static_cast<int>(std::clamp<LONGLONG>(static_cast<LONGLONG>(oldY) + delta.cy, 0,
                                                        std::max(GetScrollLimit(SB_VERT), 0)));
    if (x == oldX && y == oldY)
        return FALSE;
    if (!doScroll)
        return TRUE;
    ScrollWindow(oldX - x, oldY - y);
    if (x != oldX)
        SetScrollPos(SB_HORZ, x);
    if (y != oldY)
        SetScrollPos(SB_VERT, y);
    return TRUE;
}

void CLQScrollWnd::OnPrepareDC(CDC* dc)
{
    if (m_nMapMode == MM_SCALETOFIT) {
        // The map mode must come first: the extents have no effect in a mode with fixed scaling.
        // Together they stretch the logical total over the whole client area.
        dc->SetMapMode(MM_ANISOTROPIC);
        dc->SetWindowExt(m_totalLog);
        dc->SetViewportExt(m_totalDev);
    } else if (m_nMapMode > 0) {
        dc->SetMapMode(m_nMapMode);
    }
    if (dc->IsPrinting()) {
        dc->SetViewportOrg(0, 0);
        return;
    }
    const CPoint p = GetDeviceScrollPosition();
    // The origin moves against the scroll position, so that content at the scrolled point lands in
    // the client's top left corner. Printing returns earlier, as pages do not depend on the scroll
    // position.
    dc->SetViewportOrg(-p.x, -p.y);
}

void CLQScrollWnd::SetAutoScroll(int on)
{
    // A running timer is stopped first, so that calling this again picks up a changed
    // m_autoScrollElapse.
    if (m_autoScroll || !on)
        KillTimer(AUTOSCROLL_TIMER);
    if (on)
        SetTimer(AUTOSCROLL_TIMER, static_cast<UINT>(std::max(m_autoScrollElapse, 1)), nullptr);
    m_autoScroll = on;
}

// Gives the step for a point within 20 pixels of an edge, and none for the middle or outside the
// client. Both axes can apply: in a client of 300 x 200 the point (5, 190) scrolls left and down.
CSize CLQScrollWnd::GetDirection(CPoint p)
{
    CRect client;
    GetClientRect(&client);
    const int band = 20;
    auto inside = [&p](int l, int t, int r, int b) { return p.x >= l && p.x < r && p.y >= t && p.y < b; };
    CSize step(0, 0);
    if (inside(0, 0, client.right, band))
        step.cy = -m_autoScrollStep;
    else if (inside(0, client.bottom - band, client.right, client.bottom))
        step.cy = m_autoScrollStep;
    if (inside(0, 0, band, client.bottom))
        step.cx = -m_autoScrollStep;
    else if (inside(client.right - band, 0, client.right, client.bottom))
        step.cx = m_autoScrollStep;
    return step;
}

// Asks for the cursor position itself, so scrolling goes on while the mouse rests near an edge and
// sends no moves.
void CLQScrollWnd::AutoScroll()
{
    POINT p{0, 0};
    const QPoint g = QCursor::pos();
    p = POINT{g.x(), g.y()};
    ScreenToClient(&p);
    OnScrollBy(GetDirection(CPoint(p)), TRUE);
}

void CLQScrollWnd::OnSize(UINT type, int cx, int cy)
{
    CWnd::OnSize(type, cx, cy);
    if (m_insideUpdate) {
        m_sizedInsideUpdate = true;
        return;
    }
    // The content's device size depends on the client in this mode, so it must be worked out
    // again, not just the bars.
    if (m_nMapMode == MM_SCALETOFIT)
        SetScaleToFitSize(m_totalLog);
    else
        UpdateBars();
}

void CLQScrollWnd::OnHScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    // Only the window's own bar scrolls it.
    if (scrollBar && scrollBar != GetScrollBarCtrl(SB_HORZ))
        return;
    // 0xFF fills the vertical byte, which OnScroll reads as no command.
    OnScroll(MAKEWORD(static_cast<BYTE>(code), 0xFF), pos, TRUE);
}

void CLQScrollWnd::OnVScroll(UINT code, UINT pos, CWnd* scrollBar)
{
    if (scrollBar && scrollBar != GetScrollBarCtrl(SB_VERT))
        return;
    OnScroll(MAKEWORD(0xFF, static_cast<BYTE>(code)), pos, TRUE);
}

void CLQScrollWnd::ButtonDown(CPoint point)
{
    SetFocus();
    if (m_mouseScroll) {
        // Later moves are measured from here. The capture keeps them coming when the pointer
        // leaves the window, until ButtonUp releases it.
        m_lastDragPoint = point;
        SetCapture();
    }
}

void CLQScrollWnd::ButtonUp()
{
    if (m_mouseScroll)
        ReleaseCapture();
}

void CLQScrollWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    ButtonDown(point);
    CWnd::OnLButtonDown(nFlags, point);
}

void CLQScrollWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    ButtonDown(point);
    CWnd::OnRButtonDown(nFlags, point);
}

void CLQScrollWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_mouseScroll && (nFlags & (MK_LBUTTON | MK_RBUTTON))) {
        // The old point minus the new one makes the content follow the pointer: a drag of 10
        // pixels to the left scrolls 10 to the right.
        OnScrollBy(CSize(m_lastDragPoint.x - point.x, m_lastDragPoint.y - point.y), TRUE);
        m_lastDragPoint = point;
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CLQScrollWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    ButtonUp();
    CWnd::OnLButtonUp(nFlags, point);
}

void CLQScrollWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    ButtonUp();
    CWnd::OnRButtonUp(nFlags, point);
}

void CLQScrollWnd::OnPaint()
{
    CPaintDC dc(this);
    // Must run before OnDraw, which would otherwise draw without the scroll offset and scaling.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

BOOL CLQScrollWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    return CWnd::OnMouseWheel(nFlags, zDelta, point);
}

void CLQScrollWnd::OnTimer(UINT_PTR id)
{
    if (id == AUTOSCROLL_TIMER)
        AutoScroll();
    CWnd::OnTimer(id);
}
