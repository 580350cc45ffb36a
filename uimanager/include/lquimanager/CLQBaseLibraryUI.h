#pragma once
// The facade of the base library (library number 1); it shows nothing yet and answers 0.

#include <lquimanager/CLQUIBase.h>

class LQUIMANAGER_EXPORT CLQBaseLibraryUI : public CLQUIBase
{
public:
    LRESULT OnMSGReceive(UINT message, WPARAM wParam, LPARAM lParam) override;
};

LQUIMANAGER_EXPORT CLQBaseLibraryUI& LQF_GetBaseLibraryUI();
