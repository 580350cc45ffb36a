#pragma once
// The framework's application object: the wait cursor and the resource module that libraries reach, and
// for the program's own object the start-up, the message loop with its idle time and pre-translation, and
// the shutdown (AfxWinMain). A library's application object never runs these.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWinThread.h>

#include <win32/Types.h>

class CWnd;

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

    // The start-up work; FALSE ends the program (ExitInstance still runs). The base has none.
    BOOL InitInstance() override { return TRUE; }
    // The shutdown work, also after a FALSE start; the program's exit code. The base returns the code the
    // message loop ended with (0 before it ran).
    virtual int ExitInstance();
    // The message loop (needs a Qt application): offers key messages to PreTranslateMessage, gives idle
    // time to OnIdle with the counts 0, 1, ... until it answers FALSE, and ends with ExitInstance.
    virtual int Run();
    // Count 0: the command-user-interface update of the main window and its descendants (the idle pass),
    // TRUE for more idle time; later counts: FALSE.
    BOOL OnIdle(LONG count) override;
    // The windows from the focused one up to its top-level window (innermost first, see PreTranslate.h);
    // TRUE when one took the message.
    BOOL PreTranslateMessage(MSG* msg) override;

    // Also the thread's main window (AfxGetMainWnd).
    CWnd* m_pMainWnd = nullptr;

protected:
    int m_nExitCode = 0;

private:
    int m_nWaitCursorCount = 0;
};

// The program's application object: null until AfxWinMain runs one.
MFCWNDLAYER_EXPORT CWinApp* AfxGetApp();
// InitInstance; after TRUE the message loop (Run), after FALSE ExitInstance at once. Returns the exit code.
// The object is the program's application object from the call on.
MFCWNDLAYER_EXPORT int AfxWinMain(CWinApp& app);

// The calling thread's module that resources (strings, dialogs) are loaded from first; null means the
// program (see AfxModuleState.h).
MFCWNDLAYER_EXPORT HINSTANCE AfxGetResourceHandle();
MFCWNDLAYER_EXPORT void AfxSetResourceHandle(HINSTANCE module);
