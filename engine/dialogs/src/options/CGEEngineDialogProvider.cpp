/*
 * Opens the engine's option dialogs and carries the user's choice back to the caller. The methods
 * build a dialog on the stack, pass it to Run and, on IDOK, copy the result out while the dialog
 * object still exists; with another result they copy nothing. RunAngleProperty differs, as it
 * hands the property itself to its dialog and has nothing to copy. RunConstructOption picks the
 * dialog by kind and leaves kinds it has no case for to the base class.
 */
#include <gaugeengine/CGEEngineDialogProvider.h>

#include <gaugeengine/CGEAlignInputKeyDlg.h>
#include <gaugeengine/CGEAnglePropertyWnd.h>
#include <gaugeengine/CGEOptimumCirclePropertyDlg.h>
#include <gaugeengine/CGEOptimumLinePropertyDlg.h>
#include <gaugeengine/CGEOptionAngle2LinesDlg.h>
#include <gaugeengine/CGEOptionArc3PointsDlg.h>
#include <gaugeengine/CGEOptionAttachLine2LinesDlg.h>
#include <gaugeengine/CGEOptionBisectorLine2LinesDlg.h>
#include <gaugeengine/CGEOptionCircle3LinesDlg.h>
#include <gaugeengine/CGEOptionCircleMultiPointsDlg.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDistanceDlg.h>
#include <gaugeengine/CGEOptionGage2LinesDlg.h>
#include <gaugeengine/CGEOptionLineCirclesDlg.h>
#include <gaugeengine/CGEOptionSegmentPointCirclesDlg.h>
#include <gaugeengine/CGEOptionSegmentPointLinesDlg.h>
#include <gaugeengine/CGEOptionLineMultiPointsDlg.h>
#include <gaugeengine/CGEOptionLinePointLineDlg.h>
#include <gaugeengine/CGEOptionOffsetDlg.h>
#include <gaugeengine/CGEOptionPointMultiPointsDlg.h>
#include <gaugeengine/CGEOptionRectangle5PointsDlg.h>
#include <gaugeengine/CGEOptionRectangleLine3PointsDlg.h>
#include <gaugeengine/CGEOptionRectangleLineMultiPointsDlg.h>
#include <gaugeengine/CGEOptionRectangleMultiPointsDlg.h>
#include <gaugeengine/CGEOptionRelationOrientationDlg.h>
#include <gaugeengine/CGEOptionSlot5PointsDlg.h>
#include <gaugeengine/CGEOptionSlotLine3PointsDlg.h>
#include <gaugeengine/CGEOptionSlotLineMultiPointsDlg.h>
#include <gaugeengine/CGEOptionSlotMultiPointsDlg.h>
#include <gaugeengine/CGEOptionTangentLine2CirclesDlg.h>

#include <mfcwnd/MessageBox.h>

CGEEngineDialogProvider::~CGEEngineDialogProvider() = default;

// The one place where dialogs are started. A runner set in m_runner takes the place of DoModal,
// and its return value is treated the same way, so it must answer IDOK for a choice to be copied
// out.
INT_PTR CGEEngineDialogProvider::Run(CDialog& dialog)
{
    return m_runner ? m_runner(dialog) : dialog.DoModal();
}

// values is output only: the dialog starts from what it loads from the registry, not from the
// caller's numbers. Its destructor saves them when this method returns.
INT_PTR CGEEngineDialogProvider::RunAlignInputKey(CGEAlignInputKeyData& values)
{
    CGEAlignInputKeyDlg dialog;
    const INT_PTR result = Run(dialog);
    if (result == IDOK)
        values = dialog.GetData();
    return result;
}

// A null property is answered like a cancel, and no dialog is created.
INT_PTR CGEEngineDialogProvider::RunAngleProperty(CGEAngleProperty* property)
{
    if (!property)
        return IDCANCEL;
    CGEAnglePropertyWnd dialog(property);
    return Run(dialog);
}

