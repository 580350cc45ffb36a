#pragma once
// The plain system-modal message box every library uses directly.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQMessageBoxEx
{
public:
    CLQMessageBoxEx() = delete;

    static void SetCaption(const CString& caption);
    static CString GetCaption();
    // Owned by the active window (its last active popup); an empty caption means the default one;
    // MB_SYSTEMMODAL is added to the caller's type. Returns the button (IDYES ...), 0 when no box
    // can be shown.
    static UINT Show(LPCSTR text, LPCSTR caption = nullptr, UINT type = 0);
};
