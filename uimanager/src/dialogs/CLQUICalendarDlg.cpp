/*
 * Lets the user choose a date from a calendar in a small modal window. A day is taken by picking
 * it twice within a time window: the first pick arms the dialog, and the second stores the date
 * and closes with IDOK. The Delete key is reported to the owner as a message of its own.
 */
#include <lquimanager/CLQUICalendarDlg.h>

#include <lquimanager/CLQUIClock.h>
#include <lquimanager/LQUIManagerMessages.h>

#include "common/CLQUIManageState.h"

#include <win32/WindowInput.h>

#include <QCalendarWidget>

CLQUICalendarDlg::CLQUICalendarDlg(CWnd* parent) : CDialog(IDD_LQUI_CALENDAR, parent), m_pOwner(parent)
{
    AfxInstallPreTranslate();
    // A changed selection disarms, so two quick picks of different days do not close the dialog.
    OnNotify(IDC_LQUI_CALENDAR, MCN_SELCHANGE, [this](NMHDR*, LRESULT*) { m_bArmed = 0; });
    OnNotify(IDC_LQUI_CALENDAR, MCN_SELECT, [this](NMHDR*, LRESULT*) { OnSelect(); });
}

void CLQUICalendarDlg::SetPlacement(int mode, int x, int y)
{
    m_nPlacement = mode;
    m_nAnchorX = x;
    m_nAnchorY = y;
}

INT_PTR CLQUICalendarDlg::DoModal()
{
    CLQUIManageState state;
    m_bArmed = 0;
    return CDialog::DoModal();
}

BOOL CLQUICalendarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Made here only if the control has no window yet; the dialog then takes the calendar's
    // preferred size.
    if (!m_wndCalendar.GetSafeHwnd() && m_wndCalendar.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                                             RECT{0, 0, 220, 160}, this, IDC_LQUI_CALENDAR)) {
        const QSize size = m_wndCalendar.GetCalendarWidget()->sizeHint();
        m_wndCalendar.MoveWindow(0, 0, size.width(), size.height());
        resize(size);
    }
    if (m_date.GetStatus() == COleDateTime::valid && m_date.GetYear() > 1900) {
        SYSTEMTIME st{};
        st.wYear = static_cast<WORD>(m_date.GetYear());
        st.wMonth = static_cast<WORD>(m_date.GetMonth());
        st.wDay = static_cast<WORD>(m_date.GetDay());
        m_wndCalendar.SetCurSel(&st);
    }
    // The anchor is the window's top right corner: with x at 500 and a width of 220 the left edge
    // lands at 280. This needs the final width, so it follows the resize.
    if (m_nPlacement == LQCALENDAR_PLACE_AT_ANCHOR)
        move(m_nAnchorX - width(), m_nAnchorY);
    m_wndCalendar.SetFocus();
    // FALSE keeps the focus on the calendar, where it was just set.
    return FALSE;
}

void CLQUICalendarDlg::OnSelect()
{
    const std::int64_t now = LQF_GetUIClock().Now();
    // The limit itself still counts. A later pick is treated as a first one and starts the time
    // again.
    if (m_bArmed && now - m_armedAt <= LQCALENDAR_PICK_MS) {
        m_bArmed = 0;
        SYSTEMTIME st{};
        if (m_wndCalendar.GetCurSel(&st))
            m_date.SetDate(st.wYear, st.wMonth, st.wDay);
        EndDialog(IDOK);
        return;
    }
    // The first pick of a day (or one after the window closed) arms the next.
    m_bArmed = 1;
    m_armedAt = now;
}

BOOL CLQUICalendarDlg::PreTranslateMessage(MSG* msg)
{
    if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_DELETE) {
        CWnd* target = m_pOwner ? m_pOwner.data() : GetParent();
        if (target && target->GetSafeHwnd())
            target->SendMessage(LQMSG_CALENDAR_DELETE, 0, 0);
    }
    // The key is reported but not consumed, so it still reaches the calendar.
    return FALSE;
}
