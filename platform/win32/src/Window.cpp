#include "win32/Window.h"

Win32Window::~Win32Window() = default;

bool Win32Window::TargetRect(RECT* rect) const
{
    if (rect)
        *rect = WindowRect();
    return true;
}

HWND RegisterWindowHandle(Win32Window* window)
{
    return window ? CreateMessageHandle(window, nullptr) : nullptr;
}

void UnregisterWindowHandle(HWND hwnd)
{
    if (hwnd)
        DestroyWindow(hwnd);
}

BOOL GetClientRect(HWND hwnd, LPRECT rc)
{
    MessageTarget* target = hwnd && IsWindow(hwnd) ? GetMessageTarget(hwnd) : nullptr;
    if (!target || !rc) {
        SetLastError(target ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (auto* window = dynamic_cast<Win32Window*>(target)) {
        *rc = window->ClientRect();
        return TRUE;
    }
    RECT outer{};
    if (!target->TargetRect(&outer)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rc = RECT{0, 0, outer.right - outer.left, outer.bottom - outer.top};
    return TRUE;
}
