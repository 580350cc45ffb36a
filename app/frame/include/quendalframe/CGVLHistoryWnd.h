#pragma once
// The history pane: the measures taken, in order.

#include <quendalframe/CGVLPaneWnd.h>

class CGVLHistoryWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLHistoryWnd)

public:
    CGVLHistoryWnd();
    ~CGVLHistoryWnd() override;
};
