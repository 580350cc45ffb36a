#pragma once
// The zoom pane: the magnifier over the active image window. One object in the program; its
// window is made by CreatePane(parent) of the docking frame.

#include <lquimanager/CLQZoomWnd.h>

#include <lqdisplay/CLQDisplayWnd.h>

class CGVLZoomWnd : public CLQZoomWnd
{
    DECLARE_DYNCREATE(CGVLZoomWnd)

public:
    CGVLZoomWnd();
    ~CGVLZoomWnd() override;

    // The program's zoom pane; null before one is constructed.
    static CGVLZoomWnd* GetZoomWnd();
};
