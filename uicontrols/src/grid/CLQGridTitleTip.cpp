/*
 * Shows the full text of a clipped cell in a small popup over the grid. Show measures the text,
 * gives up if it fits, and otherwise places the window and captures the mouse. From then on the
 * tip receives the mouse input: leaving the hover area, pressing a button or pressing a key hides
 * it, and the message is posted on to the window it was meant for. The parent is used for
 * coordinates and as the fallback target, and without it nothing is shown.
 */
#include <lquiex/CLQGridTitleTip.h>

#include <mfcwnd/Accelerator.h>
#include <mfcwnd/CPaintDC.h>

#include <mfc/CDC.h>
#include <mfc/CFont.h>

#include <gdi/SysColor.h>

#include <win32/WindowInput.h>

#include <QApplication>
#include <QStyleHints>

namespace {

// Stands for "no colour given"; OnPaint then takes the system's tooltip colours.
constexpr COLORREF kDefaultColour = 0xFF000000;
constexpr UINT kWmGetFont = 0x0031;

LPARAM pointParam(const CPoint& p) { return MAKELPARAM(p.x, p.y); }

} // namespace

CLQGridTitleTip::CLQGridTitleTip()
{
    // Style hints need a GUI application; without one m_dblClickTime keeps its initial value.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_dblClickTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

CLQGridTitleTip::~CLQGridTitleTip() = default;

// Does nothing more once the window exists. The popup is created without a parent window;
// parentWnd is only remembered for coordinates and for passing messages on.
BOOL CLQGridTitleTip::Create(CWnd* parentWnd)
{
    if (m_bCreated)
        return TRUE;
    m_pParentWnd = parentWnd;
    m_bCreated = CWnd::Create("ZTitleTip", "", WS_POPUP | WS_BORDER, RECT{0, 0, 1, 1}, nullptr, 0);
    if (m_bCreated) {
        // The tip is a tool window on top that never takes the activation from the grid's window.
        setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setObjectName("ZTitleTip");
    }
    return m_bCreated;
}

BOOL CLQGridTitleTip::DestroyWindow()
{
    // Cleared so that the next Show creates the window again.
    m_bCreated = FALSE;
    return CWnd::DestroyWindow();
}

void CLQGridTitleTip::Show(CRect rectTitle, const char* title, int xOffset, LPRECT hoverRect,
                           const LOGFONT* lf, COLORREF textColor, COLORREF backColor)
{
    if (!m_bCreated && !Create(m_pParentWnd))
        return;
    // A visible tip is not replaced: Hide must come before Show for another cell.
    if (rectTitle.IsRectEmpty() || IsWindowVisible())
        return;
    CWnd* parent = m_pParentWnd.data();
    if (!parent)
        return;
    CRect hover = hoverRect ? CRect(*hoverRect) : rectTitle;
    // PtInRect leaves out the right and bottom edges, so one more pixel keeps the last column and
    // row of the area inside.
    hover.right += 1;
    hover.bottom += 1;
    CPoint hoverTopLeft = hover.TopLeft();
    parent->ClientToScreen(&hoverTopLeft);
    m_rectHover = CRect(hoverTopLeft, hover.Size());
    if (!QApplication::focusWidget())
        return; // not the program in the foreground
    m_rectTitle = CRect(-xOffset - 1, -1, rectTitle.Width() - xOffset, rectTitle.Height() + 1);
    CPoint titleTopLeft = rectTitle.TopLeft();
    parent->ClientToScreen(&titleTopLeft);
    const CRect screenTitle(titleTopLeft, rectTitle.Size());

    // The blanks keep the text off the border, and they are measured along with it.
    m_strShown = CString(" ") + (title ? title : "") + " ";
    m_hasFont = false;
    // Without a font from the caller the parent's own font is used; if that gives none either, the
    // device context keeps its default.
    if (lf) {
        m_font = *lf;
        m_hasFont = true;
    } else if (const HGDIOBJ font = reinterpret_cast<HGDIOBJ>(parent->SendMessage(kWmGetFont, 0, 0))) {
        m_hasFont = ::GetObjectA(font, sizeof(LOGFONT), &m_font) == sizeof(LOGFONT);
    }
    CDC* dc = GetDC();
    if (!dc)
        return;
    CFont font;
    HGDIOBJ previous = nullptr;
    if (m_hasFont && font.CreateFontIndirect(&m_font))
        previous = dc->SelectObject(&font);
    TEXTMETRIC metrics{};
    dc->GetTextMetrics(&metrics);
    CSize size = dc->GetTextExtent(m_strShown);
    size.cx += metrics.tmOverhang;
    // The font must be out of the device context before it is released and before the local font
    // object is destroyed.
    if (previous)
        dc->SelectObject(previous);
    ReleaseDC(dc);

    CRect display = screenTitle;
    display.left += xOffset;
    display.right = display.left + size.cx + xOffset;
    // Example: for a cell from 100 to 160 with an offset of 4, a text 48 wide ends at 156 and
    // fits, while one 50 wide ends at 158, past the limit of 156, and gets a tip.
    if (display.right <= screenTitle.right - xOffset)
        return; // the text fits into its cell
    m_textColor = textColor;
    m_backColor = backColor;
    MoveWindow(display.left, display.top, display.Width(), display.Height(), FALSE);
    show();
    Invalidate();
    // With the mouse captured, moves outside the tip still arrive in OnMouseMove, which is what
    // hides it again.
    SetCapture();
}

void CLQGridTitleTip::Hide()
{
    if (!GetSafeHwnd())
        return;
    // A capture that another window has taken meanwhile is left alone.
    if (GetCapture() == this)
        ReleaseCapture();
    ShowWindow(SW_HIDE);
}

void CLQGridTitleTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, m_backColor != kDefaultColour ? m_backColor : ::GetSysColor(COLOR_INFOBK));
    CFont font;
    HGDIOBJ previous = nullptr;
    if (m_hasFont && font.CreateFontIndirect(&m_font))
        previous = dc.SelectObject(&font);
    dc.SetTextColor(m_textColor != kDefaultColour ? m_textColor : ::GetSysColor(COLOR_INFOTEXT));
    dc.SetBkMode(TRANSPARENT);
    CRect text = client;
    dc.DrawText(m_strShown, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // The local font is destroyed before the device context, so it has to be deselected here.
    if (previous)
        dc.SelectObject(previous);
}

