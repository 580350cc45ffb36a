/*
 * Runs the property dialog for spreadsheet report settings: it shows one stored setting at a time,
 * lets the user edit it and writes the whole set back through the report property manager. The
 * drop-down in the tool bar carries raw pointers to the manager's settings as item data, and
 * m_pShown is the setting the controls currently display, which can briefly differ from the row
 * just picked. LoadSelection moves values from setting to controls, and ResetPropertyFromControl
 * moves them back when saving or checking. User edits raise m_bModified, which enables the save
 * commands and makes AskToSave ask before another setting replaces the shown one. The control ids
 * come from a table, so the methods serve any dialog template described by such a table.
 */
#include <lquimanager/CLQReportExcelPropertyDlg.h>

#include <lquimanager/CLQNewReportPreferenceDlg.h>
#include <lquimanager/CLQReportPreferenceDlg.h>
#include <lquimanager/CLQReportSelectSendImageDlg.h>

#include "common/CLQUIManageState.h"
#include "panes/LQPaneSupport.h"
#include "ReportNameRule.h"
#include "ReportPropertySupport.h"
#include "common/UIResources.h"

#include <lqbase/CLQFileDialog.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqreportmanager/CLQHardnessReportSettingProperty.h>
#include <lqreportmanager/CLQReportMacroManager.h>
#include <lqreportmanager/CLQReportPropertyManager.h>
#include <lqreportmanager/LQInfoItemType.h>
#include <lqreportmanager/LQReportClock.h>
#include <lquiex/CLQToolBarEx.h>
#include <lquiex/LQMessageBox.h>

#include <mfcwnd/CButton.h>
#include <mfcwnd/CCmdUI.h>
#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CEdit.h>
#include <mfcwnd/WindowFunctions.h>

#include <gdi/Text.h>

#include <win32/Resource.h>

#include <QComboBox>

#include <algorithm>
#include <filesystem>

namespace {

constexpr int kToolBarHeight = 26;
constexpr int kComboWidth = 100;
// Minimum sizes with the expert options hidden and shown.
constexpr int kMinWidth = 490;
constexpr int kMinHeightCollapsed = 420;
constexpr int kMinHeightExpanded = 620;

constexpr UINT IDS_SHOW_EXPERT = 12253;
constexpr UINT IDS_HIDE_EXPERT = 12254;
constexpr UINT IDS_NO_PROPERTY = 12293;
constexpr UINT IDS_MODIFIED_QUESTION = 12295;
constexpr UINT IDS_PROPERTY_OPEN_TITLE = 12266;
constexpr UINT IDS_PROPERTY_FILTER = 12267;
constexpr UINT IDS_UNREADABLE_PROPERTY = 12411;
constexpr UINT IDS_PROPERTY_HELD = 12412;
constexpr UINT IDS_PAGING_PREFIX = 12406;
constexpr UINT IDS_FOLDER_TIP = 12285;
constexpr UINT IDS_MODEL_TIP = 12286;
constexpr UINT IDS_EXIST_TIP = 12287;
// ValidCheck's code for paging over data sheets without their prefix.
constexpr int kPagingWithoutPrefix = 6;
// Indexed by ValidCheck's code minus one: code 1 gives 12407 and code 5 gives 12405. IsFinishOk
// looks up m_ids.focus with the same index, so the two lists must keep the same order.
constexpr UINT kValidMessages[] = {12407, 12408, 12409, 12410, 12405};
// The file-number edit is live only for the running-number suffix (second macro after "None").
constexpr int kFileNumberSuffixIndex = 2;

// A tool bar button: its caption in the bar, its command to the dialog on a click.
class ReportToolButton : public LQUiControl
{
public:
    ReportToolButton(UINT id, const CString& caption, const CString& tip)
    {
        SetID(id);
        SetCaption(caption);
        SetTooltip(tip);
    }
    // The button is as wide as its caption plus 12 pixels, but at least 24: a caption of 30 pixels
    // gives 42, one of 5 gives 24. Without a device context the extent stays 0, so the minimum is
    // used. The height of 22 fits inside kToolBarHeight.
    CSize GetSize(HDC dc) override
    {
        SIZE extent{0, 0};
        if (dc)
            GetTextExtentPoint32A(dc, m_strCaption, m_strCaption.GetLength(), &extent);
        return CSize(std::max(24, static_cast<int>(extent.cx) + 12), 22);
    }
    void Draw(HDC dc) override
    {
        LQUiControl::Draw(dc);
        if (!dc)
            return;
        // Transparent mode keeps what is already painted behind the letters, so the base class has
        // to draw before the caption does.
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetEnabled() ? RGB(0, 0, 0) : RGB(128, 128, 128));
        // DrawTextA takes a writable rectangle, so it gets a copy and the control's own place is
        // not exposed to it.
        RECT r = m_rcControl;
        DrawTextA(dc, m_strCaption, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
};

// The tool bar of the dialog: a click on an enabled button is that command to the dialog.
class ReportToolBar : public CLQToolBarEx
{
public:
    void OnLButtonUp(UINT flags, CPoint point) override
    {
        // The base class finishes its own mouse handling first, because the command sent below
        // runs its handler before SendMessage returns, and that handler may open a modal dialog.
        CLQToolBarEx::OnLButtonUp(flags, point);
        LQUiControl* control = HitTest(point);
        // The type test leaves out the placeholder of the drop-down, which has the type
        // LQUI_CONTROL_COMBO. ReportToolButton sets no type itself, so its clicks depend on
        // LQUiControl starting out as LQUI_CONTROL_BUTTON.
        if (control && control->GetEnabled() && control->GetType() == LQUI_CONTROL_BUTTON && GetParent())
            GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->GetID()), BN_CLICKED),
                                     0);
    }
};

// The prompt's second line names the command in the bar, the whole prompt is its tip.
void SplitPrompt(UINT id, CString& caption, CString& tip)
{
    const CString prompt = UILoadString(id);
    // For a prompt such as "Save settings\nSave" the newline is at index 13, so the caption
    // becomes "Save" and the tip "Save settings". A prompt without a newline serves as both.
    const int newline = prompt.Find('\n');
    caption = newline >= 0 ? prompt.Mid(newline + 1) : prompt;
    tip = newline >= 0 ? prompt.Left(newline) : prompt;
}

void Exclaim(UINT stringId) { CLQMessageBoxEx::Show(UILoadString(stringId), "", MB_ICONEXCLAMATION); }

CLQReportPropertyManager& Manager() { return LQF_GetReportPropertyManager(); }

