/*
 * Holds each thread's module state and main window, and one list of joined resource libraries for
 * all threads. CDynLinkLibrary objects enter and leave that list by themselves under its mutex,
 * and AfxFindResourceHandle goes through it after the thread's current module. That function is
 * installed as the module search during static initialisation.
 */
#include <mfcwnd/AfxModuleState.h>

#include <win32/Resource.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Libraries
{
    std::mutex mutex;
    std::vector<CDynLinkLibrary*> joined;
};

Libraries& libraries()
{
    // Never deleted, so a CDynLinkLibrary destroyed during program exit still finds the mutex and
    // the list.
    static Libraries* l = new Libraries;
    return *l;
}

const bool g_searchInstalled = [] {
    SetResourceModuleSearch(&AfxFindResourceHandle);
    return true;
}();

} // namespace

AFX_MODULE_STATE* AfxGetModuleState()
{
    thread_local AFX_MODULE_STATE state;
    return &state;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

namespace {
thread_local CWnd* t_mainWnd = nullptr;
} // namespace

CWnd* AfxGetMainWnd() { return t_mainWnd; }
void AfxSetMainWnd(CWnd* window) { t_mainWnd = window; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module)
{
    if (state.bInitialized)
        return FALSE;
    state.hModule = module;
    state.hResource = module;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state) { state = AFX_EXTENSION_MODULE{}; }

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& state)
    : CDynLinkLibrary(state.hModule, state.hResource)
{
}

CDynLinkLibrary::CDynLinkLibrary(HINSTANCE module, HINSTANCE resource)
    : m_hModule(module), m_hResource(resource)
{
    Libraries& l = libraries();
    std::lock_guard lock(l.mutex);
    l.joined.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary()
{
    Libraries& l = libraries();
    std::lock_guard lock(l.mutex);
    l.joined.erase(std::remove(l.joined.begin(), l.joined.end(), this), l.joined.end());
}

HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type)
{
    const HINSTANCE current = AfxGetModuleState()->m_hCurrentResourceHandle;
    if (FindResourceA(current, name, type))
        return current;
    // The handles are copied so that FindResourceA runs without the lock. Libraries are tried in
    // the order they joined, then the null module; if none has the resource, the current handle is
    // returned.
    std::vector<HINSTANCE> order;
    {
        Libraries& l = libraries();
        std::lock_guard lock(l.mutex);
        for (const CDynLinkLibrary* library : l.joined)
            order.push_back(library->m_hResource);
    }
    order.push_back(nullptr);
    for (HINSTANCE module : order)
        if (FindResourceA(module, name, type))
            return module;
    return current;
}
