/*
 * Check box cell that keeps the element's show flag, the measure's dimension object and the live
 * mirror in step. A click in the box and SetChecked both lead to ApplyShow, which returns early
 * when the flag already agrees.
 */
#include <quendalresults/CGVLResultRecordItemDiagram.h>

#include "GVLResultLiveMirror.h"

#include <quendalresults/CGVLResultRecord.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEResultElement.h>

IMPLEMENT_DYNAMIC(CGVLResultRecordItemDiagram, CLQReportRecordItemCheck)

CGVLResultRecordItemDiagram::CGVLResultRecordItemDiagram(CGEResultElement* element)
    : CLQReportRecordItemCheck(CString(), TRUE, FALSE)
{
    HasCheckbox(TRUE);
    if (!element)
        return;
    SetItemData(reinterpret_cast<DWORD_PTR>(element));
    SetResultID(element->GetResultID());
    const int show = element->IsShowDiagram();
    LQUiReportRecordItem::SetChecked(show);
    ApplyShow(show);
}

void CGVLResultRecordItemDiagram::OnClick(LQUI_REPORTRECORDITEM_CLICKARGS* args)
{
    // The engine first: the kit's handling ends by telling the owner, who may rebuild the rows.
    if (args && args->pControl && GetCheckRect(args->rcItem).PtInRect(args->ptClient))
        ApplyShow(!IsChecked());
    CLQReportRecordItemCheck::OnClick(args);
}

void CGVLResultRecordItemDiagram::OnDblClick(LQUI_REPORTRECORDITEM_CLICKARGS*) {}

// The state is read back through IsChecked, so the engine gets what the base class has stored.
void CGVLResultRecordItemDiagram::SetChecked(BOOL checked)
{
    LQUiReportRecordItem::SetChecked(checked);
    ApplyShow(IsChecked());
}

void CGVLResultRecordItemDiagram::ApplyShow(int show)
{
    CGEResultElement* element = GVLItemElement(this);
    // Both values are reduced to true or false before they are compared: a flag of 2 and a show of
    // 1 count as equal, and nothing is sent.
    if (!element || (element->IsShowDiagram() != 0) == (show != 0))
        return;
    element->SetShowDiagram(show ? 1 : 0);
    // The flag is already stored at this point, so a row without a measure still keeps it and
    // leaves out just the dimension object and the mirror.
    const auto* row = dynamic_cast<CGVLResultRecord*>(GetRecord());
    CGEMeasureBase* measure = row ? row->GetMeasure() : nullptr;
    if (!measure)
        return;
    const CLQGUID resultId = element->GetResultID();
    if (show)
        measure->ShowDIMObject(resultId);
    else
        // The engine takes the result id first, then the id of its dimension.
        measure->HideDIMObject(resultId, element->GetDIMID());
    gvlresults::MirrorDiagram(measure, resultId, show != 0);
}
