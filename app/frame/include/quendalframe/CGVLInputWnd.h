#pragma once
// The input tool pane: the input tools in a task panel (control 1510).

#include <quendalframe/CGVLPaneWnd.h>

class CGVLInputWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLInputWnd)

public:
    CGVLInputWnd();
    ~CGVLInputWnd() override;
};
