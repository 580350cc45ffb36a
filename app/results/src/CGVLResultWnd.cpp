/*
 * Common base of the result windows: it owns the report control, adds its columns, stores its
 * layout and runs the row and header menus. OnCreate makes the control, and a derived class then
 * sets it up and adds columns. The control's notifications pass from WindowProc to OnReportNotify,
 * from which a derived class calls back into the helpers for selection, renaming and menus. Work
 * on the results themselves goes through one manager pointer shared by the windows, which may be
 * null and is tested before use.
 */
#include <quendalresults/CGVLResultWnd.h>

#include <quendalresults/CGVLResultRecord.h>
#include <quendalresults/GVLResultColumnIDs.h>

#include <quendalhub/CGVLExtMessageManager.h>

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEGaugeEngineUI.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGENominal.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEResultElement.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <lqui/LQUiCommandBars.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportInplaceEdit.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqdata/CLQGUIDArray.h>

#include <mfcwnd/MenuResource.h>
#include <mfcwnd/OwnerDraw.h>

#include <mfc/CBitmap.h>
#include <mfc/CMenu.h>

#include <gdi/SysColor.h>

#include <win32/Resource.h>

#include <QLineEdit>

#include <algorithm>
#include <memory>

IMPLEMENT_DYNAMIC(CGVLResultWnd, CLQDockingFrame)

namespace {
// Borrowed, never deleted here; whoever sets it must clear it before the manager dies.
IGVLResultManager* g_manager = nullptr;

constexpr DWORD kReportStyle = 0x50010115;
// The value-column alignments the header menu sets: left, centre, right, each vertically centred.
constexpr int kAlignLeft = 4;
// The low two bits hold the horizontal part on top of 4: 5 is 4 + 1 and 6 is 4 + 2. ShowHeaderMenu
// reads the current alignment back from these bits.
constexpr int kAlignCenter = 5;
constexpr int kAlignRight = 6;
// The largest layout LoadState reads; a control's own layout is far smaller.
constexpr int kMaxStateBytes = 1 << 20;

// A popup of the menu resource, copied item by item: `keep` leaves an item out by answering false,
// `checked` marks it; a popup item is copied whole through `popup`.
std::unique_ptr<CMenu> copyPopup(const CMenu& source, const std::function<bool(UINT id)>& keep,
                                 const std::function<bool(UINT id)>& checked,
                                 const std::function<std::unique_ptr<CMenu>(const CMenu& popup)>& popup)
{
    auto out = std::make_unique<CMenu>();
    out->CreatePopupMenu();
    for (int i = 0; i < source.GetMenuItemCount(); ++i) {
        CString text;
        source.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        // A popup's state holds its item count in the high byte: popups are told apart first.
        if (const CMenu* sub = source.GetSubMenu(i)) {
            // A null answer drops the submenu altogether, which is how ShowItemMenu leaves nested
            // popups out.
            const std::unique_ptr<CMenu> copy = popup(*sub);
            if (copy)
                out->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(copy->GetSafeHmenu()), text.GetString());
            // A popup has no command id of its own, so it must not go on to the `keep` test.
            continue;
        }
        if (source.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) {
            out->AppendMenu(MF_SEPARATOR);
            continue;
        }
        const UINT id = source.GetMenuItemID(i);
        if (keep(id))
            out->AppendMenu(MF_STRING | (checked(id) ? MF_CHECKED : 0), id, text.GetString());
    }
    return out;
}

// Submenu `index` of menu 152 run through copyPopup; null when the resource is missing.
std::unique_ptr<CMenu> resultPopup(int index, const std::function<bool(UINT id)>& keep,
                                   const std::function<bool(UINT id)>& checked,
                                   const std::function<std::unique_ptr<CMenu>(const CMenu& popup)>& popup)
{
    HMENU menu = LoadMenuA(nullptr, MAKEINTRESOURCE(CGVLResultWnd::kMenu));
    const CMenu* source = menu ? CMenu::FromHandle(menu) : nullptr;
    const CMenu* sub = source ? source->GetSubMenu(index) : nullptr;
    std::unique_ptr<CMenu> out = sub ? copyPopup(*sub, keep, checked, popup) : nullptr;
    // CMenu::FromHandle gives a wrapper that does not own the handle, so the loaded menu has to be
    // destroyed by hand. The copy has its own items by then.
    if (menu)
        DestroyMenu(menu);
    return out;
}

