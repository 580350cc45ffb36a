/*
 * Shows results in a report control whose tool names can be edited, as one of the windows built on
 * CGVLResultWnd. Construction registers the window in the manager's user slot; creation builds the
 * report, adds the shared element columns and restores the stored layout, which is saved again
 * when the window goes. From then on the control's notifications arrive in OnReportNotify. It
 * leaves selection, renaming and the menus to the base class and passes header check boxes on to
 * the row cells.
 */
#include <quendalresults/CGVLResultUserWnd.h>

#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/CGVLResultRecordItemDiagram.h>
#include <quendalresults/CGVLResultRecordItemUse.h>
#include <quendalresults/CGVLResultUserRecord.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEResultElement.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <iterator>
#include <lquiex/CLQReportRecordItemCheck.h>

#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRow.h>

#include <set>

IMPLEMENT_DYNCREATE(CGVLResultUserWnd, CGVLResultWnd)

namespace {
// Counted from zero in the table of GetElementColumns, where the tool is 2 and the nominal 7. An
// entry inserted before it there shifts this number and the index lists of GetHeaderMenuSets.
constexpr int kUpperToleranceColumn = 8;

} // namespace

CGVLResultUserWnd::CGVLResultUserWnd()
{
    // Has an effect only if the manager was set before this window is constructed.
    Register(IGVLResultManager::kUserSlot);
    // CanRename is asked again here because EditItem accepts any single selected row, even one
    // whose record has a parent.
    OnCommand(ID_EDIT_RENAME, CN_COMMAND, [this] {
        if (CanRename())
            EditItem(kToolColumn);
    });
}

CGVLResultUserWnd::~CGVLResultUserWnd()
{
    // A window deleted without DestroyWindow hears no WM_DESTROY of its own: its layout is saved here.
    if (GetSafeHwnd())
        SaveState(kStateName);
}

int CGVLResultUserWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CGVLResultWnd::OnCreate(createStruct) == -1)
        return -1;
    CLQReportControl* report = GetReportControl();
    SetupReport(TRUE);
    const std::vector<FixedColumn> columns = GetElementColumns();
    AddFixedColumns(columns.data(), static_cast<int>(columns.size()), kUpperToleranceColumn);
    report->Populate();
    report->SetFocus();
    // Comes after AddFixedColumns so that the stored layout meets the finished column set. With
    // nothing stored, the widths and visibility of the table stay.
    LoadState(kStateName);
    return 0;
}

void CGVLResultUserWnd::OnDestroy()
{
    // The control is still there at this point, so its layout can be read before the base class
    // handles the destruction.
    SaveState(kStateName);
    CGVLResultWnd::OnDestroy();
}

CGVLResultWnd::HeaderMenuSets CGVLResultUserWnd::GetHeaderMenuSets()
{
    HeaderMenuSets sets;
    // These three sets compare item indexes. The tool column (2), for example, is fixed and so
    // gets neither a list entry nor a hide item, yet it can still be aligned.
    sets.listed = [](const CLQReportColumn* c) { return IsItemIndexIn(c, {0, 1, 6, 7, 8, 9, 10, 11, 12}); };
    sets.noAlignment = [](const CLQReportColumn* c) { return IsItemIndexIn(c, {0, 1, 6, 12}); };
    sets.fixed = [](const CLQReportColumn* c) { return IsItemIndexIn(c, {2, 3, 4, 5}); };
    sets.optional = [this] {
        std::vector<CLQReportColumn*> out;
        // Visual positions, not item indexes; the two agree while the columns keep the order in
        // which AddFixedColumns added them.
        for (int position : {0, 1, 6, 7, 8, 9, 10, 12, 11})
            if (auto* c =
                    dynamic_cast<CLQReportColumn*>(GetReportControl()->GetColumns()->GetAtVisual(position)))
                out.push_back(c);
        return out;
    };
    return sets;
}

void CGVLResultUserWnd::OnHeaderCheck(const LQUI_REPORTRECORDITEM_NOTIFY* notify)
{
    auto* column = dynamic_cast<CLQReportColumn*>(notify->pColumn);
    CLQReportControl* report = GetReportControl();
    if (!column || !report)
        return;
    const int index = column->GetItemIndex();
    const BOOL checked = column->IsChecked() ? TRUE : FALSE;
    LQUiReportRows* rows = report->GetRows();
    for (int i = 0; i < rows->GetCount(); ++i) {
        // The header's item index also picks the cell within each record, so one tick in the
        // header reaches the same column of every row listed.
        LQUiReportRecordItem* item = rows->GetAt(i)->GetRecord()->GetItem(index);
        // The result cells carry the change into the engine.
        if (auto* use = dynamic_cast<CGVLResultRecordItemUse*>(item))
            use->SetChecked(checked);
        else if (auto* diagram = dynamic_cast<CGVLResultRecordItemDiagram*>(item))
            diagram->SetChecked(checked);
        else if (auto* check = dynamic_cast<CLQReportRecordItemCheck*>(item))
            check->SetChecked(checked);
    }
    report->Populate();
}

void CGVLResultUserWnd::OnReportNotify(UINT code, const LQUI_REPORTRECORDITEM_NOTIFY* notify)
{
    IGVLResultManager* manager = GetGVLResultManager();
    CLQReportControl* report = GetReportControl();
    switch (code) {
    case LQUI_NM_REPORT_SELCHANGED:
        // SyncSelection accepts null, so without a manager no special case is needed.
        SyncSelection(manager ? manager->GetResultWndOf(IGVLResultManager::kBasicSlot) : nullptr);
        break;
    case LQUI_NM_REPORT_VALUECHANGED:
        // Edits in other columns arrive here too; OnRenameDone drops them by their item index.
        OnRenameDone(notify, kToolColumn);
        break;
    case LQUI_NM_REPORT_RCLICK: {
        if (!notify->pRow)
            break;
        // The measure of the selection when every selected row belongs to it.
        std::set<CGEMeasureBase*> measures;
        LQUiReportRows* rows = report->GetRows();
        for (int i = 0; i < rows->GetCount(); ++i)
            if (rows->GetAt(i)->IsSelected())
                if (auto* row = dynamic_cast<CGVLResultRecord*>(rows->GetAt(i)->GetRecord()))
                    measures.insert(row->GetMeasure());
        // Three selected rows of one measure leave one entry in the set and give that measure;
        // rows of two measures give null, and the detail item then stays out of the menu.
        CGEMeasureBase* measure = measures.size() == 1 ? *measures.begin() : nullptr;
        // Taken from the clicked row, unlike the measure, which depends on the whole selection.
        CGEResultElement* element =
            GVLItemElement(notify->pRow->GetRecord()->GetItem(CGVLResultUserRecord::kItemMeasure));
        CGEAngleProperty* angle =
            element && element->GetNominal() ? element->GetNominal()->GetAngleProperty() : nullptr;
        ShowItemMenu(notify, kToolColumn, angle, element, measure);
        break;
    }
    case LQUI_NM_REPORT_HEADER_RCLICK:
        ShowHeaderMenu(notify, GetHeaderMenuSets());
        break;
    case LQUXM_REPORT_EMPTYCLICK:
        ClearDiagramSelection();
        break;
    case LQUXM_REPORT_HEADERCHECK:
        OnHeaderCheck(notify);
        break;
    default:
        break;
    }
}
