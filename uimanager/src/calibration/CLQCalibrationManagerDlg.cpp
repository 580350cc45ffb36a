/*
 * Shows the stored cameras and their lenses in a tree, together with a camera and a lens page on
 * tabs, and lets the user add, measure, rename, delete, import and export them. Selecting an item
 * makes it the active camera or lens in the shared store; RefreshChain then brings the pages,
 * buttons and host window up to date. Items are matched to the store by their text, so tree and
 * store must carry the same names. Measuring runs in one modeless wizard at a time, which reports
 * its end by message. Closing the dialog saves the store.
 */
#include <lquimanager/CLQCalibrationManagerDlg.h>

#include <lquimanager/CLQCalibrationCMDeviceDlg.h>
#include <lquimanager/CLQCalibrationCMMagDlg.h>
#include <lquimanager/CLQCalibrationDeviceOrientationDlg.h>
#include <lquimanager/CLQCalibrationMagOffsetDlg.h>
#include <lquimanager/CLQCalibrationMagUPPDlg.h>
#include <lquimanager/CLQCalibrationManagerSetupDlg.h>
#include <lquimanager/CLQCalibrationManagerUI.h>
#include <lquimanager/CLQCalibrationNewDeviceDlg.h>
#include <lquimanager/CLQUIRenameDlg.h>
#include <lquimanager/LQUIManagerMessages.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqbase/CLQFileDialog.h>
#include <lqbase/CLQWindowPos.h>

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/CTabCtrl.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/Resource.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>

#include <string>

namespace {

// The text with its "%s" replaced: string tables carry no printf arguments we trust.
CString WithPath(UINT id, const CString& path)
{
    // Only the first placeholder is filled, and a text without one is returned unchanged.
    std::string text = UILoadString(id).GetString();
    const std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, path.GetString());
    return CString(text.c_str());
}

// Gives -1 for no item, 0 for a camera and 1 for a lens; the handlers choose their branch by this
// number.
int TreeLevel(const CTreeCtrl& tree, HTREEITEM item)
{
    if (!item)
        return -1;
    int level = 0;
    for (HTREEITEM parent = tree.GetParentItem(item); parent; parent = tree.GetParentItem(parent))
        ++level;
    return level;
}

} // namespace

CLQCalibrationManagerDlg::CLQCalibrationManagerDlg(CWnd* parent)
    : CLQResizeDialog(IDD_LQCAL_MANAGER, parent), m_store(LQF_GetCalibrationManager())
{
    OnNotify(IDC_LQCAL_MANAGER_TREE, TVN_SELCHANGED, [this](NMHDR*, LRESULT* result) {
        OnSelChanged();
        *result = 0;
    });
    OnCommand(IDC_LQCAL_MANAGER_DELETE, BN_CLICKED, [this] { OnDelete(); });
    OnCommand(IDC_LQCAL_MANAGER_RENAME, BN_CLICKED, [this] { OnRename(); });
    OnCommand(IDC_LQCAL_MANAGER_NEW_CAMERA, BN_CLICKED, [this] { OnNewCamera(); });
    OnCommand(IDC_LQCAL_MANAGER_EXPORT, BN_CLICKED, [this] { OnExport(); });
    OnCommand(IDC_LQCAL_MANAGER_IMPORT, BN_CLICKED, [this] { OnImport(); });
    OnCommand(IDC_LQCAL_MANAGER_SETUP, BN_CLICKED, [this] { OnSetup(); });
    OnCommand(IDC_LQCAL_MANAGER_NEW_LENS, BN_CLICKED, [this] { OpenWizard(LQCAL_ACTION_NEW_LENS); });
    OnNotify(IDC_LQCAL_MANAGER_TAB, TCN_SELCHANGE, [this](NMHDR*, LRESULT* result) {
        if (auto* tabs = dynamic_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_MANAGER_TAB))))
            ShowTab(tabs->GetCurSel());
        *result = 0;
    });
}

// Both calls may already have run in OnDestroy; they clear their pointers, so a second run finds
// nothing to delete.
CLQCalibrationManagerDlg::~CLQCalibrationManagerDlg()
{
    CloseWizard();
    DeletePages();
}

CLQCalibrationWizard* CLQCalibrationManagerDlg::GetWizard() const { return m_pWizard.data(); }

