/*
 * Lists the results of a program or of a single measure in a report and edits them on clones.
 * Construct makes the clones, and OnInitDialog then creates the columns, restores their saved
 * layout and fills the rows. The cells write straight into the clones; OnOK copies those over the
 * originals, while Cancel simply drops them. OnDestroy saves the column layout and takes
 * everything down in the order that the records' pointers require.
 */
#include <gaugeengine/CGEMeasureToolPropertyDlg.h>

#include "facade/CGEManageState.h"
#include <mfcwnd/DialogPlaceholder.h>
#include "support/GEDialogImages.h"
#include "GEReportState.h"
#include "GEToolPropertyRecord.h"

#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEResources.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqbase/CLQRegistry.h>
#include <lqbase/CLQWindowPos.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportPaintManager.h>
#include <lqui/LQUiReportRecord.h>
#include <lquiex/CLQReportColumn.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>
#include <gdi/SysColor.h>
#include <mfcwnd/OwnerDraw.h>
#include <mfcwnd/WindowFunctions.h>

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace {

constexpr UINT kIcon = 18391;
// Values longer than this are no column layout of ours.
constexpr int kMaxState = 4096;
// A caption's place here becomes its column's item index, so the order must match kToolLayout in
// GEToolPropertyRecord.cpp, which gives the cell kind at the same index.
constexpr UINT kToolCaptions[] = {18780, 18781, 18783, 18784, 18785, 18786, 18789};
// Item indexes of the columns with check boxes: in kToolLayout, 2 is Judgment and 6 is Diagram.
constexpr int kToolChecks[] = {2, 6};

// Walks the tree depth first, each parent before its children, so rows under a collapsed parent
// are collected too. A null list adds nothing.
void everyRecord(LQUiReportRecords* records, std::vector<CGEToolPropertyRecord*>& out)
{
    for (int i = 0; records && i < records->GetCount(); ++i) {
        auto* record = dynamic_cast<CGEToolPropertyRecord*>(records->GetAt(i));
        if (!record)
            continue;
        out.push_back(record);
        if (record->HasChildren())
            everyRecord(record->GetChilds(), out);
    }
}

} // namespace

CGEMeasureToolPropertyDlg::CGEMeasureToolPropertyDlg(CGEProgramBase* program, CWnd* parent)
    : CLQResizeDialog(kTemplate, parent), m_program(program)
{
    Construct();
    ComposeSection("MeasureToolProperty Dialog\\");
}

CGEMeasureToolPropertyDlg::CGEMeasureToolPropertyDlg(CGEMeasureBase* measure, CWnd* parent)
    : CLQResizeDialog(kTemplate, parent), m_measure(measure)
{
    Construct();
    ComposeSection("MeasureToolProperty Dialog\\");
}

CGEMeasureToolPropertyDlg::~CGEMeasureToolPropertyDlg()
{
    // The state and the clones go while this class's parts still exist.
    if (GetSafeHwnd())
        DestroyWindow();
}

void CGEMeasureToolPropertyDlg::Construct()
{
    if (m_program)
        m_programClone.reset(m_program->GetClone());
    // m_ownedClone holds the lifetime; m_measureClone is the measure found for it, unowned and
    // possibly null.
    if (m_measure) {
        m_ownedClone.reset(m_measure->GetClone());
        m_measureClone = GetGEMeasureObjectManager().GetMeasure(m_ownedClone.get());
    }
    // A header of another column class casts to null, which OnHeaderCheck ignores.
    OnNotify(IDC_LIST, LQUXM_REPORT_HEADERCHECK, [this](NMHDR* header, LRESULT*) {
        auto* notify = reinterpret_cast<LQUI_REPORTRECORDITEM_NOTIFY*>(header);
        OnHeaderCheck(dynamic_cast<CLQReportColumn*>(notify ? notify->pColumn : nullptr));
    });
}

// The ID makes the section differ from object to object, so each program or measure keeps its own
// layout and window position. SetSection takes the relative path, while m_key carries the full
// registry path that RestoreState and SaveState open.
void CGEMeasureToolPropertyDlg::ComposeSection(const char* prefix)
{
    CLQGUID id;
    if (m_program)
        id = m_program->GetID();
    else if (m_measure)
        id = m_measure->GetID();
    const CString section = CString(prefix) + id.ToString();
    SetSection(section);
    m_key = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey() + "\\" + section;
}

INT_PTR CGEMeasureToolPropertyDlg::DoModal()
{
    CGEManageState state;
    return CLQResizeDialog::DoModal();
}

