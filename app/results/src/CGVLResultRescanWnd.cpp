/*
 * Result window for rescans, registered under its own manager slot. OnCreate trims the column list
 * shared with the user window before adding it to the report, and a right click on a header opens
 * a menu built from GetHeaderMenuSets.
 */
#include <quendalresults/CGVLResultRescanWnd.h>

#include <quendalresults/GVLResultColumnIDs.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <iterator>

IMPLEMENT_DYNCREATE(CGVLResultRescanWnd, CGVLResultWnd)

namespace {
// Both are positions after the first column is taken out: Tool is item 2 and the upper tolerance
// item 8 in the user row, which gives 1 and 7 here.
constexpr int kUpperToleranceColumn = 7;
constexpr int kToolColumn = 1;

} // namespace

CGVLResultRescanWnd::CGVLResultRescanWnd()
{
    Register(IGVLResultManager::kRescanSlot);
    // Editing is off for the control and rescan rows have no program: nothing is renamed.
    OnCommand(ID_EDIT_RENAME, CN_COMMAND, [this] {
        if (CanRename())
            EditItem(kToolColumn);
    });
}

CGVLResultRescanWnd::~CGVLResultRescanWnd() = default;

int CGVLResultRescanWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CGVLResultWnd::OnCreate(createStruct) == -1)
        return -1;
    CLQReportControl* report = GetReportControl();
    SetupReport(FALSE);
    // The user window's columns without Align and Diagram; the Tool column renames nothing here.
    std::vector<FixedColumn> columns = GetElementColumns();
    // Has to come before kToolColumn is used, because erasing the first entry moves the others
    // down by one.
    columns.erase(columns.begin());
    columns.pop_back();
    columns[kToolColumn].editable = false;
    AddFixedColumns(columns.data(), static_cast<int>(columns.size()), kUpperToleranceColumn);
    report->Populate();
    report->SetFocus();
    return 0;
}

CGVLResultWnd::HeaderMenuSets CGVLResultRescanWnd::GetHeaderMenuSets()
{
    HeaderMenuSets sets;
    // Complements the fixed set below: items 1 to 4 are fixed, while 0 and those above 4 are
    // listed.
    sets.listed = [](const CLQReportColumn* c) { return c->GetItemIndex() == 0 || c->GetItemIndex() > 4; };
    sets.noAlignment = [](const CLQReportColumn* c) { return IsItemIndexIn(c, {0, 5}); };
    sets.fixed = [](const CLQReportColumn* c) { return IsItemIndexIn(c, {1, 2, 3, 4}); };
    // The lambda holds this window's pointer, so the sets must not outlive the window.
    sets.optional = [this] {
        std::vector<CLQReportColumn*> out;
        // These are visual positions, unlike the item indexes tested above. A position whose
        // column fails the cast is passed over.
        for (int position : {0, 5, 6, 7, 8, 9, 10})
            if (auto* c =
                    dynamic_cast<CLQReportColumn*>(GetReportControl()->GetColumns()->GetAtVisual(position)))
                out.push_back(c);
        return out;
    };
    return sets;
}

void CGVLResultRescanWnd::OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify)
{
    if (code == LQUI_NM_REPORT_HEADER_RCLICK)
        ShowHeaderMenu(notify, GetHeaderMenuSets());
}
