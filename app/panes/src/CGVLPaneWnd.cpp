#include <quendalpanes/CGVLPaneWnd.h>

IMPLEMENT_DYNAMIC(CGVLPaneWnd, CWnd)

CWnd* CGVLPaneWnd::Create(CWnd* parent)
{
    if (!parent || GetSafeHwnd())
        return nullptr;
    // Hidden until its pane shows it; the pane sizes it.
    return CWnd::Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 0, 0}, parent, 0) ? this : nullptr;
}
