// Painting, input, own scroll bars, timers and capture of CWnd: Qt events turned into window messages
// and the messages into the designed handlers.
#include <mfcwnd/CWnd.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/CPaintDC.h>
#include <mfcwnd/Cursor.h>
#include <mfcwnd/WindowFunctions.h>

#include "CursorWindow.h"

#include <mfc/CDC.h>

#include <gdi/Bitmap.h>
#include <gdi/Painting.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimerEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>

namespace {

// The one capture shared by all windows; the QPointer turns null by itself if the capturing window
// is deleted.
QPointer<CWnd> s_capture;

// On a release Qt no longer lists the released button, so WM_LBUTTONUP arrives without MK_LBUTTON.
UINT keyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

// Each coordinate is cut to 16 bits. pointOf reads them back signed, so x = -5, left of the window
// during a capture, survives the trip.
LPARAM pointParam(QPoint p) { return MAKELPARAM(p.x(), p.y()); }

CPoint pointOf(LPARAM lp) { return CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp)); }

// A bar is needed when the page does not cover the range. For 0..99 a page of 100 needs none, a
// page of 99 does, and page 0 counts as unknown. The 64-bit arithmetic keeps extreme ranges from
// overflowing.
bool barNeeded(const SCROLLINFO& i)
{
    return i.nMax > i.nMin &&
           (i.nPage == 0 || static_cast<LONGLONG>(i.nPage) <= static_cast<LONGLONG>(i.nMax) - i.nMin);
}

// The last position that still fills the page: range 0..99 with page 10 gives 99 - 9 = 90. Pages 0
// and 1 give 99, and a page larger than the range gives nMin, so the result is never below nMin.
int limitOf(const SCROLLINFO& i)
{
    const int page = static_cast<int>(std::min<UINT>(i.nPage, 0x7FFFFFFF));
    return std::max(i.nMin, i.nMax - std::max(page - 1, 0));
}

} // namespace

// ---- geometry --------------------------------------------------------------------------------------

void CWnd::GetClientRect(LPRECT rect) const
{
    if (rect && !TargetClientRect(rect))
        *rect = RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(LPPOINT point) const
{
    if (!point)
        return;
    const QPoint g = mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{g.x(), g.y()};
}

void CWnd::ScreenToClient(LPPOINT point) const
{
    if (!point)
        return;
    const QPoint c = mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{c.x(), c.y()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    setGeometry(x, y, std::max(width, 0), std::max(height, 0));
    // A hidden widget gets its resize event only when shown; the window learns its size now.
    LayoutScrollBars();
    CheckClientSize();
    if (repaint)
        Invalidate(TRUE);
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) { m_dwStyle = (m_dwStyle & ~remove) | add; }

CWnd* CWnd::GetParent() const { return m_hWnd ? FromHandle(::GetParent(m_hWnd)) : nullptr; }

// ---- painting --------------------------------------------------------------------------------------

void CWnd::InvalidateRect(LPCRECT, BOOL erase)
{
    if (!m_hWnd)
        return;
    // The rectangle is ignored and the whole client area becomes pending. An erase request stays
    // until served, even if a later call passes FALSE. During a lock only the flags are set, and
    // the final unlock asks for the update.
    m_updatePending = true;
    m_erasePending = m_erasePending || erase;
    if (!m_lockUpdate)
        update();
}

void CWnd::ValidateRect(LPCRECT)
{
    m_updatePending = false;
    m_erasePending = false;
}

BOOL CWnd::GetUpdateRect(LPRECT rect, BOOL) const
{
    // There is no partial region: the answer is the full client area or an empty rectangle.
    if (rect) {
        if (m_updatePending)
            GetClientRect(rect);
        else
            *rect = RECT{0, 0, 0, 0};
    }
    return m_updatePending;
}

void CWnd::UpdateWindow()
{
    if (m_updatePending && !m_lockUpdate)
        PaintNow();
}

BOOL CWnd::LockWindowUpdate()
{
    // Locks nest, so painting resumes only after as many unlocks.
    ++m_lockUpdate;
    return TRUE;
}

void CWnd::UnlockWindowUpdate()
{
    if (m_lockUpdate > 0 && --m_lockUpdate == 0 && m_updatePending)
        update();
}

void CWnd::PaintNow()
{
    // m_inPaint keeps an UpdateWindow called from a paint handler from starting a second paint
    // inside the first.
    if (!m_hWnd || m_inPaint)
        return;
    m_inPaint = true;
    if (m_erasePending) {
        m_erasePending = false;
        EnsureBackBuffer();
        // The erase handler gets the back buffer's DC in wParam, so the background is in place
        // before WM_PAINT draws over it.
        WindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_backDC), 0);
    }
    WindowProc(WM_PAINT, 0, 0);
    // A handler that did not validate is not asked again: there is no message loop to repeat it.
    m_updatePending = false;
    m_inPaint = false;
    // Painting went to the back buffer, and this brings it to the screen. The paint event it
    // causes finds nothing pending, so it only copies the buffer and does not loop.
    update();
}