// The member is cleared first, so code that runs while the window is being destroyed, such as
// OnGOCreate, no longer finds the wizard. Deleting a null pointer does nothing, which covers the
// case without a wizard.
void CLQCalibrationManagerDlg::CloseWizard()
{
    CLQCalibrationWizard* wizard = m_pWizard.data();
    m_pWizard = nullptr;
    if (wizard && wizard->GetSafeHwnd())
        wizard->DestroyWindow();
    delete wizard;
}

void CLQCalibrationManagerDlg::DeletePages()
{
    for (QPointer<CLQResizeDialog>* page : {&m_pDevicePage, &m_pLensPage}) {
        CLQResizeDialog* widget = page->data();
        *page = nullptr;
        if (widget && widget->GetSafeHwnd())
            widget->DestroyWindow();
        delete widget;
    }
}

// The static cast holds because CreatePages is where this pointer is set, and it stores a page of
// exactly this type.
CLQCalibrationCMDeviceDlg* CLQCalibrationManagerDlg::GetDevicePage() const
{
    return static_cast<CLQCalibrationCMDeviceDlg*>(m_pDevicePage.data());
}

CLQCalibrationCMMagDlg* CLQCalibrationManagerDlg::GetLensPage() const
{
    return static_cast<CLQCalibrationCMMagDlg*>(m_pLensPage.data());
}

void CLQCalibrationManagerDlg::CreatePages()
{
    auto* tabs = dynamic_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_MANAGER_TAB)));
    if (!tabs)
        return;
    tabs->InsertItem(LQCAL_TAB_CAMERA, UILoadString(IDS_LQCAL_TAB_CAMERA));
    tabs->InsertItem(LQCAL_TAB_LENS, UILoadString(IDS_LQCAL_TAB_LENS));
    DeletePages();
    m_pDevicePage = new CLQCalibrationCMDeviceDlg(this);
    m_pLensPage = new CLQCalibrationCMMagDlg(this);
    RECT area{};
    tabs->GetClientRect(&area);
    tabs->AdjustRect(FALSE, &area);
    const struct
    {
        CLQResizeDialog* page;
        UINT id;
    } pages[] = {{m_pDevicePage, IDD_LQCAL_CM_DEVICE}, {m_pLensPage, IDD_LQCAL_CM_MAG}};
    for (const auto& p : pages) {
        p.page->Create(p.id, tabs);
        p.page->MoveWindow(area.left, area.top, area.right - area.left, area.bottom - area.top);
    }
    ShowTab(LQCAL_TAB_CAMERA);
}

void CLQCalibrationManagerDlg::ShowTab(int tab)
{
    // Any value other than the lens tab counts as the camera tab, including the -1 of a tab
    // control without selection.
    m_nTab = tab == LQCAL_TAB_LENS ? LQCAL_TAB_LENS : LQCAL_TAB_CAMERA;
    if (auto* tabs = dynamic_cast<CTabCtrl*>(GetDlgItem(static_cast<int>(IDC_LQCAL_MANAGER_TAB))))
        if (tabs->GetCurSel() != m_nTab)
            tabs->SetCurSel(m_nTab);
    if (m_pDevicePage && m_pDevicePage->GetSafeHwnd())
        m_pDevicePage->ShowWindow(m_nTab == LQCAL_TAB_CAMERA ? SW_SHOW : SW_HIDE);
    if (m_pLensPage && m_pLensPage->GetSafeHwnd())
        m_pLensPage->ShowWindow(m_nTab == LQCAL_TAB_LENS ? SW_SHOW : SW_HIDE);
}

// Starts the wizard for an action and returns while it is still open. m_nAction keeps the action
// until the finish message arrives, where OnWizardFinish needs it to pick the tab and the kind of
// refresh.
void CLQCalibrationManagerDlg::OpenWizard(int action)
{
    m_nAction = action;
    CloseWizard();
    CLQCalibrationWizard* wizard = nullptr;
    switch (action) {
    case LQCAL_ACTION_NEW_CAMERA:
    case LQCAL_ACTION_NEW_LENS:
        wizard = new CLQCalibrationMagUPPDlg(this, CLQCalibrationMagUPPDlg::LQUPP_NEW_LENS);
        break;
    case LQCAL_ACTION_RECALIBRATE:
        wizard = new CLQCalibrationMagUPPDlg(this, CLQCalibrationMagUPPDlg::LQUPP_RECALIBRATE);
        break;
    case LQCAL_ACTION_SKEW:
        wizard = new CLQCalibrationDeviceOrientationDlg(this);
        break;
    case LQCAL_ACTION_OFFSET:
        wizard = new CLQCalibrationMagOffsetDlg(this);
        break;
    default:
        return;
    }
    // Stored before Create, so that CloseWizard can remove the wizard if its window cannot be
    // made.
    m_pWizard = wizard;
    if (!wizard->Create(this)) {
        CloseWizard();
        return;
    }
    wizard->SetMSGReceiveWnd(this);
    wizard->InitializePages();
    wizard->ShowWindow(SW_SHOW);
}

