/*
 * Serves the kit's own strings through one manager shared by the whole process, made on first use
 * and replaceable by the program.
 */
#include <lqui/LQUiResourceManager.h>

#include <map>

namespace {

std::unique_ptr<LQUiResourceManager>& slot()
{
    static std::unique_ptr<LQUiResourceManager> manager = std::make_unique<LQUiResourceManager>();
    return manager;
}

} // namespace

LQUiResourceManager::~LQUiResourceManager() = default;

BOOL LQUiResourceManager::LoadString(CString* out, UINT id)
{
    static const std::map<UINT, const char*> builtIn = {
        {LQUI_IDS_CLOSE, "Close"},
        {LQUI_IDS_CUSTOMIZE, "Customize..."},
        {LQUI_IDS_MORE_COLORS, "More Colors..."},
        {LQUI_IDS_AUTOMATIC, "Automatic"},
    };
    const auto it = builtIn.find(id);
    // An unknown id leaves the output untouched.
    if (it == builtIn.end() || !out)
        return FALSE;
    *out = it->second;
    return TRUE;
}

// Null brings the built-in manager back. The old one is destroyed, so a reference from
// LQUiGetResourceManager must not be kept across this call.
void LQUiSetResourceManager(std::unique_ptr<LQUiResourceManager> manager)
{
    slot() = manager ? std::move(manager) : std::make_unique<LQUiResourceManager>();
}

LQUiResourceManager& LQUiGetResourceManager() { return *slot(); }