void CWnd::EnsureBackBuffer()
{
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    // A bitmap cannot have a zero side, so an empty client area still gets one pixel.
    const int w = std::max<int>(client.right, 1), h = std::max<int>(client.bottom, 1);
    if (m_backDC) {
        const QImage current = GdiDCImage(m_backDC);
        // An unchanged size keeps the buffer, along with any DC already handed out.
        if (current.width() == w && current.height() == h)
            return;
    }
    BITMAPINFO info{};
    // The negative height makes the rows run from the top down, matching the order of a QImage.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // On failure the previous buffer, if any, stays in use.
    if (!bitmap)
        return;
    HDC dc = CreateCompatibleDC(nullptr);
    // The bitmap displaced here is remembered, because FreeBackBuffer has to select it back before
    // deleting ours.
    HGDIOBJ stock = ::SelectObject(dc, bitmap);
    QImage fresh = GdiDCImage(dc);
    fresh.fill(Qt::white);
    if (m_backDC) {
        // Keep what was painted where it still fits, as a window's pixels stay on a resize.
        const QImage old = GdiDCImage(m_backDC);
        QPainter p(&fresh);
        // Source mode copies the pixels as they are, alpha included, instead of blending them onto
        // the white.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, old);
    }
    // The old buffer goes only after its pixels were copied, and before the members are
    // overwritten with the new handles.
    FreeBackBuffer();
    m_backDC = dc;
    m_backBitmap = bitmap;
    m_backStock = stock;
}

void CWnd::FreeBackBuffer()
{
    // The order below matters: a bitmap cannot be deleted while it is selected into a DC, so the
    // stock one returns first. Clearing the members makes a second call harmless.
    if (!m_backDC)
        return;
    ::SelectObject(m_backDC, m_backStock);
    ::DeleteDC(m_backDC);
    ::DeleteObject(m_backBitmap);
    m_backDC = nullptr;
    m_backBitmap = nullptr;
    m_backStock = nullptr;
}

// The window keeps ownership of this DC. It stays valid until the client size changes, when
// EnsureBackBuffer replaces it, so callers should not store it.
HDC CWnd::GetBackBufferDC()
{
    EnsureBackBuffer();
    return m_backDC;
}

void CWnd::ShowBackBuffer()
{
    // A drawing helper may have moved the origin. Resetting it lets the next user start at the
    // client corner.
    if (m_backDC)
        ::SetViewportOrgEx(m_backDC, 0, 0, nullptr);
    // During a paint no update is needed here, since PaintNow requests one when it finishes.
    if (!m_inPaint && !m_lockUpdate)
        update();
}

CDC* CWnd::GetDC()
{
    // The CDC is allocated for the caller and has to come back through ReleaseDC, which also
    // brings the drawing to the screen.
    auto* dc = new CDC;
    dc->Attach(GetBackBufferDC());
    return dc;
}

int CWnd::ReleaseDC(CDC* dc)
{
    if (!dc)
        return 0;
    // Detached first, so deleting the CDC leaves the window's own DC alive.
    dc->Detach();
    delete dc;
    ShowBackBuffer();
    return 1;
}

