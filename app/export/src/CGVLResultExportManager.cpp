/*
 * Describes the result grids as lists of items from which an Excel layout can be built, and keeps
 * the list of result windows. FillExcelGridItems fills three arrays: basic results, statistics and
 * images. A grid array starts with its header items and goes on row by row, with the column count
 * telling where a row ends. Cells are mostly entered as references such as "[X:3]" and not as
 * their text. Columns are matched by their id through GetColumnID and FindResultCell, so reordered
 * or hidden columns do not shift the values.
 */
#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultStatisticWnd.h>
#include <quendalresults/CGVLResultUserWnd.h>
#include <quendalresults/CGVLResultWnd.h>

#include <lqreportmanager/CLQExcelGridManagerProperty.h>
#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportUserDataProperty.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <memory>
#include <vector>

namespace {
constexpr UINT IDS_USER_DATA_COMPANY = 760;
// Types 0 to 5 have their names in consecutive strings, 760 to 765, so the order of those strings
// matters.
constexpr int kBuiltinRowTypes = 6;
// The windows' ids are also their pane ids and the string ids of their titles.
constexpr int kResultWindowIds[] = {137, 138, 139, 145};

// A missing pane or one without a report counts as empty.
int rowCount(const CGVLResultWnd* pane)
{
    CLQReportControl* report = pane ? pane->GetReportControl() : nullptr;
    return report ? report->GetRows()->GetCount() : 0;
}

// Shown columns in column order.
template <typename Visit> void forShownColumns(CLQReportControl* report, Visit visit)
{
    LQUiReportColumns* columns = report->GetColumns();
    for (int i = 0; i < columns->GetCount(); ++i) {
        LQUiReportColumn* column = columns->GetAt(i);
        // Hidden columns are passed over, so whatever is built on this walk treats them as absent.
        if (column && column->IsVisible())
            visit(column);
    }
}

constexpr UINT IDS_NAME = 431;
constexpr UINT IDS_DIAGRAM = 136;
constexpr const char* kImageItemId = "{DEBB81DC-4034-4A9F-BFCD-3249F4AA7638}";
constexpr const char* kStatisticNameColumnId = "{4C836882-F5C3-47CD-9A1F-38E904E0F156}";

CLQGUID guidOf(const char* text)
{
    CLQGUID id;
    id.FromString(text);
    return id;
}

// The index depends on the kind of item: -1 for headers, the row number for cells and a running
// number for images. An empty id marks plain text that refers to no column.
CLQResultWindowItem makeItem(const CLQGUID& id, int index, const CString& name)
{
    CLQResultWindowItem item;
    item.SetItemID(id);
    item.SetItemIndex(index);
    item.SetItemName(name);
    return item;
}

// Null stands for no pane, no report and no rows alike, so the callers need one test.
CLQReportControl* reportWithRows(CGVLResultWnd* pane)
{
    CLQReportControl* report = pane ? pane->GetReportControl() : nullptr;
    return report && report->GetRows()->GetCount() > 0 ? report : nullptr;
}

LQUiReportRecord* recordOfRow(CLQReportControl* report, int r)
{
    LQUiReportRow* row = report->GetRows()->GetAt(r);
    return row ? row->GetRecord() : nullptr;
}

// The header is a name item followed by the shown columns, without the icon and align columns. For
// columns A and B and a row 0 with the texts "5" and "7", the row adds "5", "[A:0]" and "[B:0]".
// That makes three items, the same as the column count.
void fillBasicItems(CGVLResultWnd* pane, CLQResultWindowArray& items)
{
    CLQReportControl* report = reportWithRows(pane);
    if (!report)
        return;
    LQUiReportColumns* columns = report->GetColumns();
    // The header is kept apart from the array because each row needs its ids and captions again.
    std::vector<CLQResultWindowItem> header;
    if (columns->GetCount() > 0) {
        CString name;
        name.LoadString(IDS_NAME);
        header.push_back(makeItem(CLQGUID(), -1, name));
        const CLQGUID icon(kGVLColumnIcon);
        const CLQGUID align(kGVLColumnAlign);
        for (int i = 0; i < columns->GetCount(); ++i) {
            const LQUiReportColumn* column = columns->GetAt(i);
            if (!column || !column->IsVisible())
                continue;
            const CLQGUID id = CGVLResultExportManager::GetColumnID(column);
            // These two columns are left out of the header and so of each row, which keeps both
            // the same width.
            if (id == icon || id == align)
                continue;
            header.push_back(makeItem(id, -1, column->GetCaption()));
        }
    }
    for (const CLQResultWindowItem& item : header)
        items.Add(item);
    const int n = static_cast<int>(header.size());
    items.SetColumnCount(n);
    for (int r = 0; r < report->GetRows()->GetCount(); ++r) {
        LQUiReportRecord* record = recordOfRow(report, r);
        if (!record)
            continue;
        for (int k = 0; k < n; ++k) {
            const CLQResultWindowItem& head = header[static_cast<std::size_t>(k)];
            LQUiReportRecordItem* cell =
                CGVLResultExportManager::FindResultCell(report, record, head.GetItemID());
            // The name item has an empty id, for which no cell is found, so k == 0 adds nothing.
            // Its place in the row is filled at k == 1.
            if (!cell) {
                if (k > 0)
                    items.Add(makeItem(CLQGUID(), r, CString()));
                continue;
            }
            const CString text = cell->GetCaption(nullptr);
            // The text of the first real column serves as the row's name, and the same cell is
            // then added again as a reference.
            if (k == 1)
                items.Add(makeItem(CLQGUID(), r, text));
            // An empty cell gets an item without an id, so it holds its place in the row but
            // refers to nothing.
            if (text.IsEmpty()) {
                items.Add(makeItem(CLQGUID(), r, CString()));
            } else {
                CString name;
                name.Format("[%s:%d]", head.GetItemName().GetString(), r);
                items.Add(makeItem(head.GetItemID(), r, name));
            }
        }
    }
}

// Rows are referred to by their name instead of their number, so a cell reads "[caption:row
// name]". The name column supplies that name and is left out of the header.
void fillStatisticItems(CGVLResultWnd* pane, CLQResultWindowArray& items)
{
    CLQReportControl* report = reportWithRows(pane);
    if (!report || report->GetColumns()->GetCount() == 0)
        return;
    LQUiReportColumns* columns = report->GetColumns();
    const CLQGUID nameColumn = guidOf(kStatisticNameColumnId);
    std::vector<CLQResultWindowItem> header;
    for (int i = 0; i < columns->GetCount(); ++i) {
        const LQUiReportColumn* column = columns->GetAt(i);
        if (!column || !column->IsVisible())
            continue;
        const CLQGUID id = CGVLResultExportManager::GetColumnID(column);
        if (id != nameColumn)
            header.push_back(makeItem(id, -1, column->GetCaption()));
    }
    for (const CLQResultWindowItem& item : header)
        items.Add(item);
    const int m = static_cast<int>(header.size());
    items.SetColumnCount(m);
    // Besides having nothing to show, a zero here would be the divisor of the remainder below.
    if (m == 0)
        return;
    for (int r = 0; r < report->GetRows()->GetCount(); ++r) {
        LQUiReportRecord* record = recordOfRow(report, r);
        if (!record)
            continue;
        // Stays empty when the name column is hidden, since FindResultCell looks at shown columns
        // only.
        CString rowName;
        if (LQUiReportRecordItem* cell = CGVLResultExportManager::FindResultCell(report, record, nameColumn))
            rowName = cell->GetCaption(nullptr);
        for (int k = 1; k < columns->GetCount(); ++k) {
            // k counts the grid's columns from 1, and the header starts at 0 without the name
            // column. With four shown columns and the name first, m is 3 and k = 1, 2, 3 take the
            // header items 0, 1, 2.
            const CLQResultWindowItem& head = header[static_cast<std::size_t>((k - 1) % m)];
            if (CGVLResultExportManager::FindResultCell(report, record, head.GetItemID())) {
                CString name;
                name.Format("[%s:%s]", columns->GetAt(k)->GetCaption().GetString(), rowName.GetString());
                items.Add(makeItem(head.GetItemID(), r, name));
            } else {
                // The empty item holds the place of a missing cell, so the ones after it stay in
                // their columns.
                items.Add(makeItem(CLQGUID(), -1, CString()));
            }
        }
    }
}

// The image items share one id and are told apart by their index. The diagram has 1 and the titles
// follow from 2, so two titles get 2 and 3. The diagram is entered even when there are no titles.
void fillImageItems(CLQResultWindowArray& items, const CStringArray& imageTitles)
{
    const CLQGUID id = guidOf(kImageItemId);
    CString diagram;
    diagram.LoadString(IDS_DIAGRAM);
    CString name;
    name.Format("[%s]", diagram.GetString());
    items.Add(makeItem(id, 1, name));
    for (INT_PTR i = 0; i < imageTitles.GetSize(); ++i) {
        name.Format("[%s]", imageTitles[i].GetString());
        items.Add(makeItem(id, static_cast<int>(i) + 2, name));
    }
}

} // namespace

