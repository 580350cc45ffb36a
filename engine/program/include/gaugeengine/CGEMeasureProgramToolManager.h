#pragma once
// The palette of the measure-program tools, whose ids are the measure kinds and program ids.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEPaletteToolManager.h>

class GAUGEENGINE_EXPORT CGEMeasureProgramToolManager : public CGEPaletteToolManager
{
public:
    CGEMeasureProgramToolManager();

    // Merges every "*.cfg" of the folder (empty: "Update/Measure/" in the tools folder) and deletes the
    // files it merged; a file that failed stays and is reported. 0 when the folder holds none.
    int Update(const CString& folder) override;
    // The "Show Tools" of the file's "Measure Program Tool Manager".
    int Update(CLQArchiveElement* element, CGEToolPtrArray& tools) override;
    // The nine built-in measure programs and the plane.
    static int IsBuiltInMeasureProgram(const CLQGUID& id);
};

// The process-wide manager; callers never free it.
GAUGEENGINE_EXPORT CGEMeasureProgramToolManager& GetGEMeasureProgramToolManager();
