#pragma once
// The MDI tab client of the image windows, with a switch for tab groups.

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiTabClientWnd.h>

class LQUIEX_EXPORT CLQTabClientWnd : public LQUiTabClientWnd
{
    DECLARE_DYNAMIC(CLQTabClientWnd)

public:
    CLQTabClientWnd();
    ~CLQTabClientWnd() override;

    void SetEnableGroups(BOOL enable) { m_bEnableGroups = enable; }
};
