#pragma once
// The part-program tool pane: the part-program tools in a task panel (control 1512).

#include <quendalframe/CGVLPaneWnd.h>

class CGVLPartProgramWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLPartProgramWnd)

public:
    CGVLPartProgramWnd();
    ~CGVLPartProgramWnd() override;
};
