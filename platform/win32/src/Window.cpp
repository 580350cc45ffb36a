#include "win32/Window.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace {

struct HandleTable
{
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, Win32Window*> windows;
    std::uintptr_t next = 0x1000; // handles are never reused, so a stale one stays invalid
};

HandleTable& table()
{
    static HandleTable t;
    return t;
}

Win32Window* lookup(HWND hwnd)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.windows.find(reinterpret_cast<std::uintptr_t>(hwnd));
    return it == t.windows.end() ? nullptr : it->second;
}

} // namespace

Win32Window::~Win32Window() = default;

HWND RegisterWindowHandle(Win32Window* window)
{
    if (!window)
        return nullptr;
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.next += 4;
    t.windows.emplace(t.next, window);
    return reinterpret_cast<HWND>(t.next);
}

void UnregisterWindowHandle(HWND hwnd)
{
    auto& t = table();
    std::lock_guard lock(t.mutex);
    t.windows.erase(reinterpret_cast<std::uintptr_t>(hwnd));
}

BOOL IsWindow(HWND hwnd) { return hwnd && lookup(hwnd) ? TRUE : FALSE; }

BOOL GetWindowRect(HWND hwnd, LPRECT rc)
{
    Win32Window* w = hwnd ? lookup(hwnd) : nullptr;
    if (!w || !rc) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rc = w->WindowRect();
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rc)
{
    Win32Window* w = hwnd ? lookup(hwnd) : nullptr;
    if (!w || !rc) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rc = w->ClientRect();
    return TRUE;
}