LRESULT CLQCalibrationManagerDlg::OnWizardFinish()
{
    // A new camera or lens needs new tree items, so the tree is rebuilt; the other actions keep
    // the names and refresh what is shown about them.
    switch (m_nAction) {
    case LQCAL_ACTION_NEW_CAMERA:
    case LQCAL_ACTION_NEW_LENS:
        ShowTab(m_nAction == LQCAL_ACTION_NEW_CAMERA ? LQCAL_TAB_CAMERA : LQCAL_TAB_LENS);
        FillTree();
        break;
    case LQCAL_ACTION_SKEW:
    case LQCAL_ACTION_RECALIBRATE:
    case LQCAL_ACTION_OFFSET:
        ShowTab(m_nAction == LQCAL_ACTION_SKEW ? LQCAL_TAB_CAMERA : LQCAL_TAB_LENS);
        RefreshChain(TRUE);
        break;
    default:
        break;
    }
    return 0;
}

BOOL CLQCalibrationManagerDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == LQUXM_WIZARD_FINISH) {
        *result = OnWizardFinish();
        return TRUE;
    }
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

void CLQCalibrationManagerDlg::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_LQCAL_MANAGER_TREE), m_tree);
}

BOOL CLQCalibrationManagerDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQCAL_MANAGER, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(SW_HIDE);
    // The pages have to exist before FillTree, which selects an item and thereby refreshes them
    // and switches tabs.
    CreatePages();
    FillTree();
    SetResize(IDC_LQCAL_MANAGER_TREE, 0, 0, 1, 1);
    SetResize(IDC_LQCAL_MANAGER_DELETE, 1, 0, 1, 0);
    SetResize(IDC_LQCAL_MANAGER_RENAME, 1, 0, 1, 0);
    SetResize(IDC_LQCAL_MANAGER_NEW_CAMERA, 1, 1, 1, 1);
    SetResize(IDC_LQCAL_MANAGER_NEW_LENS, 1, 1, 1, 1);
    SetResize(IDC_LQCAL_MANAGER_TAB, 0, 1, 1, 1);
    for (UINT id : {IDC_LQCAL_MANAGER_EXPORT, IDC_LQCAL_MANAGER_IMPORT, IDC_LQCAL_MANAGER_SETUP})
        SetResize(id, 0, 1, 0, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    // Without a saved placement the top-right corner, once the frame is known (on show).
    m_bPlaceTopRight = !CLQWindowPos(this).LoadWindowPos(kPlacementName);
    // Placed now as well, so that a wizard opened before the window shows (a first camera) goes beside it.
    if (const QScreen* screen = QGuiApplication::primaryScreen(); m_bPlaceTopRight && screen)
        move(screen->availableGeometry().right() + 1 - width(), screen->availableGeometry().top());
    // Cleared for each new window, so that OnDestroy reports its end again.
    m_bDestroyed = FALSE;
    // The base saves the placement under this name when the window goes.
    SetSection(kPlacementName);
    // Comes last, since OnNewCamera opens a modal dialog and may start a wizard on top of the
    // finished window.
    if (m_store.GetCount() == 0)
        OnNewCamera();
    return TRUE;
}

int CLQCalibrationManagerDlg::GetSelectedLevel() const { return TreeLevel(m_tree, m_tree.GetSelectedItem()); }

