/*
 * Asks for the current password before a new one is accepted. The new fields and OK open once the
 * current field holds text, and the comparison itself runs when the base class's OnOK calls
 * CheckBeforeNew, through the shared throttle.
 */
#include <lquimanager/CLQAppInfoPasswordChange.h>

#include <lquimanager/CLQAdminLoginThrottle.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

CLQAppInfoPasswordChange::CLQAppInfoPasswordChange(CWnd* parent)
    : CLQAppInfoPasswordDlg(IDD_LQPASSWORD_CHANGE, parent)
{
    // Comparing at every keystroke would tell a guesser when a prefix is right, with no wait between.
    OnCommand(IDC_LQPASSWORD_CURRENT, EN_CHANGE,
              [this] { EnableNew(!ItemText(IDC_LQPASSWORD_CURRENT).IsEmpty()); });
}

BOOL CLQAppInfoPasswordChange::OnInitDialog()
{
    CLQAppInfoPasswordDlg::OnInitDialog();
    EnableNew(FALSE);
    return FALSE;
}

void CLQAppInfoPasswordChange::EnableNew(BOOL enable)
{
    for (UINT id : {IDC_LQPASSWORD_NEW, IDC_LQPASSWORD_CONFIRM, static_cast<UINT>(IDOK)})
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            EnableWindow(*item, enable);
}

BOOL CLQAppInfoPasswordChange::CheckBeforeNew()
{
    if (LQF_GetAdminLoginThrottle().Check(ItemText(IDC_LQPASSWORD_CURRENT)))
        return TRUE;
    // A wrong password empties only the current field; what was typed as the new password stays,
    // but disabled, until the current field holds text again.
    ClearItem(IDC_LQPASSWORD_CURRENT);
    EnableNew(FALSE);
    LQShowPasswordMessage(IDS_LQPASSWORD_LOGIN_MISMATCH);
    return FALSE;
}
