#pragma once
// "Create Password" (dialog 3503): a new password typed twice.

#include <lquimanager/CLQAppInfoPasswordDlg.h>

constexpr UINT IDD_LQPASSWORD_CREATE = 3503;

class LQUIMANAGER_EXPORT CLQAppInfoPasswordCreate : public CLQAppInfoPasswordDlg
{
public:
    explicit CLQAppInfoPasswordCreate(CWnd* parent = nullptr);
};
