#pragma once
// The control library itself: switches its resources to a display language by loading its language
// module ("<library file name> <short name>.so" in the program's UI/ folder).

#include <lquiex/lquiex_export.h>

#include <win32/Types.h>

class LQUIEX_EXPORT CLQUIExLibrary
{
public:
    CLQUIExLibrary() = default;
    CLQUIExLibrary(const CLQUIExLibrary&) = delete;
    CLQUIExLibrary& operator=(const CLQUIExLibrary&) = delete;

    // Loads the language module of the language and makes it the library's resource module. A language
    // without a module, a module that is not in the UI folder, lacks the resource export or whose
    // tables do not parse leaves the library on its previous resources and language. The previous
    // module is freed only after the new one has loaded.
    void UpdateLanguage(UINT languageId);
    // The language of the loaded module; 9 (English, the built-in resources) before any.
    UINT GetLanguage() const;
    // The loaded language module; null while the built-in resources are in use.
    HMODULE GetResourceLibrary() const;
    // The library's own module handle.
    static HMODULE GetModuleHandle();
};

// The process-wide library object; callers never free it.
LQUIEX_EXPORT CLQUIExLibrary& LQF_GetUIExLibrary();