// Returns the chosen id to the caller instead of sending a command message. A menu closed without
// a choice gives 0, which ends in the callers' default branch.
UINT trackAt(const CMenu& popup, const LQUI_REPORTRECORDITEM_NOTIFY* notify, CWnd* owner, CWnd* control)
{
    // The notification's point is relative to the control, while the menu needs screen
    // coordinates. Without a notification the menu opens at the control's top left corner.
    POINT at = notify ? notify->pt : POINT{0, 0};
    if (control)
        control->ClientToScreen(&at);
    return LQUiCommandBars::TrackPopupMenu(
        &popup, LQUI_TPM_RETURNCMD | LQUI_TPM_NONOTIFY | LQUI_TPM_RIGHTBUTTON, at.x, at.y, owner);
}

// A missing report gives an empty list, so callers need only test the size. The row pointers stay
// the control's property.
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

// Asked for anew at each use rather than kept, and may be null.
IGVLHubDiagramPane* diagramPane() { return GetGVLExtMessageManager().GetLinks().diagram; }
} // namespace

IGVLResultManager* GetGVLResultManager() { return g_manager; }

void SetGVLResultManager(IGVLResultManager* manager) { g_manager = manager; }

CGVLResultWnd::CGVLResultWnd()
{
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 2);
    CBitmap bitmap;
    // Pure green in the bitmap becomes transparent. If the bitmap does not load, the list stays
    // empty and OnCreate hands over no icons.
    if (bitmap.LoadBitmap(kImagesBitmap))
        m_images.Add(&bitmap, RGB(0, 255, 0));
    // One key serves all windows of this base; the name passed to SaveState and LoadState tells
    // their layouts apart.
    m_strRegistryKey = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\RESULT_WINDOW";
    OnCommand(ID_EDIT_DELETE, CN_COMMAND, [this] { DeleteSelected(); });
    OnCommand(ID_EDIT_DELETE_ALL, CN_COMMAND, [this] { DeleteAll(); });
    OnUpdateCommandUI(ID_EDIT_DELETE, [this](CCmdUI* ui) { ui->Enable(CanDelete()); });
    OnUpdateCommandUI(ID_EDIT_DELETE_ALL, [this](CCmdUI* ui) { ui->Enable(CanDeleteAll()); });
    // Only the enabled state is handled here. The command itself is left to the derived class,
    // which knows the column that holds the name.
    OnUpdateCommandUI(ID_EDIT_RENAME, [this](CCmdUI* ui) { ui->Enable(CanRename()); });
}

CGVLResultWnd::~CGVLResultWnd()
{
    // The manager must never reach a window that is gone.
    if (g_manager)
        g_manager->UnregisterResultWnd(this);
    // OnCreate released the control into this raw pointer, so it is freed here, after the manager
    // has been told to forget the window.
    delete m_pReport;
    m_pReport = nullptr;
}

// Called from the derived constructor, before the window or its control exists, so the manager may
// hold a window whose report is still null.
void CGVLResultWnd::Register(IGVLResultManager::Slot slot)
{
    if (g_manager)
        g_manager->RegisterResultWnd(slot, this);
}

int CGVLResultWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQDockingFrame::OnCreate(createStruct) == -1)
        return -1;
    // Held by the smart pointer until Create succeeds: a failure frees the control and leaves
    // m_pReport unassigned.
    auto report = std::make_unique<CLQReportControl>();
    if (!report->Create(kReportStyle, RECT{0, 0, 0, 0}, this, kReportId))
        return -1;
    m_pReport = report.release();
    SetAccelTable(LoadAcceleratorsA(nullptr, MAKEINTRESOURCE(kAccelerators)));
    LQUiImageManager* icons = m_pReport->GetImageManager();
    // The position in the image list becomes the icon id, so the icon values 0 and 1 in the column
    // table refer to these images.
    for (int i = 0; i < m_images.GetImageCount(); ++i)
        icons->SetIcon(*m_images.Image(i), static_cast<UINT>(i));
    return 0;
}

// Uses m_pReport without a test, so it may run only after OnCreate has succeeded.
void CGVLResultWnd::SetupReport(BOOL allowEdit)
{
    m_pReport->AllowEdit(allowEdit);
    // WindowProc sets the same colour again when the system colours change.
    m_pReport->SetGridColor(GetSysColor(COLOR_BTNFACE));
    m_pReport->SetGridStyle(TRUE, 4);
    m_pReport->AllowColumnSort(FALSE);
}

