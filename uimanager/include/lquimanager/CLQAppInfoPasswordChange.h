#pragma once
// "Change Password" (dialog 3500): the current password, then a new one typed twice. The new boxes and
// OK are usable once the current box holds text; OK checks the current password (through the login
// throttle, so the dialog is no way around the waits) before the new ones: a wrong one shows 3536 and
// empties the current box.

#include <lquimanager/CLQAppInfoPasswordDlg.h>

constexpr UINT IDD_LQPASSWORD_CHANGE = 3500;

class LQUIMANAGER_EXPORT CLQAppInfoPasswordChange : public CLQAppInfoPasswordDlg
{
public:
    explicit CLQAppInfoPasswordChange(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

protected:
    BOOL CheckBeforeNew() override;

private:
    void EnableNew(BOOL enable);
};
