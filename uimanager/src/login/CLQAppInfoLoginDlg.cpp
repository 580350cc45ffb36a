/*
 * Shows the administrator login with a fold-out part for creating, changing and removing the
 * password. Login and removal check the typed text through the shared throttle, so a failure in
 * one also lengthens the wait in the other. A successful login sets both the admin-login and the
 * authenticated flag before the dialog closes. The password buttons mirror IsPassword(), so
 * UpdateButtons has to run after anything that may set or remove the password.
 */
#include <lquimanager/CLQAppInfoLoginDlg.h>

#include <lquimanager/CLQAdminLoginThrottle.h>
#include <lquimanager/CLQAppInfoPasswordChange.h>
#include <lquimanager/CLQAppInfoPasswordCreate.h>
#include <lquimanager/CLQUIRenameDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqappinfo/CLQAdminInfoManager.h>

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QScreen>

CLQAppInfoLoginDlg::CLQAppInfoLoginDlg(int param, CWnd* parent)
    : CDialog(IDD_LQADMIN_LOGIN, parent), m_nParam(param)
{
    OnCommand(IDC_LQADMIN_LOGIN, BN_CLICKED, [this] { OnLogin(); });
    OnCommand(IDC_LQADMIN_LOGOUT, BN_CLICKED, [this] { OnLogout(); });
    OnCommand(IDC_LQADMIN_EXPAND, BN_CLICKED, [this] { OnExpand(); });
    OnCommand(IDC_LQADMIN_NEW, BN_CLICKED, [this] { OnNewPassword(); });
    OnCommand(IDC_LQADMIN_CHANGE, BN_CLICKED, [this] { OnChangePassword(); });
    OnCommand(IDC_LQADMIN_REMOVE, BN_CLICKED, [this] { OnRemovePassword(); });
}

INT_PTR CLQAppInfoLoginDlg::DoModal()
{
    CLQUIManageState state;
    return CDialog::DoModal();
}

BOOL CLQAppInfoLoginDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* picture = dynamic_cast<CStatic*>(GetDlgItem(static_cast<int>(IDB_LQADMIN_LOGIN))))
        picture->SetIcon(UILoadImage(IDB_LQADMIN_LOGIN, RT_BITMAP));
    SetDefID(IDC_LQADMIN_LOGIN);
    UpdateButtons();
    // Centred before the fold-out part is taken off, so the collapsed dialog sits a little high
    // and expanding it fills the centred area.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    m_bExpanded = 0;
    // The dialog starts with its fold-out part included, so the first collapse happens here.
    // OnExpand later adds or takes away the same number of pixels, which keeps the two heights
    // from drifting.
    resize(width(), height() - LQADMIN_EXPAND_PIXELS);
    SetExpandCaption();
    if (CWnd* edit = GetDlgItem(static_cast<int>(IDC_LQADMIN_PASSWORD)))
        edit->SetFocus();
    // FALSE tells the dialog code that the focus was already set, so it stays in the password
    // field.
    return FALSE;
}

void CLQAppInfoLoginDlg::UpdateButtons()
{
    // Without a password only New is enabled; with one, only Change and Remove are.
    const BOOL set = LQF_AdminInfoManager().IsPassword() ? TRUE : FALSE;
    const std::pair<UINT, BOOL> states[] = {
        {IDC_LQADMIN_NEW, !set}, {IDC_LQADMIN_CHANGE, set}, {IDC_LQADMIN_REMOVE, set}};
    for (const auto& [id, enable] : states)
        if (CWnd* item = GetDlgItem(static_cast<int>(id)))
            EnableWindow(*item, enable);
}

void CLQAppInfoLoginDlg::SetExpandCaption()
{
    if (CWnd* button = GetDlgItem(static_cast<int>(IDC_LQADMIN_EXPAND)))
        SetWindowTextA(*button, UILoadString(IDS_LQADMIN_PASSWORD) + (m_bExpanded ? " <<" : " >>"));
}

void CLQAppInfoLoginDlg::OnExpand()
{
    m_bExpanded = !m_bExpanded;
    resize(width(), height() + (m_bExpanded ? LQADMIN_EXPAND_PIXELS : -LQADMIN_EXPAND_PIXELS));
    SetExpandCaption();
}

void CLQAppInfoLoginDlg::OnLogin()
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(IDC_LQADMIN_PASSWORD)));
    CString typed = edit ? edit->GetWindowText() : CString();
    // The field is emptied before the check, which may wait for a while, so the typed password
    // does not stay in it meanwhile.
    if (edit)
        edit->SetWindowText("");
    const int ok = LQF_GetAdminLoginThrottle().Check(typed);
    typed.Empty();
    if (ok) {
        LQF_AdminInfoManager().SetAdminLogin(1);
        LQF_AdminInfoManager().SetAuthenticated(1);
        EndDialog(IDOK);
        return;
    }
    LQShowPasswordMessage(IDS_LQPASSWORD_LOGIN_MISMATCH);
    if (edit)
        edit->SetFocus();
}

void CLQAppInfoLoginDlg::OnLogout()
{
    LQF_AdminInfoManager().SetAdminLogin(0);
    // Ends with the button's own id, so a caller of DoModal can tell a logout from a login.
    EndDialog(static_cast<int>(IDC_LQADMIN_LOGOUT));
}

void CLQAppInfoLoginDlg::OnNewPassword()
{
    CLQAppInfoPasswordCreate dialog(this);
    if (dialog.DoModal() == IDOK) {
        // The dialog still holds its copy after closing, so it is cleared as soon as the password
        // has been handed on.
        LQF_AdminInfoManager().SetPassword(dialog.GetNewPassword());
        dialog.ClearNewPassword();
    }
    UpdateButtons();
}

void CLQAppInfoLoginDlg::OnChangePassword()
{
    CLQAppInfoPasswordChange dialog(this);
    if (dialog.DoModal() == IDOK) {
        // No check of the old password is needed here: the dialog reaches IDOK only after its
        // CheckBeforeNew has accepted it.
        LQF_AdminInfoManager().SetPassword(dialog.GetNewPassword());
        dialog.ClearNewPassword();
    }
    UpdateButtons();
}

void CLQAppInfoLoginDlg::OnRemovePassword()
{
    CLQUIManageState state;
    CLQUIRenameDlg ask(UILoadString(IDS_LQADMIN_PASSWORD_INPUT), "", this);
    ask.SetMasked(TRUE);
    if (ask.DoModal() != IDOK)
        return;
    // Removal asks for the current password again, even when already logged in. A wrong answer
    // counts as a failure in the throttle and leaves the password in place.
    const int ok = LQF_GetAdminLoginThrottle().Check(ask.GetName());
    ask.ClearName();
    if (!ok) {
        LQShowPasswordMessage(IDS_LQPASSWORD_NEW_MISMATCH);
        return;
    }
    LQF_AdminInfoManager().RemovePassword();
    // Only the authenticated flag is dropped along with the password; the admin-login flag stays
    // as it was.
    LQF_AdminInfoManager().SetAuthenticated(0);
    UpdateButtons();
}
