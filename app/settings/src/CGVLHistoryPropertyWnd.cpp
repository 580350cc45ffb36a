#include <quendalsettings/CGVLHistoryPropertyWnd.h>

CGVLHistoryPropertyWnd::CGVLHistoryPropertyWnd(CGVLHistoryProperty* live, CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_pLive(live)
{
    if (live)
        m_property = *live;
    SetSection(kPositionName);
}
