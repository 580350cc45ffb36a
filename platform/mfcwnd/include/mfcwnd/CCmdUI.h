#pragma once
// The update request of one command or control: handlers enable, check or retitle it.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

class CWnd;

class MFCWNDLAYER_EXPORT CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;
    CCmdUI(const CCmdUI&) = delete;
    CCmdUI& operator=(const CCmdUI&) = delete;

    // On a control: enables or disables its window.
    virtual void Enable(BOOL on = TRUE);
    // 0 unchecked, 1 checked (check boxes and radio buttons).
    virtual void SetCheck(int check = 1);
    virtual void SetText(LPCSTR text);

    UINT m_nID = 0;
    // The control being updated; null for a command without a window.
    CWnd* m_pOther = nullptr;
    BOOL m_bEnableChanged = FALSE;
};
