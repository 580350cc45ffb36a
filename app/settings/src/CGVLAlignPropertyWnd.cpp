#include <quendalsettings/CGVLAlignPropertyWnd.h>

CGVLAlignPropertyWnd::CGVLAlignPropertyWnd(CGEAlignManager* manager, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pManager(manager)
{
    SetSection(kPositionName);
}
