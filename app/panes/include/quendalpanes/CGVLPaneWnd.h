#pragma once
// The window of a docking pane of the main frame: made as a child of the frame and then placed in its
// pane.

#include <mfcwnd/CWnd.h>

class CGVLPaneWnd : public CWnd
{
    DECLARE_DYNAMIC(CGVLPaneWnd)

public:
    CGVLPaneWnd() = default;
    ~CGVLPaneWnd() override = default;
    using CWnd::Create;

    // Creates the window as a child of the parent and returns it; null when it cannot be made (also when
    // it exists already).
    virtual CWnd* Create(CWnd* parent);
};
