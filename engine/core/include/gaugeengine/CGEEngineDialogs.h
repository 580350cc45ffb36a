#pragma once
// The engine's modal dialogs as the dialog library provides them: it registers its provider, and the
// engine facade runs the dialogs through it. While none is registered every dialog answers IDCANCEL
// (closed without OK) and shows nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEObjectType.h>

#include <win32/Types.h>

struct CGEAlignInputKeyData;
class CGEAngleProperty;
class CGEOptionDataOrientation;
class CLQGUID;
class CGEInputBase;
class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGEProgramBase;
class CGEProgramPropertyUIOption;

class GAUGEENGINE_EXPORT CGEEngineDialogs
{
public:
    CGEEngineDialogs() = default;
    CGEEngineDialogs(const CGEEngineDialogs&) = delete;
    CGEEngineDialogs& operator=(const CGEEngineDialogs&) = delete;
    virtual ~CGEEngineDialogs();

    // Each runs its dialog modally and answers how it ended: IDOK, IDCANCEL, or the wizard's result.
    virtual INT_PTR RunDetailResult(CGEMeasureBase* measure);
    virtual INT_PTR RunDetailResult(CGEProgramBase* program);
    virtual INT_PTR RunEditInputObject(CGEInputBase* input);
    // The angle property page as a dialog of its own.
    virtual INT_PTR RunAngleProperty(CGEAngleProperty* property);
    // The fitting-method dialogs; after IDOK `method` holds the method chosen.
    virtual INT_PTR RunOptimumLine(CGEMeasurePtrArray& measures, int& method);
    virtual INT_PTR RunOptimumCircle(CGEMeasurePtrArray& measures, GEObjectType type, int& method);
    // The program property wizard with the option's title and the icon (resource id, 0 for none).
    virtual INT_PTR RunProgramProperty(CGEProgramBase* program, CGEProgramPropertyUIOption* option,
                                       UINT icon);
    // The key-in align dialog; after IDOK `values` holds what was entered.
    virtual INT_PTR RunAlignInputKey(CGEAlignInputKeyData& values);
    // The orientation dialog of a relation tool over the selected measures; after IDOK `option` holds
    // the datum length and angle entered.
    virtual INT_PTR RunRelationOrientation(const CLQGUID& tool, CGEMeasurePtrArray& measures,
                                           CGEOptionDataOrientation& option);
};

// Registers the provider (not owned; it stays registered until replaced); null takes it back.
GAUGEENGINE_EXPORT void GESetEngineDialogs(CGEEngineDialogs* dialogs);
// The registered provider, or the one that answers IDCANCEL.
GAUGEENGINE_EXPORT CGEEngineDialogs& GEGetEngineDialogs();
