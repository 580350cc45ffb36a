#pragma once
// The invisible window that is the base of every hidden notification window: found only by its
// handle, never shown, left out of broadcasts. Derived classes add the message handlers.

#include <lqbase/lqbase_export.h>

#include <mfcwnd/CWnd.h>

class LQBASE_EXPORT CLQMessageOnlyWnd : public CWnd
{
    DECLARE_DYNAMIC(CLQMessageOnlyWnd)

public:
    CLQMessageOnlyWnd() = default;

    using CWnd::Create;
    // Nonzero when the window exists.
    int Create();
};
