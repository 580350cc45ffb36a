#pragma once
// The observer pane: the current measure and the points of the active input.

#include <quendalpanes/CGVLPaneWnd.h>

class CGVLObserverWnd : public CGVLPaneWnd
{
    DECLARE_DYNCREATE(CGVLObserverWnd)

public:
    CGVLObserverWnd();
    ~CGVLObserverWnd() override;

    // With a current measure and an active input: the input processes again, rebuilds its result path
    // and its points go to the program; the confirmation sound plays when sounds are on.
    void GetPoint();
    // Ends the current measure's multi-point mode.
    void FinishMultiMode();
    // Switches the multi-point mode to the opposite of the current measure's.
    void ToggleMultiMode();
    BOOL CanDeleteSelected();
    BOOL CanDeleteAll();
    void DeleteSelectedPoints();
    void DeleteAllPoints();
};
