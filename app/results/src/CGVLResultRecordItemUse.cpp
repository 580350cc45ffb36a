/*
 * Check box cell for the use decision of an element's nominal. A click in the box and SetChecked
 * go through ApplyUse, which changes the nominal as well as the caption, while ShowUse changes
 * just what the cell displays.
 */
#include <quendalresults/CGVLResultRecordItemUse.h>

#include "GVLResultCells.h"

#include <quendalresults/GVLResultColumnIDs.h>

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>

#include <lqui/LQUiColorRef.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemUse, CLQReportRecordItemCheck)

namespace {
void showCaption(CGVLResultRecordItemUse& cell, int use)
{
    cell.SetValue(gvlresults::LoadText(use ? IDS_GVL_USE : IDS_GVL_NOT_USE));
    cell.SetTextColor(use ? LQUiColorRef::LIGHTBLUE : LQUiColorRef::LIGHTRED);
}
} // namespace

CGVLResultRecordItemUse::CGVLResultRecordItemUse(CGEResultElement* element)
    : CLQReportRecordItemCheck(CString(), TRUE, FALSE)
{
    HasCheckbox(TRUE);
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    if (const CGENominal* nominal = element->GetNominal()) {
        const int use = nominal->IsUseDecision();
        // The base setter is named explicitly because this class's SetChecked would run ApplyUse a
        // second time.
        LQUiReportRecordItem::SetChecked(use);
        ApplyUse(use);
    }
}

// The tick has not been toggled yet when ApplyUse is called, hence the negated IsChecked. A click
// outside the box goes straight to the base class.
void CGVLResultRecordItemUse::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    // The engine first: the kit's handling ends by telling the owner, who may rebuild the rows.
    if (args && args->pControl && GetCheckRect(args->rcItem).PtInRect(args->ptClient))
        ApplyUse(!IsChecked());
    CLQReportRecordItemCheck::OnClick(args);
}

void CGVLResultRecordItemUse::OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS*) {}

void CGVLResultRecordItemUse::SetChecked(BOOL checked)
{
    LQUiReportRecordItem::SetChecked(checked);
    ApplyUse(IsChecked());
}

void CGVLResultRecordItemUse::ApplyUse(int use)
{
    CGENominal* nominal = gvlresults::NominalOf(GVLItemElement(this));
    if (!nominal)
        return;
    // Stored first, because the test at the end reads the decision back. With a measured value of
    // 12.5 and no nominal set, use 1 makes the nominal 12.5, while use 0 leaves it unset.
    nominal->SetUseDecision(use);
    showCaption(*this, use);
    // A decision needs a nominal: the measured value is the first guess.
    if (nominal->IsUseDecision() && !nominal->IsSetNominal())
        nominal->SetNominal(nominal->GetMeasure());
}

void CGVLResultRecordItemUse::ShowUse(int use)
{
    LQUiReportRecordItem::SetChecked(use);
    showCaption(*this, use);
}
