#pragma once
// The dialogs of this library behind the engine's dialog registry (CGEEngineDialogs.h). The host
// registers it once at start-up with GESetEngineDialogs(&GetGEEngineDialogsProvider()); a dialog this
// library does not have yet answers as the registry's default does.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEEngineDialogs.h>

class GAUGEENGINE_EXPORT CGEEngineDialogsProvider : public CGEEngineDialogs
{
public:
    // The program property wizard (CGEProgramPropertyDlg) with the icon, modal on the active window.
    INT_PTR RunProgramProperty(CGEProgramBase* program, CGEProgramPropertyUIOption* option,
                               UINT icon) override;
};

// The process-wide provider; callers never free it.
GAUGEENGINE_EXPORT CGEEngineDialogsProvider& GetGEEngineDialogsProvider();
