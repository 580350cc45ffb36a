#pragma once
// The zoom pane: the magnifier over the active image window. One object in the program; its
// window is made by CreatePane(parent) of the docking frame.

#include <lquimanager/CLQZoomWnd.h>

#include <lqdisplay/CLQDisplayWnd.h>

class CGVLZoomWnd : public CLQZoomWnd
{
    DECLARE_DYNCREATE(CGVLZoomWnd)

public:
    // Becomes the program's zoom pane and takes the program's zoom settings.
    CGVLZoomWnd();
    ~CGVLZoomWnd() override;

    // The program's zoom pane; null before one is constructed.
    static CGVLZoomWnd* GetZoomWnd();

    // Binds the pane to the image window active now; without one the pane stays unbound and draws
    // nothing new.
    void UpdatePosition(CPoint point) override;
};

inline CGVLZoomWnd* GetGVLZoomWnd() { return CGVLZoomWnd::GetZoomWnd(); }
