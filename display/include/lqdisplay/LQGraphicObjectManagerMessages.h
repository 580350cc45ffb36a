#pragma once
// Notifications of a graphic object manager to its receive window. Each is sent synchronously under the
// display window's paint lock; wParam is the address of a temporary array the manager frees after the
// call (a CLQGraphicObjectPtrArray*, or a CLQGUIDArray* for LQGOM_DELETED), valid during the call only.

#include <win32/Types.h>

constexpr UINT LQGOM_CREATING = 0x600;         // an interactive creation started; lParam 1 for a paste
constexpr UINT LQGOM_CREATED = 0x601;          // an object was added by creation; lParam 1 for a paste
constexpr UINT LQGOM_DELETED_SELECTED = 0x602; // the selection is about to be deleted
constexpr UINT LQGOM_DELETED = 0x603;          // an object left the list; wParam holds its ID
constexpr UINT LQGOM_CREATE_CANCELLED = 0x604; // the object under creation is about to be destroyed
constexpr UINT LQGOM_MOVING = 0x605;           // the first move of a drag of the selection
constexpr UINT LQGOM_MOVED = 0x606;            // the drag ended
constexpr UINT LQGOM_SELECTED = 0x607;         // the selection grew; wParam holds the whole selection
constexpr UINT LQGOM_UNSELECTED = 0x608;       // wParam holds the objects just deselected
constexpr UINT LQGOM_OVERLAPPED = 0x609;       // several objects lie under a toggle click
