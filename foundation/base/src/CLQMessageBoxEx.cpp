#include <lqbase/CLQMessageBoxEx.h>

#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowHandle.h>

#include <mutex>

namespace {
std::mutex g_captionMutex;
CString& defaultCaption()
{
    static CString caption;
    return caption;
}
} // namespace

void CLQMessageBoxEx::SetCaption(const CString& caption)
{
    std::lock_guard lock(g_captionMutex);
    defaultCaption() = caption;
}

CString CLQMessageBoxEx::GetCaption()
{
    std::lock_guard lock(g_captionMutex);
    return defaultCaption();
}

UINT CLQMessageBoxEx::Show(LPCSTR text, LPCSTR caption, UINT type)
{
    // The active window is the UI thread's; MessageBoxA carries the rest over to that thread.
    HWND owner = GetActiveWindow();
    if (owner)
        owner = GetLastActivePopup(owner);
    const CString title = caption && *caption ? CString(caption) : GetCaption();
    const int result = MessageBoxA(owner, text, title.GetString(), type | MB_SYSTEMMODAL);
    return result > 0 ? static_cast<UINT>(result) : 0;
}
