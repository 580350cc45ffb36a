#pragma once
// The engine's modal dialogs as the dialog library provides them: it registers its provider, and the
// engine facade runs the dialogs through it. While none is registered every dialog answers IDCANCEL
// (closed without OK) and shows nothing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/GEObjectType.h>

#include <win32/Types.h>

struct CGEAlignInputKeyData;
class CGEAngleProperty;
class CGEOptionDataBase;
class CGEOptionDataOrientation;
class CGEOptionDataPtrArray;
class CLQGUID;
class CGEInputBase;
class CGEMeasureBase;
class CGEMeasurePtrArray;
class CGEProgramBase;
class CGEProgramPropertyUIOption;

// The construction-option dialogs the construct factory opens, one per variant family.
enum GEConstructDialog : int
{
    GEDLG_POINT_MULTI_POINTS,
    GEDLG_SEGMENT_POINT_LINES,
    GEDLG_SEGMENT_POINT_CIRCLES,
    GEDLG_LINE_MULTI_POINTS,
    GEDLG_LINE_CIRCLES,
    GEDLG_LINE_POINT_LINE,
    GEDLG_BISECTOR_LINE_2LINES,
    GEDLG_TANGENT_LINE_2CIRCLES,
    GEDLG_CIRCLE_MULTI_POINTS,
    GEDLG_CIRCLE_3LINES,
    GEDLG_RECTANGLE_5POINTS,
    GEDLG_RECTANGLE_MULTI_POINTS,
    GEDLG_RECTANGLE_LINE_3POINTS,
    GEDLG_RECTANGLE_LINE_MULTI_POINTS,
    GEDLG_SLOT_5POINTS,
    GEDLG_SLOT_MULTI_POINTS,
    GEDLG_SLOT_LINE_3POINTS,
    GEDLG_SLOT_LINE_MULTI_POINTS,
    GEDLG_ARC_3POINTS,
    GEDLG_DISTANCE,
    GEDLG_ANGLE_2LINES,
    GEDLG_GAGE_2LINES,
    GEDLG_OFFSET,
    GEDLG_ATTACH_LINE_2LINES,
};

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
    // A construction-option dialog over the selected measures, given the tool and the record the
    // selection test filled. After IDOK the dialog has appended one new record per ticked variant to
    // `records` (the variant's bit as option), or, for the dialogs of one record (point, line of
    // circles, gage, rectangle, slot, arc), filled `record`; the angle dialog also sets `zAxis` (the
    // Z-axis section switch, 0 or 1).
    virtual INT_PTR RunConstructOption(GEConstructDialog dialog, const CLQGUID& tool,
                                       CGEMeasurePtrArray& measures, CGEOptionDataBase& record,
                                       CGEOptionDataPtrArray& records, int& zAxis);
    // "Select Input Tool" preset with `tool`; after IDOK `tool` holds the choice, null for none.
    virtual INT_PTR RunInputToolProperty(CLQGUID& tool);
    // The tool property dialog of a measure or of a program (name and tool settings).
    virtual INT_PTR RunMeasureToolProperty(CGEMeasureBase* measure);
    virtual INT_PTR RunProgramToolProperty(CGEProgramBase* program);
    // "Measure Mode Property" of a measure.
    virtual INT_PTR RunMeasureModeProperty(CGEMeasureBase* measure);
};

// Registers the provider (not owned; it stays registered until replaced); null takes it back.
GAUGEENGINE_EXPORT void GESetEngineDialogs(CGEEngineDialogs* dialogs);
// The registered provider, or the one that answers IDCANCEL.
GAUGEENGINE_EXPORT CGEEngineDialogs& GEGetEngineDialogs();
