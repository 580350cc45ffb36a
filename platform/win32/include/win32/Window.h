#pragma once
// Windows that report their rectangles. They live in the message layer's handle table (win32/Message.h),
// so IsWindow, GetWindowRect and messages work on their handles like on any other window.

#include "win32layer_export.h"

#include "win32/LastError.h"
#include "win32/Message.h"
#include "win32/Types.h"

class WIN32LAYER_EXPORT Win32Window : public MessageTarget
{
public:
    ~Win32Window() override;
    // Outer rectangle in screen coordinates.
    virtual RECT WindowRect() const = 0;
    // Client area in client coordinates: left and top are 0.
    virtual RECT ClientRect() const = 0;

    LRESULT WindowProc(UINT, WPARAM, LPARAM) override { return 0; }
    bool TargetRect(RECT* rect) const override;
};

// Enters the object in the handle table; the caller keeps ownership and unregisters it before it dies.
WIN32LAYER_EXPORT HWND RegisterWindowHandle(Win32Window* window);
WIN32LAYER_EXPORT void UnregisterWindowHandle(HWND hwnd);

// 0 with ERROR_INVALID_WINDOW_HANDLE when hwnd names no window; rc is then unchanged. A window that is
// not a Win32Window gives its outer rectangle's size.
WIN32LAYER_EXPORT BOOL GetClientRect(HWND hwnd, LPRECT rc);
