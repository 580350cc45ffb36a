/*
 * Fills a result pane with predictable columns and rows. The process-wide column manager is set up
 * first, the report control's columns are then rebuilt from it, and the records follow with one
 * item per column, so item index and column position agree.
 */
#include "ResultPaneRows.h"

#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultWnd.h>

#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>

namespace {
CLQGUID columnId(int n)
{
    // Each caption gets its own id: n = 2 gives Data1 0x5EED0002, the rest zero.
    GUID g{};
    g.Data1 = static_cast<DWORD>(0x5EED0000 + n);
    return CLQGUID(g);
}
} // namespace

bool FillResultPane(CGVLResultWnd& pane, CWnd* parent, const std::vector<const char*>& captions, int rows)
{
    CGVLResultColumnManager& columns = GetGVLResultColumnManager();
    columns.GetColumns().clear();
    columns.AddColumn(kGVLColumnIcon, "Icon", 20);
    columns.AddColumn(kGVLColumnAlign, "Align", 20);
    for (std::size_t i = 0; i < captions.size(); ++i)
        columns.AddColumn(columnId(static_cast<int>(i)), captions[i], 50);
    // A pane that already has its report control is reused.
    if (!pane.GetReportControl() && !pane.Create(parent))
        return false;
    CLQReportControl* report = pane.GetReportControl();
    // The frame made the pane before these columns existed.
    report->GetColumns()->RemoveAll();
    for (const auto& column : columns.GetColumns())
        report->AddColumn(new LQUiReportColumn(column->Index, column->Name, column->Width));
    for (int r = 0; r < rows; ++r) {
        auto* record = new LQUiReportRecord;
        for (int c = 0; c < columns.GetCount(); ++c) {
            CString text;
            // Row 1, column 2 reads "1/2"; columns 0 and 1 are Icon and Align, so captions start
            // at 2.
            text.Format("%d/%d", r, c);
            record->AddItem(new LQUiReportRecordItemText(text));
        }
        report->AddRecord(record);
    }
    report->Populate();
    return true;
}

void HideResultColumn(CGVLResultWnd& pane, int position)
{
    if (CLQReportControl* report = pane.GetReportControl())
        if (LQUiReportColumn* column = report->GetColumns()->GetAt(position))
            column->SetVisible(FALSE);
}
