/*
 * Shows the upper tolerance and offers two ways to edit it. For a geometry element with a material
 * condition, OnBeginEdit adds one in-place button per constraint, and a press returns through
 * OnInplaceButtonDown to OnConstraintChanged. Other editable cells take typed text, which
 * EditTypedValue passes to one of the setters. The button's ID carries the condition, so the two
 * button methods must compute it alike.
 */
#include <quendalresults/CGVLResultRecordItemUpperTolerance.h>

#include "GVLResultCells.h"

#include <quendalresults/GVLResultColumnIDs.h>

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportInplaceButton.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemUpperTolerance, CLQReportRecordItemText)

namespace {
bool offersConstraints(const CGEResultElement* e)
{
    return e && e->GetNominalType() == GENOMINAL_GEOMETRY && e->GetMaterialCondition() != GEMC_NOT_SET;
}
} // namespace

CGVLResultRecordItemUpperTolerance::CGVLResultRecordItemUpperTolerance(CGEResultElement* element)
{
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    // Geometry without a material condition is the case offersConstraints turns down, so the cell
    // is locked as well as left without buttons.
    if (element->GetNominalType() == GENOMINAL_GEOMETRY && element->GetMaterialCondition() == GEMC_NOT_SET) {
        SetEditable(FALSE);
        SetBackgroundColor(gvlresults::kGrey);
    }
}

CString CGVLResultRecordItemUpperTolerance::GetCaption(LQUiReportColumn*)
{
    const CGEResultElement* e = GVLItemElement(this);
    // The test is IsDecided, not IsDecidedAndSet, because the effective tolerance of other kinds
    // is shown even with no nominal set. A size is checked for its nominal further down.
    if (!gvlresults::IsDecided(e))
        return CString();
    if (e->GetNominalType() != GENOMINAL_SIZE)
        return e->GetStringEffectTolerance();
    return e->GetNominal()->IsSetNominal() ? e->GetStringUpperTolerance() : CString();
}

void CGVLResultRecordItemUpperTolerance::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args)
{
    const CGEResultElement* e = GVLItemElement(this);
    if (!IsEditable() || !e || !args || !args->pControl)
        return;
    if (!offersConstraints(e)) {
        CLQReportRecordItemText::OnBeginEdit(args);
        return;
    }
    for (const GVLResultConstraint& c : kGVLResultConstraints)
        if (LQUiReportInplaceButton* button = args->pControl->AddInplaceButton(
                kGVLConstraintButtonFirst + static_cast<UINT>(c.condition), *args))
            button->setText(QString::fromUtf8(c.caption));
}

void CGVLResultRecordItemUpperTolerance::OnInplaceButtonDown(LQUiReportInplaceButton* button)
{
    if (!button)
        return;
    // Undoes the sum made in OnBeginEdit: if the first ID were 100, the button for condition 2
    // would carry 102 and match that entry alone. An ID that fits no constraint goes to the base
    // class.
    const UINT id = button->GetID();
    for (const GVLResultConstraint& c : kGVLResultConstraints)
        if (id == kGVLConstraintButtonFirst + static_cast<UINT>(c.condition)) {
            LQUI_REPORTRECORDITEM_ARGS args = button->GetItemArgs();
            OnConstraintChanged(&args, c.condition);
            return;
        }
    CLQReportRecordItemText::OnInplaceButtonDown(button);
}

void CGVLResultRecordItemUpperTolerance::OnConstraintChanged(LQUI_REPORTRECORDITEM_ARGS*, int condition)
{
    // The condition arrives as a plain int, so its range is checked before the cast to the enum.
    // Both ends, GEMC_NONE and GEMC_LMC, are accepted.
    if (condition < GEMC_NONE || condition > GEMC_LMC)
        return;
    gvlresults::CheckUseItemOf(this);
    // Looked up after CheckUseItemOf, so the condition goes to the element the cell holds at that
    // point.
    if (CGEResultElement* e = GVLItemElement(this))
        e->SetMaterialCondition(static_cast<GEMaterialCondition>(condition));
}

void CGVLResultRecordItemUpperTolerance::OnEditChanged(LQUI_REPORTRECORDITEM_ARGS* args, const char* text)
{
    gvlresults::EditTypedValue(
        *this, args, text, [this](CLQDMS d) { SetDMSValue(d); }, [this](float v) { SetFloatValue(v); });
}

void CGVLResultRecordItemUpperTolerance::SetDMSValue(CLQDMS value)
{
    gvlresults::StoreTolerance(this, true, value);
}

void CGVLResultRecordItemUpperTolerance::SetFloatValue(float value)
{
    gvlresults::StoreTolerance(this, true, value);
}
