/*
 * Lets the user arrange tool items between a panel of shown items and one of hidden or available
 * items, as a page or a window of its own. OnCreate makes the panels, OnInitDialog fits them into
 * the template's frames, and the caller then runs InitCustomizePanel before adding groups and
 * items. Buttons and drags both end in SetModified. In add-left-only mode the hide panel is a
 * fixed catalogue: items are copied from it and never returned to it. SetAddLeftOnly has to follow
 * InitCustomizePanel, which resets the drag mode.
 */
#include <lquiex/CLQCustomizeToolWnd.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/CLQManageState.h>
#include <lquiex/LQUIExMessages.h>

#include <lqui/LQUiImageManager.h>

#include <lqbase/CLQWindowPos.h>

#include <mfc/CImageList.h>

#include <mfcwnd/CDialog.h>
#include <mfcwnd/WindowFunctions.h>

#include <vector>

IMPLEMENT_DYNAMIC(CLQCustomizeToolWnd, CLQPreferencePage)

namespace {

constexpr const char* kPageName = "CustomizeTool Window";
// Child, visible, clipping siblings and children (0x56000000).
constexpr DWORD kClipSiblings = 0x04000000;
constexpr DWORD kClipChildren = 0x02000000;
constexpr DWORD kPanelStyle = WS_CHILD | WS_VISIBLE | kClipSiblings | kClipChildren;
constexpr int kPanelBehaviour = 2;
constexpr int kPanelTheme = 11;

// The page's template names its move buttons by this class.
const bool registered = [] {
    // Runs during static initialisation, so the class name is known before a dialog template that
    // uses it is loaded. The factory returns null when the button cannot be created.
    CDialog::RegisterControlClass(
        "LQDrawButton", [](const DialogItemTemplate& item, CDialog* dialog, const RECT& rect) -> CWnd* {
            auto* button = new CLQDrawButton;
            if (button->Create(item.text, item.style, rect, dialog, item.id))
                return button;
            delete button;
            return nullptr;
        });
    return true;
}();

void RegisterIcons(LQUiImageManager* images, const CImageList* list, const CUIntArray& ids)
{
    if (!list)
        return;
    // Image i belongs to ids[i], and the walk stops at the shorter list. A missing image is
    // skipped without shifting the later pairs.
    for (INT_PTR i = 0; i < ids.GetSize() && i < list->GetImageCount(); ++i)
        if (const QImage* image = list->Image(static_cast<int>(i)))
            images->SetIcon(image->scaled(32, 32), ids[i]);
}

void ConfigurePanel(CLQCustomizeTaskPanel& panel)
{
    panel.SetBehaviour(kPanelBehaviour);
    panel.SetTheme(kPanelTheme);
    panel.SetSelectItemOnFocus(true);
    // Sets the normal drag mode on both panels, replacing what SetAddLeftOnly chose for the hide
    // panel.
    panel.AllowDrag(LQUI_TASKITEM_ALLOWDRAG);
    panel.SetIconSize(CSize(32, 32));
    // AddGroupToHidePanel turns this on again at the second group, so configuring after the groups
    // were added would undo it.
    panel.SetGroupsExpandable(false);
}

// The selected items of a group, in order: the moves change the group while they walk it.
std::vector<LQUiTaskPanelItem*> SelectedItems(const LQUiTaskPanelGroup* group)
{
    std::vector<LQUiTaskPanelItem*> items;
    // A null group gives an empty list, so callers can pass the result of GetExpandedGroup
    // unchecked.
    for (int i = 0; group && i < group->GetItemCount(); ++i)
        if (group->GetItem(i)->IsItemSelected())
            items.push_back(group->GetItem(i));
    return items;
}

void CopyTexts(LQUiTaskPanelItem* to, const LQUiTaskPanelItem* from)
{
    // AddLinkItem takes just an ID and an icon, so caption and tooltip have to be carried over
    // separately.
    to->SetCaption(from->GetCaption());
    to->SetTooltip(from->GetTooltip());
}

void PlaceOver(CWnd* window, CWnd* frame)
{
    if (!window || !frame || !window->GetSafeHwnd())
        return;
    // The frame is only a placeholder in the template: its rectangle tells where the panel goes.
    const QRect r = frame->geometry();
    window->MoveWindow(r.x(), r.y(), r.width(), r.height());
}

} // namespace

