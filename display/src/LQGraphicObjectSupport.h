#pragma once
// What the overlay objects ask of their manager's display window: its scale and its cursor.

#include <win32/Types.h>

class CLQGraphicObjectManager;

// The display scale of the manager's display window; 1 without a manager or window.
float LQF_DisplayScale(const CLQGraphicObjectManager* manager);
// Makes the library cursor of the id current, on the manager's display window as well; 0 for an unknown
// id.
int LQF_SetObjectCursor(const CLQGraphicObjectManager* manager, UINT id);
