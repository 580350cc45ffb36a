#pragma once
// The facade of the report manager (library number 11). Its dialogs come later; until then every message
// is answered with 1 (served) and shows nothing.

#include <lquimanager/CLQUIBase.h>

class LQUIMANAGER_EXPORT CLQReportManagerUI : public CLQUIBase
{
public:
    LRESULT OnMSGReceive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

LQUIMANAGER_EXPORT CLQReportManagerUI& LQF_GetReportManagerUI();
