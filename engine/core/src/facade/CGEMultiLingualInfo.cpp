/*
 * Loads the module of a chosen language and makes it the source of texts for both the engine and
 * the UI library.
 */
#include <gaugeengine/CGEMultiLingualInfo.h>

#include <gaugeengine/GEResources.h>

#include <lquiex/CLQResourceManager.h>

#include <lqbase/CLQProcessInfo.h>

#include <memory>

CGEMultiLingualInfo::~CGEMultiLingualInfo()
{
    // Withdraws the module only while it is still the current one, so a module set by other code
    // stays.
    if (m_library.GetHandle() && GEGetResourceModule() == m_library.GetHandle())
        GESetResourceModule(nullptr);
}

int CGEMultiLingualInfo::SetLanguage(UINT language)
{
    const CString path = CLQProcessInfo::GetPathName(GEGetEngineModule());
    const int switched = m_library.Switch(path, language, [](HMODULE loaded) {
        GESetResourceModule(loaded);
        LQUiSetResourceManager(std::make_unique<CLQResourceManager>(loaded));
    });
    // A failed switch keeps the former language number.
    if (switched)
        m_nLanguage = language;
    return switched;
}
