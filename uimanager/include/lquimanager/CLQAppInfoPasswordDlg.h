#pragma once
// What the password dialogs share: a new password typed twice (edits 3504 and 3505, masked). OK with a
// box empty does nothing; two different texts show 3540 and empty both boxes; the same text becomes the
// new password and closes the dialog. The boxes are emptied whenever the dialog closes.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDC_LQPASSWORD_CURRENT = 3502;
constexpr UINT IDC_LQPASSWORD_NEW = 3504;
constexpr UINT IDC_LQPASSWORD_CONFIRM = 3505;
constexpr UINT IDS_LQPASSWORD_LOGIN_MISMATCH = 3536;
constexpr UINT IDS_LQPASSWORD_NEW_MISMATCH = 3540;

class LQUIMANAGER_EXPORT CLQAppInfoPasswordDlg : public CDialog
{
public:
    CLQAppInfoPasswordDlg(UINT templateId, CWnd* parent);

    CString GetNewPassword() const { return m_strNewPassword; }
    void ClearNewPassword() { m_strNewPassword.Empty(); }

    INT_PTR DoModal() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    // Called once both boxes hold text, before they are compared; FALSE keeps the dialog open.
    virtual BOOL CheckBeforeNew() { return TRUE; }
    CString ItemText(UINT id) const;
    void ClearItem(UINT id);
    void ClearAll();

private:
    CString m_strNewPassword;
};

// Shows the UI manager's message box of that string (exclamation, default caption).
LQUIMANAGER_EXPORT void LQShowPasswordMessage(UINT stringId);
