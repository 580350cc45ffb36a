/*
 * Shows and edits the nominal in a rescan row. The text is a copy taken at construction, not a
 * caption read on demand, while edits go to the element through StoreNominal.
 */
#include <quendalresults/CGVLResultRecordItemRescanNominal.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemRescanNominal, CLQReportRecordItemText)

CGVLResultRecordItemRescanNominal::CGVLResultRecordItemRescanNominal(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    // Until a nominal is decided and set, the cell starts with no text, but it keeps its element
    // and can still store a typed value.
    if (gvlresults::IsDecidedAndSet(element))
        m_strText = element->GetStringNominal();
}

void CGVLResultRecordItemRescanNominal::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    gvlresults::EditTypedValue(
        *this, args, text, [this](CLQDMS d) { SetDMSValue(d); }, [this](float v) { SetFloatValue(v); });
}

void CGVLResultRecordItemRescanNominal::SetDMSValue(CLQDMS value) { gvlresults::StoreNominal(this, value); }

void CGVLResultRecordItemRescanNominal::SetFloatValue(float value) { gvlresults::StoreNominal(this, value); }
