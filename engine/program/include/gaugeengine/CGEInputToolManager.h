#pragma once
// The palette of the input tools, whose ids are the input kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGEInputToolManager : public CGEToolManager
{
public:
    CGEInputToolManager() : CGEToolManager(GETOOL_INPUT) {}
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputToolManager& GetGEInputToolManager();