void CWnd::ScrollWindow(int dx, int dy, LPCRECT, LPCRECT)
{
    EnsureBackBuffer();
    QImage buffer = GdiDCImage(m_backDC);
    if (!buffer.isNull() && (dx || dy)) {
        // Source and target overlap, so the pixels are drawn from a copy. With dy = -20, row 50
        // moves to row 30.
        const QImage copy = buffer.copy();
        QPainter p(&buffer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(dx, dy, copy);
    }
    // The whole client area is repainted, but without a new erase request, so the moved pixels are
    // not wiped first.
    InvalidateRect(nullptr, FALSE);
}

QImage CWnd::ClientBufferImage() const
{
    if (!m_backDC)
        return {};
    // A deep copy, so later painting does not change the image the caller holds.
    return GdiDCImage(m_backDC).copy();
}

CClientDC::CClientDC(CWnd* wnd) : m_pWnd(wnd)
{
    if (wnd)
        Attach(wnd->GetBackBufferDC());
}

CClientDC::~CClientDC()
{
    // The DC was borrowed from the window, so it is let go before the base destructor runs.
    Detach();
    if (m_pWnd)
        m_pWnd->ShowBackBuffer();
}

CPaintDC::~CPaintDC()
{
    // Ending the paint DC is what marks the window as painted.
    if (m_pWnd)
        m_pWnd->ValidateRect(nullptr);
}

// ---- scroll bars -----------------------------------------------------------------------------------

CWnd* CWnd::GetScrollBarCtrl(int) const { return nullptr; }

// Child windows here have no non-client area: the window rectangle is the client rectangle.
void CWnd::CalcWindowRect(LPRECT, UINT) {}

QScrollBar* CWnd::ScrollBarWidget(int bar) const
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return nullptr;
    // A hidden bar answers null even though its widget is kept for later use.
    return m_bars[bar].visible ? m_bars[bar].widget : nullptr;
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL)
{
    if ((bar != SB_HORZ && bar != SB_VERT) || !info)
        return FALSE;
    SCROLLINFO& s = m_bars[bar].info;
    if (info->fMask & SIF_RANGE) {
        s.nMin = info->nMin;
        // A maximum below the minimum collapses to the minimum, leaving an empty range.
        s.nMax = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        s.nPage = info->nPage;
    if (info->fMask & SIF_POS)
        s.nPos = info->nPos;
    // Clamped last, with the new range and page in force: position 95 in 0..99 with page 10
    // becomes 90. A shrinking range therefore pulls the position along even when SIF_POS is
    // absent.
    s.nPos = std::clamp(s.nPos, s.nMin, limitOf(s));
    m_bars[bar].set = true;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        const bool needed = barNeeded(s);
        // An unneeded bar is hidden, unless SIF_DISABLENOSCROLL is given; it then keeps its
        // present visibility.
        if (needed || !(info->fMask & SIF_DISABLENOSCROLL))
            SetBarVisible(bar, needed);
    }
    SyncBarWidget(bar);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    // A bar that was never given a range, page or position reports failure.
    if ((bar != SB_HORZ && bar != SB_VERT) || !info || !m_bars[bar].set)
        return FALSE;
    const SCROLLINFO& s = m_bars[bar].info;
    info->fMask = mask;
    if (mask & SIF_RANGE) {
        info->nMin = s.nMin;
        info->nMax = s.nMax;
    }
    if (mask & SIF_PAGE)
        info->nPage = s.nPage;
    if (mask & SIF_POS)
        info->nPos = s.nPos;
    if (mask & SIF_TRACKPOS)
        info->nTrackPos = m_bars[bar].widget ? m_bars[bar].widget->sliderPosition() : s.nPos;
    return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL)
{
    if (bar != SB_HORZ && bar != SB_VERT)
        return 0;
    SCROLLINFO& s = m_bars[bar].info;
    const int old = s.nPos;
    // The position is clamped like in SetScrollInfo, but the bar is neither shown nor hidden. The
    // old position is returned.
    s.nPos = std::clamp(pos, s.nMin, limitOf(s));
    m_bars[bar].set = true;
    SyncBarWidget(bar);
    return old;
}

