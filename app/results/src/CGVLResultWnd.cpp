#include <quendalresults/CGVLResultWnd.h>

#include <quendalresults/CGVLResultColumnManager.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CGVLResultWnd, CGVLPaneWnd)

namespace {
std::vector<LQUiReportRow*> selectedRows(CLQReportControl* report)
{
    std::vector<LQUiReportRow*> rows;
    if (!report)
        return rows;
    LQUiReportRows* all = report->GetRows();
    for (int i = 0; i < all->GetCount(); ++i)
        if (all->GetAt(i)->IsSelected())
            rows.push_back(all->GetAt(i));
    return rows;
}
} // namespace

CGVLResultWnd::CGVLResultWnd() = default;

CGVLResultWnd::~CGVLResultWnd()
{
    delete m_pReport;
    m_pReport = nullptr;
}

CWnd* CGVLResultWnd::Create(CWnd* parent)
{
    if (!CGVLPaneWnd::Create(parent))
        return nullptr;
    auto* report = new CLQReportControl;
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    if (!report->Create(WS_CHILD | WS_VISIBLE, client, this, kReportId)) {
        delete report;
        DestroyWindow();
        return nullptr;
    }
    m_pReport = report;
    CreateColumns();
    m_pReport->Populate();
    return this;
}

void CGVLResultWnd::AddManagerColumns()
{
    if (!m_pReport)
        return;
    for (const auto& column : GetGVLResultColumnManager().GetColumns())
        if (column->Show)
            m_pReport->AddColumn(new LQUiReportColumn(column->Index, column->Name, column->Width));
}

void CGVLResultWnd::OnSize(UINT type, int cx, int cy)
{
    CGVLPaneWnd::OnSize(type, cx, cy);
    if (m_pReport)
        m_pReport->MoveWindow(0, 0, cx, cy);
}

BOOL CGVLResultWnd::CanDeleteSelected() { return !selectedRows(m_pReport).empty(); }

BOOL CGVLResultWnd::CanDeleteAll() { return m_pReport && m_pReport->GetRows()->GetCount() > 0; }

LQUiReportRow* CGVLResultWnd::GetSingleSelectedRow()
{
    const std::vector<LQUiReportRow*> rows = selectedRows(m_pReport);
    return rows.size() == 1 ? rows.front() : nullptr;
}

BOOL CGVLResultWnd::CanRename()
{
    const LQUiReportRow* row = GetSingleSelectedRow();
    return row && !row->GetParentRow();
}

void CGVLResultWnd::DeleteSelected()
{
    std::vector<LQUiReportRecord*> records;
    for (LQUiReportRow* row : selectedRows(m_pReport))
        if (row->GetRecord())
            records.push_back(row->GetRecord());
    if (records.empty())
        return;
    const auto selected = [&records](const LQUiReportRecord* record) {
        return std::find(records.begin(), records.end(), record) != records.end();
    };
    // A record whose parent goes too goes with it, so only the outermost selected ones are removed.
    std::vector<LQUiReportRecord*> outermost;
    for (LQUiReportRecord* record : records) {
        bool underSelected = false;
        for (LQUiReportRecords* list = record->GetRecords(); list && list->GetOwnerRecord() && !underSelected;
             list = list->GetOwnerRecord()->GetRecords())
            underSelected = selected(list->GetOwnerRecord());
        if (!underSelected)
            outermost.push_back(record);
    }
    for (LQUiReportRecord* record : outermost) {
        LQUiReportRecords* list = record->GetRecords();
        for (int i = 0; list && i < list->GetCount(); ++i)
            if (list->GetAt(i) == record) {
                list->RemoveAt(i);
                break;
            }
    }
    m_pReport->Populate();
}

void CGVLResultWnd::DeleteAll()
{
    if (!m_pReport)
        return;
    m_pReport->GetRecords()->RemoveAll();
    m_pReport->Populate();
}

void CGVLResultWnd::EditItem(int column, int)
{
    LQUiReportRow* row = GetSingleSelectedRow();
    LQUiReportColumn* target = m_pReport ? m_pReport->GetColumns()->Find(column) : nullptr;
    if (!row || !target || !row->GetRecord())
        return;
    LQUI_REPORTRECORDITEM_ARGS args;
    args.pControl = m_pReport;
    args.pRow = row;
    args.pColumn = target;
    args.pItem = row->GetRecord()->GetItem(column);
    m_pReport->EditItem(&args);
}