// The position in this table becomes the column's item index, by which the derived windows address
// it. The measure, nominal, both tolerance and deviation columns share one GUID, so the id alone
// cannot tell them apart.
std::vector<CGVLResultWnd::FixedColumn> CGVLResultWnd::GetElementColumns()
{
    return {
        {IDS_GVL_COLUMN_ALIGN, &kGVLColumnAlign, 18, false, 0, 5, false, false, true, false, false},
        {IDS_GVL_COLUMN_ICON, &kGVLColumnIcon, 18, false, 1, 5, false, false, true, false, false},
        {IDS_GVL_COLUMN_TOOL, &kGVLColumnTool, 60, true, kNoIcon, 4, true, true, true, false, true},
        {IDS_GVL_COLUMN_PRIMITIVE, &kGVLColumnPrimitive, 60, true, kNoIcon, 4, false, true, true, false,
         false},
        {IDS_GVL_COLUMN_RESULT, &kGVLColumnResult, 60, true, kNoIcon, 4, false, true, true, false, false},
        {IDS_GVL_COLUMN_MEASURE, &kGVLColumnMeasure, 60, true, kNoIcon, 4, false, true, true, false, false},
        {IDS_GVL_COLUMN_JUDGMENT, &kGVLColumnJudgment, 60, true, kNoIcon, 4, true, true, false, true, false},
        {IDS_GVL_COLUMN_NOMINAL, &kGVLColumnMeasure, 60, true, kNoIcon, 4, true, true, true, false, false},
        {IDS_GVL_COLUMN_UPPER_TOLERANCE, &kGVLColumnMeasure, 60, true, kNoIcon, 4, true, true, false, false,
         false},
        {IDS_GVL_COLUMN_LOWER_TOLERANCE, &kGVLColumnMeasure, 60, true, kNoIcon, 4, true, true, false, false,
         false},
        {IDS_GVL_COLUMN_DEVIATION, &kGVLColumnMeasure, 60, true, kNoIcon, 4, false, true, false, false,
         false},
        {IDS_GVL_COLUMN_PASS_FAIL, &kGVLColumnPassFail, 60, true, kNoIcon, 4, false, true, false, false,
         false},
        {IDS_GVL_COLUMN_DIAGRAM, &kGVLColumnDiagram, 60, true, kNoIcon, 4, true, true, true, true, false},
    };
}

// Adds the columns in table order, numbering them from 0. `comboColumn` is compared with that
// number, so a value outside 0 to count - 1 gives no column a combo button. Like SetupReport, it
// needs the control to exist.
void CGVLResultWnd::AddFixedColumns(const FixedColumn* columns, int count, int comboColumn)
{
    m_pReport->AllowColumnRemove(FALSE);
    m_pReport->AllowColumnReorder(FALSE);
    for (int index = 0; index < count; ++index) {
        const FixedColumn& spec = columns[index];
        CString caption;
        caption.LoadString(spec.caption);
        auto* column = new CLQReportColumn(0, index, caption, spec.width, spec.autoSize, spec.icon);
        column->SetID(CLQGUID(*spec.id));
        column->SetAlignment(spec.alignment);
        column->SetEditable(spec.editable);
        column->SetTreeColumn(spec.tree);
        // Fixed columns carry the ban on moving and removing themselves, in addition to the ban
        // set on the whole control above.
        if (spec.fixed) {
            column->AllowColumnReorder(FALSE);
            column->AllowColumnRemove(FALSE);
        }
        m_pReport->AddColumn(column);
        if (spec.checkBox)
            column->AllowCheckBox(TRUE);
        if (!spec.visible)
            column->SetVisible(FALSE);
        if (index == comboColumn) {
            // The cells offer the material conditions (RFS, MMC, LMC) as their own in-place buttons.
            LQUiReportRecordItemEditOptions* options = column->GetEditOptions();
            options->m_bAllowEdit = TRUE;
            options->AddComboButton();
        }
    }
}

void CGVLResultWnd::OnSize(UINT type, int cx, int cy)
{
    CLQDockingFrame::OnSize(type, cx, cy);
    // The control was created with an empty rectangle and gets its real size here. A size message
    // that arrives before it exists is passed over.
    if (m_pReport)
        m_pReport->MoveWindow(0, 0, cx, cy);
}

