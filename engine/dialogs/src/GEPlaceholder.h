#pragma once
// A control made in place of a hidden static of the template: the static's rectangle in the dialog's
// client coordinates, the static hidden; `fallback` when the template has no such item.

#include <mfcwnd/CDialog.h>

inline RECT GETakePlaceholder(CDialog& dialog, UINT id, RECT fallback)
{
    CWnd* placeholder = dialog.GetDlgItem(static_cast<int>(id));
    if (!placeholder)
        return fallback;
    RECT area{};
    placeholder->GetWindowRect(&area);
    POINT corners[2] = {{area.left, area.top}, {area.right, area.bottom}};
    dialog.ScreenToClient(&corners[0]);
    dialog.ScreenToClient(&corners[1]);
    placeholder->ShowWindow(SW_HIDE);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}
