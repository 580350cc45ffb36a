#include <lquiex/CLQReportRecordItem.h>

#include <lquiex/CLQReportPaintManager.h>

#include <lqui/LQUiPaintDC.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportRow.h>

IMPLEMENT_DYNAMIC(CLQReportRecordItem, LQUiReportRecordItem)

int CLQReportRecordItem::Draw(LQUI_REPORTRECORDITEM_DRAWARGS* args) { return DrawItem(args, this); }

void CLQReportRecordItem::OnBeginEdit(LQUI_REPORTRECORDITEM_ARGS* args) { BeginEdit(args, this); }

void CLQReportRecordItem::DrawBackground(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUiReportRecordItem* item,
                                         LQUI_REPORTRECORDITEM_METRICS& metrics)
{
    LQUiPaintDC* dc = LQUiPaintDC::From(args->pDC);
    const bool printing = args->pDC->IsPrinting();
    if (dc && !printing)
        dc->ClipTo(CRect(args->rcItem.left, args->rcItem.top - 1, args->rcItem.right, args->rcItem.bottom));
    metrics.strText = item->GetCaption(args->pColumn);
    args->pRow->GetItemMetrics(args, &metrics);
    LQUiReportControl* control = args->pControl;
    LQUiReportPaintManager* pm = control->GetKitPaintManager();
    const bool focusedCell = args->pRow->IsFocused() && control->GetFocusedColumn() == args->pColumn;
    if (args->pRow->IsSelected() && !printing && !control->HasFocus() && !focusedCell &&
        !pm->m_bHideSelection) {
        // A selection in the row's own colour would not show; the active one is taken then.
        const COLORREF own =
            metrics.clrBackground != LQUI_REPORT_COLOR_NONE ? metrics.clrBackground : pm->m_clrControlBack;
        const bool distinct = pm->m_clrSelectedRow != own;
        metrics.clrBackground = distinct ? pm->m_clrSelectedRow : pm->m_clrHighlight;
        metrics.clrForeground = distinct ? pm->m_clrSelectedRowText : pm->m_clrHighlightText;
    }
    if (dc && metrics.clrBackground != LQUI_REPORT_COLOR_NONE)
        dc->Fill(args->rcItem, metrics.clrBackground);
}

int CLQReportRecordItem::DrawItem(LQUI_REPORTRECORDITEM_DRAWARGS* args, LQUiReportRecordItem* item)
{
    if (!args || !item || !args->pDC || !args->pRow || !args->pControl)
        return 0;
    LQUiPaintDC* dc = LQUiPaintDC::From(args->pDC);
    LQUI_REPORTRECORDITEM_METRICS metrics;
    DrawBackground(args, item, metrics);
    LQUiReportControl* control = args->pControl;
    auto* pm = dynamic_cast<CLQReportPaintManager*>(control->GetKitPaintManager());
    CRect rc = args->rcItem;
    if (args->pColumn && args->pColumn->IsTreeColumn()) {
        const int indent = control->GetTreeIndent(args->pRow);
        control->GetKitPaintManager()->DrawTreeStructure(args,
                                                         CRect(rc.left, rc.top, rc.left + indent, rc.bottom));
        rc.left += indent;
        if (args->pRow->HasChildren())
            rc.left = control->GetKitPaintManager()->DrawGlyph(
                args->pDC, CRect(rc.left, rc.top, rc.left + control->GetIndent(), rc.bottom),
                args->pRow->IsExpanded() ? LQUI_GLYPH_EXPANDED : LQUI_GLYPH_COLLAPSED);
    }
    CFont* previous = nullptr;
    if (dc) {
        previous = dc->SelectFont(metrics.pFont);
        dc->SetTextColor(metrics.clrForeground);
    }
    if (item->HasCheckbox())
        item->DrawCheckBox(args, rc);
    if (item->GetIconIndex() >= 0 && pm)
        rc.left = pm->DrawStretchBitmap(args->pDC, control, rc, item->GetIconIndex(),
                                        args->pColumn ? args->pColumn->GetAlignment() : DT_LEFT);
    args->rcItem = rc;
    control->GetKitPaintManager()->DrawItemCaption(args, &metrics);
    int width = 0;
    if (dc) {
        width = dc->GetTextExtent(metrics.strText).cx;
        dc->SelectFont(previous);
        if (!args->pDC->IsPrinting())
            dc->RemoveClip();
    }
    return width;
}

void CLQReportRecordItem::BeginEdit(LQUI_REPORTRECORDITEM_ARGS* args, LQUiReportRecordItem* item)
{
    // The kit's editing: in-place buttons, then the control's edit when the options allow it.
    if (item)
        item->LQUiReportRecordItem::OnBeginEdit(args);
}