LRESULT CGVLResultWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && lParam) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (m_pReport && header->hwndFrom == m_pReport->GetSafeHwnd()) {
            // Every notification of the control carries the record-item block, except the empty-area
            // click and the in-place button, whose handlers read no more than the header.
            static const LQUI_REPORTRECORDITEM_NOTIFY none{};
            // For these two codes the memory behind lParam may be no more than the header, so it
            // must not be read as the larger block. The handler gets the static `none` instead,
            // whose null pointers it can test as usual.
            const bool full =
                header->code != LQUXM_REPORT_EMPTYCLICK && header->code != LQUXM_REPORT_INPLACEBUTTON;
            OnReportNotify(header->code,
                           full ? reinterpret_cast<const LQUI_REPORTRECORDITEM_NOTIFY*>(lParam) : &none);
            // Handled notifications of the control end here and do not reach the base class.
            return 0;
        }
    }
    if (message == WM_SYSCOLORCHANGE) {
        // The base class goes first and its result is returned, as other parts of the frame may
        // need the message too.
        const LRESULT result = CLQDockingFrame::WindowProc(message, wParam, lParam);
        if (m_pReport)
            m_pReport->SetGridColor(GetSysColor(COLOR_BTNFACE));
        return result;
    }
    return CLQDockingFrame::WindowProc(message, wParam, lParam);
}

// The lock is a plain switch, not a counter: with nested pairs the first unlock turns painting on
// again. Every TRUE must be followed by a FALSE, or the control stays frozen.
void CGVLResultWnd::LockPainting(BOOL lock)
{
    if (!m_pReport)
        return;
    m_pReport->setUpdatesEnabled(!lock);
    if (!lock)
        m_pReport->RedrawControl();
}

void CGVLResultWnd::DeleteSelected()
{
    if (g_manager)
        g_manager->DeleteSelectedResults(FALSE);
}

void CGVLResultWnd::DeleteAll()
{
    if (g_manager)
        g_manager->ClearResults();
}

// Counts the selection of this window only, whereas CanDeleteAll looks at the total number of
// results held by the manager.
BOOL CGVLResultWnd::CanDelete() { return g_manager && g_manager->GetSelectedCount(this) > 0; }

BOOL CGVLResultWnd::CanDeleteAll() { return g_manager && g_manager->GetResultCount() > 0; }

// True for exactly one selected row whose record has no parent. Two selected rows, none, or a
// single child row all give FALSE.
BOOL CGVLResultWnd::CanRename()
{
    const std::vector<LQUiReportRow*> rows = selectedRows(m_pReport);
    if (rows.size() != 1)
        return FALSE;
    const auto* record = dynamic_cast<const CGVLResultRecord*>(rows.front()->GetRecord());
    return record && !record->GetParentRecord();
}

// Without `row` the single selected row is edited; with none or several selected nothing happens.
// `column` is an item index and serves both to find the column and to pick the cell.
void CGVLResultWnd::EditItem(int column, LQUiReportRow* row)
{
    if (!m_pReport)
        return;
    if (!row) {
        const std::vector<LQUiReportRow*> rows = selectedRows(m_pReport);
        if (rows.size() != 1)
            return;
        row = rows.front();
    }
    LQUiReportColumn* target = m_pReport->GetColumns()->Find(column);
    if (!target || !row->GetRecord())
        return;
    LQUI_REPORTRECORDITEM_ARGS args;
    args.pControl = m_pReport;
    args.pRow = row;
    args.pColumn = target;
    args.pItem = row->GetRecord()->GetItem(column);
    m_pReport->EditItem(&args);
    LQUiReportInplaceEdit* edit = m_pReport->GetInplaceEdit();
    // The editor may refuse to open, so its state is tested first. Dropping the selection and
    // moving the cursor to the end lets typing extend the name instead of replacing it.
    if (edit && edit->IsEditing())
        if (QLineEdit* line = edit->GetEditWidget()) {
            line->deselect();
            line->setCursorPosition(static_cast<int>(line->text().size()));
        }
    // Marked when the editor opens; OnRenameDone later stores the name without touching the pane.
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->SetModified(TRUE);
}

