#pragma once
// What the mouse does in a display window.

enum LQDisplayWndActionMode : int
{
    // Mouse input goes to no manager; default cursor.
    LQDWAM_NONE = 0,
    // Mouse input goes to no manager; the hand cursor (dragging the view).
    LQDWAM_HAND = 1,
    // Mouse input goes to the active manager; the cross-hair cursor.
    LQDWAM_CROSS = 2,
};
