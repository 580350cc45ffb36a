/*
 * Finds where a marker control sits by turning the two corners of its screen rectangle into the
 * dialog's client coordinates, then destroys the control if asked.
 */
#include "DialogPlaceholder.h"

#include <mfcwnd/CDialog.h>

bool TakePlaceholder(CDialog* dialog, UINT id, CRect& rect, bool remove)
{
    // Cleared first so that a failed call leaves no stale rectangle; a null dialog counts as a
    // missing control.
    rect = CRect(0, 0, 0, 0);
    CWnd* placeholder = dialog ? dialog->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!placeholder)
        return false;
    CRect place;
    placeholder->GetWindowRect(&place);
    CPoint topLeft = place.TopLeft();
    CPoint bottomRight = place.BottomRight();
    dialog->ScreenToClient(&topLeft);
    dialog->ScreenToClient(&bottomRight);
    rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (remove) {
        placeholder->ShowWindow(SW_HIDE);
        placeholder->DestroyWindow();
    }
    return true;
}
