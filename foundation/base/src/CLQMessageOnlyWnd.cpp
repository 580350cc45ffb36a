#include <lqbase/CLQMessageOnlyWnd.h>

IMPLEMENT_DYNAMIC(CLQMessageOnlyWnd, CWnd)

int CLQMessageOnlyWnd::Create()
{
    const BOOL created =
        CWnd::Create(nullptr, "LQ Message Window", WS_CHILD, RECT{0, 0, 0, 0}, CWnd::GetDesktopWindow(), 0);
    if (created)
        SetParent(HWND_MESSAGE);
    return created;
}
