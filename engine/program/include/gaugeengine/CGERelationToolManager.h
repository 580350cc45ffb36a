#pragma once
// The palette of the relation tools, whose ids are the relation kinds. It always holds the five built-in
// relation tools: a list that is emptied or replaced gets any missing one back among the hidden tools.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGERelationToolManager : public CGEToolManager
{
public:
    CGERelationToolManager();

    void RemoveAll() override;
    void SetShowTools(CGEToolPtrArray& tools) override;
    void SetHideTools(CGEToolPtrArray& tools) override;

private:
    void addBuiltInTools();
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGERelationToolManager& GetGERelationToolManager();
