/*
 * Shows an element's deviation, fetched from the element at each GetCaption call, so the cell
 * keeps no copy of its own.
 */
#include <quendalresults/CGVLResultRecordItemDeviation.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemDeviation, CLQReportRecordItemText)

CGVLResultRecordItemDeviation::CGVLResultRecordItemDeviation(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    // GetCaption returns text for GENOMINAL_SIZE alone, so a geometry cell stays blank and is
    // greyed.
    if (element->GetNominalType() == GENOMINAL_GEOMETRY)
        SetBackgroundColor(gvlresults::kGrey);
}

CString CGVLResultRecordItemDeviation::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    if (!e || e->GetNominalType() != GENOMINAL_SIZE || !gvlresults::IsDecidedAndSet(e))
        return CString();
    return e->GetStringDeviation();
}