CLQCustomizeToolWnd::CLQCustomizeToolWnd(CWnd* parent)
    : CLQPreferencePage(IDD, parent), m_showPanel(TRUE), m_hidePanel(TRUE)
{
    (void)registered;
    SetSection(kPageName);
    OnCommand(IDC_MOVE_RIGHT, BN_CLICKED, [this] { OnMoveRight(); });
    OnCommand(IDC_MOVE_LEFT, BN_CLICKED, [this] { OnMoveLeft(); });
    // The button follows the selection: it is enabled only while the expanded group on its side
    // has a selected item.
    OnUpdateCommandUI(IDC_MOVE_RIGHT, [this](CCmdUI* ui) {
        ui->Enable(!SelectedItems(m_showPanel.GetExpandedGroup()).empty());
    });
    OnUpdateCommandUI(IDC_MOVE_LEFT, [this](CCmdUI* ui) {
        ui->Enable(!SelectedItems(m_hidePanel.GetExpandedGroup()).empty());
    });
}

CLQCustomizeToolWnd::~CLQCustomizeToolWnd() = default;

BOOL CLQCustomizeToolWnd::Create(CWnd* parent)
{
    // A named local, so it lives until the base call has returned; a temporary would be gone
    // before that call began.
    CLQManageState state;
    return CLQPreferencePage::Create(parent);
}

INT_PTR CLQCustomizeToolWnd::DoModal()
{
    // Held in the same way for as long as the modal dialog runs.
    CLQManageState state;
    return CLQPreferencePage::DoModal();
}

int CLQCustomizeToolWnd::OnCreate(CREATESTRUCT* createStruct)
{
    if (CLQPreferencePage::OnCreate(createStruct) == -1)
        return -1;
    // The panels start without a size, since the frames that define their places are looked up
    // only in OnInitDialog.
    const RECT empty{0, 0, 0, 0};
    if (!m_showPanel.Create(kPanelStyle, empty, this, IDC_SHOW_PANEL))
        return -1;
    // Has to come before Create, because the panel's OnCreate decides there whether to make its up
    // and down buttons.
    m_hidePanel.SetMoveButtons(FALSE);
    if (!m_hidePanel.Create(kPanelStyle, empty, this, IDC_HIDE_PANEL))
        return -1;
    return 0;
}

void CLQCustomizeToolWnd::DoDataExchange()
{
    // The casts give null when the control is missing or of another class, and the users of these
    // pointers test for that.
    m_pMoveRight = dynamic_cast<CLQDrawButton*>(GetDlgItem(static_cast<int>(IDC_MOVE_RIGHT)));
    m_pMoveLeft = dynamic_cast<CLQDrawButton*>(GetDlgItem(static_cast<int>(IDC_MOVE_LEFT)));
    m_pShowFrame = GetDlgItem(static_cast<int>(IDC_SHOW_FRAME));
    m_pHideFrame = GetDlgItem(static_cast<int>(IDC_HIDE_FRAME));
}

BOOL CLQCustomizeToolWnd::OnInitDialog()
{
    CLQPreferencePage::OnInitDialog();
    // Has to precede PlaceOver, which would otherwise find no frames and leave the panels without
    // a size.
    DoDataExchange();
    PlaceOver(&m_showPanel, m_pShowFrame);
    PlaceOver(&m_hidePanel, m_pHideFrame);
    SetResize(IDC_INSTRUCTION, 0, 0, 1, 0);
    SetResize(IDC_SHOW_PANEL, 0, 0, 0.5f, 1);
    SetResize(IDC_HIDE_PANEL, 0.5f, 0, 1, 1);
    SetResize(IDC_MOVE_RIGHT, 0.5f, 0.5f, 0.5f, 0.5f);
    SetResize(IDC_MOVE_LEFT, 0.5f, 0.5f, 0.5f, 0.5f);
    if (IsPage()) {
        // Inside a preference dialog the dialog keeps the placement.
        SetSection("");
    } else {
        // A window of its own restores its placement under the name that the constructor set as
        // section.
        CLQWindowPos pos(this);
        pos.LoadWindowPos(kPageName);
    }
    return TRUE;
}

