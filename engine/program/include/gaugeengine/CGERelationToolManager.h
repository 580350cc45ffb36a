#pragma once
// The palette of the relation tools, whose ids are the relation kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGERelationToolManager : public CGEPaletteToolManager
{
public:
    CGERelationToolManager();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGERelationToolManager& GetGERelationToolManager();