// The list is emptied first, so a repeated call does not enter the windows twice. The statistic
// pane is reset only if one has been registered by then.
void CGVLResultExportManager::Initialize()
{
    m_resultWindows.RemoveAll();
    for (int id : kResultWindowIds) {
        CLQResultWndItem item;
        item.m_strName.LoadString(static_cast<UINT>(id));
        item.m_nID = id;
        m_resultWindows.Add(item);
    }
    if (m_pStatistic)
        m_pStatistic->ResetRows();
    // From here on the report manager opens files through this class's viewer function.
    LQF_GetReportManager().SetFileOpener(&CGVLResultExportManager::OpenInViewer);
}

void CGVLResultExportManager::SetResultPanes(CGVLResultWnd* user, CGVLResultWnd* basic,
                                             CGVLResultWnd* statistic)
{
    RegisterResultWnd(kUserSlot, user);
    RegisterResultWnd(kBasicSlot, basic);
    RegisterResultWnd(kStatisticSlot, statistic);
}

// The user pane goes first, but only when it has rows. With 3 user and 12 basic rows the result is
// 3; with no user rows it is 12.
int CGVLResultExportManager::GetResultRecordCount() const
{
    const int user = rowCount(m_pUser);
    return user > 0 ? user : rowCount(m_pBasic);
}

