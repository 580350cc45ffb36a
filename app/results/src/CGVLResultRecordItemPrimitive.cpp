/*
 * Shows the measure's name. The item data holds a measure pointer here, not an element, so it must
 * be read with GVLItemMeasure.
 */
#include <quendalresults/CGVLResultRecordItemPrimitive.h>

#include <gaugeengine/CGEMeasureBase.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemPrimitive, CLQReportRecordItemText)

CGVLResultRecordItemPrimitive::CGVLResultRecordItemPrimitive(CGEMeasureBase* measure)
{
    if (measure)
        SetItemData(reinterpret_cast<DWORD_PTR>(measure));
    else
        SetEditable(FALSE);
}

CString CGVLResultRecordItemPrimitive::GetCaption(LQUiReportColumn*)
{
    const CGEMeasureBase* m = GVLItemMeasure(this);
    return m ? m->GetMeasureName() : CString();
}
