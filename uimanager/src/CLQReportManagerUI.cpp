#include <lquimanager/CLQReportManagerUI.h>

LRESULT CLQReportManagerUI::OnMSGReceive(UINT, WPARAM, LPARAM) { return 1; }

CLQReportManagerUI& LQF_GetReportManagerUI()
{
    static CLQReportManagerUI ui;
    return ui;
}
