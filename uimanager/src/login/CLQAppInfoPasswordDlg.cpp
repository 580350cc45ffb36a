/*
 * Common part of the password dialogs: OnOK reads the new password twice, lets CheckBeforeNew
 * refuse, compares the entries and keeps the result in m_strNewPassword. Both ways of closing
 * empty the fields first. The caller fetches the password after DoModal returns IDOK and clears it
 * afterwards.
 */
#include <lquimanager/CLQAppInfoPasswordDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>

void LQShowPasswordMessage(UINT stringId)
{
    CLQUIManageState state;
    CLQMessageBoxEx::Show(UILoadString(stringId), "", MB_ICONEXCLAMATION);
}

CLQAppInfoPasswordDlg::CLQAppInfoPasswordDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

INT_PTR CLQAppInfoPasswordDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

CString CLQAppInfoPasswordDlg::ItemText(UINT id) const
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id)));
    return edit ? edit->GetWindowText() : CString();
}

void CLQAppInfoPasswordDlg::ClearItem(UINT id)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
        edit->SetWindowText("");
}

void CLQAppInfoPasswordDlg::ClearAll()
{
    // ClearItem skips an id without an edit, so this list also serves a template that has no
    // current-password field.
    for (UINT id : {IDC_LQPASSWORD_CURRENT, IDC_LQPASSWORD_NEW, IDC_LQPASSWORD_CONFIRM})
        ClearItem(id);
}

void CLQAppInfoPasswordDlg::OnOK()
{
    CString typed = ItemText(IDC_LQPASSWORD_NEW);
    const CString again = ItemText(IDC_LQPASSWORD_CONFIRM);
    // Tested before CheckBeforeNew, so a half-filled form stays open and costs no throttled
    // attempt.
    if (typed.IsEmpty() || again.IsEmpty())
        return;
    if (!CheckBeforeNew())
        return;
    // Reached only after CheckBeforeNew agreed. The current field is left filled, and the next OK
    // checks it again.
    if (typed != again) {
        ClearItem(IDC_LQPASSWORD_NEW);
        ClearItem(IDC_LQPASSWORD_CONFIRM);
        LQShowPasswordMessage(IDS_LQPASSWORD_NEW_MISMATCH);
        return;
    }
    m_strNewPassword = typed;
    typed.Empty();
    ClearAll();
    EndDialog(IDOK);
}

void CLQAppInfoPasswordDlg::OnCancel()
{
    ClearAll();
    EndDialog(IDCANCEL);
}