// Compares addresses only and never reads through the pointer, so it can be asked about a setting
// that may already have been deleted. Null is never held.
bool IsHeld(const CLQReportSettingProperty* setting)
{
    for (int i = 0; setting && i < Manager().GetPropertyCount(); ++i)
        if (Manager().GetReportProperty(i) == setting)
            return true;
    return false;
}

// The folder part of a path when that folder exists, else empty.
CString ExistingFolderOf(const CString& path)
{
    // With the error code argument is_directory reports failure as false instead of throwing. A
    // bare file name has an empty parent path and also gives an empty result.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path.GetString()).parent_path();
    return !folder.empty() && std::filesystem::is_directory(folder, error) ? CString(folder.string().c_str())
                                                                           : CString();
}

// The values are matched to LQReportPropertyDlgIds by position, so a field added or moved there
// has to be added or moved here too. An id of 0 stands for a control the dialog does not have;
// Check, SetCheck, Text, SetText, Enable and Show do nothing for it or return an empty value.
const LQReportPropertyDlgIds kExcelIds{
    IDD_LQREPORT_EXCEL_PROPERTY,
    12542,
    12553,
    12546,
    12547,
    12548,
    12549,
    12592,
    12550,
    12551,
    12552,
    12554,
    12555,
    12557,
    12558,
    12565,
    12567,
    12569,
    12570,
    12573,
    12582,
    12590,
    12597,
    12583,
    12575,
    12577,
    12578,
    12580,
    0,
    12584,
    12739,
    12562,
    {12562, 12557, 12558, 12563, 12566, 12567, 12564, 12565, 12568, 12569, 12570, 12573, 12582, 12590, 12597,
     12574, 12583},
    {12546, 12548, 12554, 12558, 12551},
    {12540, 12541, 12556, 12571},
    false,
    false,
};

} // namespace

CLQReportExcelPropertyDlg::CLQReportExcelPropertyDlg(CWnd* parent, CLQReportSettingProperty* setting)
    : CLQReportExcelPropertyDlg(kExcelIds, parent, setting)
{
}

// The handlers are connected here, before any window exists, so they capture only this and look
// the controls up by id when they run.
CLQReportExcelPropertyDlg::CLQReportExcelPropertyDlg(const LQReportPropertyDlgIds& ids, CWnd* parent,
                                                     CLQReportSettingProperty* setting)
    : CLQResizeDialog(ids.dialog, parent), m_ids(ids), m_pSetting(setting)
{
    SetSection("ReportExcelProperty Dialog");
    // Ids of 0 are skipped, so a table that lacks a control registers no handler for it.
    const auto click = [this](UINT id, void (CLQReportExcelPropertyDlg::*handler)()) {
        if (id)
            OnCommand(id, BN_CLICKED, [this, handler] { (this->*handler)(); });
    };
    click(ids.newFile, &CLQReportExcelPropertyDlg::OnRadioClickedExcelFileMode1);
    click(ids.existFile, &CLQReportExcelPropertyDlg::OnRadioClickedExcelFileMode2);
    click(ids.modelCheck, &CLQReportExcelPropertyDlg::OnCheckClickedModelFile);
    click(ids.image, &CLQReportExcelPropertyDlg::OnCheckClickedSendImage);
    click(ids.diagram, &CLQReportExcelPropertyDlg::OnCheckClickedSendDiagram);
    click(ids.transfer, &CLQReportExcelPropertyDlg::OnCheckClickedSendMeasureData);
    click(ids.folderBrowse, &CLQReportExcelPropertyDlg::OnBnClickedExcelFileFolder);
    click(ids.modelBrowse, &CLQReportExcelPropertyDlg::OnBnClickedExcelTemplateFile);
    click(ids.existBrowse, &CLQReportExcelPropertyDlg::OnBnClickedButtonExistFile);
    click(ids.selectOnly, &CLQReportExcelPropertyDlg::OnBnClickedCheckSelectOnly);
    click(ids.newOnly, &CLQReportExcelPropertyDlg::OnBnClickedCheckSendNewItemOnly);
    click(ids.expertButton, &CLQReportExcelPropertyDlg::OnBnClickedExpertOption);
    click(ids.save, &CLQReportExcelPropertyDlg::OnSavePropertyFile);
    // The tool bar command and the dialog's own save button share one handler, so both save in
    // exactly the same way.
    click(ID_LQREPORT_PROPERTY_SAVE, &CLQReportExcelPropertyDlg::OnSavePropertyFile);
    click(ID_LQREPORT_PROPERTY_NEW, &CLQReportExcelPropertyDlg::OnNewPropertyFile);
    click(ID_LQREPORT_PROPERTY_APPEND, &CLQReportExcelPropertyDlg::OnOpenPropertyFile);
    click(ID_LQREPORT_PROPERTY_MANAGER, &CLQReportExcelPropertyDlg::OnCustomizePropertyList);
    OnCommand(ID_LQREPORT_PROPERTY_SELECT, CBN_SELCHANGE, [this] { OnCbnSelchangePropertyFile(); });
    OnCommand(ids.suffix, CBN_SELCHANGE, [this] { OnNewSuffixComboSelChanged(); });
    // Typed text arrives as CBN_EDITCHANGE and goes through the row and column filters. Picking a
    // list entry arrives as CBN_SELCHANGE, registered further down, and only marks the setting
    // modified.
    OnCommand(ids.row, CBN_EDITCHANGE, [this] { OnCbnEnChangedComboPosRow(); });
    OnCommand(ids.column, CBN_EDITCHANGE, [this] { OnCbnEnChangedComboPosCol(); });
    // The vertical and horizontal radios are each alone in their window: one clears the other.
    OnCommand(ids.vertical, BN_CLICKED, [this] {
        SetCheck(m_ids.horizontal, 0);
        Modified();
    });
    OnCommand(ids.horizontal, BN_CLICKED, [this] {
        SetCheck(m_ids.vertical, 0);
        Modified();
    });
    OnCommand(ids.sheetRadio, BN_CLICKED, [this] {
        Enable(m_ids.sheetName, true);
        Modified();
    });
    // Filling these edits from a setting may raise the same notifications as typing. Modified
    // tells the two apart by m_nLoading.
    for (UINT id : {ids.folder, ids.prefix, ids.fileNumber, ids.model, ids.exist, ids.sheetName,
                    ids.imageCell, ids.diagramCell})
        if (id)
            OnCommand(id, EN_CHANGE, [this] { Modified(); });
    for (UINT id : {ids.columnHeader, ids.includeStatistic})
        if (id)
            OnCommand(id, BN_CLICKED, [this] { Modified(); });
    for (UINT id : {ids.row, ids.column, ids.resultWindows})
        if (id)
            OnCommand(id, CBN_SELCHANGE, [this] { Modified(); });
    // This covers the save button of the dialog only; the one in the tool bar is a drawn control
    // and gets its state in OnKickIdle.
    OnUpdateCommandUI(ids.save, [this](CCmdUI* ui) { OnUpdateReportSave(ui); });
}