INT_PTR CGEEngineDialogProvider::RunOptimumLine(CGEMeasurePtrArray& measures, int& method)
{
    CGEOptimumLinePropertyDlg dialog(&measures);
    const INT_PTR result = Run(dialog);
    // Written on IDOK alone, so a method preset by the caller survives a cancel.
    if (result == IDOK)
        method = dialog.GetCalculateMethod();
    return result;
}

INT_PTR CGEEngineDialogProvider::RunOptimumCircle(CGEMeasurePtrArray& measures, GEObjectType type,
                                                  int& method)
{
    // The dialog takes the object type as a plain int.
    CGEOptimumCirclePropertyDlg dialog(&measures, static_cast<int>(type));
    const INT_PTR result = Run(dialog);
    if (result == IDOK)
        method = dialog.GetCalculateMethod();
    return result;
}

INT_PTR CGEEngineDialogProvider::RunRelationOrientation(const CLQGUID& tool, CGEMeasurePtrArray& measures,
                                                        CGEOptionDataOrientation& option)
{
    // Tool and measures go in by address. They are the caller's objects and so outlast the local
    // dialog.
    CGEOptionRelationOrientationDlg dialog(&tool, &measures, nullptr);
    const INT_PTR result = Run(dialog);
    if (result == IDOK)
        dialog.GetOptionData(option);
    return result;
}