void CLQCalibrationManagerDlg::Emphasize(HTREEITEM item, BOOL emphasize)
{
    QTreeWidget* widget = m_tree.GetTreeWidget();
    if (!item || !widget)
        return;
    // Handles map to widget items by position: camera index, then lens index.
    int camera = 0;
    // Stays -1 for a camera. For the third lens of the second camera the loops end with lens 2 and
    // camera 1.
    int lens = -1;
    HTREEITEM top = item;
    if (HTREEITEM parent = m_tree.GetParentItem(item)) {
        top = parent;
        lens = 0;
        for (HTREEITEM c = m_tree.GetChildItem(parent); c && c != item; c = m_tree.GetNextSiblingItem(c))
            ++lens;
    }
    for (HTREEITEM c = m_tree.GetRootItem(); c && c != top; c = m_tree.GetNextSiblingItem(c))
        ++camera;
    QTreeWidgetItem* node = widget->topLevelItem(camera);
    if (node && lens >= 0)
        node = node->child(lens);
    if (!node)
        return;
    QFont font = node->font(0);
    font.setBold(emphasize);
    node->setFont(0, font);
    // An empty brush gives the item its default text colour back.
    node->setForeground(0, emphasize ? QBrush(QColor(0, 0, 255)) : QBrush());
}

void CLQCalibrationManagerDlg::ClearEmphasis()
{
    for (HTREEITEM camera = m_tree.GetRootItem(); camera; camera = m_tree.GetNextSiblingItem(camera)) {
        Emphasize(camera, FALSE);
        for (HTREEITEM lens = m_tree.GetChildItem(camera); lens; lens = m_tree.GetNextSiblingItem(lens))
            Emphasize(lens, FALSE);
    }
}

void CLQCalibrationManagerDlg::FillTree()
{
    if (!m_tree.GetSafeHwnd())
        return;
    ClearEmphasis();
    m_tree.DeleteAllItems();
    HTREEITEM select = nullptr;
    const int active = m_store.GetActiveCalibrationGroupIndex();
    for (int g = 0; g < m_store.GetCount(); ++g) {
        CLQCalibrationGroup& group = m_store.GetCalibrationGroup(g);
        HTREEITEM camera = m_tree.InsertItem(group.GetName());
        m_tree.SetItemData(camera, reinterpret_cast<DWORD_PTR>(&group));
        // The active lens wins wherever it stands in the order, because its assignment below
        // overwrites this one and a later empty camera does not replace it. The first empty camera
        // is chosen only if there is no active lens.
        if (group.GetCount() == 0 && !select)
            select = camera;
        for (int c = 0; c < group.GetCount(); ++c) {
            CLQCalibration& lens = group.GetCalibration(c);
            HTREEITEM item = m_tree.InsertItem(lens.GetMagnification(), camera);
            m_tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&lens));
            if (g == active && c == group.GetActiveCalibrationIndex()) {
                m_tree.Expand(camera, TVE_EXPAND);
                select = item;
            }
        }
    }
    if (select) {
        m_tree.SelectItem(select);
        // Called directly, so that store and pages follow the selection even if SelectItem sends
        // no notification.
        OnSelChanged();
    }
    if (HTREEITEM lens = select && TreeLevel(m_tree, select) == 1 ? select : nullptr)
        Emphasize(lens, TRUE);
    RefreshChain(TRUE);
}

// Carries the tree selection into the store. A camera keeps the lens that was active in it, and
// that lens is marked; a selected lens becomes the active one itself. OnRename relies on the store
// following the selection in this way.
void CLQCalibrationManagerDlg::OnSelChanged()
{
    ClearEmphasis();
    HTREEITEM item = m_tree.GetSelectedItem();
    const int level = TreeLevel(m_tree, item);
    if (level == 0) {
        const int index = m_store.FindCalibrationGroupIndex(m_tree.GetItemText(item));
        if (index < 0)
            return;
        m_tree.Expand(item, TVE_EXPAND);
        m_store.SetActiveCalibrationGroup(index);
        CLQCalibrationGroup& group = m_store.GetCalibrationGroup(index);
        if (group.GetCount() > 0) {
            const CString label = group.GetActiveCalibration().GetMagnification();
            for (HTREEITEM lens = m_tree.GetChildItem(item); lens; lens = m_tree.GetNextSiblingItem(lens))
                if (label.CompareNoCase(m_tree.GetItemText(lens)) == 0) {
                    Emphasize(lens, TRUE);
                    break;
                }
        }
        ShowTab(LQCAL_TAB_CAMERA);
    } else if (level == 1) {
        // Lens names are looked up only within their own camera, so two cameras may have lenses of
        // the same name.
        const int index = m_store.FindCalibrationGroupIndex(m_tree.GetItemText(m_tree.GetParentItem(item)));
        if (index >= 0) {
            m_store.SetActiveCalibrationGroup(index);
            CLQCalibrationGroup& group = m_store.GetCalibrationGroup(index);
            const int lens = group.FindCalibrationIndex(m_tree.GetItemText(item));
            if (lens >= 0)
                group.SetActiveCalibration(lens);
            Emphasize(item, TRUE);
        }
        ShowTab(LQCAL_TAB_LENS);
    }
    RefreshChain(TRUE);
}

