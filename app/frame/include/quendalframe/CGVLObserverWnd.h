#pragma once
// The observer pane: the current measure and the points of the active input.

#include <quendalframe/CGVLPaneWnd.h>

class CGVLObserverWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLObserverWnd)

public:
    CGVLObserverWnd();
    ~CGVLObserverWnd() override;
};