BOOL CLQCustomizeToolWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The panels send this from NotifyModified after a reorder or a drop.
    if (message == LQUXM_TASKPANEL_MODIFIED) {
        const LRESULT answer = OnTaskpanelModified(wParam, lParam);
        // The caller may pass no place for the result.
        if (result)
            *result = answer;
        return TRUE;
    }
    return CLQPreferencePage::OnWndMsg(message, wParam, lParam, result);
}

LRESULT CLQCustomizeToolWnd::OnTaskpanelModified(WPARAM, LPARAM)
{
    SetModified(TRUE);
    return 0;
}

void CLQCustomizeToolWnd::InitCustomizePanel(CImageList* showImages, const CUIntArray& showIds,
                                             CImageList* hideImages, const CUIntArray& hideIds)
{
    // Old icons go first, so a second call does not mix two sets. Both panels get both lists,
    // because an item moved across needs its icon in the other panel as well.
    m_showPanel.GetImageManager()->RemoveAll();
    RegisterIcons(m_showPanel.GetImageManager(), showImages, showIds);
    RegisterIcons(m_showPanel.GetImageManager(), hideImages, hideIds);
    m_hidePanel.GetImageManager()->RemoveAll();
    RegisterIcons(m_hidePanel.GetImageManager(), hideImages, hideIds);
    RegisterIcons(m_hidePanel.GetImageManager(), showImages, showIds);
    ConfigurePanel(m_showPanel);
    ConfigurePanel(m_hidePanel);
    // The button pointers are filled in OnInitDialog; called earlier, this would leave the arrows
    // unset.
    if (m_pMoveRight)
        m_pMoveRight->SetDrawType(CLQDrawButton::LQDT_RIGHT_SMALL);
    if (m_pMoveLeft)
        m_pMoveLeft->SetDrawType(CLQDrawButton::LQDT_LEFT_SMALL);
}

BOOL CLQCustomizeToolWnd::AddGroup(CLQCustomizeTaskPanel& panel, UINT groupId)
{
    // Group IDs are unique within a panel: a second request changes nothing and returns FALSE.
    if (panel.FindGroup(groupId))
        return FALSE;
    LQUiTaskPanelGroup* group = panel.AddGroup(groupId);
    panel.AddGroupToList(group);
    // New groups start expanded, since the moves and GetExpandedGroup only see expanded ones.
    group->SetExpanded(true);
    return TRUE;
}

BOOL CLQCustomizeToolWnd::AddGroupToShowPanel(UINT groupId) { return AddGroup(m_showPanel, groupId); }

BOOL CLQCustomizeToolWnd::AddGroupToHidePanel(UINT groupId)
{
    if (!AddGroup(m_hidePanel, groupId))
        return FALSE;
    // A single group stays fixed open, as collapsing it would leave the moves without a target.
    // From two groups on the user can choose.
    if (m_hidePanel.GetGroupCount() > 1)
        m_hidePanel.SetGroupsExpandable(true);
    return TRUE;
}

LQUiTaskPanelItem* CLQCustomizeToolWnd::AddLinkItem(CLQCustomizeTaskPanel& panel, UINT groupId, UINT itemId,
                                                    int image)
{
    LQUiTaskPanelGroup* group = panel.FindGroup(groupId);
    // The group has to be added first; an unknown ID gives null and adds nothing.
    return group ? group->AddLinkItem(itemId, image) : nullptr;
}

LQUiTaskPanelItem* CLQCustomizeToolWnd::AddLinkItemToShowGroup(UINT groupId, UINT itemId, int image)
{
    return AddLinkItem(m_showPanel, groupId, itemId, image);
}

