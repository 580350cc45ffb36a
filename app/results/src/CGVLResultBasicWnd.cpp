/*
 * Shows the basic results as a report with fixed columns and further columns for the result kinds
 * that measures bring along. Columns are built from the records of the shared column manager,
 * which hold their order, width and visibility. A column's item index equals its place in the
 * column list and names its cell in the rows, so inserting, removing or moving a column must
 * change the rows' cells in the same step. m_bColumnUpdate is set during such changes and makes
 * OnColumnOrderChanged return at once.
 */
#include <quendalresults/CGVLResultBasicWnd.h>

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultRecordItemMeasure.h>

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNCREATE(CGVLResultBasicWnd, CGVLResultWnd)

namespace {
// Kit columns whose item index says they are not result columns at all.
constexpr int kNoItemIndex = 0xFFFFFF;

CLQReportColumn* columnAt(CLQReportControl* report, int position)
{
    return dynamic_cast<CLQReportColumn*>(report->GetColumns()->GetAt(position));
}

CLQReportColumn* findColumn(CLQReportControl* report, const CLQGUID& id)
{
    LQUiReportColumns* columns = report->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i)
        if (auto* column = columnAt(report, i); column && column->GetID() == id)
            return column;
    return nullptr;
}

// Every row of the window, children of a row before the row.
template <typename Visit> void forEveryRecord(LQUiReportRecords* records, Visit visit)
{
    // The visitor may change the cells of a row but not the list of records, which is being walked
    // by index.
    for (int i = 0; i < records->GetCount(); ++i) {
        LQUiReportRecord* record = records->GetAt(i);
        if (record->HasChildren())
            forEveryRecord(record->GetChilds(), visit);
        if (auto* row = dynamic_cast<CGVLResultRecord*>(record))
            visit(row);
    }
}

bool isColumn(const CLQReportColumn* column, const GUID& id)
{
    return column && column->GetID() == CLQGUID(id);
}
} // namespace

CGVLResultBasicWnd::CGVLResultBasicWnd()
{
    Register(IGVLResultManager::kBasicSlot);
    OnCommand(ID_EDIT_RENAME, CN_COMMAND, [this] {
        if (CanRename())
            EditItem(GetToolColumn());
    });
}

CGVLResultBasicWnd::~CGVLResultBasicWnd() = default;

// Null for a column of another class and for one whose id has no record, so callers test the
// result before using it.
CGVLResultColumn* CGVLResultBasicWnd::RecordOf(const LQUiReportColumn* column)
{
    const auto* own = dynamic_cast<const CLQReportColumn*>(column);
    return own ? GetGVLResultColumnManager().Find(own->GetID()) : nullptr;
}

int CGVLResultBasicWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CGVLResultWnd::OnCreate(createStruct) == -1)
        return -1;
    CLQReportControl* report = GetReportControl();
    SetupReport(TRUE);
    // Keeps OnColumnOrderChanged from renumbering records while the columns are still being added.
    m_bColumnUpdate = 1;
    for (const auto& record : GetGVLResultColumnManager().GetColumns()) {
        const CLQGUID& id = record->ID;
        // A stored result column is passed over here; EnsureResultColumns creates it once a
        // measure has a supported element of that kind.
        if (!CGVLResultColumnManager::IsFixedColumn(id))
            continue;
        const bool align = id == CLQGUID(kGVLColumnAlign);
        const bool icon = id == CLQGUID(kGVLColumnIcon);
        const bool tool = id == CLQGUID(kGVLColumnTool);
        const UINT image = align ? 0 : icon ? 1 : static_cast<UINT>(-1);
        auto* column =
            new CLQReportColumn(0, record->Index, record->Name, record->Width, !(align || icon), image);
        column->SetID(id);
        column->SetAlignment(record->Alignment);
        column->SetEditable(tool);
        if (align || icon) {
            // Align and Icon follow the stored Show flag, while Tool and Primitive can be neither
            // moved nor removed.
            column->SetVisible(record->Show != 0);
        } else {
            column->AllowColumnReorder(FALSE);
            column->AllowColumnRemove(FALSE);
            column->SetTreeColumn(tool);
        }
        report->AddColumn(column);
    }
    // The columns were created with the stored Index, which is an order number and may have gaps.
    // Rows fill their cells by list position, so the item indexes are set to 0, 1, 2, 3.
    RenumberColumns();
    m_bColumnUpdate = 0;
    report->Populate();
    report->SetFocus();
    return 0;
}

