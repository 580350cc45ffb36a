/*
 * Opens the engine's dialogs for callers outside it. Each method rejects a null object first, then
 * holds a CGEManageState while the dialog runs so that its resources come from the engine's
 * language module, and finally translates the dialog's answer. The dialogs themselves come from
 * GEGetEngineDialogs.
 */
#include <gaugeengine/CGEGaugeEngineUI.h>

#include <gaugeengine/CGEEngineDialogs.h>
#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEInputObjectBaseProperty.h>
#include <gaugeengine/CGEProgramBase.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <gaugeengine/CGEProgramPropertyUIOption.h>
#include <gaugeengine/GEFacadeResources.h>

#include "CGEManageState.h"

#include <mfcwnd/MessageBox.h>

int CGEGaugeEngineUI::ShowDetailResultWnd(CGEMeasureBase* measure)
{
    if (!measure)
        return 0;
    CGEManageState state;
    // Anything but IDOK becomes 0, including the IDCANCEL of the default dialogs, so 0 does not
    // tell a refusal from a missing dialog.
    return GEGetEngineDialogs().RunDetailResult(measure) == IDOK ? 1 : 0;
}

int CGEGaugeEngineUI::ShowDetailResultWnd(CGEProgramBase* program)
{
    if (!program)
        return 0;
    CGEManageState state;
    return GEGetEngineDialogs().RunDetailResult(program) == IDOK ? 1 : 0;
}

int CGEGaugeEngineUI::ShowEditInputObjectWnd(CGEInputBase* input)
{
    if (!input)
        return 0;
    CGEManageState state;
    return GEGetEngineDialogs().RunEditInputObject(input) == IDOK ? 1 : 0;
}

int CGEGaugeEngineUI::ShowAnglePropertyWnd(CGEAngleProperty* property)
{
    if (!property)
        return 0;
    CGEManageState state;
    return GEGetEngineDialogs().RunAngleProperty(property) == IDOK ? 1 : 0;
}

int CGEGaugeEngineUI::ShowCalculateMethodWnd(CGEMeasureBase* measure)
{
    if (!measure)
        return -1;
    const GEObjectType type = CGEHelper::GetObjectType(measure);
    // Other object types have no method dialog and leave with -1 before any window opens.
    if (type != GEOBJECT_LINE && type != GEOBJECT_CIRCLE && type != GEOBJECT_ARC)
        return -1;
    CGEManageState state;
    // The dialog sees this measure only; the list does not own it.
    CGEMeasurePtrArray measures;
    measures.Add(measure);
    int method = -1;
    const INT_PTR result = type == GEOBJECT_LINE
                               ? GEGetEngineDialogs().RunOptimumLine(measures, method)
                               : GEGetEngineDialogs().RunOptimumCircle(measures, type, method);
    measures.RemoveAll();
    // A choice counts only with IDOK: if the dialog writes 2 into method and is then cancelled,
    // the caller still gets -1.
    return result == IDOK ? method : -1;
}

INT_PTR CGEGaugeEngineUI::ShowProgramPropertyWnd(CGEProgramBase* program, CGEProgramPropertyUIOption* option)
{
    if (!program)
        return IDCANCEL;
    CGEManageState state;
    UINT icon = 0;
    CString title;
    // Tool types not listed keep icon 0 and an empty title, and the dialog still runs for them.
    switch (program->GetToolType()) {
    case GETOOL_MEASURE_PROGRAM:
        icon = IDI_GE_MEASURE_PROGRAM;
        title = GELoadString(IDS_GE_MEASURE_PROGRAM_PROPERTY);
        break;
    case GETOOL_PART_PROGRAM:
        icon = IDI_GE_PART_PROGRAM;
        title = GELoadString(IDS_GE_PART_PROGRAM_PROPERTY);
        break;
    default:
        break;
    }
    CGEProgramPropertyUIOption fallback;
    // The dialog is handed a valid option even if the caller passed none. A caller's own option
    // has its title overwritten and keeps it after the call.
    CGEProgramPropertyUIOption* used = option ? option : &fallback;
    used->SetTitle(title);
    const INT_PTR result = GEGetEngineDialogs().RunProgramProperty(program, used, icon);
    // The accepting answer of this dialog is GE_ID_WIZFINISH, not IDOK. With any other answer the
    // modified flag and the steps are not touched here.
    if (result == GE_ID_WIZFINISH) {
        program->SetModified(1);
        // A part program replays its inputs for the operator: none runs on its own.
        if (program->GetToolType() == GETOOL_PART_PROGRAM)
            for (int i = 0; i < program->GetActionCount(); ++i)
                if (auto* step = dynamic_cast<CGEActionInput*>(program->GetActionManager().GetAction(i)))
                    if (CLQGraphicObjectBase* shape = step->GetInputObject())
                        if (auto* record =
                                dynamic_cast<CGEInputObjectBaseProperty*>(shape->GetObjectProperty())) {
                            // Both flags change together, since they are separate fields. Actions
                            // that are not inputs, have no shape, or carry another kind of
                            // property are passed over by the tests above.
                            record->GetExecutionProperty().SetAutoExecution(0);
                            record->GetExecutionProperty().SetManualExecution(1);
                        }
    }
    return result;
}

CGEGaugeEngineUI* GetGEGaugeEngineUI()
{
    static CGEGaugeEngineUI ui;
    return &ui;
}