// Shows the dialog for kind and returns its result. The choice goes into records through list, or
// into record through one, and a kind uses just one of these ways. zAxis is written here for
// GEDLG_ANGLE_2LINES alone.
INT_PTR CGEEngineDialogProvider::RunConstructOption(GEConstructDialog kind, const CLQGUID& tool,
                                                    CGEMeasurePtrArray& measures, CGEOptionDataBase& record,
                                                    CGEOptionDataPtrArray& records, int& zAxis)
{
    // A dialog whose choice goes into new records.
    auto list = [this, &records](auto& dialog) {
        // The auto parameter makes this a template, so any dialog type with a matching
        // GetOptionDatas fits.
        const INT_PTR result = Run(dialog);
        if (result == IDOK)
            dialog.GetOptionDatas(records);
        return result;
    };
    // A dialog that fills the one record of its kind.
    auto one = [this](auto& dialog, auto* typed) -> INT_PTR {
        // A dynamic_cast that did not match arrives as null. The dialog object is already
        // constructed by then, but it is never shown.
        if (!typed)
            return IDCANCEL;
        const INT_PTR result = Run(dialog);
        if (result == IDOK)
            dialog.GetOptionData(*typed);
        return result;
    };
    // The cases need braces of their own, because C++ forbids jumping to a later label past the
    // initialisation of a local dialog.
    switch (kind) {
    case GEDLG_ANGLE_2LINES: {
        CGEOptionAngle2LinesDlg dialog(&measures);
        const INT_PTR result = list(dialog);
        // The section choice travels beside the records in its own argument, and a cancel leaves
        // it untouched.
        if (result == IDOK)
            zAxis = dialog.GetZAxisSection();
        return result;
    }
    case GEDLG_ATTACH_LINE_2LINES: {
        CGEOptionAttachLine2LinesDlg dialog(&measures);
        return list(dialog);
    }
    case GEDLG_BISECTOR_LINE_2LINES: {
        CGEOptionBisectorLine2LinesDlg dialog(&measures);
        return list(dialog);
    }
    case GEDLG_CIRCLE_3LINES: {
        CGEOptionCircle3LinesDlg dialog(&measures);
        return list(dialog);
    }
    case GEDLG_CIRCLE_MULTI_POINTS: {
        CGEOptionCircleMultiPointsDlg dialog(&measures, nullptr, &record);
        return list(dialog);
    }
    case GEDLG_LINE_MULTI_POINTS: {
        CGEOptionLineMultiPointsDlg dialog(&measures, nullptr, dynamic_cast<CGEOptionDataLine*>(&record));
        return list(dialog);
    }
    case GEDLG_DISTANCE: {
        auto* typed = dynamic_cast<CGEOptionDataDistance*>(&record);
        // This dialog's constructor takes the record, so the type is checked before the dialog is
        // built. The choice still comes back through records.
        if (!typed)
            return IDCANCEL;
        CGEOptionDistanceDlg dialog(&measures, typed);
        return list(dialog);
    }
    case GEDLG_LINE_POINT_LINE: {
        auto* typed = dynamic_cast<CGEOptionDataLine*>(&record);
        if (!typed)
            return IDCANCEL;
        CGEOptionLinePointLineDlg dialog(&measures, typed);
        return list(dialog);
    }
    case GEDLG_TANGENT_LINE_2CIRCLES: {
        auto* typed = dynamic_cast<CGEOptionDataTangentLine*>(&record);
        if (!typed)
            return IDCANCEL;
        CGEOptionTangentLine2CirclesDlg dialog(&measures, typed);
        return list(dialog);
    }
    case GEDLG_ARC_3POINTS: {
        CGEOptionArc3PointsDlg dialog(&measures);
        // A pointer cast gives null for a record of another type, which one turns into IDCANCEL; a
        // reference cast would throw std::bad_cast.
        return one(dialog, dynamic_cast<CGEOptionDataArc*>(&record));
    }
    case GEDLG_RECTANGLE_5POINTS: {
        CGEOptionRectangle5PointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_RECTANGLE_LINE_3POINTS: {
        CGEOptionRectangleLine3PointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_RECTANGLE_MULTI_POINTS: {
        CGEOptionRectangleMultiPointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_RECTANGLE_LINE_MULTI_POINTS: {
        CGEOptionRectangleLineMultiPointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_SLOT_5POINTS: {
        CGEOptionSlot5PointsDlg dialog(&measures);
        // The four slot kinds share the rectangle record type with the four rectangle kinds above,
        // so the caller passes the same kind of record for both.
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_SLOT_LINE_3POINTS: {
        CGEOptionSlotLine3PointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_SLOT_MULTI_POINTS: {
        CGEOptionSlotMultiPointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_SLOT_LINE_MULTI_POINTS: {
        CGEOptionSlotLineMultiPointsDlg dialog(&measures);
        return one(dialog, dynamic_cast<CGEOptionDataRectangle*>(&record));
    }
    case GEDLG_POINT_MULTI_POINTS: {
        CGEOptionPointMultiPointsDlg dialog(&measures);
        // The base type is enough here. The address of a reference is not null, so the check in
        // one lets this dialog through.
        return one(dialog, &record);
    }
    case GEDLG_OFFSET: {
        CGEOptionOffsetDlg dialog(&measures);
        return list(dialog);
    }
    case GEDLG_GAGE_2LINES: {
        // Of the dialogs in this switch, this one alone also receives the tool's GUID.
        CGEOptionGage2LinesDlg dialog(&measures, &tool);
        return one(dialog, dynamic_cast<CGEOptionDataGage*>(&record));
    }
    case GEDLG_LINE_CIRCLES: {
        CGEOptionLineCirclesDlg dialog(&measures);
        // Fills the caller's line record, whereas GEDLG_LINE_MULTI_POINTS and
        // GEDLG_LINE_POINT_LINE deliver through records.
        return one(dialog, dynamic_cast<CGEOptionDataLine*>(&record));
    }
    case GEDLG_SEGMENT_POINT_LINES: {
        CGEOptionSegmentPointLinesDlg dialog(&measures);
        // The two segment kinds deliver through records again and do not touch record.
        return list(dialog);
    }
    case GEDLG_SEGMENT_POINT_CIRCLES: {
        CGEOptionSegmentPointCirclesDlg dialog(&measures);
        return list(dialog);
    }
    default:
        // The arguments go on unchanged, so the base class decides the result for the remaining
        // kinds.
        return CGEEngineDialogs::RunConstructOption(kind, tool, measures, record, records, zAxis);
    }
}
