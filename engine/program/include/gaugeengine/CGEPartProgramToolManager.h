#pragma once
// The palette of the part-program tools, one per stored part program (no built-in tools).

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEToolManager.h>

class GAUGEENGINE_EXPORT CGEPartProgramToolManager : public CGEToolManager
{
public:
    CGEPartProgramToolManager();

    void Initialize() override;
    // The lists are changed only through SetShowTools, SetHideTools and reading.
    void RemoveAll() override {}
    // Sends GEMSG_PARTPROGRAM_TOOLS_CHANGED after the replacement.
    void SetShowTools(CGEToolPtrArray& tools) override;
    // Empty path: "PartProgramTool.cfg" in the tools folder.
    int Read(const CString& path) override;
    int Read(CLQArchiveElement* element) override;
    int Write(const CString& path) override;
    int Write(CLQArchiveElement* element) override;
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEPartProgramToolManager& GetGEPartProgramToolManager();
