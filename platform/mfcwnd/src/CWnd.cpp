/*
 * Joins a QWidget to a window handle. CreateHandle obtains the handle, applies style and geometry,
 * and sends WM_CREATE before the window is shown. A message enters WindowProc, goes to its handler
 * through DispatchStandardMessage and, if there is none, to DefWindowProc, which the base handlers
 * also reach through Default. The Target methods translate between Qt's geometry and states and
 * the RECT and WINDOWPLACEMENT forms. Destruction ends with WM_NCDESTROY, which clears m_hWnd; a
 * window without a handle can be created again.
 */
#include <mfcwnd/CWnd.h>

#include <mfcwnd/WindowHandle.h>

#include "WidgetPos.h"

#include <gdi/Painting.h>

#include <win32/LastError.h>

#include <QApplication>
#include <QPointer>

#include <algorithm>

IMPLEMENT_DYNAMIC(CWnd, CObject)

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Derived parts are already gone here, so messages sent by this call find CWnd's own handlers.
    // A class that needs its OnDestroy to run must be destroyed as a window earlier.
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    ReleaseControlSite();
    FreeBackBuffer();
}

// Null as well when the widget behind the handle is not a CWnd.
CWnd* CWnd::FromHandle(HWND hWnd) { return dynamic_cast<CWnd*>(WidgetFromHandle(hWnd)); }

CWnd* CWnd::GetDesktopWindow()
{
    // Built on the first call and kept. It only wraps the desktop's handle and does not pass
    // through CreateHandle.
    static CWnd* desktop = [] {
        auto* w = new CWnd;
        w->m_hWnd = ::GetDesktopWindow();
        return w;
    }();
    return desktop;
}

BOOL CWnd::Create(LPCSTR, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*)
{
    return CreateHandle(windowName, style, rect, parent ? parent->m_hWnd : nullptr, id);
}

BOOL CWnd::CreateHandle(LPCSTR windowName, DWORD style, const RECT& rect, HWND parent, UINT id)
{
    if (m_hWnd) {
        SetLastError(ERROR_ALREADY_EXISTS);
        return FALSE;
    }
    HWND h = CreateMessageHandle(this, parent);
    if (!h)
        return FALSE;
    // Handle, id and style are stored before WM_CREATE, so OnCreate can already use them, for
    // example as the parent of its controls.
    m_hWnd = h;
    m_nID = id;
    m_dwStyle = style;
    setWindowTitle(QString::fromUtf8(windowName ? windowName : ""));
    CWnd* parentWnd = FromHandle(parent);
    // Only WS_CHILD nests the widget in its parent; a popup with a parent stays a window of its
    // own for Qt.
    if ((style & WS_CHILD) && parentWnd)
        QWidget::setParent(parentWnd);
    // RECT edges are exclusive, so {10, 10, 110, 60} makes a widget of 100 by 50.
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // Without tracking Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    // A child never hidden would come up with its parent. Hidden before WM_CREATE, so a window that shows
    // itself while it is created (ShowWindow in OnCreate) stays shown.
    if (!(style & WS_VISIBLE))
        setVisible(false);
    // A handler returning -1 cancels the creation, and the half-made window is destroyed again.
    if (WindowProc(WM_CREATE, 0, 0) == -1) {
        DestroyWindow();
        return FALSE;
    }
    // Reports the size if it is still unreported, after WM_CREATE, so OnSize can use what OnCreate
    // built.
    CheckClientSize();
    if (style & WS_VISIBLE)
        setVisible(true);
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // The hosted control goes with its window, so it fires nothing into a container that is closing.
    ReleaseControlSite();
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

HWND CWnd::SetParent(HWND newParent) { return ::SetParent(m_hWnd, newParent); }

BOOL CWnd::ShowWindow(int command)
{
    // The result is the earlier visibility, not success, so it has to be read before the command
    // is applied.
    const BOOL wasVisible = isVisible();
    ApplyShowCommand(static_cast<UINT>(command));
    return wasVisible;
}

void CWnd::ApplyShowCommand(UINT command)
{
    if (command == SW_HIDE) {
        hide();
        return;
    }
    // A window without a handle, or one parented to HWND_MESSAGE, can be hidden but not shown.
    if (!m_hWnd || ::GetParent(m_hWnd) == HWND_MESSAGE)
        return;
    switch (command) {
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        showMinimized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        showNormal();
        break;
    default: // SW_SHOW, SW_SHOWNA, SW_SHOWNOACTIVATE keep the state
        show();
        break;
    }
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd ? ::IsWindowVisible(m_hWnd) : FALSE; }

void CWnd::GetWindowRect(LPRECT rect) const
{
    if (rect && !TargetRect(rect))
        *rect = RECT{0, 0, 0, 0};
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (DispatchStandardMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY:
        // The handle is cleared before PostNcDestroy: an override that deletes the object then
        // reaches a destructor that does not destroy the window again. Nothing may touch the
        // object after that call.
        m_hWnd = nullptr;
        hide();
        PostNcDestroy();
        return 0;
    case WM_DESTROY:
        // m_timers maps Qt timer ids to the window's own ids; Qt needs the key to stop them.
        for (const auto& [qtId, id] : m_timers)
            killTimer(qtId);
        m_timers.clear();
        if (GetCapture() == this)
            ReleaseCapture();
        return 0;
    case WM_PAINT:
        // Default painting draws nothing, but it has to clear the pending flags.
        ValidateRect(nullptr);
        return 0;
    case WM_ERASEBKGND: {
        RECT client{0, 0, 0, 0};
        GetClientRect(&client);
        ::FillSolidRect(reinterpret_cast<HDC>(wParam), &client, RGB(255, 255, 255));
        return 1;
    }
    case WM_SETCURSOR:
        // The class cursor: the arrow.
        if (LOWORD(static_cast<DWORD_PTR>(lParam)) == HTCLIENT)
            unsetCursor();
        return FALSE;
    // The context menu comes from this default step, so an OnRButtonUp override that skips Default
    // suppresses it. The point arrives in client coordinates and leaves in screen coordinates.
    case WM_RBUTTONUP: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(&p);
        SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(p.x, p.y));
        return 0;
    }
    default:
        return 0;
    }
}