CLQReportExcelPropertyDlg::~CLQReportExcelPropertyDlg() = default;

// Appends to what is already there, so a second call adds to the first. It must come before
// DoModal, because InitControls copies the items into the result window list once.
void CLQReportExcelPropertyDlg::SetResutlItems(const CArray<CLQResultWndItem>& items)
{
    for (int i = 0; i < items.GetSize(); ++i)
        m_ResultItems.Add(items[i]);
}

INT_PTR CLQReportExcelPropertyDlg::DoModal()
{
    // A named local lasts until DoModal returns and so covers the whole modal loop; a temporary
    // would end with its own statement.
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

// The order matters: the controls are created and their lists filled, then a setting is loaded
// into them, then the resize rules are set, and only then is the saved placement restored, so that
// the change of size already follows those rules.
BOOL CLQReportExcelPropertyDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQREPORT, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    // The transfer check box is a group box object. It is attached before any setting is loaded,
    // because Check and SetCheck recognise it by its class.
    m_grpTransfer.SubclassDlgItem(m_ids.transfer, this);
    for (UINT id : m_ids.expert)
        Show(id, false);
    setMinimumSize(kMinWidth, kMinHeightCollapsed);
    SetText(m_ids.expertButton, UILoadString(IDS_SHOW_EXPERT));
    // InitControlData uses m_pCombo without testing it, so a failed creation has to end the dialog
    // before that call.
    if (!InitControls()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    InitControlData();
    RecalcLayout();
    LQF_RestorePanePlacement(this);
    // Applies the enabled states once more from the radios and the check box as they stand, which
    // also covers the case where no setting was loaded.
    OnUICommandExcelFileMode(Check(m_ids.existFile), Check(m_ids.modelCheck));
    return TRUE;
}

BOOL CLQReportExcelPropertyDlg::InitControls()
{
    auto bar = std::make_unique<ReportToolBar>();
    if (!bar->Create(this, IDR_LQREPORT_PROPERTY_TOOLBAR))
        return FALSE;
    bar->SetBarID(IDR_LQREPORT_PROPERTY_TOOLBAR);
    CString caption, tip;
    SplitPrompt(ID_LQREPORT_PROPERTY_SELECT, caption, tip);
    // This control is only a placeholder that reserves kComboWidth in the bar. The real drop-down
    // is created below with the same id, and LayOutToolBar finds the place by that id.
    auto combo = std::make_unique<LQUiControl>();
    combo->SetID(ID_LQREPORT_PROPERTY_SELECT);
    combo->SetType(LQUI_CONTROL_COMBO);
    combo->SetWidth(kComboWidth);
    combo->SetTooltip(tip);
    bar->AddControl(std::move(combo));
    for (UINT id : {ID_LQREPORT_PROPERTY_NEW, ID_LQREPORT_PROPERTY_SAVE, ID_LQREPORT_PROPERTY_APPEND,
                    ID_LQREPORT_PROPERTY_MANAGER}) {
        SplitPrompt(id, caption, tip);
        bar->AddControl(std::make_unique<ReportToolButton>(id, caption, tip));
    }
    m_pToolBar = std::move(bar);
    // The drop-down is a window of the dialog laid over its place in the bar, so its choices reach the
    // dialog's command handlers.
    m_pCombo = std::make_unique<CComboBox>();
    if (!m_pCombo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                          CRect(0, 0, kComboWidth, 200), this, ID_LQREPORT_PROPERTY_SELECT))
        return FALSE;
    if (QComboBox* widget = m_pCombo->GetComboWidget())
        widget->setToolTip(QString::fromUtf8(tip.GetString()));

    if (auto* windows = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.resultWindows))))
        for (int i = 0; i < m_ResultItems.GetSize(); ++i) {
            // The item data goes to the index AddString returned, not to i, so name and id stay
            // together wherever the list puts the entry.
            const int at = windows->AddString(m_ResultItems[i].m_strName);
            // The id passes through UINT so that a negative one is not sign-extended into a 64-bit
            // item. The readers cast back the same way: -1 is stored as 0xFFFFFFFF and comes back
            // as -1.
            if (at >= 0)
                windows->SetItemData(at, static_cast<DWORD_PTR>(static_cast<UINT>(m_ResultItems[i].m_nID)));
        }
    // Without macros the suffix list stays completely empty, even without its "None" entry, and
    // the loading code then selects -1.
    const CLQReportMacroManager& macros = LQF_GetReportMacroManager();
    if (auto* suffix = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.suffix)));
        suffix && macros.GetItemCount() > 0) {
        // "None" gets no item data, which the readers take as no macro and store as suffix mode 0.
        // The macros follow it, so macro i is added after i + 1 entries.
        suffix->AddString(UILoadString(IDS_LQREPORT_SUFFIX_NONE));
        for (int i = 0; i < macros.GetItemCount(); ++i) {
            const int at = suffix->AddString(macros.GetItem(i)->GetKeyword());
            if (at >= 0)
                suffix->SetItemData(at, reinterpret_cast<DWORD_PTR>(macros.GetItem(i)));
        }
    }
    const struct
    {
        UINT id, tip;
    } tips[] = {{m_ids.folderBrowse, IDS_FOLDER_TIP},
                {m_ids.modelBrowse, IDS_MODEL_TIP},
                {m_ids.existBrowse, IDS_EXIST_TIP}};
    for (const auto& t : tips)
        if (CWnd* button = GetDlgItem(static_cast<int>(t.id)))
            button->setToolTip(QString::fromUtf8(UILoadString(t.tip).GetString()));
    return TRUE;
}

