#pragma once
// The UI language of the UI manager: which language module its dialogs and texts come from.

#include <lquimanager/lquimanager_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQUIMANAGER_EXPORT CLQUIManager
{
public:
    CLQUIManager() = default;
    CLQUIManager(const CLQUIManager&) = delete;
    CLQUIManager& operator=(const CLQUIManager&) = delete;

    // Loads "<this library> <language>.so" from the program's UI folder and makes it the library's
    // resources (and the kit's resource manager). A language without a module, or a module that does not
    // load, leaves the previous language, module and resource manager in force; nothing is reported.
    void UpdateLanguage(UINT languageId);
    // id = (string 16262 << 16) | string 16261 (hexadecimal texts, low 16 bits each), locale = string
    // 16263, flag = 1 when string 16261 is 1; from the current resources.
    void GetLocalInfo(DWORD& id, CString& locale, int& flag) const;
    // The language of the loaded module; 9 (English, the built-in resources) before any.
    UINT GetLanguage() const;
    // The loaded language module; null while the built-in resources are in use.
    HMODULE GetResourceLibrary() const;
    // This library's own module handle.
    static HMODULE GetModuleHandle();
};

// The process-wide language object; callers never free it.
LQUIMANAGER_EXPORT CLQUIManager& LQF_GetUIManager();
