/*
 * Shows an element's GetStringOTOL text in a colour that tells the outcome, light red for GERV_OUT
 * and light blue for GERV_WITHIN. Other outcomes give a blank cell.
 */
#include <quendalresults/CGVLResultRecordItemOTOL.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGEResultElement.h>

#include <lqui/LQUiColorRef.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemOTOL, CLQReportRecordItemText)

CGVLResultRecordItemOTOL::CGVLResultRecordItemOTOL(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
}

CString CGVLResultRecordItemOTOL::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    if (!gvlresults::IsDecidedAndSet(e))
        return CString();
    const int decision = e->IsValid();
    // The colour is set while the caption is fetched, so it follows a changed decision at the next
    // request.
    if (decision == GERV_OUT)
        SetTextColor(LQUiColorRef::LIGHTRED);
    else if (decision == GERV_WITHIN)
        SetTextColor(LQUiColorRef::LIGHTBLUE);
    else
        return CString();
    return e->GetStringOTOL();
}
