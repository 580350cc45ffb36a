#pragma once
// The DRO pane: the stage position read-out.

#include <quendalframe/CGVLPaneWnd.h>

class CGVLDROWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLDROWnd)

public:
    CGVLDROWnd();
    ~CGVLDROWnd() override;
};
