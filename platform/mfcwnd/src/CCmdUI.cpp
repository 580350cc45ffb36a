/*
 * Applies a command's enabled state, check mark and text to the control in m_pOther, and does
 * nothing to a control when that is null.
 */
#include <mfcwnd/CCmdUI.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/WindowFunctions.h>

void CCmdUI::Enable(BOOL on)
{
    if (m_pOther)
        m_pOther->setEnabled(on != FALSE);
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check)
{
    if (auto* button = dynamic_cast<CButton*>(m_pOther))
        button->SetCheck(check);
}

void CCmdUI::SetText(LPCSTR text)
{
    if (m_pOther)
        ::SetWindowTextA(m_pOther->m_hWnd, text);
}
