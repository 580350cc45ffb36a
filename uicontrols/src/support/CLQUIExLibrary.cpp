/*
 * Registers the library as an extension module when it is loaded and lets its resource language be
 * changed later. Function-local statics hold the module and the language state, so each is built
 * on first use, whichever static initialiser runs first. UpdateLanguage switches the resource
 * library and passes the loaded module on to CLQManageState.
 */
#include <lquiex/CLQUIExLibrary.h>

#include <lquiex/CLQManageState.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQProcessInfo.h>

#include <mfcwnd/AfxModuleState.h>

#include <win32/ModuleName.h>

namespace {

// What the library's load does: the library joins the resource search with its built-in resources.
struct LibraryModule
{
    AFX_EXTENSION_MODULE extension;
    CDynLinkLibrary* library = nullptr;

    LibraryModule()
    {
        // The address of a function in this library identifies the module that contains it.
        HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&LQF_GetUIExLibrary));
        AfxInitExtensionModule(extension, self);
        library = new CDynLinkLibrary(extension);
        CLQManageState::SetModuleInfo(library->m_hResource, extension.hModule);
    }
    ~LibraryModule() { AfxTermExtensionModule(extension); }
};

struct LanguageState
{
    UINT language = 9;
    CLQResourceLibrary library;
};

LibraryModule& libraryModule()
{
    static LibraryModule module;
    return module;
}

// Made at load time: the library is in the resource search from the start.
[[maybe_unused]] const LibraryModule& g_loaded = libraryModule();

LanguageState& languageState()
{
    static LanguageState state;
    return state;
}

} // namespace

CLQUIExLibrary& LQF_GetUIExLibrary()
{
    static CLQUIExLibrary library;
    return library;
}

HMODULE CLQUIExLibrary::GetModuleHandle() { return libraryModule().extension.hModule; }

UINT CLQUIExLibrary::GetLanguage() const { return languageState().language; }

HMODULE CLQUIExLibrary::GetResourceLibrary() const { return languageState().library.GetHandle(); }

void CLQUIExLibrary::UpdateLanguage(UINT languageId)
{
    const CString path = CLQProcessInfo::GetPathName(GetModuleHandle());
    LanguageState& state = languageState();
    // The language is recorded only if the switch succeeds, so GetLanguage keeps the former value
    // after a failure.
    if (state.library.Switch(path, languageId,
                             [](HMODULE loaded) { CLQManageState::ResetModuleInfo(loaded, loaded); }))
        state.language = languageId;
}