int CWnd::GetScrollPos(int bar) const { return bar == SB_HORZ || bar == SB_VERT ? m_bars[bar].info.nPos : 0; }

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    // Only SIF_RANGE is set, so the page size is kept and the position changes only if the new
    // range excludes it.
    SCROLLINFO i{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(bar, &i, redraw);
}

void CWnd::GetScrollRange(int bar, int* minPos, int* maxPos) const
{
    const bool ok = bar == SB_HORZ || bar == SB_VERT;
    if (minPos)
        *minPos = ok ? m_bars[bar].info.nMin : 0;
    if (maxPos)
        *maxPos = ok ? m_bars[bar].info.nMax : 0;
}

int CWnd::GetScrollLimit(int bar) const
{
    if ((bar != SB_HORZ && bar != SB_VERT) || !m_bars[bar].set)
        return 0;
    return limitOf(m_bars[bar].info);
}

void CWnd::ShowScrollBar(UINT bar, BOOL show)
{
    if (bar == static_cast<UINT>(SB_HORZ) || bar == static_cast<UINT>(SB_BOTH))
        SetBarVisible(SB_HORZ, show);
    if (bar == static_cast<UINT>(SB_VERT) || bar == static_cast<UINT>(SB_BOTH))
        SetBarVisible(SB_VERT, show);
}

void CWnd::EnableScrollBarCtrl(int bar, BOOL enable) { ShowScrollBar(static_cast<UINT>(bar), enable); }

void CWnd::SetBarVisible(int bar, bool visible)
{
    ScrollBarState& b = m_bars[bar];
    const DWORD style = bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    // The style bit is set even when the visibility does not change, so it agrees with the bar
    // after a ModifyStyle call.
    if (visible)
        m_dwStyle |= style;
    else
        m_dwStyle &= ~style;
    if (b.visible == visible)
        return;
    b.visible = visible;
    // The widget is made when the bar is first shown and then reused. Its connections are
    // therefore made only once.
    if (visible && !b.widget) {
        b.widget = new QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, this);
        // Clicking the bar must not take the keyboard focus from the window.
        b.widget->setFocusPolicy(Qt::NoFocus);
        connect(b.widget, &QScrollBar::actionTriggered, this,
                [this, bar](int action) { ScrollBarAction(bar, action); });
        connect(b.widget, &QScrollBar::sliderReleased, this, [this, bar] {
            const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
            // The message carries only the low 16 bits: 70000 arrives as 4464.
            const int pos = m_bars[bar].widget->sliderPosition();
            SendMessage(message, MAKEWPARAM(SB_THUMBPOSITION, pos & 0xFFFF), 0);
            SendMessage(message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
        });
    }
    SyncBarWidget(bar);
    LayoutScrollBars();
    // The bar takes or gives back client area, so WM_SIZE may follow. b.visible is already set,
    // which ends a nested call from OnSize asking for the same state.
    CheckClientSize();
}

void CWnd::SyncBarWidget(int bar)
{
    ScrollBarState& b = m_bars[bar];
    if (!b.widget)
        return;
    const SCROLLINFO& s = b.info;
    // Without the blocker, setting values from code would come back to the window as scroll
    // messages.
    const QSignalBlocker block(b.widget);
    // Qt's maximum is the last reachable position, while nMax is the last unit of the range, hence
    // limitOf.
    b.widget->setRange(s.nMin, limitOf(s));
    b.widget->setPageStep(static_cast<int>(std::min<UINT>(std::max<UINT>(s.nPage, 1), 0x7FFFFFFF)));
    b.widget->setSliderPosition(s.nPos);
    b.widget->setVisible(b.visible);
}

void CWnd::ScrollBarAction(int bar, int action)
{
    QScrollBar* w = m_bars[bar].widget;
    UINT code = SB_ENDSCROLL;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = SB_TOP;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = SB_BOTTOM;
        break;
    case QAbstractSlider::SliderMove:
        code = SB_THUMBTRACK;
        break;
    default:
        return;
    }
    // The slider's position is read before it is put back. Dragging from 10 to 40 sends
    // SB_THUMBTRACK with 40 while the slider returns to 10; it stays at 40 only if the handler
    // calls SetScrollPos or SetScrollInfo.
    const int tracked = w->sliderPosition();
    // The bar does not move by itself: the window sets the position it decides on.
    w->setSliderPosition(m_bars[bar].info.nPos);
    SendMessage(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(code, tracked & 0xFFFF), 0);
}