// Listens to every value change and acts only on the name column. The new name is the text the
// cell now shows, and it goes to the row's program; rows without a program are ignored.
void CGVLResultWnd::OnRenameDone(const LQUI_REPORTRECORDITEM_NOTIFY* notify, int column)
{
    if (!notify || !notify->pItem || !notify->pColumn || notify->pColumn->GetItemIndex() != column)
        return;
    auto* record = notify->pRow ? dynamic_cast<CGVLResultRecord*>(notify->pRow->GetRecord()) : nullptr;
    if (record && record->GetProgram())
        record->GetProgram()->SetProgramName(notify->pItem->GetCaption(notify->pColumn));
}

void CGVLResultWnd::SyncSelection(CGVLResultWnd* other)
{
    if (!g_manager)
        return;
    CLQGUIDArray ids;
    // An empty selection stops here, so deselecting the rows of this window leaves the other
    // window and the diagram as they are.
    if (!g_manager->CollectSelectedIds(this, ids) || ids.GetCount() == 0)
        return;
    if (other && other->GetReportControl()) {
        // The old selection is cleared first, so that the other window ends up with just the
        // measures collected here.
        other->GetReportControl()->UnSelectRows(nullptr);
        g_manager->SelectMeasuresIn(other, ids);
    }
    // Runs even when there is no other window to follow.
    GetGEMeasureObjectManager().SelectObjects(ids);
}

void CGVLResultWnd::ClearDiagramSelection()
{
    if (IGVLHubDiagramPane* diagram = diagramPane())
        diagram->UnSelectObjects();
}

void CGVLResultWnd::ShowItemMenu(const LQUI_REPORTRECORDITEM_NOTIFY* notify, int renameColumn,
                                 CGEAngleProperty* angle, CGEResultElement* element, CGEMeasureBase* measure)
{
    if (!notify || !notify->pRow || !m_pReport)
        return;
    // The conditions are read before the menu opens, and an item that does not apply is left out
    // rather than greyed.
    const BOOL canRename = CanRename();
    const bool anySelected = m_pReport->GetSelectedCount() > 0;
    const bool detail = measure && measure->HasProfileOption();
    const bool angleItem = angle && element;
    // This filter also protects the switch below: the detail item exists only with a measure, and
    // the angle item only with both an angle and an element. Those cases therefore use the
    // pointers without testing them again.
    const auto keep = [&](UINT id) {
        switch (id) {
        case ID_EDIT_RENAME:
            return canRename != FALSE;
        case ID_STATISTIC_RESULT:
            return anySelected;
        case ID_DETAIL_RESULT:
            return detail;
        case ID_ANGLE_PROPERTY:
            return angleItem;
        default:
            return true;
        }
    };
    // Submenu 1 belongs to the rows, submenu 0 to the header. No item is ever ticked here.
    const std::unique_ptr<CMenu> popup = resultPopup(
        1, keep, [](UINT) { return false; }, [](const CMenu&) { return std::unique_ptr<CMenu>(); });
    if (!popup)
        return;
    LQUiReportRow* row = notify->pRow;
    switch (trackAt(*popup, notify, this, m_pReport)) {
    case ID_EDIT_DELETE:
        DeleteSelected();
        break;
    case ID_EDIT_RENAME:
        EditItem(renameColumn, row);
        break;
    case ID_DETAIL_RESULT: {
        const int method = GetGEGaugeEngineUI()->ShowCalculateMethodWnd(measure);
        // A negative answer means no method was chosen. With method 2 in force, an answer of -1 or
        // 2 changes nothing, while 3 is set and recalculated.
        if (method >= 0 && method != measure->GetCalcMethod()) {
            // Painting stays off until the new method has been calculated and the diagram fitted,
            // so the report is redrawn once with the final values.
            LockPainting(TRUE);
            measure->SetCalcMethod(method);
            measure->Calculate(3);
            if (IGVLHubDiagramPane* diagram = diagramPane())
                diagram->FitDiagram(FALSE);
            LockPainting(FALSE);
        }
        break;
    }
    case ID_STATISTIC_RESULT:
        ShowStatisticResult();
        break;
    case ID_ANGLE_PROPERTY: {
        // The dialog edits a copy, so backing out of it leaves the element's own property
        // untouched.
        const std::unique_ptr<CGEAngleProperty> clone(angle->GetClone());
        if (GetGEGaugeEngineUI()->ShowAnglePropertyWnd(clone.get())) {
            LockPainting(TRUE);
            CGENominal* nominal = element->GetNominal();
            if (nominal) {
                // The comparison has to come before the assignment below: once the copy has been
                // written over the property, both sides would be equal and the change could not be
                // noticed.
                if (nominal->GetAngleProperty() &&
                    clone->GetAngleCalculate() != nominal->GetAngleProperty()->GetAngleCalculate())
                    nominal->SetNominal(nominal->GetNominal());
                // The values are written into the existing object rather than swapping the
                // pointer, so `angle` and other holders of it stay valid.
                if (nominal->GetAngleProperty())
                    *nominal->GetAngleProperty() = *clone;
            }
            LockPainting(FALSE);
        }
        break;
    }
    default:
        break;
    }
}