void CLQReportExcelPropertyDlg::InitControlData()
{
    // The letters A to Z and the rows 1 to 20 are only suggestions; both fields also take typed
    // text, which their edit handlers filter.
    if (auto* column = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.column))))
        for (char c = 'A'; c <= 'Z'; ++c)
            column->AddString(CString(c));
    if (auto* row = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.row))))
        for (int i = 1; i <= 20; ++i)
            row->AddString(CString(std::to_string(i).c_str()));
    ResetPropertyFileListToCombobox();
    // Settings are matched by identifier, since a pointer from an earlier run means nothing now.
    // If none was remembered or it is no longer listed, the first row is shown; with an empty list
    // SetScriptCombo refuses index 0 and nothing is loaded.
    const CLQGUID last = Manager().GetLastPropertySelectedProperty();
    int index = 0;
    for (int i = 0; !last.IsEmpty() && i < m_pCombo->GetCount(); ++i) {
        const auto* setting = reinterpret_cast<const CLQReportSettingProperty*>(m_pCombo->GetItemData(i));
        if (setting && setting->GetID() == last) {
            index = i;
            break;
        }
    }
    SetScriptCombo(index);
}

void CLQReportExcelPropertyDlg::RecalcLayout()
{
    // Each number is the share of the dialog's growth that an edge takes. When the dialog gets 50
    // pixels wider, the folder edit (0, 0, 1, 0) grows by 50, while its browse button (1, 0, 1, 0)
    // moves right by 50 and keeps its size.
    const struct
    {
        UINT id;
        float left, top, right, bottom;
    } anchors[] = {
        {m_ids.folder, 0, 0, 1, 0},       {m_ids.exist, 0, 0, 1, 0},        {m_ids.sheetName, 0, 0, 1, 0},
        {m_ids.model, 0, 0, 1, 0},        {m_ids.transfer, 0, 0, 1, 0},     {m_ids.resultWindows, 0, 0, 1, 0},
        {m_ids.folderBrowse, 1, 0, 1, 0}, {m_ids.modelBrowse, 1, 0, 1, 0},  {m_ids.existBrowse, 1, 0, 1, 0},
        {m_ids.expertGroup, 0, 0, 1, 0},  {m_ids.save, 1, 1, 1, 1},         {IDOK, 1, 1, 1, 1},
        {IDCANCEL, 1, 1, 1, 1},           {m_ids.expertButton, 0, 1, 0, 1},
    };
    for (const auto& a : anchors)
        if (a.id)
            SetResize(a.id, a.left, a.top, a.right, a.bottom);
    for (UINT id : m_ids.groups)
        SetResize(id, 0, 0, 1, 0);
    // LayOutToolBar does nothing until the bar exists, so size messages that came earlier left it
    // unplaced and the first placement is made here.
    CRect client;
    GetClientRect(&client);
    LayOutToolBar(client.Width());
}

void CLQReportExcelPropertyDlg::OnSize(UINT type, int cx, int cy)
{
    CLQResizeDialog::OnSize(type, cx, cy);
    LayOutToolBar(cx);
}

// Called from OnSize as well as RecalcLayout, so it has to tolerate a bar that has not been
// created yet or is already destroyed.
void CLQReportExcelPropertyDlg::LayOutToolBar(int cx)
{
    if (!m_pToolBar || !m_pToolBar->m_hWnd)
        return;
    m_pToolBar->MoveWindow(0, 0, cx, kToolBarHeight);
    // The bar has to arrange its controls before their rectangles are read below.
    m_pToolBar->RecalcLayout();
    for (int i = 0; i < m_pToolBar->GetControlCount(); ++i) {
        const LQUiControl* control = m_pToolBar->GetControl(i);
        if (control->GetID() == ID_LQREPORT_PROPERTY_SELECT && m_pCombo && m_pCombo->m_hWnd) {
            // The rectangle is relative to the bar, but it can be used as a place in the dialog
            // because the bar sits at 0, 0. Moving the bar would require adding its offset here.
            const CRect place = control->GetRect();
            m_pCombo->MoveWindow(place.left, place.top, kComboWidth, place.Height());
            // The bar and the drop-down are sibling windows, so the drop-down is raised to keep
            // the bar from covering it.
            m_pCombo->raise();
        }
    }
}

LRESULT CLQReportExcelPropertyDlg::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CLQResizeDialog::OnKickIdle(wParam, lParam);
    for (int i = 0; m_pToolBar && i < m_pToolBar->GetControlCount(); ++i) {
        LQUiControl* control = m_pToolBar->GetControl(i);
        // The button is repainted only when its state really changes; this runs on every idle pass
        // and would otherwise redraw the bar all the time.
        if (control->GetID() == ID_LQREPORT_PROPERTY_SAVE && control->GetEnabled() != (m_bModified != 0)) {
            control->SetEnabled(m_bModified != 0);
            m_pToolBar->Invalidate();
        }
    }
    return result;
}

void CLQReportExcelPropertyDlg::OnDestroy()
{
    // Either window can be missing here when InitControls failed half way, hence the tests. Only
    // the windows are destroyed; the objects live until their unique pointers go.
    CLQResizeDialog::OnDestroy();
    if (m_pCombo && m_pCombo->m_hWnd)
        m_pCombo->DestroyWindow();
    if (m_pToolBar && m_pToolBar->m_hWnd)
        m_pToolBar->DestroyWindow();
}

// The rows hold pointers that the manager owns, so the list must be rebuilt after settings are
// deleted. Unused settings are left out, so row numbers and manager indexes differ: with A, an
// unused B, and C, row 1 is C while the manager has it at 2. Go by the item data, not the index.
void CLQReportExcelPropertyDlg::ResetPropertyFileListToCombobox()
{
    m_pCombo->ResetContent();
    for (int i = 0; i < Manager().GetPropertyCount(); ++i) {
        CLQReportSettingProperty* setting = Manager().GetReportProperty(i);
        if (!setting || !setting->IsUse())
            continue;
        const int at = m_pCombo->AddString(setting->GetName());
        if (at >= 0)
            m_pCombo->SetItemData(at, reinterpret_cast<DWORD_PTR>(setting));
    }
}

// Returns what the drop-down has selected, not what the controls show. After the user picks
// another row the two differ until LoadSelection runs. No selection gives null.
CLQReportSettingProperty* CLQReportExcelPropertyDlg::GetCurrentProperty() const
{
    const int index = m_pCombo ? m_pCombo->GetCurSel() : -1;
    return index >= 0 ? reinterpret_cast<CLQReportSettingProperty*>(m_pCombo->GetItemData(index)) : nullptr;
}

// An index outside the list is ignored and leaves the shown setting as it was. The setting is
// loaded directly instead of waiting for a selection message.
void CLQReportExcelPropertyDlg::SetScriptCombo(int index)
{
    if (!m_pCombo || index < 0 || index >= m_pCombo->GetCount())
        return;
    m_pCombo->SetCurSel(index);
    LoadSelection();
}