void CWnd::LayoutScrollBars()
{
    const bool h = m_bars[SB_HORZ].visible, v = m_bars[SB_VERT].visible;
    const int e = SCROLLBAR_EXTENT;
    // With both bars visible each stops short of the other, leaving the corner free.
    if (v && m_bars[SB_VERT].widget)
        m_bars[SB_VERT].widget->setGeometry(std::max(width() - e, 0), 0, e,
                                            std::max(height() - (h ? e : 0), 0));
    if (h && m_bars[SB_HORZ].widget)
        m_bars[SB_HORZ].widget->setGeometry(0, std::max(height() - e, 0), std::max(width() - (v ? e : 0), 0),
                                            e);
}

void CWnd::CheckClientSize()
{
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    if (client.right == m_clientSize.cx && client.bottom == m_clientSize.cy)
        return;
    // Stored before the send, so a handler that leads back here with the same size does not
    // trigger another WM_SIZE.
    m_clientSize = SIZE{client.right, client.bottom};
    if (m_hWnd)
        SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

// ---- timers, capture, focus ------------------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* proc)
{
    // Timers with a callback are not supported and answer 0, the same as a failure.
    if (!m_hWnd || proc)
        return 0;
    // Setting an id again replaces its timer, so each id has at most one.
    KillTimer(id);
    // An interval of 0 becomes 1 millisecond, and values beyond the int range are capped before
    // the cast.
    const int qtId = startTimer(static_cast<int>(std::min<UINT>(std::max<UINT>(elapse, 1), 0x7FFFFFFF)));
    if (!qtId)
        return 0;
    m_timers[qtId] = id;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
        if (it->second == id) {
            killTimer(it->first);
            m_timers.erase(it);
            return TRUE;
        }
    return FALSE;
}

CWnd* CWnd::SetCapture()
{
    CWnd* previous = s_capture;
    // Only the pointer changes here; SendMouse does the redirecting.
    s_capture = this;
    return previous;
}

CWnd* CWnd::GetCapture() { return s_capture; }

BOOL CWnd::ReleaseCapture()
{
    CWnd* previous = s_capture;
    // Cleared before the message, so a WM_CAPTURECHANGED handler sees no capture, and calling
    // ReleaseCapture again from it ends at once.
    s_capture = nullptr;
    if (previous && previous->m_hWnd)
        previous->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    setFocus(Qt::OtherFocusReason);
    return previous;
}

// Null when the focus is on a plain Qt widget, such as the inner bar of a tab control.
CWnd* CWnd::GetFocus() { return dynamic_cast<CWnd*>(QApplication::focusWidget()); }

// ---- handlers --------------------------------------------------------------------------------------

int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CWnd*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }

// Replays the message being dispatched, not the arguments a handler passes to its base, so
// changing those has no effect on the default processing. It is meaningful only inside a handler.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

