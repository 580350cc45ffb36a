#include <quendalresults/CGVLResultRecordItemRescanNominal.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemRescanNominal, CLQReportRecordItemText)

CGVLResultRecordItemRescanNominal::CGVLResultRecordItemRescanNominal(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    if (gvlresults::IsDecidedAndSet(element))
        m_strText = element->GetStringNominal();
}

void CGVLResultRecordItemRescanNominal::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    const CString before = GetValue();
    CLQReportRecordItemText::OnEditChanged(args, text);
    if (!gvlresults::ApplyTypedValue(
            GVLItemElement(this), GetValue().GetString(), [this](CLQDMS d) { SetDMSValue(d); },
            [this](float v) { SetFloatValue(v); }))
        SetValue(before);
}

void CGVLResultRecordItemRescanNominal::SetDMSValue(CLQDMS value)
{
    CGENominal* nominal = gvlresults::NominalOf(GVLItemElement(this));
    if (!nominal)
        return;
    nominal->SetDMSNominal(value);
    gvlresults::CheckUseItemOf(this);
}

void CGVLResultRecordItemRescanNominal::SetFloatValue(float value)
{
    CGENominal* nominal = gvlresults::NominalOf(GVLItemElement(this));
    if (!nominal)
        return;
    nominal->SetNominal(static_cast<double>(value));
    gvlresults::CheckUseItemOf(this);
}