void CLQReportExcelPropertyDlg::LoadSelection()
{
    // m_pShown is set even when it becomes null; the controls then keep their old contents,
    // because ResetControlFromProperty returns at once.
    m_pShown = GetCurrentProperty();
    ResetControlFromProperty(m_pShown);
}

void CLQReportExcelPropertyDlg::ResetControlFromProperty(const CLQReportSettingProperty* s)
{
    if (!s)
        return;
    // While this counter is above zero, Modified ignores notifications raised by filling the
    // controls. Each increment needs its decrement, so a new early return between the two would
    // stop edits from ever being noticed.
    ++m_nLoading;
    const bool existing = s->GetExcelFileMode() != 0;
    SetCheck(m_ids.newFile, !existing);
    SetCheck(m_ids.existFile, existing);
    SetText(m_ids.folder, s->GetNewExcelFolderName());
    SetText(m_ids.prefix, s->GetExcelPrefix());
    SetText(m_ids.exist, s->GetExistExcelPathName());
    SetText(m_ids.model, s->GetExcelTemplateFile());
    SetCheck(m_ids.modelCheck, s->IsUseExcelTemplateFile());
    if (auto* suffix = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.suffix)))) {
        // Starts at "None", which stays selected if no macro has the stored id. The search begins
        // at 1 because entry 0 carries no macro.
        int index = suffix->GetCount() > 0 ? 0 : -1;
        for (int i = 1; i < suffix->GetCount(); ++i) {
            const auto* macro = reinterpret_cast<const CLQReportMacroItem*>(suffix->GetItemData(i));
            if (macro && macro->GetID() == s->GetExcelSuffixMode())
                index = i;
        }
        suffix->SetCurSel(index);
    }
    SetText(m_ids.fileNumber, CString(std::to_string(s->GetFileNumberIndex()).c_str()));
    SetCheck(m_ids.sheetRadio, s->GetSheetNameMode() == 0);
    SetText(m_ids.sheetName, s->GetSheetNewName());
    Enable(m_ids.sheetName, s->GetSheetNameMode() != 1);
    SetText(m_ids.row, s->GetRowPos());
    SetText(m_ids.column, s->GetColPos());
    // Direction 0 is vertical and 1 horizontal; any other stored value leaves both radios clear.
    SetCheck(m_ids.vertical, s->GetOutDirection() == 0);
    SetCheck(m_ids.horizontal, s->GetOutDirection() == 1);
    SetCheck(m_ids.transfer, s->IsSendMeasureData());
    SetCheck(m_ids.selectOnly, s->IsSendSelectOnly());
    SetCheck(m_ids.newOnly, s->IsSendNewItemOnly());
    SetCheck(m_ids.columnHeader, s->IsSendResultColumnHeader());
    SetCheck(m_ids.image, s->IsSendImage());
    SetText(m_ids.imageCell, s->GetImagePos());
    // One check box and one cell edit serve either the histogram or the diagram image, depending
    // on the table. ResetPropertyFromControl makes the same choice, so both places must change
    // together.
    if (m_ids.histogram) {
        SetCheck(m_ids.diagram, s->IsSendHistogram());
        SetText(m_ids.diagramCell, s->GetHistogramPos());
    } else {
        SetCheck(m_ids.diagram, s->IsSendDiagramImage());
        SetText(m_ids.diagramCell, s->GetDiagramPos());
    }
    SetCheck(m_ids.includeStatistic, s->IsIncludeStatisticResult());
    if (auto* windows = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.resultWindows)))) {
        // If the stored window is not in the list, the first one is selected; an empty list gets
        // -1.
        int index = windows->GetCount() > 0 ? 0 : -1;
        for (int i = 0; i < windows->GetCount(); ++i)
            if (static_cast<int>(static_cast<UINT>(windows->GetItemData(i))) == s->GetResultWindowID()) {
                index = i;
                break;
            }
        windows->SetCurSel(index);
    }
    // The enabled states depend on the suffix selection and the check boxes, so they are worked
    // out after all of those are set.
    OnUICommandExcelFileMode(existing, s->IsUseExcelTemplateFile());
    EnableSendControls();
    --m_nLoading;
    m_bModified = 0;
}

// The target need not be the shown setting: IsFinishOk passes a clone. The values always come from
// the controls, and the name comes from the row of m_pShown.
void CLQReportExcelPropertyDlg::ResetPropertyFromControl(CLQReportSettingProperty* s)
{
    if (!s)
        return;
    // The name is looked up by m_pShown and not by the current selection. When the user switches
    // rows and agrees to save, the drop-down is already on the new row, whose name would otherwise
    // overwrite that of the old setting.
    int name = -1;
    for (int i = 0; m_pCombo && i < m_pCombo->GetCount(); ++i)
        if (reinterpret_cast<CLQReportSettingProperty*>(m_pCombo->GetItemData(i)) == m_pShown)
            name = i;
    if (name >= 0) {
        CString text;
        m_pCombo->GetLBText(name, text);
        s->SetName(text);
    }
    s->SetExcelFileMode(Check(m_ids.existFile) ? 1 : 0);
    s->SetNewExcelFolderName(Text(m_ids.folder));
    s->SetExcelPrefix(Text(m_ids.prefix));
    s->SetExistExcelPathName(Text(m_ids.exist));
    // Mode 0 stands for no suffix; it remains when "None" or nothing is selected, since neither
    // gives a macro.
    unsigned int suffixMode = 0;
    if (auto* suffix = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.suffix))))
        if (const int i = suffix->GetCurSel(); i >= 0)
            if (const auto* macro = reinterpret_cast<const CLQReportMacroItem*>(suffix->GetItemData(i)))
                suffixMode = macro->GetID();
    s->SetExcelSuffixMode(suffixMode);
    s->SetUseExcelTemplateFile(Check(m_ids.modelCheck));
    s->SetExcelTemplateFile(Text(m_ids.model));
    s->SetSheetNameMode(Check(m_ids.sheetRadio) ? 0 : -1);
    s->SetSheetNewName(Text(m_ids.sheetName));
    s->SetRowPos(Text(m_ids.row));
    s->SetColPos(Text(m_ids.column));
    s->SetOutDirection(Check(m_ids.horizontal) ? 1 : 0);
    s->SetSendMeasureData(Check(m_ids.transfer));
    s->SetSendImage(Check(m_ids.image));
    if (m_ids.histogram)
        s->SetSendHistogram(Check(m_ids.diagram));
    else
        s->SetSendDiagramImage(Check(m_ids.diagram));
    s->SetSendSelectOnly(Check(m_ids.selectOnly));
    s->SetSendResultColumnHeader(Check(m_ids.columnHeader));
    s->SetSendNewItemOnly(Check(m_ids.newOnly));
    s->SetImagePos(Text(m_ids.imageCell));
    // The stored number goes in as the starting value, so it is kept if the edit yields no other.
    int number = s->GetFileNumberIndex();
    LQF_GetItemInt(this, m_ids.fileNumber, number);
    s->SetFileNumberIndex(number);
    if (m_ids.histogram)
        s->SetHistogramPos(Text(m_ids.diagramCell));
    else
        s->SetDiagramPos(Text(m_ids.diagramCell));
    // Check gives 0 for a missing control, so without this test a dialog lacking the box would
    // clear the stored flag.
    if (m_ids.includeStatistic)
        s->SetIncludeStatisticResult(Check(m_ids.includeStatistic));
    if (auto* windows = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.resultWindows)))) {
        const int i = windows->GetCurSel();
        s->SetResultWindowID(i >= 0 ? static_cast<int>(static_cast<UINT>(windows->GetItemData(i))) : -1);
    }
}