// Looks up by item index, which stays with a column wherever it stands in the header. Callers must
// expect null.
CLQReportColumn* CGEMeasureToolPropertyDlg::GetColumn(int itemIndex) const
{
    LQUiReportColumns* columns = m_list.GetColumns();
    return columns ? dynamic_cast<CLQReportColumn*>(columns->Find(itemIndex)) : nullptr;
}

void CGEMeasureToolPropertyDlg::MakeColumns(const UINT* captions, int count, const int* checkColumns,
                                            int checkCount)
{
    for (int i = 0; i < count; ++i) {
        auto* column = new CLQReportColumn(i, GELoadString(captions[i]), 100, TRUE, static_cast<UINT>(-1),
                                           FALSE, TRUE, FALSE, FALSE);
        m_list.AddColumn(column);
    }
    // Runs after all columns are in the list, since GetColumn searches there. An index without a
    // column is skipped.
    for (int i = 0; i < checkCount; ++i)
        if (CLQReportColumn* column = GetColumn(checkColumns[i]))
            column->AllowCheckBox(TRUE);
}

void CGEMeasureToolPropertyDlg::InitializeColumns()
{
    MakeColumns(kToolCaptions, static_cast<int>(std::size(kToolCaptions)), kToolChecks,
                static_cast<int>(std::size(kToolChecks)));
    // Item index of the column whose header box UpdateRecords refreshes.
    m_judgmentColumn = 2;
}

// Needs the columns in place, because GELoadReportState refuses a value whose column count differs
// from the list's. Any failure on the way leaves the default layout.
void CGEMeasureToolPropertyDlg::RestoreState()
{
    CLQRegistry reg;
    if (!reg.OpenKey(CLQRegistry::HKeyCurrentUser, m_key))
        return;
    // Without a buffer the call yields only the size. Seven columns take 8 + 7 * 12 = 92 bytes,
    // well below the limit.
    const int size = reg.GetValue(StateValueName(), nullptr, 0);
    if (size <= 0 || size > kMaxState)
        return;
    std::vector<BYTE> bytes(static_cast<std::size_t>(size));
    // A second read that returns another size means the value changed in between, so it is
    // dropped.
    if (reg.GetValue(StateValueName(), bytes.data(), static_cast<DWORD>(size)) != size)
        return;
    GELoadReportState(m_list, bytes.data(), bytes.size());
}

// Needs the live list window, and m_stateSaved limits the writing to one time per dialog object.
void CGEMeasureToolPropertyDlg::SaveState()
{
    if (m_stateSaved || !m_list.GetSafeHwnd())
        return;
    m_stateSaved = true;
    const std::vector<BYTE> bytes = GESaveReportState(m_list);
    CLQRegistry reg;
    if (reg.CreateKey(CLQRegistry::HKeyCurrentUser, m_key))
        reg.SetValue(StateValueName(), bytes.data(), static_cast<int>(bytes.size()));
}

// Picks the tool that names the dialog and gives its icon. A measure is titled by its program's
// tool when that program is built in or has no actions; otherwise, or without a program, by its
// own measure tool.
CGETool* CGEMeasureToolPropertyDlg::GetTitleTool() const
{
    if (m_program)
        return &m_program->GetProgramTool();
    if (!m_measure)
        return nullptr;
    CGEProgramBase* program = m_measure->GetProgramBase();
    if (program && (CGEMeasureProgramToolManager::IsBuiltInMeasureProgram(program->GetProgramID()) ||
                    program->GetActionCount() == 0))
        return &program->GetProgramTool();
    return m_measure->GetMeasureTool();
}

BOOL CGEMeasureToolPropertyDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    // Taken before the title is replaced below, because it becomes the part after the tool's name:
    // tool "Circle" and caption "Property" give "Circle Property". A caption set beforehand is
    // kept.
    if (m_caption.IsEmpty())
        m_caption = GetWindowTextString(GetSafeHwnd());
    CRect area;
    if (!LQTakePlaceholder(this, IDC_PLACEHOLDER, area, LQPlaceholderUse::Hide))
        area = CRect(0, 0, 400, 200);
    m_list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, area, this, IDC_LIST);
    m_list.GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_BTNFACE);
    m_list.AllowColumnRemove(FALSE);
    m_list.AllowColumnReorder(FALSE);
    // The columns come first: RestoreState can only arrange columns that exist.
    InitializeColumns();
    RestoreState();
    if (CWnd* reset = GetDlgItem(IDC_RESET))
        reset->ShowWindow(SW_HIDE);
    CGETool* tool = GetTitleTool();
    ::SetWindowTextA(GetSafeHwnd(), tool ? (tool->GetName() + " " + m_caption).GetString() : "");
    QPixmap icon;
    // The handle is released here once its pixels are in the pixmap. Without a tool, or when no
    // picture results, the dialog icon steps in.
    if (HBITMAP small = tool ? tool->GetBitmap(0) : nullptr) {
        icon = QPixmap::fromImage(ImageFromBitmap(small).scaled(16, 16));
        ::DeleteObject(small);
    }
    if (icon.isNull())
        icon = QPixmap::fromImage(GELoadDialogImage(kIcon, RT_ICON));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    SetResize(IDC_LIST, 0, 0, 1, 1);
    SetResize(IDC_RESET, 0, 1, 0, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    UpdateRecords();
    CLQWindowPos placement(this);
    placement.LoadWindowPos(GetSection());
    return TRUE;
}

