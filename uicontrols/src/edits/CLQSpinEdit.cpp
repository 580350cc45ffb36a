/*
 * Combines an edit that shows the committed integer text with an in-place edit for typing, a spin
 * button, and OK and Cancel buttons that appear while the user types. InitControl creates the
 * in-place edit and spin button once and lays them out again on each resize. Messages from the
 * children arrive in WindowProc, which commits, reverts or steps the value. Commits and steps go
 * through SetWindowTextA, which enforces the range, stores the text in the outer edit and copies
 * it back to the in-place edit.
 */
#include <lquiex/CLQSpinEdit.h>

#include <lqbase/CLQString.h>

#include <QLineEdit>

#include <algorithm>

BOOL CLQSpinEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CEdit::Create(style, rect, parent, id))
        return FALSE;
    // The outer edit only shows the committed value; typing happens in the in-place edit.
    GetLineEdit()->setFocusPolicy(Qt::NoFocus);
    GetLineEdit()->setReadOnly(true);
    // Beneath the in-place edit and the buttons, which the first WM_SIZE may have made already.
    GetLineEdit()->lower();
    InitControl();
    // Focus given to the outer control goes to the in-place edit, since the outer line edit takes
    // none.
    setFocusProxy(&m_edit);
    return TRUE;
}

void CLQSpinEdit::SetRange32(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Before the spin button exists only the members are set, and InitControl passes them on. The
    // current text is not clamped until the next SetWindowTextA.
    if (m_spin.GetSafeHwnd())
        m_spin.SetRange32(minimum, maximum);
}

void CLQSpinEdit::GetRange32(int& minimum, int& maximum) const
{
    minimum = m_minimum;
    maximum = m_maximum;
}

void CLQSpinEdit::InitControl()
{
    // A size message can arrive without a window; there is nothing to lay out then.
    if (!m_hWnd)
        return;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    const int l = client.left, t = client.top, r = client.right, b = client.bottom;
    // For a client area of 100 by 20, w is 18: Cancel spans x 83 to 101, OK 65 to 83, and the
    // in-place edit ends at 83 when idle or 65 while typing. The spin button uses the Cancel
    // rectangle, so the two are never meant to show together.
    const int w = static_cast<int>(0.9 * (b - t));
    m_rcCancel = CRect(r + 1 - w, t - 1, r + 1, b + 1);
    m_rcOk = CRect(r + 1 - 2 * w, t - 1, r + 1 - w, b + 1);
    m_rcEditIdle = CRect(l, t - 1, r + 1 - w, b + 1);
    m_rcEditTyping = CRect(l, t - 1, r + 1 - 2 * w, b + 1);

    const CRect& editRect = m_buttonsShown ? m_rcEditTyping : m_rcEditIdle;
    // Create and every OnSize come through here, so the handle decides between creating a child
    // and only moving it.
    if (!m_edit.GetSafeHwnd()) {
        m_edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, editRect, this, ID_INPLACE);
        m_edit.setFont(font());
        m_edit.SetWindowText(GetWindowText());
    } else {
        m_edit.MoveWindow(editRect.left, editRect.top, editRect.Width(), editRect.Height());
    }
    const RECT format{2, 2, editRect.Width() - 2, editRect.Height() - 2};
    m_edit.SetRect(&format);

    if (!m_spin.GetSafeHwnd()) {
        m_spin.Create(WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS, m_rcCancel, this, ID_SPIN);
        // A range set before the set-up is kept (the full int32 range by default).
        m_spin.SetRange32(m_minimum, m_maximum);
    } else {
        m_spin.MoveWindow(m_rcCancel.left, m_rcCancel.top, m_rcCancel.Width(), m_rcCancel.Height());
    }
    // OK and Cancel have windows only while m_buttonsShown is true; ShowButton creates and
    // destroys them.
    if (m_buttonsShown) {
        m_ok.MoveWindow(m_rcOk.left, m_rcOk.top, m_rcOk.Width(), m_rcOk.Height());
        m_cancel.MoveWindow(m_rcCancel.left, m_rcCancel.top, m_rcCancel.Width(), m_rcCancel.Height());
    }
}

