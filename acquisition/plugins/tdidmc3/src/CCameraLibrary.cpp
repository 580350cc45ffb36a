/*
 * Loads and releases a camera library and finds its entry points, and locates the plug-in's own
 * folder.
 */
#include "CCameraLibrary.h"

#include <lqbase/LQDriverLoader.h>

#include <win32/ModuleName.h>

bool CCameraLibrary::Load(const CString& folder, const char* fileName)
{
    // Releases an earlier library first, so its handle is not lost.
    Free();
    m_module = LQF_OpenDriverLibrary(folder, CString(fileName));
    return m_module != nullptr;
}

void CCameraLibrary::Free()
{
    if (m_module)
        LQF_CloseDriverLibrary(m_module);
    m_module = nullptr;
}

void* CCameraLibrary::Find(const char* name) const
{
    return m_module ? LQF_FindDriverExport(m_module, name) : nullptr;
}

CString LQF_TdiPluginFolder()
{
    char path[4096] = {};
    const DWORD n = GetModuleFileNameA(
        GetModuleHandleFromAddress(reinterpret_cast<const void*>(&LQF_TdiPluginFolder)), path, sizeof(path));
    // A result that fills the buffer may be cut off, so it counts as no path and the answer is
    // "./".
    CString file(n > 0 && n < sizeof(path) ? path : "");
    const int slash = file.ReverseFind('/');
    return slash >= 0 ? file.Left(slash + 1) : CString("./");
}
