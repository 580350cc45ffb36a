/*
 * Shows an element's measured value, asked for at each GetCaption call, so the text follows the
 * element. Without an element the caption is empty.
 */
#include <quendalresults/CGVLResultRecordItemMeasure.h>

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemMeasure, CLQReportRecordItemText)

CGVLResultRecordItemMeasure::CGVLResultRecordItemMeasure(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
}

CString CGVLResultRecordItemMeasure::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    return e ? e->GetStringMeasure() : CString();
}