// Makes one tree per measure: the first supported element becomes the top row and the others its
// children. Two results with one and two supported elements give one top row with two children; a
// measure without supported elements gets no row.
void CGEMeasureToolPropertyDlg::AddRecords(CGEMeasureBase* measure, bool detail)
{
    if (!measure)
        return;
    CGEToolPropertyRecord* top = nullptr;
    for (int i = 0; i < measure->GetMeasureResultCount(); ++i) {
        const CGEResultBase* result = measure->GetMeasureResult(i);
        for (int j = 0; result && j < result->GetResultElementCount(); ++j) {
            const CGEResultElement* element = result->GetResultElement(j);
            if (!element || !element->IsSupport())
                continue;
            // i and j also count the unsupported elements, since the record uses them to find its
            // element in the measure again.
            auto* record = new CGEToolPropertyRecord(detail, measure, i, j, top == nullptr);
            record->SetMeasureIndex(m_addingIndex);
            if (!top) {
                top = record;
                m_list.AddRecord(record);
            } else {
                top->GetChilds()->Add(record);
            }
        }
    }
}

void CGEMeasureToolPropertyDlg::AddMeasureRecords(CGEMeasureBase* measure) { AddRecords(measure, false); }

void CGEMeasureToolPropertyDlg::UpdateRecords()
{
    m_list.GetRecords()->RemoveAll();
    if (m_programClone)
        for (int i = 0; i < m_programClone->GetMeasureCount(); ++i) {
            // AddRecords copies this into each record, as the measure's position in the program.
            // It is -1 for a measure shown on its own.
            m_addingIndex = i;
            AddMeasureRecords(m_programClone->GetMeasure(i));
        }
    m_addingIndex = -1;
    if (m_measureClone)
        AddMeasureRecords(m_measureClone);
    m_list.Populate();
    if (CLQReportColumn* judgment = GetColumn(m_judgmentColumn))
        judgment->SetHeaderChecked();
}

// The rows decide the final header state. A judgment cell without a nominal stays unchecked even
// when the whole column is ticked, so the header is set again after the cells have been applied.
void CGEMeasureToolPropertyDlg::OnHeaderCheck(CLQReportColumn* column)
{
    if (!column)
        return;
    const bool checked = column->IsChecked() == BST_CHECKED;
    std::vector<CGEToolPropertyRecord*> records;
    everyRecord(m_list.GetRecords(), records);
    for (CGEToolPropertyRecord* record : records)
        if (auto* cell = dynamic_cast<CGEToolCheckCell*>(record->GetItem(column->GetItemIndex())))
            cell->Apply(checked);
    m_list.Populate();
    column->SetHeaderChecked();
    m_list.RedrawControl();
}

void CGEMeasureToolPropertyDlg::OnOK()
{
    // Assigning into the existing object keeps its address, so pointers held to it still lead to
    // the edited data.
    if (m_program && m_programClone)
        *m_program = *m_programClone;
    if (m_measure && m_measureClone)
        *m_measure = *m_measureClone;
    EndDialog(IDOK);
}

// The order matters. The layout is read while the list still has its window, the records go before
// the clones whose measures and elements they point to, and m_measureClone is cleared before its
// owner frees it.
void CGEMeasureToolPropertyDlg::OnDestroy()
{
    SaveState();
    if (m_list.GetSafeHwnd())
        m_list.GetRecords()->RemoveAll();
    m_programClone.reset();
    m_measureClone = nullptr;
    m_ownedClone.reset();
    CLQResizeDialog::OnDestroy();
}

LRESULT CGEMeasureToolPropertyDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The grid colour is a copy taken at creation, so it has to be fetched again when the system
    // colours change. The message can also arrive before the list exists.
    if (message == WM_SYSCOLORCHANGE && m_list.GetSafeHwnd()) {
        m_list.GetKitPaintManager()->m_clrGridLine = GetSysColor(COLOR_BTNFACE);
        m_list.RedrawControl();
    }
    return CLQResizeDialog::WindowProc(message, wParam, lParam);
}