// The ids serve only to find out whether anything is selected; the manager reads the selection
// itself and then brings the statistic pane forward.
void CGVLResultWnd::ShowStatisticResult()
{
    if (!g_manager)
        return;
    CLQGUIDArray ids;
    if (!g_manager->CollectSelectedIds(this, ids) || ids.GetCount() == 0)
        return;
    g_manager->ShowSelectionInStatistic();
    g_manager->SelectPane(kStatisticPane);
}

void CGVLResultWnd::ShowDetailResult(CGVLResultRecord* row)
{
    CGEMeasureBase* measure = row ? row->GetMeasure() : nullptr;
    CGEProgramBase* program = measure ? measure->GetProgramBase() : nullptr;
    // Covers a null row, a row without a measure and a measure without a program in one test.
    if (!program)
        return;
    int done = 0;
    // Built-in programs, and programs with no actions, show the details of the single measure; the
    // others show those of the whole program.
    if (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program->GetProgramID()) ||
        program->GetActionCount() == 0)
        done = GetGEGaugeEngineUI()->ShowDetailResultWnd(measure);
    else
        done = GetGEGaugeEngineUI()->ShowDetailResultWnd(program);
    // Zero means nothing was changed, so the defaults and the display are left alone.
    if (done) {
        GetGEProgramLogicManager().UpdateDefaultProgramInfo(program);
        if (g_manager)
            g_manager->RedrawResults();
    }
}

