#pragma once
// The "Administrator Lock" preference page (template 960): which program areas the administrator lock
// closes. It edits the lock list of the administrator information when applied.

#include <lquiex/CLQPreferencePage.h>

class CGVLAdminLockPropertyWnd : public CLQPreferencePage
{
public:
    static constexpr UINT IDD = 960;
    static constexpr const char* kPositionName = "AdminLockProperty Window";

    explicit CGVLAdminLockPropertyWnd(CWnd* parent = nullptr);
};
