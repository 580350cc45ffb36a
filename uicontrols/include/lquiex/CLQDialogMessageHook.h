#pragma once
// Gives registered modeless windows dialog-box keys (Tab, arrows, Enter, Escape): while at least one
// window is registered, an application event filter offers each key press inside a registered window to
// IsDialogMessage and swallows what that handled, so the key is not delivered a second time.

#include <lquiex/lquiex_export.h>

#include <mfcwnd/DialogMessages.h>

#include <win32/Types.h>

#include <set>

class QObject;

class LQUIEX_EXPORT CLQDialogMessageHook
{
public:
    CLQDialogMessageHook() = delete;

    // S_OK, also for a window registered already; E_UNEXPECTED (window not registered) when the filter
    // cannot be installed (no GUI application).
    static HRESULT InstallHook(HWND window);
    // S_OK; E_INVALIDARG for a window that is not registered. The filter goes with the last window.
    static HRESULT UninstallHook(HWND window);
    static bool IsHookInstalled() { return m_hHook != nullptr; }

private:
    friend class DialogKeyFilter;
    // code >= 0 and PM_REMOVE: a key message of the first registered window whose IsDialogMessage handles
    // it is cleared (all fields zero).
    static LRESULT GetMessageProc(int code, WPARAM wParam, LPARAM lParam);

    static QObject* m_hHook;
    static std::set<HWND> m_aWindows;
};

constexpr WPARAM PM_REMOVE = 1;
