/*
 * Shows and edits an element's lower tolerance. The caption is read from the element at each
 * request, while typed text goes through EditTypedValue to one of the two setters, which both end
 * in StoreTolerance.
 */
#include <quendalresults/CGVLResultRecordItemLowerTolerance.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemLowerTolerance, CLQReportRecordItemText)

CGVLResultRecordItemLowerTolerance::CGVLResultRecordItemLowerTolerance(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    if (element->GetNominalType() == GENOMINAL_GEOMETRY) {
        // Locked for every geometry element, unlike the upper tolerance cell, which stays open
        // when a material condition is set.
        SetEditable(FALSE);
        SetBackgroundColor(gvlresults::kGrey);
    }
}

CString CGVLResultRecordItemLowerTolerance::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    return gvlresults::IsDecidedAndSet(e) ? e->GetStringLowerTolerance() : CString();
}

void CGVLResultRecordItemLowerTolerance::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    gvlresults::EditTypedValue(
        *this, args, text, [this](CLQDMS d) { SetDMSValue(d); }, [this](float v) { SetFloatValue(v); });
}

void CGVLResultRecordItemLowerTolerance::SetDMSValue(CLQDMS value)
{
    // The false selects the lower side; the upper tolerance cell passes true.
    gvlresults::StoreTolerance(this, false, value);
}

void CGVLResultRecordItemLowerTolerance::SetFloatValue(float value)
{
    gvlresults::StoreTolerance(this, false, value);
}
