#pragma once
// "Administrator Login" (dialog 3510). "Admin Login" logs in when the typed text is the administrator
// password (checked through the login throttle; an empty entry never is) and closes with IDOK; otherwise
// 3536 is shown, the entry emptied and the dialog stays. Command 3514 logs out and closes with 3514.
// The password row (expanded with 3512): "New" while no password is set, "Change" and "Remove" while one
// is.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQADMIN_LOGIN = 3510;
constexpr UINT IDB_LQADMIN_LOGIN = 3100;
constexpr UINT IDC_LQADMIN_PASSWORD = 3511;
constexpr UINT IDC_LQADMIN_EXPAND = 3512;
constexpr UINT IDC_LQADMIN_LOGIN = 3513;
constexpr UINT IDC_LQADMIN_LOGOUT = 3514;
constexpr UINT IDC_LQADMIN_NEW = 3515;
constexpr UINT IDC_LQADMIN_REMOVE = 3516;
constexpr UINT IDC_LQADMIN_CHANGE = 3517;
constexpr UINT IDS_LQADMIN_PASSWORD_INPUT = 3532;
constexpr UINT IDS_LQADMIN_PASSWORD = 3541;
constexpr int LQADMIN_EXPAND_PIXELS = 40;

class LQUIMANAGER_EXPORT CLQAppInfoLoginDlg : public CDialog
{
public:
    explicit CLQAppInfoLoginDlg(int param = 0, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    int IsExpanded() const { return m_bExpanded; }
    int GetParam() const { return m_nParam; }

protected:
    virtual void OnLogin();
    virtual void OnLogout();
    virtual void OnExpand();
    virtual void OnNewPassword();
    virtual void OnChangePassword();
    virtual void OnRemovePassword();
    void UpdateButtons();

private:
    void SetExpandCaption();

    int m_bExpanded = 0;
    int m_nParam = 0;
};
