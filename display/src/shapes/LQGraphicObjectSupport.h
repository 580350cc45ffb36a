#pragma once
// What the overlay objects ask of their manager's display window: its scale and its cursor.

#include <lqdata/LQPointF.h>

#include <win32/Types.h>

class CLQGraphicObjectManager;

// The display scale of the manager's display window; 1 without a manager or window.
float LQF_DisplayScale(const CLQGraphicObjectManager* manager);
// Makes the library cursor of the id current, on the manager's display window as well; 0 for an unknown
// id.
int LQF_SetObjectCursor(const CLQGraphicObjectManager* manager, UINT id);
// Whether pt lies in the 8 x 8 square centred on the handle point (left and top edges inside).
bool LQF_InHandleSquare(LQPointF handle, LQPointF pt);
