#include <quendalresults/CGVLResultRecordItemLowerTolerance.h>

#include "GVLResultCells.h"

#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemLowerTolerance, CLQReportRecordItemText)

namespace {
CGENominalSize* sizeNominal(const CGEResultElement* e)
{
    return e && e->GetNominalType() == GENOMINAL_SIZE ? dynamic_cast<CGENominalSize*>(e->GetNominal()) : nullptr;
}
} // namespace

CGVLResultRecordItemLowerTolerance::CGVLResultRecordItemLowerTolerance(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    if (element->GetNominalType() == GENOMINAL_GEOMETRY) {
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
    const CString before = GetValue();
    CLQReportRecordItemText::OnEditChanged(args, text);
    if (!gvlresults::ApplyTypedValue(
            GVLItemElement(this), GetValue().GetString(), [this](CLQDMS d) { SetDMSValue(d); },
            [this](float v) { SetFloatValue(v); }))
        SetValue(before);
}

void CGVLResultRecordItemLowerTolerance::SetDMSValue(CLQDMS value)
{
    CGENominalSize* size = sizeNominal(GVLItemElement(this));
    if (!size)
        return;
    size->SetDMSLowerTolerance(value, 0);
    gvlresults::CheckUseItemOf(this);
}

void CGVLResultRecordItemLowerTolerance::SetFloatValue(float value)
{
    CGENominalSize* size = sizeNominal(GVLItemElement(this));
    if (!size)
        return;
    size->SetLowerTolerance(static_cast<double>(value), 0);
    gvlresults::CheckUseItemOf(this);
}
