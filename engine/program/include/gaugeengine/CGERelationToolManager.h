#pragma once
// The palette of the relation tools, whose ids are the relation kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGERelationToolManager : public CGEToolManager
{
public:
    CGERelationToolManager();

    void Initialize() override;
    // The lists are changed only through SetShowTools, SetHideTools and reading.
    void RemoveAll() override {}
    // Sends GEMSG_RELATION_TOOLS_CHANGED after the replacement.
    void SetShowTools(CGEToolPtrArray& tools) override;
    int CheckValid() override;
    // Empty path: "RelationTool.cfg" in the tools folder.
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGERelationToolManager& GetGERelationToolManager();
