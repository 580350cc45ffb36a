#include <lqappinfo/CLQResourceLibrary.h>

#include <lqappinfo/CLQAppInfo.h>

#include <win32/Resource.h>

#include <dlfcn.h>

CLQResourceLibrary::~CLQResourceLibrary() { Free(); }

int CLQResourceLibrary::Switch(const CString& modulePath, UINT languageId,
                               const std::function<void(HMODULE)>& install)
{
    HMODULE loaded = CLQAppInfo::LoadUILibrary(modulePath, languageId);
    if (!loaded)
        return 0;
    if (loaded == m_hModule) {
        // The same file again: the loader counted one more reference to the library already held.
        dlclose(loaded);
        return 1;
    }
    // Code named by a language file is only kept when it really is a resource module.
    if (!RegisterModuleResourcesFromExport(loaded)) {
        dlclose(loaded);
        return 0;
    }
    HMODULE previous = m_hModule;
    m_hModule = loaded;
    if (install)
        install(loaded);
    if (previous) {
        UnregisterModuleResources(previous);
        dlclose(previous);
    }
    return 1;
}

void CLQResourceLibrary::Free()
{
    if (!m_hModule)
        return;
    UnregisterModuleResources(m_hModule);
    dlclose(m_hModule);
    m_hModule = nullptr;
}