// The caller owns the result until it is handed to the manager, and has to expect null.
CLQReportSettingProperty* CLQReportExcelPropertyDlg::CreateSetting() const
{
    return LQF_CreateReportSetting(Manager().GetReportType());
}

// Returns TRUE when the dialog may close. The test runs on a clone, so a refused OK leaves the
// stored setting unchanged. With no setting shown there is nothing to check.
BOOL CLQReportExcelPropertyDlg::IsFinishOk()
{
    if (!m_pShown)
        return TRUE;
    // What OK would store: the shown setting with the controls' values.
    std::unique_ptr<CLQReportSettingProperty> edited(m_pShown->GetClone());
    ResetPropertyFromControl(edited.get());
    const int code = edited->ValidCheck();
    if (code == kPagingWithoutPrefix) {
        Exclaim(IDS_PAGING_PREFIX);
        return FALSE;
    }
    // Codes 1 to 5 each have a message and a control to focus; code 2 shows 12408 and focuses
    // m_ids.focus[1]. Any other code, 0 included, lets the dialog close.
    if (code < 1 || code > 5)
        return TRUE;
    Exclaim(kValidMessages[code - 1]);
    if (CWnd* control = GetDlgItem(static_cast<int>(m_ids.focus[code - 1])))
        control->SetFocus();
    return FALSE;
}

// The one place that applies the choice between a new and an existing workbook. It sets both
// radios and enables the fields that belong to the choice, but does not mark the setting modified,
// so loading can use it too; click handlers call Modified themselves.
void CLQReportExcelPropertyDlg::OnUICommandExcelFileMode(BOOL existing, BOOL modelFile)
{
    SetCheck(m_ids.existFile, existing ? 1 : 0);
    SetCheck(m_ids.newFile, existing ? 0 : 1);
    for (UINT id : {m_ids.folder, m_ids.folderBrowse, m_ids.prefix, m_ids.suffix, m_ids.modelCheck})
        Enable(id, !existing);
    Enable(m_ids.exist, existing);
    Enable(m_ids.existBrowse, existing);
    // The template fields need both a new workbook and the ticked box. With an existing workbook
    // they are disabled while the tick stays, so switching back makes them available again.
    Enable(m_ids.model, !existing && modelFile);
    Enable(m_ids.modelBrowse, !existing && modelFile);
    EnableFileNumber();
}

// Goes by position in the suffix list: 0 is "None", 1 the first macro and 2 the second. Changing
// how InitControls fills that list would shift this.
void CLQReportExcelPropertyDlg::EnableFileNumber()
{
    auto* suffix = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(m_ids.suffix)));
    Enable(m_ids.fileNumber, suffix && suffix->GetCurSel() == kFileNumberSuffixIndex);
}

void CLQReportExcelPropertyDlg::EnableSendControls()
{
    Enable(m_ids.imageCell, Check(m_ids.image) != 0);
    Enable(m_ids.diagramCell, Check(m_ids.diagram) != 0);
    const bool transfer = Check(m_ids.transfer) != 0;
    for (UINT id : {m_ids.row, m_ids.column, m_ids.resultWindows})
        Enable(id, transfer);
}

// Stores which setting InitControlData should select the next time the dialog opens.
void CLQReportExcelPropertyDlg::SaveLastSetting()
{
    if (m_pShown)
        Manager().SaveLastPropertyName(m_pShown);
}

void CLQReportExcelPropertyDlg::SetModify(int modified) { m_bModified = modified; }

void CLQReportExcelPropertyDlg::Modified()
{
    if (!m_nLoading)
        m_bModified = 1;
}

void CLQReportExcelPropertyDlg::OnRadioClickedExcelFileMode1()
{
    // The radios sit in windows of their own, so the dialog keeps them exclusive.
    OnUICommandExcelFileMode(FALSE, Check(m_ids.modelCheck));
    Modified();
}

void CLQReportExcelPropertyDlg::OnRadioClickedExcelFileMode2()
{
    OnUICommandExcelFileMode(TRUE, Check(m_ids.modelCheck));
    Modified();
}

void CLQReportExcelPropertyDlg::OnCheckClickedModelFile()
{
    OnUICommandExcelFileMode(Check(m_ids.existFile), Check(m_ids.modelCheck));
    Modified();
}

void CLQReportExcelPropertyDlg::OnCheckClickedSendImage()
{
    EnableSendControls();
    Modified();
}

void CLQReportExcelPropertyDlg::OnCheckClickedSendDiagram()
{
    EnableSendControls();
    Modified();
}

void CLQReportExcelPropertyDlg::OnCheckClickedSendMeasureData()
{
    EnableSendControls();
    Modified();
}

void CLQReportExcelPropertyDlg::OnBnClickedExcelFileFolder()
{
    CString folder = Text(m_ids.folder);
    if (!LQF_BrowseReportFolder(this, folder))
        return;
    SetText(m_ids.folder, folder);
    Modified();
}

// The edit supplies the starting folder and also receives the chosen path. A path whose folder is
// gone gives an empty starting folder, and cancelling leaves the edit and the modified state
// alone.
void CLQReportExcelPropertyDlg::ChooseWorkbook(UINT edit, UINT filter)
{
    CLQFileDialog dialog(UILoadString(IDS_LQREPORT_EXCEL_OPEN), UILoadString(filter), "*.xls");
    dialog.SetInitDir(ExistingFolderOf(Text(edit)));
    if (dialog.Open("") != IDOK)
        return;
    SetText(edit, dialog.GetPathName());
    Modified();
}

