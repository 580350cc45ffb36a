#pragma once
// The notification hub: the one invisible window that the engine managers, the calibration and stage
// interfaces, the foot switch and the result export report their events to. Each event becomes its effect
// in the user interface here; until the panes exist a handler does what needs no pane (the tool and
// program files are written) and answers as the senders expect.

#include <lqbase/CLQMessageOnlyWnd.h>

class CGVLExtMessageManager : public CLQMessageOnlyWnd
{
public:
    CGVLExtMessageManager() = default;
    ~CGVLExtMessageManager() override;

    // The messages of the hub's map; everything else goes to the base window.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether the message is one of the map's.
    static bool Handles(UINT message);
};

// The process-wide hub; its window handle is null until start-up creates the window.
CGVLExtMessageManager& GetGVLExtMessageManager();
