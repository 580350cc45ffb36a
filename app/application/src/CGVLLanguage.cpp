/*
 * Keeps the display language in the registry and spreads it through the program. UpdateLanguage is
 * the full path: it reads the stored number, hands it to the libraries one after another, switches
 * the resource module and then loads the title. That order matters, because the title must come
 * from the module of the new language.
 */
#include <quendalapplication/CGVLLanguage.h>

#include <depthmerge/CDepthMerge.h>
#include <mosaicbuilder/CMosaicBuilder.h>

#include <gaugeengine/CGEGaugeEngine.h>
#include <lqappinfo/CLQLanguageInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqbase/CLQProcessInfo.h>
#include <lqbase/CLQRegistry.h>
#include <lqui/LQUiResourceManager.h>
#include <lquiex/CLQResourceManager.h>
#include <lquiex/CLQUIExLibrary.h>
#include <lquimanager/CLQUIManager.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/CWinApp.h>

#include <memory>

namespace {
constexpr UINT kEnglish = 9;
constexpr UINT IDS_APP_TITLE = 57344;

// The program file: the application information's, else this process's.
CString programPathName()
{
    const CString path = LQF_GetGlobalAppInfo().GetAppPathName();
    return path.IsEmpty() ? CLQProcessInfo::GetPathName(nullptr) : path;
}
} // namespace

CGVLLanguage& GetGVLLanguage()
{
    // Built on the first call and then shared. The frame is given a pointer to its m_nLanguage, so
    // the object has to stay at one address.
    static CGVLLanguage language;
    return language;
}

int CGVLLanguage::ReadLanguage()
{
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQRegistry reg;
    int value = 0;
    // Both the key and the value must be there; otherwise the language is 9, English. The result
    // is 1 in either case.
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()) &&
        reg.GetValue(info.GetRegistryLanguage().GetString(), value) > 0)
        m_nLanguage = static_cast<UINT>(value);
    else
        m_nLanguage = kEnglish;
    reg.CloseKey();
    return 1;
}

int CGVLLanguage::WriteLanguage()
{
    const CLQAppInfo& info = LQF_GetGlobalAppInfo();
    CLQRegistry reg;
    if (reg.OpenKey(CLQRegistry::HKeyCurrentUser, info.GetRegistryTotalRootKey().GetString()))
        reg.SetValue(info.GetRegistryLanguage().GetString(), static_cast<int>(m_nLanguage));
    reg.CloseKey();
    return 1;
}

int CGVLLanguage::LoadResourceModule(UINT language)
{
    // The callback makes the new module the source of the framework's and the UI library's
    // resources. On failure the UI library falls back to the program's own module and m_nLanguage
    // keeps its value.
    const int loaded = m_library.Switch(programPathName(), language, [](HMODULE module) {
        AfxSetResourceHandle(module);
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(module));
    });
    if (!loaded) {
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(AfxGetInstanceHandle()));
        return 0;
    }
    m_nLanguage = language;
    return 1;
}

void CGVLLanguage::UpdateLanguage()
{
    CLQAppInfo& info = LQF_GetGlobalAppInfo();
    LQF_GetLanguageInfo().LoadLanguageInfo(info.GetUIPath(0));
    ReadLanguage();
    info.SetCurrentLanguage(m_nLanguage);
    LQF_GetUIExLibrary().UpdateLanguage(m_nLanguage);
    LQF_GetUIManager().UpdateLanguage(m_nLanguage);
    if (CGEGaugeEngine* engine = GetGEGaugeEngine())
        engine->UpdateLanguage(m_nLanguage);
    CDepthMerge::UpdateLanguage(m_nLanguage);
    CMosaicBuilder::UpdateLanguage(m_nLanguage);
    LoadResourceModule(m_nLanguage);
    CString caption;
    caption.LoadString(IDS_APP_TITLE);
    info.SetCaption(caption);
    CLQMessageBoxEx::SetCaption(caption);
}
