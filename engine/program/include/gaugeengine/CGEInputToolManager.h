#pragma once
// The palette of the input tools, whose ids are the input kinds.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGEInputToolManager : public CGEToolManager
{
public:
    CGEInputToolManager();

    void Initialize() override;
    // The lists are changed only through SetShowTools, SetHideTools and reading.
    void RemoveAll() override {}
    // Sends GEMSG_INPUT_TOOLS_CHANGED after the replacement.
    void SetShowTools(CGEToolPtrArray& tools) override;
    int CheckValid() override;
    // Empty path: "InputTool.cfg" in the tools folder.
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEInputToolManager& GetGEInputToolManager();
