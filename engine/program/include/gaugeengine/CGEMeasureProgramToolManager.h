#pragma once
// The palette of the measure-program tools, whose ids are the measure kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGEMeasureProgramToolManager : public CGEToolManager
{
public:
    CGEMeasureProgramToolManager() : CGEToolManager(GETOOL_MEASURE_PROGRAM) {}
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEMeasureProgramToolManager& GetGEMeasureProgramToolManager();
