#pragma once
// The history pane: the measures taken, in order.

#include <quendalpanes/CGVLPaneWnd.h>

class CGVLHistoryWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLHistoryWnd)

public:
    CGVLHistoryWnd();
    ~CGVLHistoryWnd() override;
};
