#pragma once
// The framework's module state of a thread (which module resources and instance handles mean), the
// extension libraries that join the resource search, and the search itself.

#include <mfcwnd/mfcwndlayer_export.h>

#include <win32/Types.h>

struct AFX_MODULE_STATE
{
    // Null means the program.
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
};

// The calling thread's state; every thread starts with both handles null.
MFCWNDLAYER_EXPORT AFX_MODULE_STATE* AfxGetModuleState();
MFCWNDLAYER_EXPORT HINSTANCE AfxGetInstanceHandle();

class CWnd;
// The main window of the calling thread (its status bar shows command texts); null until one is set.
MFCWNDLAYER_EXPORT CWnd* AfxGetMainWnd();
MFCWNDLAYER_EXPORT void AfxSetMainWnd(CWnd* window);

struct AFX_EXTENSION_MODULE
{
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Records the module as an extension library whose resources lie in itself; FALSE for a second call.
MFCWNDLAYER_EXPORT BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
MFCWNDLAYER_EXPORT void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state);

// An extension library in the resource search, from construction to destruction, in joining order.
class MFCWNDLAYER_EXPORT CDynLinkLibrary
{
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& state);
    CDynLinkLibrary(HINSTANCE module, HINSTANCE resource);
    virtual ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

// The module holding the resource: the thread's resource module, then the extension libraries in joining
// order, then the program; the thread's resource module when none holds it. Installed as the process's
// resource search, so CString::LoadString follows it.
MFCWNDLAYER_EXPORT HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
