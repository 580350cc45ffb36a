#pragma once
// The palette of the align tools, whose ids are the align kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGEAlignToolManager : public CGEPaletteToolManager
{
public:
    CGEAlignToolManager();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEAlignToolManager& GetGEAlignToolManager();
