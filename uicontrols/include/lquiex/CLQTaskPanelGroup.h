#pragma once
// A group of the system's task panel; the kit creates it by run-time class (schema 0x80000001).

#include <lquiex/lquiex_export.h>

#include <lqui/LQUiTaskPanel.h>

class CLQTaskPanel;

class LQUIEX_EXPORT CLQTaskPanelGroup : public LQUiTaskPanelGroup
{
    DECLARE_DYNCREATE(CLQTaskPanelGroup)

public:
    static constexpr UINT kSchema = 0x80000001;
    explicit CLQTaskPanelGroup(CLQTaskPanel* panel = nullptr);
};