// Has to run after each change to the column list, because cells are found through the item index.
void CGVLResultBasicWnd::RenumberColumns()
{
    CLQReportControl* report = GetReportControl();
    for (int i = 0; i < report->GetColumns()->GetCount(); ++i)
        if (CLQReportColumn* column = columnAt(report, i))
            column->SetItemIndex(i);
}

// Returns the item index for EditItem and the rename handling, or -1 without a report or a Tool
// column.
int CGVLResultBasicWnd::GetToolColumn() const
{
    CLQReportControl* report = GetReportControl();
    const CLQReportColumn* tool = report ? findColumn(report, CLQGUID(kGVLColumnTool)) : nullptr;
    return tool ? tool->GetItemIndex() : -1;
}

// Goes through the measure's supported elements and adds a column for each kind the report does
// not show yet. Rows already present get an empty cell at the same position, marked with the kind
// so that a later rebind can look up its element.
void CGVLResultBasicWnd::EnsureResultColumns(CGEMeasureBase* measure)
{
    CLQReportControl* report = GetReportControl();
    if (!report || !measure)
        return;
    CGVLResultColumnManager& records = GetGVLResultColumnManager();
    for (int r = 0; r < measure->GetMeasureResultCount(); ++r) {
        CGEResultBase* result = measure->GetMeasureResult(r);
        for (int e = 0; result && e < result->GetResultElementCount(); ++e) {
            CGEResultElement* element = result->GetResultElement(e);
            if (!element || !element->IsSupport())
                continue;
            CGVLResultColumn* record = records.Find(element->GetResultID());
            // A kind met for the first time gets a record at the end of the order; a known kind
            // keeps its stored place, width and visibility.
            if (!record)
                record = records.AddColumn(element->GetResultID(), element->GetName(), 50);
            if (findColumn(report, record->ID))
                continue;
            m_bColumnUpdate = 1;
            LQUiReportColumns* columns = report->GetColumns();
            auto* column = new CLQReportColumn(0, columns->GetCount(), record->Name, record->Width);
            column->SetAlignment(record->Alignment);
            column->SetEditable(FALSE);
            column->SetID(record->ID);
            column->SetVisible(record->Show != 0);
            // In front of the first column whose record comes later.
            int position = columns->GetCount();
            // With record indexes 0, 1, 2, 3, 5 and 8 in the report, a column with Index 6 goes to
            // position 5. One with Index 9 finds no later column and goes to the end, position 6.
            for (int i = 0; i < columns->GetCount(); ++i) {
                const CGVLResultColumn* other = RecordOf(columns->GetAt(i));
                if (other && other->Index > record->Index) {
                    position = i;
                    break;
                }
            }
            columns->Insert(position, column);
            RenumberColumns();
            const CLQGUID kind = record->ID;
            forEveryRecord(report->GetRecords(), [position, &kind](CGVLResultRecord* row) {
                auto cell = std::make_unique<CGVLResultRecordItemMeasure>(nullptr);
                cell->SetResultID(kind);
                // InsertItem returns null for a row with fewer cells than the position; the cell
                // then still belongs to the unique_ptr and is freed.
                if (row->InsertItem(position, cell.get()))
                    cell.release();
            });
            m_bColumnUpdate = 0;
        }
    }
}

