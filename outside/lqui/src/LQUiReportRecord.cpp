/*
 * Keeps report data as a tree in which a record owns its items and its list of child records, and
 * a list owns its records. Adding hands over ownership and sets the back pointer; removing
 * deletes, down through the children. For painting, a record supplies the default font and colours
 * of a cell.
 */
#include <lqui/LQUiReportRecord.h>

#include <lqui/LQUiReportControl.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecordItem.h>

IMPLEMENT_DYNAMIC(LQUiReportRecord, CObject)

LQUiReportRecord::~LQUiReportRecord()
{
    for (LQUiReportRecordItem* item : m_items)
        delete item;
}

// The record deletes the item later, so it must come from new and belong to no other record.
LQUiReportRecordItem* LQUiReportRecord::AddItem(LQUiReportRecordItem* item)
{
    if (!item)
        return nullptr;
    item->m_pRecord = this;
    m_items.push_back(item);
    return item;
}

LQUiReportRecordItem* LQUiReportRecord::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<std::size_t>(index)] : nullptr;
}

// The child list is made on first use, so leaf records carry none; HasChildren tests the pointer
// itself to avoid creating one.
LQUiReportRecords* LQUiReportRecord::GetChilds()
{
    if (!m_pChildren)
        m_pChildren = std::make_unique<LQUiReportRecords>(this);
    return m_pChildren.get();
}

BOOL LQUiReportRecord::HasChildren() const { return m_pChildren && m_pChildren->GetCount() > 0; }

void LQUiReportRecord::GetItemMetrics(LQUI_REPORTRECORDITEM_DRAWARGS* args,
                                      LQUI_REPORTRECORDITEM_METRICS* metrics)
{
    if (!args || !metrics || !args->pControl)
        return;
    LQUiReportPaintManager* pm = args->pControl->GetKitPaintManager();
    metrics->pFont = &pm->m_fontText;
    metrics->clrForeground = pm->m_clrWindowText;
    // LQUI_REPORT_COLOR_NONE makes the item's Draw skip the background fill.
    metrics->clrBackground = args->pItem ? args->pItem->GetBackgroundColor() : LQUI_REPORT_COLOR_NONE;
}

LQUiReportRecords::~LQUiReportRecords() { RemoveAll(); }

LQUiReportRecord* LQUiReportRecords::Add(LQUiReportRecord* record)
{
    if (!record)
        return nullptr;
    record->m_pRecords = this;
    m_records.push_back(record);
    return record;
}

// The record is deleted as well, so a row still pointing to it must not be used afterwards.
void LQUiReportRecords::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    delete m_records[static_cast<std::size_t>(index)];
    m_records.erase(m_records.begin() + index);
}

void LQUiReportRecords::RemoveAll()
{
    for (LQUiReportRecord* record : m_records)
        delete record;
    m_records.clear();
}

LQUiReportRecord* LQUiReportRecords::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_records[static_cast<std::size_t>(index)] : nullptr;
}

// Deletes the records named in the set and closes the gaps in one pass, keeping the order of the
// rest. From A, B, C with B in the set, C moves into B's place, the tail is cut and 1 is returned.
// Child lists are not searched.
int LQUiReportRecords::RemoveRecords(const std::unordered_set<const LQUiReportRecord*>& records)
{
    int removed = 0;
    auto keep = m_records.begin();
    for (LQUiReportRecord* record : m_records) {
        if (records.count(record)) {
            delete record;
            ++removed;
        } else {
            *keep++ = record;
        }
    }
    m_records.erase(keep, m_records.end());
    return removed;
}
