/*
 * Holds the module that engine texts are loaded from, falling back to the engine's own module
 * while none is set.
 */
#include <gaugeengine/GEResources.h>

#include <win32/ModuleName.h>

namespace {

HMODULE g_resourceModule = nullptr;

} // namespace

HMODULE GEGetEngineModule()
{
    // Looking up this function's own address finds the module containing the code, even when that
    // is a DLL.
    static const HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&GEGetEngineModule));
    return self;
}

HMODULE GEGetResourceModule() { return g_resourceModule ? g_resourceModule : GEGetEngineModule(); }

void GESetResourceModule(HMODULE module) { g_resourceModule = module; }

CString GELoadString(UINT id)
{
    CString text;
    if (id != 0 && !text.LoadString(GEGetResourceModule(), id))
        text.Empty();
    return text;
}
