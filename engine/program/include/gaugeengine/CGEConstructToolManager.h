#pragma once
// The palette of the construct tools, whose ids are the construct kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

#include <lqdata/CLQGUID.h>

class GAUGEENGINE_EXPORT CGEConstructToolManager : public CGEPaletteToolManager
{
public:
    CGEConstructToolManager();

    // As the base, with the extended distance kind answered by the Distance tool.
    CGETool* FindTool(const CLQGUID& toolId) const;
    CGETool* FindTool(unsigned int cmdId) const { return CGEToolManager::FindTool(cmdId); }
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEConstructToolManager& GetGEConstructToolManager();
