#include <mfcwnd/DialogPlaceholder.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/WindowFunctions.h>

bool LQTakePlaceholder(CWnd* parent, UINT id, CRect& rect, LQPlaceholderUse use)
{
    rect = CRect(0, 0, 0, 0);
    CWnd* placeholder =
        parent ? CWnd::FromHandle(::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id))) : nullptr;
    if (!placeholder)
        return false;
    CRect place;
    placeholder->GetWindowRect(&place);
    CPoint topLeft = place.TopLeft();
    CPoint bottomRight = place.BottomRight();
    parent->ScreenToClient(&topLeft);
    parent->ScreenToClient(&bottomRight);
    rect = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (use != LQPlaceholderUse::Keep)
        placeholder->ShowWindow(SW_HIDE);
    if (use == LQPlaceholderUse::Remove)
        placeholder->DestroyWindow();
    return true;
}
