#pragma once
// The palette of the input tools, whose ids are the input kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGEInputToolManager : public CGEPaletteToolManager
{
public:
    CGEInputToolManager();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputToolManager& GetGEInputToolManager();
