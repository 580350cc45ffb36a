/*
 * Runs a modal dialog that assigns one of the input tool manager's shown tools, or none.
 * OnInitDialog fills a one-group task panel with a link per tool, and a click on a link comes back
 * through WindowProc to OnItemClick. While the dialog is open, m_choice and m_choiceID hold the
 * highlighted item and its tool ID, and the two assign buttons decide whether that choice counts.
 * These methods read m_toolID at the start and write it only in OnOK, so Cancel leaves it alone.
 */
#include <gaugeengine/CGEInputToolPropertyDlg.h>

#include "facade/CGEManageState.h"
#include <mfcwnd/DialogPlaceholder.h>
#include "support/GEDialogImages.h"

#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

#include <lqbase/CLQWindowPos.h>
#include <lqui/LQUiImageManager.h>

#include <mfc/CImageList.h>
#include <mfcwnd/CButton.h>

#include <QIcon>
#include <QPixmap>

namespace {

constexpr UINT kIcon = 18391;
constexpr int kSide = 32;

} // namespace

CGEInputToolPropertyDlg::CGEInputToolPropertyDlg(CWnd* parent) : CLQResizeDialog(kTemplate, parent)
{
    SetSection(SectionName());
    OnCommand(IDC_ASSIGN, BN_CLICKED, [this] { SetAssign(true); });
    OnCommand(IDC_NOT_ASSIGN, BN_CLICKED, [this] { SetAssign(false); });
}

CGEInputToolPropertyDlg::~CGEInputToolPropertyDlg() = default;

INT_PTR CGEInputToolPropertyDlg::DoModal()
{
    // Must stay a named local: it lives until the modal loop has returned.
    CGEManageState state;
    return CLQResizeDialog::DoModal();
}

BOOL CGEInputToolPropertyDlg::OnInitDialog()
{
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = QPixmap::fromImage(GELoadDialogImage(kIcon, RT_ICON));
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    CRect area;
    if (!LQTakePlaceholder(this, IDC_PLACEHOLDER, area, LQPlaceholderUse::Hide))
        area = CRect(0, 0, 200, 200);
    m_panel.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, area, this, IDC_PANEL);
    m_panel.SetOwner(GetSafeHwnd());
    m_panel.SetIconSize(CSize(kSide, kSide));
    m_panel.SetBehaviour(2);
    m_panel.SetTheme(11);
    LQUiTaskPanelGroup* group = m_panel.AddGroup(0);
    group->SetCaption(CString());
    group->SetExpanded(true);
    CGEToolPtrArray& tools = GetGEInputToolManager().GetShowTools();
    for (INT_PTR i = 0; i < tools.GetSize(); ++i) {
        const CGETool* tool = tools[i];
        if (!tool)
            continue;
        // The command ID is both the item's ID and its icon number. The icon stored further down
        // under the same number is thereby found, and OnItemClick can look the tool up from the
        // item.
        const UINT id = tool->GetCmdID();
        LQUiTaskPanelItem* item = group->AddLinkItem(id, static_cast<int>(id));
        item->SetCaption(tool->GetDescription());
        item->SetTooltip(tool->GetName());
        CImageList images;
        if (tool->GetImageList(images, 1) && images.GetImageCount() > 0 && images.Image(0))
            m_panel.GetImageManager()->SetIcon(*images.Image(0), id);
    }
    // A stored ID that the manager no longer finds, or whose tool has no link here, counts as not
    // assigned. The first tool is then proposed, with its item deselected until the user switches
    // to assign. Testing tools[0] matters because a null tool got no link, and item 0 would then
    // belong to a later tool.
    CGETool* current = m_toolID.IsEmpty() ? nullptr : GetGEInputToolManager().FindTool(m_toolID);
    LQUiTaskPanelItem* currentItem = current ? group->FindItem(current->GetCmdID()) : nullptr;
    const bool assign = currentItem != nullptr;
    if (assign) {
        m_choice = currentItem;
        m_choiceID = m_toolID;
    } else if (group->GetItemCount() > 0 && tools.GetSize() > 0 && tools[0]) {
        m_choice = group->GetItem(0);
        m_choiceID = tools[0]->GetToolID();
    }
    // Comes after m_choice is set, since it ends in OnRadio, which selects or deselects that item.
    SetAssign(assign);
    SetResize(IDC_GROUP, 0, 0, 1, 1);
    SetResize(IDC_ASSIGN, 0, 0, 0, 0);
    SetResize(IDC_NOT_ASSIGN, 0, 0, 0, 0);
    SetResize(IDC_PANEL, 0, 0, 1, 1);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    m_panel.Reposition();
    CLQWindowPos placement(this);
    placement.LoadWindowPos(SectionName());
    return TRUE;
}

bool CGEInputToolPropertyDlg::IsAssign()
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(IDC_ASSIGN));
    return button && button->GetCheck() == BST_CHECKED;
}

// Both checks are set before OnRadio, which reads the state back from the assign button.
void CGEInputToolPropertyDlg::SetAssign(bool assign)
{
    // The two buttons are one choice.
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(IDC_ASSIGN)))
        button->SetCheck(assign ? BST_CHECKED : BST_UNCHECKED);
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(IDC_NOT_ASSIGN)))
        button->SetCheck(assign ? BST_UNCHECKED : BST_CHECKED);
    OnRadio();
}

// Switching to "not assign" only takes the highlight away and keeps m_choice, so switching back
// highlights the same tool again.
void CGEInputToolPropertyDlg::OnRadio()
{
    const bool assign = IsAssign();
    if (m_choice)
        m_choice->SetItemSelected(assign);
    m_panel.setEnabled(assign);
    m_panel.Invalidate();
}

// The item and its tool ID change together, so OnOK stores what is highlighted. Deselecting the
// old item first keeps a second click on the same item selected.
void CGEInputToolPropertyDlg::OnItemClick(LQUiTaskPanelItem* item)
{
    if (!item || item->IsGroup())
        return;
    CGETool* tool = GetGEInputToolManager().FindTool(item->GetID());
    if (!tool)
        return;
    if (m_choice)
        m_choice->SetItemSelected(false);
    item->SetItemSelected(true);
    m_choice = item;
    m_choiceID = tool->GetToolID();
    m_panel.Invalidate();
}

LRESULT CGEInputToolPropertyDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == LQUI_TASKPANEL_NOTIFY && wParam == 1) {
        OnItemClick(reinterpret_cast<LQUiTaskPanelItem*>(lParam));
        return 0;
    }
    return CLQResizeDialog::WindowProc(message, wParam, lParam);
}

// A default-constructed ID records that no tool is assigned.
void CGEInputToolPropertyDlg::OnOK()
{
    if (IsAssign())
        m_toolID = m_choiceID;
    else
        m_toolID = CLQGUID();
    CLQResizeDialog::OnOK();
}