// Drops the result columns in which no row holds an element. Their records stay in the manager, so
// EnsureResultColumns can later bring a column back in its old order and width.
void CGVLResultBasicWnd::RemoveEmptyResultColumns()
{
    CLQReportControl* report = GetReportControl();
    if (!report)
        return;
    LockPainting(TRUE);
    m_bColumnUpdate = 1;
    LQUiReportColumns* columns = report->GetColumns();
    // One pass over the rows finds the positions that hold a value somewhere.
    std::vector<bool> used(static_cast<std::size_t>(columns->GetCount()), false);
    // Child rows count too, so a column with a value in just one child row stays.
    forEveryRecord(report->GetRecords(), [&used](CGVLResultRecord* row) {
        const int n = std::min(row->GetItemCount(), static_cast<int>(used.size()));
        for (int i = 0; i < n; ++i)
            if (!used[static_cast<std::size_t>(i)] && GVLItemElement(row->GetItem(i)))
                used[static_cast<std::size_t>(i)] = true;
    });
    std::vector<int> removed; // highest first
    // Runs backwards because removing a column shifts those behind it.
    for (int i = columns->GetCount() - 1; i >= 0; --i) {
        CLQReportColumn* column = columnAt(report, i);
        if (!column || CGVLResultColumnManager::IsFixedColumn(column->GetID()))
            continue;
        // Read before the column leaves the list, since the rows' cells are still numbered by this
        // index.
        const int index = column->GetItemIndex();
        if (index >= 0 && index < static_cast<int>(used.size()) && used[static_cast<std::size_t>(index)])
            continue;
        removed.push_back(index);
        columns->Remove(column);
    }
    if (!removed.empty()) {
        RenumberColumns();
        // Cells have to go from the highest index down: with 4 and 6 to remove, taking 4 first
        // would move the cell at 6 to 5.
        std::sort(removed.rbegin(), removed.rend());
        forEveryRecord(report->GetRecords(), [&removed](CGVLResultRecord* row) {
            for (int index : removed)
                row->RemoveItem(index); // the cell is freed here
        });
    }
    m_bColumnUpdate = 0;
    LockPainting(FALSE);
}

// Brings the item indexes, the stored order and the rows' cells into line with the visual order
// after a column was moved. oldIndex maps each new place to the old one: moving column 2 behind
// column 4 out of six gives 0, 1, 3, 4, 2, 5.
void CGVLResultBasicWnd::OnColumnOrderChanged()
{
    CLQReportControl* report = GetReportControl();
    if (!report || m_bColumnUpdate)
        return;
    LockPainting(TRUE);
    LQUiReportColumns* columns = report->GetColumns();
    const int count = columns->GetCount();
    std::vector<int> oldIndex(static_cast<std::size_t>(count));
    std::vector<int> moved;
    bool changed = false;
    bool toRight = false;
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        auto* column = dynamic_cast<CLQReportColumn*>(columns->GetAtVisual(i));
        if (!column)
            continue;
        oldIndex[static_cast<std::size_t>(i)] = column->GetItemIndex();
        if (column->GetItemIndex() == i)
            continue;
        // The second displaced column shows the direction, as the first has a higher old index
        // either way. Moving 2 behind 4 puts 3, 4, 2 at places 2 to 4, and 4 > 3 means right;
        // moving 4 before 2 puts 4, 2, 3 there, and 2 < 3 means left.
        if (++seen == 2)
            toRight = column->GetItemIndex() > i;
        column->SetItemIndex(i);
        changed = true;
        if (const CGVLResultColumn* record = RecordOf(column))
            moved.push_back(record->Index);
    }
    // Record indexes can differ from item indexes, because a record outlives its removed column.
    // The span therefore runs from the lowest to the highest record index among the moved columns,
    // and records without a column in between shift along.
    if (moved.size() >= 2) {
        const auto [lo, hi] = std::minmax_element(moved.begin(), moved.end());
        const int first = *lo;
        const int last = *hi;
        CGVLResultColumnManager& manager = GetGVLResultColumnManager();
        std::vector<CGVLResultColumn*> span;
        // The records are collected before any Index changes, since FindByIndex would otherwise
        // meet values that have already shifted.
        for (int index = first; index <= last; ++index)
            if (CGVLResultColumn* record = manager.FindByIndex(index))
                span.push_back(record);
        for (CGVLResultColumn* record : span)
            record->Index += toRight ? -1 : 1;
        if (!span.empty()) {
            // For a move to the right, records 2, 3, 4 become 1, 2, 3 and the first is then set to
            // 4. To the left they become 3, 4, 5 and the last is set to 2.
            CGVLResultColumn* wrap = toRight ? span.front() : span.back();
            wrap->Index = toRight ? last : first;
        }
    }
    if (changed) {
        forEveryRecord(report->GetRecords(), [&oldIndex](CGVLResultRecord* row) {
            std::vector<std::unique_ptr<LQUiReportRecordItem>> cells;
            // Taking cells from the back and putting them in at the front keeps their old order,
            // so oldIndex can address them.
            while (row->GetItemCount() > 0)
                cells.insert(cells.begin(), row->RemoveItem(row->GetItemCount() - 1));
            for (std::size_t i = 0; i < oldIndex.size(); ++i) {
                const auto from = static_cast<std::size_t>(oldIndex[i]);
                // The row owns the cell only once InsertItem succeeds. The release leaves a null
                // slot, which the loop for the remaining cells passes over.
                if (from < cells.size() && cells[from] &&
                    row->InsertItem(row->GetItemCount(), cells[from].get()))
                    cells[from].release();
            }
            // Cells without a column keep their place at the end.
            for (auto& cell : cells)
                if (cell && row->InsertItem(row->GetItemCount(), cell.get()))
                    cell.release();
        });
        // Should applying the order raise another order notification, the flag stops it from
        // running this method again.
        m_bColumnUpdate = 1;
        columns->ApplyVisualOrder();
        m_bColumnUpdate = 0;
    }
    LockPainting(FALSE);
}

