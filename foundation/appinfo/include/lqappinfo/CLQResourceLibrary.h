#pragma once
// The language resource library a module has loaded: switching loads the language's library from the
// "UI" folder through CLQAppInfo::LoadUILibrary, keeps it only when it is a resource module, and frees
// the previous one only after the new one is in use.

#include <lqappinfo/lqappinfo_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <functional>

class LQAPPINFO_EXPORT CLQResourceLibrary
{
public:
    CLQResourceLibrary() = default;
    ~CLQResourceLibrary();
    CLQResourceLibrary(const CLQResourceLibrary&) = delete;
    CLQResourceLibrary& operator=(const CLQResourceLibrary&) = delete;

    // Loads the language's library of the module at modulePath. 1 when it is the held library afterwards
    // (`install` is called with a newly loaded one before the previous one is freed); 0 when there is
    // none, it lies outside the "UI" folder or holds no resource tables: the held library stays.
    int Switch(const CString& modulePath, UINT languageId, const std::function<void(HMODULE)>& install = {});
    // The held library; null before any.
    HMODULE GetHandle() const { return m_hModule; }
    // Frees the held library.
    void Free();

private:
    HMODULE m_hModule = nullptr;
};