// Climbs from the widget under the point to the nearest CWnd. If there is none, or it is the tip
// itself, the parent takes its place; the result is null once the parent is gone.
CWnd* CLQGridTitleTip::TargetAt(const CPoint& screen) const
{
    QWidget* widget = QApplication::widgetAt(screen.x, screen.y);
    CWnd* found = nullptr;
    for (; widget && !found; widget = widget->parentWidget())
        found = dynamic_cast<CWnd*>(widget);
    if (!found || found == this)
        found = m_pParentWnd.data();
    return found;
}

void CLQGridTitleTip::OnMouseMove(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (m_rectHover.PtInRect(screen))
        return;
    // Hidden before the target is looked up, so that the search finds the window underneath and
    // not the tip.
    Hide();
    if (CWnd* target = TargetAt(screen)) {
        CPoint client = screen;
        target->ScreenToClient(&client);
        target->PostMessage(WM_MOUSEMOVE, nFlags, pointParam(client));
    }
}

BOOL CLQGridTitleTip::PreTranslateMessage(MSG* msg)
{
    if (!msg)
        return FALSE;
    switch (msg->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
        UINT message = msg->message;
        // The first press hides the tip, so the double click has to be recognised by time: with a
        // limit of 400 ms, a second press after 300 ms is passed on as WM_LBUTTONDBLCLK.
        if (message == WM_LBUTTONDOWN) {
            const auto now = std::chrono::steady_clock::now();
            if (m_lastLeftPress && now - *m_lastLeftPress <= std::chrono::milliseconds(m_dblClickTime))
                message = WM_LBUTTONDBLCLK;
            m_lastLeftPress = now;
        }
        // Converted to screen coordinates first, since the target counts from its own corner.
        CPoint screen(GET_X_LPARAM(msg->lParam), GET_Y_LPARAM(msg->lParam));
        ClientToScreen(&screen);
        Hide();
        CWnd* target = TargetAt(screen);
        if (!target)
            return FALSE;
        CPoint client = screen;
        target->ScreenToClient(&client);
        target->PostMessage(message, msg->wParam, pointParam(client));
        return TRUE;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Keys go to the parent, not to the window under the mouse, and count as handled even if
        // the parent no longer exists.
        Hide();
        if (CWnd* parent = m_pParentWnd.data())
            parent->PostMessage(msg->message, msg->wParam, msg->lParam);
        return TRUE;
    default:
        // No focus widget means that the program is not in the foreground, so the tip must not
        // stay on top of other windows.
        if (!QApplication::focusWidget()) {
            Hide();
            return TRUE;
        }
        return FALSE;
    }
}

LRESULT CLQGridTitleTip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // A double click on the tip is two presses to it; the tip decides what each one becomes.
        MSG msg{GetSafeHwnd(), message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, wParam, lParam};
        // The base class gets one of these messages only if there was no window to pass it to.
        if (PreTranslateMessage(&msg))
            return 0;
        break;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
