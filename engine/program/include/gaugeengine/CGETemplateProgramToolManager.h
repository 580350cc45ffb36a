#pragma once
// The palette of the template-program tools, one per template shape.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGETemplateProgramToolManager : public CGEToolManager
{
public:
    CGETemplateProgramToolManager();

    void Initialize() override;
    // The lists are changed only through SetShowTools, SetHideTools and reading.
    void RemoveAll() override {}
    // Sends GEMSG_TEMPLATEPROGRAM_TOOLS_CHANGED after the replacement.
    void SetShowTools(CGEToolPtrArray& tools) override;
    int CheckValid() override;
    // Empty path: "TemplateProgramTool.cfg" in the tools folder.
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGETemplateProgramToolManager& GetGETemplateProgramToolManager();
