#include "MenuCategories.h"

namespace lquiex {

BOOL AddMenuCategories(CMenu& menu, int flag, const std::function<BOOL(const CString&, CMenu*, int)>& add)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        CMenu* popup = menu.GetSubMenu(i);
        if (text.IsEmpty() || !popup)
            continue;
        if (!add(text, popup, flag))
            return FALSE;
    }
    return TRUE;
}

} // namespace lquiex
