#pragma once
// The navigator pane: the thumbnail of the active image window with its visible part. One object in the
// program; its window is made by CreatePane(parent) of the docking frame.

#include <lquimanager/CLQNavigatorWnd.h>

#include <lqdisplay/CLQDisplayWnd.h>

class CGVLNavigatorWnd : public CLQNavigatorWnd
{
    DECLARE_DYNCREATE(CGVLNavigatorWnd)

public:
    // Becomes the program's navigator pane and takes the program's navigator settings.
    CGVLNavigatorWnd();
    ~CGVLNavigatorWnd() override;

    // The program's navigator pane; null before one is constructed.
    static CGVLNavigatorWnd* GetNavigatorWnd();

    // Binds the pane to the image window active now (unbinds it without one), then rebuilds the thumbnail.
    void UpdateImage(BOOL force) override;
    void UpdateLayout(BOOL force) override;
};

inline CGVLNavigatorWnd* GetGVLNavigatorWnd() { return CGVLNavigatorWnd::GetNavigatorWnd(); }
