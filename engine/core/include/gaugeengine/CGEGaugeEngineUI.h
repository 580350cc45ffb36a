#pragma once
// The engine's dialogs for its host. Each runs in the engine's resources (its current language) through
// the registered dialog provider (CGEEngineDialogs.h).

#include <gaugeengine/gaugeengine_export.h>

#include <win32/Types.h>

class CGEAngleProperty;
class CGEInputBase;
class CGEMeasureBase;
class CGEProgramBase;
class CGEProgramPropertyUIOption;

class GAUGEENGINE_EXPORT CGEGaugeEngineUI
{
public:
    CGEGaugeEngineUI() = default;
    CGEGaugeEngineUI(const CGEGaugeEngineUI&) = delete;
    CGEGaugeEngineUI& operator=(const CGEGaugeEngineUI&) = delete;

    // 1 when closed with OK, else 0; 0 at once for null.
    int ShowDetailResultWnd(CGEMeasureBase* measure);
    int ShowDetailResultWnd(CGEProgramBase* program);
    int ShowEditInputObjectWnd(CGEInputBase* input);
    int ShowAnglePropertyWnd(CGEAngleProperty* property);
    // The fitting-method dialog of a line, circle or arc: the method chosen when closed with OK; -1
    // otherwise, for null and for every other kind of element (no dialog then).
    int ShowCalculateMethodWnd(CGEMeasureBase* measure);
    // The program property wizard, titled by the program's type; 2 at once for a null program. Ended with
    // Finish, the program is marked modified. A null option stands for a default one. The wizard's result.
    INT_PTR ShowProgramPropertyWnd(CGEProgramBase* program, CGEProgramPropertyUIOption* option);
};

// The process-wide dialog facade; callers never free it.
GAUGEENGINE_EXPORT CGEGaugeEngineUI* GetGEGaugeEngineUI();
