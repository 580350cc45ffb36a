/*
 * Shows and edits an element's nominal. The caption comes from the element at each request and is
 * blank until IsDecidedAndSet agrees. Typed text takes the other way, through EditTypedValue to a
 * setter and on to StoreNominal.
 */
#include <quendalresults/CGVLResultRecordItemNominal.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemNominal, CLQReportRecordItemText)

CGVLResultRecordItemNominal::CGVLResultRecordItemNominal(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
}

CString CGVLResultRecordItemNominal::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    return gvlresults::IsDecidedAndSet(e) ? e->GetStringNominal() : CString();
}

void CGVLResultRecordItemNominal::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    // The two callbacks let the helper hand over either an angle value or a float.
    gvlresults::EditTypedValue(
        *this, args, text, [this](CLQDMS d) { SetDMSValue(d); }, [this](float v) { SetFloatValue(v); });
}

void CGVLResultRecordItemNominal::SetDMSValue(CLQDMS value) { gvlresults::StoreNominal(this, value); }

void CGVLResultRecordItemNominal::SetFloatValue(float value) { gvlresults::StoreNominal(this, value); }
