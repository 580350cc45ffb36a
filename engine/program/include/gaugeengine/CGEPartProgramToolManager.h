#pragma once
// The palette of the part-program tools, one per stored part program (no built-in tools).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGEPartProgramToolManager : public CGEPaletteToolManager
{
public:
    CGEPartProgramToolManager();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEPartProgramToolManager& GetGEPartProgramToolManager();