void CGVLResultWnd::ShowHeaderMenu(const LQUI_REPORTRECORDITEM_NOTIFY* notify, const HeaderMenuSets& sets)
{
    if (!m_pReport)
        return;
    auto* clicked = notify ? dynamic_cast<CLQReportColumn*>(notify->pColumn) : nullptr;
    LQUiReportColumns* columns = m_pReport->GetColumns();
    // A set that was not supplied, or a null column, counts as false. A window that leaves
    // `noAlignment` and `fixed` empty therefore offers alignment and hiding for every column.
    const auto test = [](const std::function<bool(const CLQReportColumn*)>& set, const CLQReportColumn* c) {
        return set && c && set(c);
    };
    // A click that hits no column of the expected type leaves `clicked` null, and the alignment
    // and hide items then drop out together.
    const bool alignItems = clicked && !test(sets.noAlignment, clicked);
    const bool hideItem = clicked && !test(sets.fixed, clicked);
    const int alignment = clicked ? clicked->GetAlignment() : 0;
    // Reads the low bits of the constants above: 5 has bit 1 set and ticks centre, 6 has bit 2 and
    // ticks right, 4 has neither and ticks left.
    const UINT alignChecked = (alignment & 1)   ? ID_ALIGN_CENTER
                              : (alignment & 2) ? ID_ALIGN_RIGHT
                                                : ID_ALIGN_LEFT;
    const auto keep = [&](UINT id) {
        switch (id) {
        case ID_RESULT_PROPERTY:
            return false;
        case ID_ALIGN_LEFT:
        case ID_ALIGN_CENTER:
        case ID_ALIGN_RIGHT:
            return alignItems;
        case ID_HIDE_COLUMN:
            return hideItem;
        default:
            return true;
        }
    };
    const auto checked = [&](UINT id) { return alignItems && id == alignChecked; };
    // "Columns": its placeholder gives way to one item per listed column, at 9000 + its position.
    const auto columnsPopup = [&](const CMenu&) {
        auto list = std::make_unique<CMenu>();
        list->CreatePopupMenu();
        // The id follows the visual position, not the place in the list. If positions 0, 1 and 6
        // are listed, their ids are 9000, 9001 and 9006. The loop ends at the last reserved id so
        // that no entry runs into other commands.
        for (int i = 0; i < columns->GetCount() && ID_COLUMN_FIRST + static_cast<UINT>(i) <= ID_COLUMN_LAST;
             ++i) {
            const auto* column = dynamic_cast<const CLQReportColumn*>(columns->GetAtVisual(i));
            if (test(sets.listed, column))
                list->AppendMenu(MF_STRING | (column->IsVisible() ? MF_CHECKED : 0),
                                 ID_COLUMN_FIRST + static_cast<UINT>(i), column->GetCaption().GetString());
        }
        return list;
    };
    const std::unique_ptr<CMenu> popup = resultPopup(0, keep, checked, columnsPopup);
    if (!popup)
        return;
    const UINT command = trackAt(*popup, notify, this, m_pReport);
    switch (command) {
    case ID_ALIGN_LEFT:
    case ID_ALIGN_CENTER:
    case ID_ALIGN_RIGHT:
        if (clicked) {
            clicked->SetAlignment(command == ID_ALIGN_LEFT     ? kAlignLeft
                                  : command == ID_ALIGN_CENTER ? kAlignCenter
                                                               : kAlignRight);
            m_pReport->RedrawControl();
        }
        break;
    case ID_SHOW_ALL_COLUMNS:
    case ID_HIDE_ALL_COLUMNS:
        // The columns are fetched only now that a command needs them; without the callback just
        // the layout is adjusted.
        if (sets.optional)
            for (CLQReportColumn* column : sets.optional())
                column->SetVisible(command == ID_SHOW_ALL_COLUMNS);
        m_pReport->AdjustLayout();
        break;
    case ID_HIDE_COLUMN:
        if (clicked) {
            clicked->SetVisible(FALSE);
            m_pReport->Populate();
        }
        break;
    default:
        if (command >= ID_COLUMN_FIRST && command <= ID_COLUMN_LAST) {
            // Turns the id back into the position: 9006 - 9000 gives column 6, whose visibility is
            // then flipped.
            if (auto* column = dynamic_cast<CLQReportColumn*>(
                    columns->GetAtVisual(static_cast<int>(command - ID_COLUMN_FIRST)))) {
                column->SetVisible(!column->IsVisible());
                m_pReport->AdjustLayout();
                // Called for a single switched column, after the layout has been adjusted. Showing
                // or hiding all columns does not call it.
                if (sets.switched)
                    sets.switched(column);
            }
        }
        break;
    }
}

// Null counts as not contained, so results of a failed cast can be passed straight in.
bool CGVLResultWnd::IsItemIndexIn(const CLQReportColumn* column, std::initializer_list<int> indexes)
{
    return column && std::find(indexes.begin(), indexes.end(), column->GetItemIndex()) != indexes.end();
}

// Creates the key on first use. If that fails the layout is not stored, and the caller is not
// told.
void CGVLResultWnd::SaveState(const CString& name)
{
    if (!m_pReport)
        return;
    CLQRegistry registry;
    if (!registry.CreateKey(CLQRegistry::HKeyCurrentUser, m_strRegistryKey.GetString()))
        return;
    const std::vector<BYTE> state = m_pReport->SaveState();
    registry.SetValue(name.GetString(), state.data(), static_cast<int>(state.size()));
}

void CGVLResultWnd::LoadState(const CString& name)
{
    if (!m_pReport)
        return;
    CLQRegistry registry;
    if (!registry.OpenKey(CLQRegistry::HKeyCurrentUser, m_strRegistryKey.GetString()))
        return;
    // The first call passes no buffer and asks only for the size.
    const int size = registry.GetValue(name.GetString(), nullptr, 0);
    // Refuses missing or empty values, and sizes above 1048576 bytes before any memory is taken
    // for them.
    if (size < 1 || size > kMaxStateBytes)
        return;
    std::vector<BYTE> state(static_cast<std::size_t>(size));
    // The second read must yield exactly the size announced; a value that changed in between is
    // ignored.
    if (registry.GetValue(name.GetString(), state.data(), static_cast<DWORD>(size)) != size)
        return;
    // A value that does not parse leaves the layout the window made.
    m_pReport->LoadState(state);
}
