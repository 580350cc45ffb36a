#include <quendalsettings/CGVLDisplayPropertyWnd.h>

CGVLDisplayPropertyWnd::CGVLDisplayPropertyWnd(CLQDisplayProperty& live, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pLive(&live)
{
    m_property = live;
    SetSection(kPositionName);
}
