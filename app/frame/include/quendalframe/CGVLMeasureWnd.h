#pragma once
// The measure tool pane: the measure tools in a task panel (control 1511).

#include <quendalframe/CGVLPaneWnd.h>

class CGVLMeasureWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLMeasureWnd)

public:
    CGVLMeasureWnd();
    ~CGVLMeasureWnd() override;
};