CGVLResultWnd::HeaderMenuSets CGVLResultBasicWnd::GetHeaderMenuSets()
{
    const auto hidden = [](const CLQReportColumn* c) {
        return isColumn(c, kGVLColumnIcon) || c->GetItemIndex() == kNoItemIndex;
    };
    HeaderMenuSets sets;
    sets.listed = [hidden](const CLQReportColumn* c) { return !hidden(c); };
    sets.noAlignment = [](const CLQReportColumn* c) {
        return isColumn(c, kGVLColumnAlign) || isColumn(c, kGVLColumnIcon);
    };
    sets.fixed = hidden;
    // Captures the window, so the returned sets may be used only while it lives.
    sets.optional = [this, hidden] {
        std::vector<CLQReportColumn*> out;
        CLQReportControl* report = GetReportControl();
        for (int i = 0; i < report->GetColumns()->GetCount(); ++i)
            if (CLQReportColumn* c = columnAt(report, i); c && !hidden(c))
                out.push_back(c);
        return out;
    };
    // Only a switch through "Columns" is kept in the record.
    sets.switched = [](CLQReportColumn* c) {
        if (CGVLResultColumn* record = RecordOf(c))
            record->Show = c->IsVisible() ? 1 : 0;
    };
    return sets;
}

void CGVLResultBasicWnd::OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify)
{
    IGVLResultManager* manager = GetGVLResultManager();
    switch (code) {
    case LQUI_NM_REPORT_SELCHANGED:
        // Without a manager SyncSelection receives null as the partner window.
        SyncSelection(manager ? manager->GetResultWndOf(IGVLResultManager::kUserSlot) : nullptr);
        break;
    case LQUI_NM_REPORT_VALUECHANGED:
        OnRenameDone(notify, GetToolColumn());
        break;
    case LQUI_NM_REPORT_RCLICK: {
        auto* row = notify->pRow ? dynamic_cast<CGVLResultRecord*>(notify->pRow->GetRecord()) : nullptr;
        // The menu gets a measure only when exactly one row is selected; with several the clicked
        // row's measure is withheld.
        CGEMeasureBase* measure =
            row && GetReportControl()->GetSelectedCount() == 1 ? row->GetMeasure() : nullptr;
        // A click on a fixed cell leaves the element null, and with it the angle below.
        CGEResultElement* element = dynamic_cast<CGVLResultRecordItemMeasure*>(notify->pItem)
                                        ? GVLItemElement(notify->pItem)
                                        : nullptr;
        CGEAngleProperty* angle =
            element && element->GetNominal() ? element->GetNominal()->GetAngleProperty() : nullptr;
        ShowItemMenu(notify, GetToolColumn(), angle, element, measure);
        break;
    }
    case LQUI_NM_REPORT_HEADER_RCLICK:
        ShowHeaderMenu(notify, GetHeaderMenuSets());
        break;
    case LQUI_NM_REPORT_COLUMNREMOVED:
        // With Show at 0, a column built again from this record starts hidden.
        if (CGVLResultColumn* record = RecordOf(notify->pColumn))
            record->Show = 0;
        break;
    case LQUI_NM_REPORT_COLUMNORDERCHANGED:
        OnColumnOrderChanged();
        break;
    case LQUXM_REPORT_EMPTYCLICK:
        ClearDiagramSelection();
        break;
    default:
        break;
    }
}
