#pragma once
// One tool of a customise task panel: its command id and icon index.

#include <win32/Types.h>

struct CLQCustomizeToolItemID
{
    UINT nCommandID = 0;
    int nIconIndex = -1;
};