bool CWnd::DispatchStandardMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    // Handlers may send further messages, each of which overwrites m_current. Putting it back lets
    // an OnLButtonDown that first causes a WM_SIZE still reach its own default afterwards.
    const CurrentMessage saved = m_current;
    m_current = CurrentMessage{message, wParam, lParam};
    const UINT flags = static_cast<UINT>(wParam);
    bool handled = true;
    result = 0;
    switch (message) {
    case WM_CREATE:
        result = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_ERASEBKGND: {
        CDC dc;
        dc.Attach(reinterpret_cast<HDC>(wParam));
        result = OnEraseBkgnd(&dc);
        // The DC belongs to the sender, so the temporary CDC releases it before going out of
        // scope.
        dc.Detach();
        break;
    }
    case WM_SIZE:
        OnSize(flags, LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        break;
    case WM_SETCURSOR:
        result = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)),
                             LOWORD(static_cast<DWORD_PTR>(lParam)), HIWORD(static_cast<DWORD_PTR>(lParam)));
        break;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_KEYDOWN:
    case WM_KEYUP: {
        const auto lp = static_cast<DWORD_PTR>(lParam);
        const UINT repeat = LOWORD(lp), keyFlagsWord = HIWORD(lp);
        if (message == WM_KEYDOWN)
            OnKeyDown(flags, repeat, keyFlagsWord);
        else
            OnKeyUp(flags, repeat, keyFlagsWord);
        break;
    }
    case WM_LBUTTONDOWN:
        OnLButtonDown(flags, pointOf(lParam));
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(flags, pointOf(lParam));
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(flags, pointOf(lParam));
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(flags, pointOf(lParam));
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(flags, pointOf(lParam));
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(flags, pointOf(lParam));
        break;
    case WM_MOUSEWHEEL:
        // The high word is signed: a turn of -120 is packed as 0xFF88 and reads back as -120. The
        // point is in screen coordinates, unlike the other mouse messages.
        result = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), pointOf(lParam));
        break;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), pointOf(lParam));
        break;
    case WM_HSCROLL:
        OnHScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(wParam), HIWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case WM_TIMER:
        OnTimer(static_cast<UINT_PTR>(wParam));
        break;
    default:
        // WindowProc passes these on to DefWindowProc. WM_NCDESTROY takes this way too, so
        // m_current is restored before PostNcDestroy can delete the object.
        handled = false;
        break;
    }
    m_current = saved;
    return handled;
}

// ---- Qt events -------------------------------------------------------------------------------------

void CWnd::paintEvent(QPaintEvent*)
{
    if (!m_hWnd)
        return;
    // The buffer is fitted to the client size first, so the handlers and the copy below work on
    // the same area.
    EnsureBackBuffer();
    // Handlers run only for invalidated content; uncovering the window just copies the buffer
    // again.
    if (m_updatePending && !m_lockUpdate)
        PaintNow();
    QPainter painter(this);
    painter.drawImage(0, 0, GdiDCImage(m_backDC));
}

void CWnd::resizeEvent(QResizeEvent*)
{
    LayoutScrollBars();
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    // MoveWindow may have reported this size already, and then the later resize event only lays
    // out the bars again.
    if (client.right != m_clientSize.cx || client.bottom != m_clientSize.cy) {
        CheckClientSize();
        InvalidateRect(nullptr, TRUE);
    }
}

LRESULT CWnd::SendMouse(UINT message, const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Without a capture the cursor is settled first, so WM_SETCURSOR precedes the mouse message.
    // With one, no window is asked.
    if (!s_capture) {
        CursorWindow() = this;
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, message));
    }
    // The capture is read again, since the WM_SETCURSOR handler may have changed it. If another
    // window holds it, the message goes there with the point converted through screen coordinates.
    CWnd* target = s_capture && s_capture != this ? s_capture.data() : this;
    const QPoint tp = target == this ? p : target->mapFromGlobal(event->globalPosition().toPoint());
    return target->SendMessage(message, keyFlags(event->buttons(), event->modifiers()), pointParam(tp));
}

void CWnd::mousePressEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        SendMouse(WM_LBUTTONDOWN, event);
        break;
    case Qt::RightButton:
        SendMouse(WM_RBUTTONDOWN, event);
        break;
    case Qt::MiddleButton:
        SendMouse(WM_MBUTTONDOWN, event);
        break;
    default:
        break;
    }
}

void CWnd::mouseReleaseEvent(QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton:
        SendMouse(WM_LBUTTONUP, event);
        break;
    case Qt::RightButton:
        SendMouse(WM_RBUTTONUP, event);
        break;
    case Qt::MiddleButton:
        SendMouse(WM_MBUTTONUP, event);
        break;
    default:
        break;
    }
}

void CWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt delivers the second press of a double click here instead of to mousePressEvent.
    if (event->button() == Qt::LeftButton)
        SendMouse(WM_LBUTTONDBLCLK, event);
    else if (event->button() == Qt::RightButton)
        SendMouse(WM_RBUTTONDBLCLK, event);
}