void CLQReportExcelPropertyDlg::OnBnClickedExcelTemplateFile()
{
    ChooseWorkbook(m_ids.model, IDS_LQREPORT_MODEL_FILTER);
}

void CLQReportExcelPropertyDlg::OnBnClickedButtonExistFile()
{
    ChooseWorkbook(m_ids.exist, IDS_LQREPORT_EXCEL_FILTER);
}

// Sending only selected and sending only new items exclude each other: ticking one clears the
// other. Unticking leaves the other alone, so both can be off.
void CLQReportExcelPropertyDlg::OnBnClickedCheckSelectOnly()
{
    if (Check(m_ids.selectOnly))
        SetCheck(m_ids.newOnly, 0);
    Modified();
}

void CLQReportExcelPropertyDlg::OnBnClickedCheckSendNewItemOnly()
{
    if (Check(m_ids.newOnly))
        SetCheck(m_ids.selectOnly, 0);
    Modified();
}

void CLQReportExcelPropertyDlg::OnNewSuffixComboSelChanged()
{
    EnableFileNumber();
    Modified();
}

void CLQReportExcelPropertyDlg::OnCbnEnChangedComboPosRow()
{
    const CString text = Text(m_ids.row);
    if (!text.IsEmpty()) {
        // The text is written back only when the filter changed it. Setting it may raise the edit
        // notification again, and the comparison stops that cycle once the text equals its
        // filtered form; it also leaves the cursor alone while valid text is typed.
        const CString row = LQF_ReportRowText(text);
        if (row != text)
            SetText(m_ids.row, row);
    }
    Modified();
}

void CLQReportExcelPropertyDlg::OnCbnEnChangedComboPosCol()
{
    // Works as for the row, with the column filter. Empty text is left empty so the user can clear
    // the field before typing a new value.
    const CString text = Text(m_ids.column);
    if (!text.IsEmpty()) {
        const CString column = LQF_ReportColumnText(text);
        if (column != text)
            SetText(m_ids.column, column);
    }
    Modified();
}

void CLQReportExcelPropertyDlg::OnBnClickedExpertOption()
{
    CWnd* group = GetDlgItem(static_cast<int>(m_ids.expertGroup));
    // Whether the options are shown is read from the group box itself, so no separate flag can get
    // out of step with the window.
    const bool hide = group && group->IsWindowVisible();
    for (UINT id : m_ids.expert)
        Show(id, !hide);
    setMinimumSize(kMinWidth, hide ? kMinHeightCollapsed : kMinHeightExpanded);
    // Showing the options enlarges a dialog that is too small: 500 by 450 becomes 500 by 620.
    // Hiding them only lowers the minimum and leaves the present size.
    if (!hide)
        resize(std::max(width(), kMinWidth), std::max(height(), kMinHeightExpanded));
    SetText(m_ids.expertButton, UILoadString(hide ? IDS_SHOW_EXPERT : IDS_HIDE_EXPERT));
}

void CLQReportExcelPropertyDlg::OnSavePropertyFile()
{
    if (m_pShown)
        ResetPropertyFromControl(m_pShown);
    else
        CLQMessageBoxEx::Show(UILoadString(IDS_NO_PROPERTY), "", MB_ICONEXCLAMATION);
    // The files are deleted first and then the whole set is written; the other way round the new
    // files would be deleted as well. The edits must be in the setting before this, because Write
    // takes no setting and works from what the manager holds.
    Manager().DeleteAllPropertyFiles();
    Manager().Write();
    m_bModified = 0;
}

// Returns false only when the user cancels, and the caller must then drop what it was about to do.
// "No" leaves m_bModified set and the edits in the controls; they are lost only when another
// setting is loaded, so backing out of a following dialog still keeps them.
bool CLQReportExcelPropertyDlg::AskToSave()
{
    if (!m_bModified)
        return true;
    // Only the low 16 bits of the answer are compared with the button ids.
    const int answer = LQMessageBox(m_hWnd, UILoadString(IDS_MODIFIED_QUESTION),
                                    CLQMessageBoxEx::GetCaption(), MB_YESNOCANCEL | MB_ICONQUESTION) &
                       0xFFFF;
    if (answer == IDCANCEL)
        return false;
    if (answer == IDYES)
        OnSavePropertyFile();
    return true;
}

// The drop-down keeps the pointer, so the setting must already belong to the manager. If the row
// cannot be added, the previous setting stays shown.
void CLQReportExcelPropertyDlg::ShowAdded(CLQReportSettingProperty* setting)
{
    const int at = m_pCombo->AddString(setting->GetName());
    if (at < 0)
        return;
    m_pCombo->SetItemData(at, reinterpret_cast<DWORD_PTR>(setting));
    m_pCombo->SetCurSel(at);
    LoadSelection();
}

void CLQReportExcelPropertyDlg::OnNewPropertyFile()
{
    if (!AskToSave())
        return;
    CLQNewReportPreferenceDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    CLQReportSettingProperty* setting = CreateSetting();
    if (!setting)
        return;
    // The new setting starts as a copy of the selected one. The copy includes the identifier, so a
    // fresh one is created; otherwise lookups by identifier could not tell the two apart.
    if (const CLQReportSettingProperty* current = GetCurrentProperty()) {
        *setting = *current;
        CLQGUID id;
        id.Create();
        setting->SetID(id);
    }
    // The name is set after the copy, which would overwrite it.
    setting->SetName(dialog.m_strName);
    if (m_ids.newNotDefault)
        setting->SetDefaultProperty(0);
    const CString today = LQF_FormatReportTime("%Y.%m.%d");
    // Date items get today's date in place of the one copied from the other setting; the other
    // user items keep their contents.
    for (int i = 0; i < setting->GetUserDataCount(); ++i)
        if (CLQInfoItem* item = setting->GetUserDataItem(i); item && item->GetType() == LQINFOITEM_DATE)
            item->SetContents(today);
    Manager().AddProperty(setting);
    ShowAdded(setting);
    // This has to follow ShowAdded, because loading a setting clears the flag. Set earlier it
    // would be lost, and closing would not ask about the new setting, which has not been written
    // yet.
    m_bModified = 1;
}

