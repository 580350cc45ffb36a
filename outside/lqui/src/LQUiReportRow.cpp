/*
 * Represents one line of the report, mostly by asking its record: selection, expansion and
 * children live there, not in the row, while focus is an index held by the control. For painting
 * it takes the record's metrics and lays the selection colours over them.
 */
#include <lqui/LQUiReportRow.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>

// The parent is kept as an index into the control's rows, negative for none, so it holds only
// while that list keeps its order.
LQUiReportRow* LQUiReportRow::GetParentRow() const
{
    return m_nParent >= 0 && m_pControl ? m_pControl->GetRows()->GetAt(m_nParent) : nullptr;
}

BOOL LQUiReportRow::HasChildren() const { return m_pRecord && m_pRecord->HasChildren(); }

BOOL LQUiReportRow::IsExpanded() const { return m_pRecord && m_pRecord->IsExpanded(); }

BOOL LQUiReportRow::IsSelected() const { return m_pRecord && m_pRecord->IsSelected(); }

void LQUiReportRow::SetSelected(BOOL selected)
{
    if (m_pRecord)
        m_pRecord->SetSelected(selected);
}

BOOL LQUiReportRow::IsFocused() const { return m_pControl && m_pControl->GetFocusedRowIndex() == m_nIndex; }

void LQUiReportRow::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                   LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    if (!m_pRecord || !metrics)
        return;
    // The record writes both colours, so it must run before the selection colours are set.
    m_pRecord->GetItemMetrics(args, metrics);
    // Selection shows over the record's colours, so a selected odd row is not taken for an odd row.
    if (IsSelected() && m_pControl && m_pControl->HasFocus()) {
        // While the control lacks focus, a selected row keeps the record's colours.
        LQUiReportPaintManager* pm = m_pControl->GetKitPaintManager();
        metrics->clrBackground = pm->m_clrHighlight;
        metrics->clrForeground = pm->m_clrHighlightText;
    }
}
