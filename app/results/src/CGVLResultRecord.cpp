/*
 * Ties a report row to its program and measure, moves cells in and out of it, and cuts the engine
 * pointers when those objects go. Cells hold their engine object as item data, so unbinding has to
 * clear both the row's own pointers and its cells. The static functions do this for whole trees of
 * rows.
 */
#include <quendalresults/CGVLResultRecord.h>

#include <quendalresults/CGVLResultRecordItemDiagram.h>
#include <quendalresults/CGVLResultRecordItemLink.h>
#include <quendalresults/CGVLResultRecordItemUse.h>

#include <gaugeengine/CGEMeasureBase.h>

#include <lqui/LQUiReportRecordItem.h>

IMPLEMENT_DYNAMIC(CGVLResultRecord, CLQReportRecord)

CGVLResultRecord::CGVLResultRecord(CGEProgramBase* program, CGEMeasureBase* measure, CGVLResultRecord* parent)
    : m_pProgram(program), m_pMeasure(measure), m_pParent(parent)
{
    // The id is copied so that UnbindMeasure can compare it without reading the measure object.
    if (measure)
        m_measureId = measure->GetID();
}

CGVLResultRecord::~CGVLResultRecord() = default;

void CGVLResultRecord::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                      LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    CLQReportRecord::GetItemMetrics(args, metrics);
    if (!args || !metrics)
        return;
    if (const CGVLResultRecordItemLink* cell = CGVLResultRecordItemLink::From(args->pItem)) {
        // Link cells override the base class's colours only where they have one of their own;
        // other cells keep what the base set.
        if (cell->GetTextColor() != LQUI_REPORT_COLOR_NONE)
            metrics->clrForeground = cell->GetTextColor();
        if (args->pItem->GetBackgroundColor() != LQUI_REPORT_COLOR_NONE)
            metrics->clrBackground = args->pItem->GetBackgroundColor();
    }
}

LQUiReportRecordItem* CGVLResultRecord::InsertItem(int index, LQUiReportRecordItem* item)
{
    // An index equal to the cell count appends. On null the caller still owns the cell.
    if (!item || index < 0 || index > GetItemCount())
        return nullptr;
    AddItem(item);
    // AddItem made the row the cell's owner; move it from the end to its place.
    m_items.pop_back();
    m_items.insert(m_items.begin() + index, item);
    return item;
}

// Hands the cell to the caller, who frees it by dropping the result; an index out of range gives
// an empty pointer.
std::unique_ptr<LQUiReportRecordItem> CGVLResultRecord::RemoveItem(int index)
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    std::unique_ptr<LQUiReportRecordItem> item(m_items[static_cast<std::size_t>(index)]);
    m_items.erase(m_items.begin() + index);
    // The cell would still name this row, which may go before it; it names an empty row instead.
    static CGVLResultRecord detached(nullptr, nullptr, nullptr);
    detached.AddItem(item.get());
    // Drops the pointer without freeing the cell, which belongs to the caller.
    detached.m_items.clear();
    return item;
}

void CGVLResultRecord::CheckUseItem()
{
    LQUiReportRecordItem* item = GetItem(m_nUseItem);
    if (auto* use = dynamic_cast<CGVLResultRecordItemUse*>(item))
        use->SetChecked(TRUE);
}

void CGVLResultRecord::UnbindMeasureObjects()
{
    m_pMeasure = nullptr;
    for (LQUiReportRecordItem* item : m_items) {
        // Program cells keep their program; every other engine pointer belongs to the measure.
        const CGVLResultRecordItemLink* cell = CGVLResultRecordItemLink::From(item);
        if (item && item->GetItemData() && !(cell && cell->IsProgramCell()))
            item->SetItemData(0);
    }
}

void CGVLResultRecord::UnbindAll()
{
    m_pProgram = nullptr;
    m_pMeasure = nullptr;
    for (LQUiReportRecordItem* item : m_items)
        if (item)
            item->SetItemData(0);
}

namespace {
// Visits rows and their children, testing each row by itself, so a child is found even if its
// parent does not match. Returns the number of rows unbound: a parent and two children that match
// give 3.
template <class Match, class Unbind> int unbindRows(LQUiReportRecords* records, Match match, Unbind unbind)
{
    if (!records)
        return 0;
    int changed = 0;
    for (int i = 0; i < records->GetCount(); ++i) {
        LQUiReportRecord* record = records->GetAt(i);
        if (auto* row = dynamic_cast<CGVLResultRecord*>(record); row && match(*row)) {
            unbind(*row);
            ++changed;
        }
        if (record && record->HasChildren())
            changed += unbindRows(record->GetChilds(), match, unbind);
    }
    return changed;
}
} // namespace

int CGVLResultRecord::UnbindMeasure(LQUiReportRecords* records, const CLQGUID& shapeId)
{
    // Rows already unbound have a null measure and are not counted again, although they keep the
    // id.
    return unbindRows(
        records, [&](const CGVLResultRecord& row) { return row.m_pMeasure && row.m_measureId == shapeId; },
        [](CGVLResultRecord& row) { row.UnbindMeasureObjects(); });
}

int CGVLResultRecord::UnbindProgram(LQUiReportRecords* records, const CGEProgramBase* program)
{
    // A null program matches nothing; without that test, rows already unbound would match it.
    return unbindRows(
        records, [&](const CGVLResultRecord& row) { return program && row.m_pProgram == program; },
        [](CGVLResultRecord& row) { row.UnbindAll(); });
}