void CLQReportExcelPropertyDlg::OnOpenPropertyFile()
{
    if (!AskToSave())
        return;
    CLQFileDialog dialog(UILoadString(IDS_PROPERTY_OPEN_TITLE), UILoadString(IDS_PROPERTY_FILTER), "*.rpt");
    if (dialog.Open("") != IDOK)
        return;
    // The unique pointer frees the setting on every refusal below; it is released only once all
    // checks have passed.
    std::unique_ptr<CLQReportSettingProperty> setting(CreateSetting());
    if (!setting)
        return;
    // A file that is no setting, or a setting already held, would give a second record under one
    // identifier or one file name.
    if (!setting->Read(dialog.GetPathName())) {
        Exclaim(IDS_UNREADABLE_PROPERTY);
        return;
    }
    if (Manager().GetReportProperty(setting->GetID())) {
        Exclaim(IDS_PROPERTY_HELD);
        return;
    }
    // The names come from the manager and not from the drop-down, so a clash with a setting that
    // is not in use is found too.
    std::vector<CString> names;
    for (int i = 0; i < Manager().GetPropertyCount(); ++i)
        names.push_back(Manager().GetReportProperty(i)->GetName());
    // A result of 0 means the name is accepted; any other value says which refusal to show.
    if (const UINT refusal = ReportNameRefusal(setting->GetName(), names)) {
        ShowReportNameRefusal(refusal);
        return;
    }
    CLQReportSettingProperty* added = setting.release();
    Manager().AddProperty(added);
    ShowAdded(added);
}

void CLQReportExcelPropertyDlg::OnCustomizePropertyList()
{
    // The identifier is copied before the list dialog opens, because the setting it is read from
    // may no longer exist afterwards.
    const CLQGUID remembered = m_pShown ? m_pShown->GetID() : CLQGUID();
    const INT_PTR result = CLQReportPreferenceDlg(nullptr).DoModal();
    // The list dialog deletes at once, also when cancelled: the drop-down must not keep a freed setting.
    if (!IsHeld(m_pShown))
        m_pShown = nullptr;
    ResetPropertyFileListToCombobox();
    int index = -1;
    for (int i = 0; !remembered.IsEmpty() && i < m_pCombo->GetCount(); ++i) {
        const auto* setting = reinterpret_cast<const CLQReportSettingProperty*>(m_pCombo->GetItemData(i));
        if (setting && setting->GetID() == remembered)
            index = i;
    }
    // Reloading would overwrite the controls, so it is skipped when the list dialog was cancelled
    // or there are unsaved edits. After OK without edits the setting is loaded again, since its
    // stored values may have changed.
    if (index >= 0 && m_pShown && (result != IDOK || m_bModified)) {
        // The same setting stays with its unsaved edits.
        m_pCombo->SetCurSel(index);
        return;
    }
    // If the remembered setting has gone from the list, the first row takes its place; if the list
    // is empty, nothing is shown.
    if (index < 0)
        index = 0;
    if (index < m_pCombo->GetCount() && m_pCombo->GetItemData(index)) {
        m_pCombo->SetCurSel(index);
        LoadSelection();
    } else {
        m_pShown = nullptr;
    }
}

void CLQReportExcelPropertyDlg::OnCbnSelchangePropertyFile()
{
    // Picking the row already shown does nothing, so it neither asks about saving nor throws edits
    // away.
    if (GetCurrentProperty() == m_pShown)
        return;
    // The drop-down has already moved when this runs, so on cancel the selection is put back to
    // the row of m_pShown to match the controls again.
    if (!AskToSave()) {
        for (int i = 0; i < m_pCombo->GetCount(); ++i)
            if (reinterpret_cast<CLQReportSettingProperty*>(m_pCombo->GetItemData(i)) == m_pShown)
                m_pCombo->SetCurSel(i);
        return;
    }
    LoadSelection();
}

void CLQReportExcelPropertyDlg::OnUpdateReportSave(CCmdUI* ui) { ui->Enable(m_bModified != 0); }

void CLQReportExcelPropertyDlg::OnOK()
{
    SaveLastSetting();
    // The check comes before saving, so a setting that fails it is not written and the dialog
    // stays open. Without edits the files are left untouched.
    if (!IsFinishOk())
        return;
    if (m_bModified)
        OnSavePropertyFile();
    EndDialog(IDOK);
}

void CLQReportExcelPropertyDlg::OnCancel()
{
    // Both "Yes" and "No" close the dialog, the first after saving; only "Cancel" in the question
    // keeps it open.
    if (AskToSave())
        EndDialog(IDCANCEL);
}

// Any positive state of a checkable group box counts as 1. A missing control or one of another
// class reads as unchecked.
int CLQReportExcelPropertyDlg::Check(UINT id) const
{
    CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr;
    if (auto* group = dynamic_cast<CLQGroupBox*>(item))
        return group->GetCheck() > 0 ? 1 : 0;
    if (auto* button = dynamic_cast<CButton*>(item))
        return button->GetCheck();
    return 0;
}

void CLQReportExcelPropertyDlg::SetCheck(UINT id, int check)
{
    CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr;
    if (auto* group = dynamic_cast<CLQGroupBox*>(item))
        group->SetCheck(check ? 1 : 0);
    else if (auto* button = dynamic_cast<CButton*>(item))
        button->SetCheck(check ? 1 : 0);
}

void CLQReportExcelPropertyDlg::SetText(UINT id, const CString& text)
{
    CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr;
    // Each kind of control needs its own way of setting text. For a drop-down the edit text is set
    // through the Qt widget, so a value that is not in the list, such as row 35, can be shown too.
    if (auto* edit = dynamic_cast<CEdit*>(item))
        edit->SetWindowText(text);
    else if (auto* combo = dynamic_cast<CComboBox*>(item)) {
        if (QComboBox* widget = combo->GetComboWidget())
            widget->setEditText(QString::fromUtf8(text.GetString()));
    } else if (item)
        SetWindowTextA(*item, text);
}

// The counterpart of SetText; a missing control reads as empty text, so callers need no test of
// their own.
CString CLQReportExcelPropertyDlg::Text(UINT id) const
{
    CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr;
    if (auto* edit = dynamic_cast<CEdit*>(item))
        return edit->GetWindowText();
    if (auto* combo = dynamic_cast<CComboBox*>(item))
        return combo->GetWindowText();
    return item ? GetWindowTextString(*item) : CString();
}

void CLQReportExcelPropertyDlg::Enable(UINT id, bool enable)
{
    if (CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr)
        EnableWindow(*item, enable ? TRUE : FALSE);
}

void CLQReportExcelPropertyDlg::Show(UINT id, bool show)
{
    if (CWnd* item = id ? GetDlgItem(static_cast<int>(id)) : nullptr)
        item->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