LQUiTaskPanelItem* CLQCustomizeToolWnd::AddLinkItemToHideGroup(UINT groupId, UINT itemId, int image)
{
    return AddLinkItem(m_hidePanel, groupId, itemId, image);
}

BOOL CLQCustomizeToolWnd::ExpandHideGroup(UINT groupId)
{
    // Only an existing group can be expanded; the result tells whether it was found.
    LQUiTaskPanelGroup* group = m_hidePanel.FindGroup(groupId);
    if (!group)
        return FALSE;
    group->SetExpanded(true);
    return TRUE;
}

void CLQCustomizeToolWnd::SetBackgroundColor(COLORREF colour) { m_showPanel.SetGroupColor(colour); }

void CLQCustomizeToolWnd::SetAddLeftOnly(BOOL addLeftOnly)
{
    m_bAddLeftOnly = addLeftOnly;
    // The settings work together: the show panel refuses an item it already has, the hide panel
    // takes drops without adding them, and drags from it copy, so its own items stay.
    m_showPanel.SetAllowDuplicates(!addLeftOnly);
    m_hidePanel.SetAcceptDrops(!addLeftOnly);
    m_hidePanel.AllowDrag(addLeftOnly ? LQUI_TASKITEM_ALLOWDRAG_COPY : LQUI_TASKITEM_ALLOWDRAG);
}

void CLQCustomizeToolWnd::ResetCustomizeControl()
{
    // Clears in the reverse order of AddGroup, the list before the groups, so the list holds no
    // group that is already gone. Icons and the add-left-only mode stay as they are.
    for (CLQCustomizeTaskPanel* panel : {&m_showPanel, &m_hidePanel}) {
        panel->RemoveAllFromList();
        panel->RemoveAllGroups();
    }
}

void CLQCustomizeToolWnd::OnMoveRight()
{
    LQUiTaskPanelGroup* shown = m_showPanel.GetExpandedGroup();
    LQUiTaskPanelGroup* hidden = m_hidePanel.GetExpandedGroup();
    // Both sides need an expanded group, even in add-left-only mode, where nothing is added on the
    // right.
    if (!shown || !hidden)
        return;
    const auto selected = SelectedItems(shown);
    if (selected.empty())
        return;
    for (LQUiTaskPanelItem* item : selected) {
        // In add-left-only mode the catalogue still holds the item, so it is only removed from the
        // left.
        if (!m_bAddLeftOnly) {
            // The ID doubles as icon index, because RegisterIcons files the images under the item
            // IDs.
            LQUiTaskPanelItem* added = hidden->AddLinkItem(item->GetID(), static_cast<int>(item->GetID()));
            CopyTexts(added, item);
            m_hidePanel.EnsureVisible(added);
        }
        // Removed last, since the ID and texts are read from the item just before.
        shown->RemoveItem(item);
    }
    // Needed here because these moves bypass the panels' own notification.
    SetModified(TRUE);
}

void CLQCustomizeToolWnd::OnMoveLeft()
{
    LQUiTaskPanelGroup* shown = m_showPanel.GetExpandedGroup();
    LQUiTaskPanelGroup* hidden = m_hidePanel.GetExpandedGroup();
    if (!shown || !hidden)
        return;
    const auto selected = SelectedItems(hidden);
    if (selected.empty())
        return;
    for (LQUiTaskPanelItem* item : selected) {
        // In add-left-only mode an item already in the shown group is not added twice, the same
        // rule that OnDragOver applies to drags. With items 5 and 7 selected and 5 already shown,
        // only 7 is added.
        if (!(m_bAddLeftOnly && shown->FindItem(item->GetID()))) {
            LQUiTaskPanelItem* added = shown->AddLinkItem(item->GetID(), item->GetIconIndex());
            CopyTexts(added, item);
            m_showPanel.EnsureVisible(added);
        }
        // The catalogue keeps its items; in the normal mode the item changes sides and leaves the
        // hidden group.
        if (!m_bAddLeftOnly)
            hidden->RemoveItem(item);
    }
    SetModified(TRUE);
}
