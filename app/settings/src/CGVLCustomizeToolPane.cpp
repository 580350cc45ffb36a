#include <quendalsettings/CGVLCustomizeToolPane.h>

CGVLCustomizeToolPane::CGVLCustomizeToolPane(CGEToolManager* manager, CWnd* parent)
    : CLQCustomizeToolWnd(parent), m_pToolManager(manager)
{
}
