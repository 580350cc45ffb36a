/*
 * A push button with a tooltip made on demand, font resizing and a right-click notice to its
 * parent. Create and PreSubclassWindow both run SetUp, so a button is prepared whether it is
 * created or attached to an existing window. Tip text and the enabled flag are kept in members and
 * applied once a window exists.
 */
#include <lquiex/CLQButton.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/WindowFunctions.h>

IMPLEMENT_DYNAMIC(CLQButton, CButton)

CLQButton::CLQButton() : CLQResizeFont(nullptr) {}

CLQButton::~CLQButton()
{
    if (m_tooltip.m_hWnd)
        m_tooltip.DestroyWindow();
}

BOOL CLQButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CButton::Create(caption, style, rect, parent, id))
        return FALSE;
    SetUp();
    return TRUE;
}

void CLQButton::PreSubclassWindow() { SetUp(); }

// May run more than once for a button; setting the same bits and window again changes nothing.
void CLQButton::SetUp()
{
    m_dwXStyle |= LQ_BUTTON_XSTYLE;
    SetWnd(this);
}

BOOL CLQButton::PreTranslateMessage(MSG*) { return FALSE; }

// Does nothing without a window or when the tooltip already exists, so the setters can call it
// freely. A new tooltip starts with the stored text and enabled state.
void CLQButton::EnsureToolTip()
{
    if (m_tooltip.m_hWnd || !m_hWnd)
        return;
    if (!m_tooltip.Create(this))
        return;
    m_tooltip.AddTool(this, m_strTipText);
    m_tooltip.Activate(m_bToolTips);
    // Tips may span lines.
    m_tooltip.SetMaxTipWidth(32767);
}

void CLQButton::EnableToolTips(BOOL enable)
{
    m_bToolTips = enable;
    EnsureToolTip();
    if (m_tooltip.m_hWnd)
        m_tooltip.Activate(enable);
}

void CLQButton::SetTipText(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    SetTipText(text.GetString());
}

void CLQButton::SetTipText(LPCSTR text)
{
    m_strTipText = text ? text : "";
    EnsureToolTip();
    if (m_tooltip.m_hWnd)
        m_tooltip.UpdateTipText(m_strTipText, this);
}

LRESULT CLQButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tooltip sees each message before the button handles it, which lets it follow the mouse.
    if (m_tooltip.m_hWnd) {
        MSG msg{m_hWnd, message, wParam, lParam};
        m_tooltip.RelayEvent(&msg);
    }
    return CButton::WindowProc(message, wParam, lParam);
}

void CLQButton::OnSize(UINT type, int cx, int cy)
{
    CButton::OnSize(type, cx, cy);
    if (IsResizeFontEnabled())
        ResizeFont();
}

void CLQButton::OnRButtonDown(UINT nFlags, CPoint point)
{
    CButton::OnRButtonDown(nFlags, point);
    // Tested after the base handler, which may have destroyed the window. The parent receives the
    // control ID and the y coordinate of the click.
    if (m_hWnd)
        ::SendMessageA(::GetParent(m_hWnd), LQUXM_BUTTON_RCLICK, GetDlgCtrlID(), point.y);
}
