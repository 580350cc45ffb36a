#pragma once
// Window handles: an HWND names an object in a process-wide table. The object reports its rectangles;
// message delivery is added to this interface when callers need it.

#include "win32layer_export.h"

#include "win32/LastError.h"
#include "win32/Types.h"

constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;

class WIN32LAYER_EXPORT Win32Window
{
public:
    virtual ~Win32Window();
    // Outer rectangle in screen coordinates.
    virtual RECT WindowRect() const = 0;
    // Client area in client coordinates: left and top are 0.
    virtual RECT ClientRect() const = 0;
};

// Enters the object in the handle table; the caller keeps ownership and unregisters it before it dies.
WIN32LAYER_EXPORT HWND RegisterWindowHandle(Win32Window* window);
WIN32LAYER_EXPORT void UnregisterWindowHandle(HWND hwnd);

WIN32LAYER_EXPORT BOOL IsWindow(HWND hwnd);
// 0 with ERROR_INVALID_WINDOW_HANDLE when hwnd names no window; rc is then unchanged.
WIN32LAYER_EXPORT BOOL GetWindowRect(HWND hwnd, LPRECT rc);
WIN32LAYER_EXPORT BOOL GetClientRect(HWND hwnd, LPRECT rc);