void CWnd::mouseMoveEvent(QMouseEvent* event) { SendMouse(WM_MOUSEMOVE, event); }

void CWnd::wheelEvent(QWheelEvent* event)
{
    const QPoint g = event->globalPosition().toPoint();
    // A wheel notch is 120 in Qt's angleDelta, the same unit the message uses, so the value passes
    // unscaled.
    SendMessage(
        WM_MOUSEWHEEL,
        MAKEWPARAM(static_cast<int>(keyFlags(event->buttons(), event->modifiers())), event->angleDelta().y()),
        pointParam(g));
}

void CWnd::keyPressEvent(QKeyEvent* event)
{
    const UINT vk = VirtualKeyFromQt(event->key());
    // Keys without a virtual key code go back to Qt, which can offer them to the parent widget.
    if (!vk) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Bits 0 to 15 hold the repeat count 1, bits 16 to 23 the scan code, and bit 30 says the key
    // was already down. Scan code 0x1C gives 0x001C0001, or 0x401C0001 on a repeat.
    DWORD lp = 1 | ((event->nativeScanCode() & 0xFF) << 16);
    if (event->isAutoRepeat())
        lp |= 1u << 30;
    // As the dialog manager sees a control's keys first: Escape and Enter on a control of a dialog window
    // cancel it or press its button, as they do on the dialog itself. Controls that take every key (the
    // in-place editors of grids) keep them.
    if (vk == VK_ESCAPE || vk == VK_RETURN) {
        auto* dialog = dynamic_cast<CDialog*>(window());
        MSG msg{m_hWnd, WM_KEYDOWN, vk, static_cast<LPARAM>(lp)};
        // The conditions run in this order: the control may claim the key through DLGC_WANTALLKEYS
        // before the dialog sees it. If the dialog does not use it either, it goes on as an
        // ordinary WM_KEYDOWN.
        if (dialog && dialog != this && dialog->GetSafeHwnd() &&
            !(SendMessage(WM_GETDLGCODE, vk, reinterpret_cast<LPARAM>(&msg)) & DLGC_WANTALLKEYS) &&
            IsDialogMessageA(dialog->GetSafeHwnd(), &msg)) {
            event->accept();
            return;
        }
    }
    SendMessage(WM_KEYDOWN, vk, static_cast<LPARAM>(lp));
}

void CWnd::keyReleaseEvent(QKeyEvent* event)
{
    const UINT vk = VirtualKeyFromQt(event->key());
    // Qt reports a held key as pairs of release and press, while the messages repeat only the key
    // down. Such releases therefore send no WM_KEYUP.
    if (!vk || event->isAutoRepeat()) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    // Bits 30 and 31 say that the key was down and is now being released.
    const DWORD lp = 1 | ((event->nativeScanCode() & 0xFF) << 16) | (1u << 30) | (1u << 31);
    SendMessage(WM_KEYUP, vk, static_cast<LPARAM>(lp));
}

void CWnd::focusInEvent(QFocusEvent*) { SendMessage(WM_SETFOCUS, 0, 0); }

void CWnd::focusOutEvent(QFocusEvent*)
{
    // The window gaining the focus is passed along, or null if it is not a CWnd.
    CWnd* next = dynamic_cast<CWnd*>(QApplication::focusWidget());
    SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next ? next->m_hWnd : nullptr), 0);
}

void CWnd::contextMenuEvent(QContextMenuEvent* event)
{
    // Mouse context menus come from WM_RBUTTONUP's default processing, as on the original platform.
    if (event->reason() == QContextMenuEvent::Keyboard)
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(-1, -1));
}

void CWnd::timerEvent(QTimerEvent* event)
{
    // The event carries Qt's id, which the map turns back into the id given to SetTimer. Timers
    // not started there are left to QWidget.
    auto it = m_timers.find(event->timerId());
    if (it == m_timers.end()) {
        QWidget::timerEvent(event);
        return;
    }
    // The id is passed by value, so OnTimer may kill its own timer.
    SendMessage(WM_TIMER, it->second, 0);
}
