#pragma once
// Makes the calling thread load resources from the engine's current resources (its language module, else
// its built-in ones) for as long as the guard lives, so dialogs and texts follow the engine's language.

#include <gaugeengine/GEResources.h>

#include <mfcwnd/ModuleStateScope.h>

class CGEManageState : public CModuleStateScope
{
public:
    CGEManageState() : CModuleStateScope(GEGetEngineModule(), GEGetResourceModule()) {}
};
