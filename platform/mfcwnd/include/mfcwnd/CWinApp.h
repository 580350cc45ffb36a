#pragma once
// The parts of the framework's application object that libraries reach: the wait cursor and the
// resource module.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWinThread.h>

#include <win32/Types.h>

class MFCWNDLAYER_EXPORT CWinApp : public CWinThread
{
public:
    CWinApp() = default;
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // 1 shows the wait cursor, 0 takes one back (nested calls count), -1 shows it again if counted.
    virtual void DoWaitCursor(int code);
    int GetWaitCursorCount() const { return m_nWaitCursorCount; }

private:
    int m_nWaitCursorCount = 0;
};

// The calling thread's module that resources (strings, dialogs) are loaded from first; null means the
// program (see AfxModuleState.h).
MFCWNDLAYER_EXPORT HINSTANCE AfxGetResourceHandle();
MFCWNDLAYER_EXPORT void AfxSetResourceHandle(HINSTANCE module);