// Passes a change in the store on to those who show it: first through the shared UI object, then
// to the two pages, the host window and the buttons. With post FALSE the host window gets no
// message.
void CLQCalibrationManagerDlg::RefreshChain(BOOL post)
{
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.SendCalibrationUpdate();
    if (CLQCalibrationCMDeviceDlg* page = GetDevicePage(); page && page->GetSafeHwnd())
        page->Refresh();
    if (CLQCalibrationCMMagDlg* page = GetLensPage(); page && page->GetSafeHwnd())
        page->Refresh();
    CWnd* notify = ui.GetMSGReceiveWnd();
    // Posted, not sent, so the host handles it after the current handler has returned.
    if (post && notify && notify->GetSafeHwnd())
        notify->PostMessage(LQMSG_CALIBRATION_UPDATE, 0, 0);
    UpdateButtons();
}

void CLQCalibrationManagerDlg::UpdateButtons()
{
    // Without a tree window both flags are FALSE. Delete and Rename need a selection, while Export
    // and New Lens need only a tree that is not empty.
    const BOOL selected = m_tree.GetSafeHwnd() && m_tree.GetSelectedItem() != nullptr;
    const BOOL any = m_tree.GetSafeHwnd() && m_tree.GetCount() > 0;
    const struct
    {
        UINT id;
        BOOL enable;
    } buttons[] = {{IDC_LQCAL_MANAGER_DELETE, selected},
                   {IDC_LQCAL_MANAGER_RENAME, selected},
                   {IDC_LQCAL_MANAGER_EXPORT, any},
                   {IDC_LQCAL_MANAGER_NEW_LENS, any}};
    for (const auto& b : buttons)
        if (CWnd* item = GetDlgItem(static_cast<int>(b.id)))
            EnableWindow(*item, b.enable);
}

void CLQCalibrationManagerDlg::OnDelete()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    const int level = TreeLevel(m_tree, item);
    if (level == 0) {
        const int index = m_store.FindCalibrationGroupIndex(m_tree.GetItemText(item));
        if (index >= 0)
            m_store.DeleteGroup(index);
    } else if (level == 1) {
        const int index = m_store.FindCalibrationGroupIndex(m_tree.GetItemText(m_tree.GetParentItem(item)));
        if (index >= 0) {
            CLQCalibrationGroup& group = m_store.GetCalibrationGroup(index);
            const int lens = group.FindCalibrationIndex(m_tree.GetItemText(item));
            if (lens >= 0)
                group.Delete(lens);
        }
    }
    if (level < 0)
        return;
    // Removed only now, because its text was the key for the lookup in the store; a deleted camera
    // takes its lens items with it.
    m_tree.DeleteItem(item);
    LQF_GetCalibrationManagerUI().SendCalibrationUpdate();
    UpdateButtons();
    // With no item left there is no new selection to bring OnSelChanged into play, so the refresh
    // is made here.
    if (m_tree.GetCount() == 0)
        RefreshChain(TRUE);
}

void CLQCalibrationManagerDlg::OnRename()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    const int level = TreeLevel(m_tree, item);
    if (level < 0 || level > 1)
        return;
    const CString old = m_tree.GetItemText(item);
    CLQUIRenameDlg dialog(UILoadString(level == 0 ? IDS_LQCAL_CAMERA_NAME : IDS_LQCAL_LENS_NAME), old, this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString name = dialog.GetName();
    if (name == old)
        return;
    if (level == 0) {
        const int index = m_store.FindCalibrationGroupIndex(old);
        // Equal names ignoring case would leave one camera unreachable by name.
        if (index < 0 || CLQCalibrationNewDeviceDlg::FindCameraNoCase(name, index) >= 0)
            return;
        m_store.GetCalibrationGroup(index).SetName(name);
    } else {
        if (m_store.GetCount() == 0)
            return;
        // The lens to rename is taken from the active camera and lens, not from the item; the two
        // agree because OnSelChanged has made the selected lens active.
        CLQCalibrationGroup& group = m_store.GetActiveCalibrationGroup();
        if (group.FindCalibrationIndex(name) >= 0 || group.GetCount() == 0)
            return;
        group.GetActiveCalibration().SetMagnification(name);
    }
    // Reached only after the store has taken the name, so that item text and stored name stay
    // equal for later lookups.
    m_tree.SetItemText(item, name);
    RefreshChain(TRUE);
    LQF_GetCalibrationManagerUI().SendCalibrationUpdate();
}

