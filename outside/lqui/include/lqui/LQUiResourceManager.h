#pragma once
// The control kit's texts: the kit asks the process-wide resource manager for every text it shows; the
// default manager answers with the kit's built-in English texts. A GUI module installs a manager of its
// own that looks in its language resources first.

#include <lqui/lquilayer_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

#include <memory>

// Ids of the kit's own texts.
constexpr UINT LQUI_IDS_CLOSE = 0xE900;
constexpr UINT LQUI_IDS_CUSTOMIZE = 0xE901;
constexpr UINT LQUI_IDS_MORE_COLORS = 0xE902;
constexpr UINT LQUI_IDS_AUTOMATIC = 0xE903;

class LQUILAYER_EXPORT LQUiResourceManager
{
public:
    LQUiResourceManager() = default;
    LQUiResourceManager(const LQUiResourceManager&) = default;
    LQUiResourceManager& operator=(const LQUiResourceManager&) = default;
    virtual ~LQUiResourceManager();

    // The kit's built-in text of the id; FALSE with `out` unchanged for an id the kit does not know.
    virtual BOOL LoadString(CString* out, UINT id);
};

// The process-wide slot, never empty: installing null puts the default manager back. The slot owns the
// manager.
LQUILAYER_EXPORT void LQUiSetResourceManager(std::unique_ptr<LQUiResourceManager> manager);
LQUILAYER_EXPORT LQUiResourceManager& LQUiGetResourceManager();
