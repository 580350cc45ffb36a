#pragma once
// The focus-indicator pane: the focus value of the masked area of the live image.

#include <quendalpanes/CGVLPaneWnd.h>

class CGVLFocusIndicatorWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLFocusIndicatorWnd)

public:
    CGVLFocusIndicatorWnd();
    ~CGVLFocusIndicatorWnd() override;

    // 1 stops the pane's updates, 0 resumes them.
    BOOL m_bPause = FALSE;
};
