#pragma once
// The palette of the construct tools, whose ids are the construct kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

#include <lqdata/CLQGUID.h>

class GAUGEENGINE_EXPORT CGEConstructToolManager : public CGEToolManager
{
public:
    CGEConstructToolManager();

    void Initialize() override;
    // The lists are changed only through SetShowTools, SetHideTools and reading.
    void RemoveAll() override {}
    // Sends GEMSG_CONSTRUCT_TOOLS_CHANGED after the replacement.
    void SetShowTools(CGEToolPtrArray& tools) override;
    int CheckValid() override;
    // Empty path: "ConstructTool.cfg" in the tools folder.
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;
    // As the base, with the extended distance kind answered by the Distance tool.
    CGETool* FindTool(const CLQGUID& toolId) const;
    CGETool* FindTool(unsigned int cmdId) const { return CGEToolManager::FindTool(cmdId); }
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEConstructToolManager& GetGEConstructToolManager();
