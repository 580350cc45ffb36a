#include <quendalsettings/CGVLAdminLockPropertyWnd.h>

CGVLAdminLockPropertyWnd::CGVLAdminLockPropertyWnd(CWnd* parent) : CLQPreferencePage(IDD, parent)
{
    SetSection(kPositionName);
}
