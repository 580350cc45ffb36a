#pragma once
// The facade of the application-information library: the administrator login.

#include <lquimanager/CLQUIBase.h>

class LQUIMANAGER_EXPORT CLQAppInfoLibraryUI : public CLQUIBase
{
public:
    // Runs the login dialog without owner; 1 when it logged in (IDOK), 0 for Cancel and for a logout.
    int ShowAdminLoginDlg(int param = 0);
};

LQUIMANAGER_EXPORT CLQAppInfoLibraryUI& LQF_GetAppInfoLibraryUI();