bool CWnd::IsTargetVisible() const { return isVisible(); }

void CWnd::ParentChanged(HWND newParent)
{
    if (newParent == HWND_MESSAGE) {
        hide();
        if (parentWidget())
            QWidget::setParent(nullptr);
        return;
    }
    CWnd* parentWnd = FromHandle(newParent);
    // A window is not made its own parent. Without a usable parent the widget becomes top-level.
    if (parentWnd && parentWnd != this)
        QWidget::setParent(parentWnd);
    else if (parentWidget())
        QWidget::setParent(nullptr);
}

bool CWnd::TargetRect(RECT* rect) const
{
    // A top-level window counts its frame, a child just its own area, both in screen coordinates.
    const QRect g = isWindow() ? frameGeometry() : QRect(mapToGlobal(QPoint(0, 0)), size());
    *rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return true;
}

bool CWnd::TargetClientRect(RECT* rect) const
{
    // Visible scroll bars are taken off the client area. A window narrower than a bar reports 0,
    // not a negative width.
    const int w = width() - (m_bars[SB_VERT].visible ? SCROLLBAR_EXTENT : 0);
    const int h = height() - (m_bars[SB_HORZ].visible ? SCROLLBAR_EXTENT : 0);
    *rect = RECT{0, 0, std::max(w, 0), std::max(h, 0)};
    return true;
}

bool CWnd::TargetPlacement(WINDOWPLACEMENT* wp) const
{
    const Qt::WindowStates state = windowState();
    *wp = WINDOWPLACEMENT{};
    // Minimised is tested first, since Qt can hold both states; the flag then records that
    // restoring leads back to maximised.
    if (state & Qt::WindowMinimized) {
        wp->showCmd = SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized)
            wp->flags = WPF_RESTORETOMAXIMIZED;
    } else {
        wp->showCmd = state & Qt::WindowMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    // Icon and maximised positions are the window manager's business here.
    wp->ptMinPosition = POINT{-1, -1};
    wp->ptMaxPosition = POINT{-1, -1};
    // normalGeometry is the restored rectangle even while maximised. It can be invalid, and then
    // the present geometry stands in.
    QRect normal = isWindow() ? normalGeometry() : geometry();
    if (!normal.isValid())
        normal = geometry();
    wp->rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return true;
}

bool CWnd::SetTargetPlacement(const WINDOWPLACEMENT& wp)
{
    const RECT& r = wp.rcNormalPosition;
    // The normal rectangle applies to the restored window; the show command then maximises or minimises.
    if (isWindow())
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    ApplyShowCommand(wp.showCmd);
    return true;
}

bool CWnd::SetTargetPos(const POINT* topLeft, const SIZE* size) { return MoveWidget(*this, topLeft, size); }