void CLQSpinEdit::ShowButton(BOOL show)
{
    // The in-place edit asks for this after each accepted key, so the flag makes repeated calls
    // harmless: the buttons are created once.
    if (show && !m_buttonsShown) {
        m_spin.ShowWindow(SW_HIDE);
        m_ok.SetDrawType(CLQDrawButton::LQDT_CIRCLE);
        m_cancel.SetDrawType(CLQDrawButton::LQDT_CROSS);
        m_ok.Create("", WS_CHILD | WS_VISIBLE, m_rcOk, this, ID_OK);
        m_cancel.Create("", WS_CHILD | WS_VISIBLE, m_rcCancel, this, ID_CANCEL);
        m_edit.MoveWindow(m_rcEditTyping.left, m_rcEditTyping.top, m_rcEditTyping.Width(),
                          m_rcEditTyping.Height());
        m_buttonsShown = true;
    } else if (!show && m_buttonsShown) {
        m_spin.ShowWindow(SW_SHOW);
        m_ok.DestroyWindow();
        m_cancel.DestroyWindow();
        m_edit.MoveWindow(m_rcEditIdle.left, m_rcEditIdle.top, m_rcEditIdle.Width(), m_rcEditIdle.Height());
        m_buttonsShown = false;
    }
    // Runs even when nothing changed, so typing can go on after a click on OK or Cancel.
    m_edit.SetFocus();
}

void CLQSpinEdit::UpdateContext(BOOL commit)
{
    // A commit goes to SetWindowTextA, which calls back with FALSE, so the copy to the in-place
    // edit and the message to the parent happen in that inner call. A cancel comes straight to the
    // other branch and notifies the parent too.
    if (commit) {
        SetWindowTextA(m_edit.GetWindowText());
    } else {
        m_edit.SetWindowText(GetWindowText());
        if (m_hWnd)
            ::SendMessageA(::GetParent(m_hWnd), LQUXM_SPINEDIT_UPDATED, 0, 0);
    }
    const int last = m_edit.GetWindowTextLength();
    m_edit.SetSel(last, last);
}

void CLQSpinEdit::SetWindowTextA(const char* text)
{
    // The number serves only for the range test: a text within range is stored as typed, while
    // with a range of 0 to 100 "250" becomes "100".
    const int value = CLQString::StringToInt(text);
    CString result = text ? text : "";
    if (value < m_minimum)
        result = CLQString::IntToString(m_minimum);
    else if (value > m_maximum)
        result = CLQString::IntToString(m_maximum);
    CEdit::SetWindowText(result);
    // Brings the in-place edit in line with the clamped text and tells the parent.
    UpdateContext(FALSE);
}

LRESULT CLQSpinEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LQUXM_INPLACEEDIT_STARTUPDATE:
        ShowButton(TRUE);
        return 0;
    case LQUXM_INPLACEEDIT_ENDUPDATE:
        // The commit reads the in-place text before the buttons go and the layout returns to idle.
        UpdateContext(TRUE);
        ShowButton(FALSE);
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ID_OK) {
            UpdateContext(TRUE);
            ShowButton(FALSE);
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == ID_CANCEL) {
            UpdateContext(FALSE);
            ShowButton(FALSE);
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The step starts from the in-place text, not from the spin button's own position, so the
        // two need not agree.
        if (header && header->idFrom == ID_SPIN && header->code == UDN_DELTAPOS) {
            const auto* notify = reinterpret_cast<const NMUPDOWN*>(lParam);
            // In 64 bits, so a step past either end of int32 cannot wrap.
            const long long value = std::clamp<long long>(
                static_cast<long long>(CLQString::StringToInt(m_edit.GetWindowText())) + notify->iDelta,
                m_minimum, m_maximum);
            SetWindowTextA(CLQString::IntToString(static_cast<int>(value)));
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

void CLQSpinEdit::OnSize(UINT type, int cx, int cy)
{
    CEdit::OnSize(type, cx, cy);
    // The base has handled the new size by now, so the client rectangle is current.
    InitControl();
}
