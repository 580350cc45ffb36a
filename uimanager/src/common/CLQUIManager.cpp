#include <lquimanager/CLQUIManager.h>

#include "CLQUIManageState.h"
#include "UIResources.h"

#include <lquiex/CLQResourceManager.h>

#include <lqappinfo/CLQResourceLibrary.h>
#include <lqbase/CLQProcessInfo.h>
#include <lqbase/CLQString.h>

#include <memory>

namespace {

struct LanguageState
{
    UINT language = 9;
    CLQResourceLibrary library;
    ~LanguageState()
    {
        if (library.GetHandle() && UIGetResourceModule() == library.GetHandle())
            UISetResourceModule(nullptr);
    }
};

LanguageState& languageState()
{
    static LanguageState state;
    return state;
}

} // namespace

CLQUIManager& LQF_GetUIManager()
{
    static CLQUIManager manager;
    return manager;
}

HMODULE CLQUIManager::GetModuleHandle() { return UIGetModule(); }

UINT CLQUIManager::GetLanguage() const { return languageState().language; }

HMODULE CLQUIManager::GetResourceLibrary() const { return languageState().library.GetHandle(); }

void CLQUIManager::UpdateLanguage(UINT languageId)
{
    CLQUIManageState state;
    LanguageState& language = languageState();
    const CString path = CLQProcessInfo::GetPathName(UIGetModule());
    try {
        if (language.library.Switch(path, languageId, [](HMODULE loaded) {
                UISetResourceModule(loaded);
                LQUiSetResourceManager(std::make_unique<CLQResourceManager>(loaded));
            }))
            language.language = languageId;
    } catch (...) {
        // A language that cannot be switched to leaves the current one in force.
    }
}

void CLQUIManager::GetLocalInfo(DWORD& id, CString& locale, int& flag) const
{
    CLQUIManageState state;
    const DWORD primary = static_cast<DWORD>(CLQString::HexStringToInt(UILoadString(16261))) & 0xFFFF;
    const DWORD sub = static_cast<DWORD>(CLQString::HexStringToInt(UILoadString(16262))) & 0xFFFF;
    id = (sub << 16) | primary;
    locale = UILoadString(16263);
    flag = primary == 1 ? 1 : 0;
}