// The result is an empty GUID when the column is null or its kind is unknown. FindResultCell finds
// nothing for such an id.
CLQGUID CGVLResultExportManager::GetColumnID(const LQUiReportColumn* column)
{
    if (!column)
        return CLQGUID();
    // The result windows' columns carry their kind; a plain column is known by its record's Index.
    if (const auto* own = dynamic_cast<const CLQReportColumn*>(column); own && !own->GetID().IsEmpty())
        return own->GetID();
    const CGVLResultColumn* kind = GetGVLResultColumnManager().FindByIndex(column->GetItemIndex());
    return kind ? kind->ID : CLQGUID();
}

// Returns null for a hidden or unknown column as well as for missing arguments. The cell is
// fetched by the column's item index and not by its place on the screen, because moving a column
// does not move the record's items.
LQUiReportRecordItem* CGVLResultExportManager::FindResultCell(CLQReportControl* report,
                                                              LQUiReportRecord* record,
                                                              const CLQGUID& columnId)
{
    if (!report || !record || columnId.IsEmpty())
        return nullptr;
    LQUiReportRecordItem* cell = nullptr;
    // The walk can't be broken off, so the test on cell keeps the first match.
    forShownColumns(report, [&](LQUiReportColumn* column) {
        if (!cell && GetColumnID(column) == columnId)
            cell = record->GetItem(column->GetItemIndex());
    });
    return cell;
}

// Nothing here empties the arrays first. A pane that is missing or has no rows adds nothing to its
// array, and its column count is not set.
void CGVLResultExportManager::FillExcelGridItems(CLQExcelGridManagerProperty& property,
                                                 const CStringArray& imageTitles) const
{
    fillBasicItems(m_pBasic, *property.GetBasicResultItemArray());
    fillStatisticItems(m_pStatistic, *property.GetStatisticResultItemArray());
    fillImageItems(*property.GetImageResultItemArray(), imageTitles);
}

// Gives the built-in rows their names in the program's language: type 0 takes string 760, type 5
// string 765. Rows of other types keep the name they have.
void CGVLResultExportManager::LocalizeUserData(CLQReportUserDataProperty* userData)
{
    if (!userData)
        return;
    for (int i = 0; i < userData->GetCount(); ++i) {
        CLQInfoItem& row = userData->GetAt(i);
        const int type = row.GetType();
        if (type < 0 || type >= kBuiltinRowTypes)
            continue;
        CString name;
        // If the string can't be loaded, the old name stays instead of being replaced by an empty
        // one.
        if (name.LoadString(IDS_USER_DATA_COMPANY + type))
            row.SetName(name);
    }
}

// Made on the first call and shared by all callers, so panes registered through one are seen by
// the others.
CGVLResultExportManager& GetGVLResultExportManager()
{
    static CGVLResultExportManager manager;
    return manager;
}