void CLQCalibrationManagerDlg::OnNewCamera()
{
    // Recalibration writes to whichever camera is active at its end, so an open wizard is closed
    // before a new camera becomes active.
    CloseWizard();
    CLQCalibrationNewDeviceDlg dialog(this);
    if (dialog.DoModal() == IDOK) {
        CLQCalibrationGroup group;
        group.SetName(dialog.m_strName);
        // The camera is stored without lenses before anything is measured, and nothing here
        // removes it if the wizard is cancelled.
        m_store.AddGroup(group, 1);
        OpenWizard(LQCAL_ACTION_NEW_LENS);
        FillTree();
    }
    ShowTab(LQCAL_TAB_CAMERA);
    UpdateButtons();
}

void CLQCalibrationManagerDlg::OnExport()
{
    if (m_store.GetCount() == 0)
        return;
    CLQFileDialog dialog(UILoadString(IDS_LQCAL_FILE_SAVE), UILoadString(IDS_LQCAL_FILE_TYPES), "*.cgf");
    if (dialog.Save() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!m_store.Write(path))
        MessageBox(m_hWnd, WithPath(IDS_LQCAL_FILE_WRITE_FAILED, path), GetWindowTextString(m_hWnd),
                   MB_OK | MB_ICONWARNING);
}

void CLQCalibrationManagerDlg::OnImport()
{
    CLQFileDialog dialog(UILoadString(IDS_LQCAL_FILE_OPEN), UILoadString(IDS_LQCAL_FILE_TYPES), "*.cgf");
    if (dialog.Open() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    if (!m_store.Read(path)) {
        MessageBox(m_hWnd, WithPath(IDS_LQCAL_FILE_READ_FAILED, path), GetWindowTextString(m_hWnd),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    // After a successful read the item texts and data still belong to the former store content, so
    // the tree is rebuilt.
    FillTree();
}

void CLQCalibrationManagerDlg::OnSetup()
{
    CLQCalibrationManagerSetupDlg dialog(this);
    dialog.DoModal();
}

int CLQCalibrationManagerDlg::OnGOCreate(CLQGraphicObjectBase* object)
{
    CLQCalibrationWizard* wizard = m_pWizard.data();
    // Hands a drawn object to the wizard, which can pass it on to its measuring page; 0 is also
    // the answer when no visible wizard is there to take it.
    return wizard && wizard->GetSafeHwnd() && wizard->isVisible() ? wizard->OnGOCreate(object) : 0;
}

void CLQCalibrationManagerDlg::OnOK() { SaveAndClose(); }

void CLQCalibrationManagerDlg::OnCancel() { SaveAndClose(); }

// The edits above go into the store at once, so OK and Cancel cannot differ in what they keep and
// share this path.
void CLQCalibrationManagerDlg::SaveAndClose()
{
    m_store.Save();
    DestroyWindow();
}

void CLQCalibrationManagerDlg::showEvent(QShowEvent* e)
{
    CLQResizeDialog::showEvent(e);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!m_bPlaceTopRight || !screen)
        return;
    // Done once: later shows leave the window where the user has moved it.
    m_bPlaceTopRight = FALSE;
    const QRect area = screen->availableGeometry();
    // QRect::right() is one less than left plus width, hence the + 1: on a screen 1920 wide
    // starting at 0 it is 1919, and a frame of 400 goes to x = 1520. frameGeometry includes the
    // window border, which width() does not.
    move(area.right() + 1 - frameGeometry().width(), area.top());
}

void CLQCalibrationManagerDlg::OnDestroy()
{
    CLQResizeDialog::OnDestroy();
    // The wizard and pages are cleared on every call, while the shared UI object and the host are
    // told only on the first.
    CloseWizard();
    DeletePages();
    // The window layer may report the end more than once.
    if (m_bDestroyed)
        return;
    m_bDestroyed = TRUE;
    CLQCalibrationManagerUI& ui = LQF_GetCalibrationManagerUI();
    ui.OnManagerWndDestroyed(this);
    CWnd* notify = ui.GetMSGReceiveWnd();
    if (notify && notify->GetSafeHwnd())
        notify->PostMessage(LQMSG_CALIBRATION_WND_CLOSED, 0, 0);
}
