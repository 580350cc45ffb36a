#pragma once
// The palette of the template-program tools, one per template shape.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGETemplateProgramToolManager : public CGEPaletteToolManager
{
public:
    CGETemplateProgramToolManager();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGETemplateProgramToolManager& GetGETemplateProgramToolManager();
