#pragma once
// The framework's window object, as far as callers need its handle. Window behaviour (creation,
// messages, the Qt widget behind it) grows here as the code needs it.

#include "mfclayer_export.h"

#include "mfc/CObject.h"

#include <win32/Types.h>

class MFCLAYER_EXPORT CWnd : public CObject
{
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND GetSafeHwnd() const { return m_hWnd; }

    HWND m_hWnd = nullptr;
};
