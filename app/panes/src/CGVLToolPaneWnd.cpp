/*
 * Shows a tool manager's shown tools as icons in a task panel and keeps track of the highlighted
 * command. Create builds the panel and its single group, and RebuildTools fills them from the
 * manager, both then and each time the change message named in the traits arrives. Derived panes
 * supply the manager and SelectTool, which can call BeginSelect to check the command and move the
 * highlight. The item ids, the icon ids and the current command are all tool command ids.
 */
#include <quendalpanes/CGVLToolPaneWnd.h>

#include "GVLToolTaskPanel.h"

#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolManager.h>

#include <lqui/LQUiImageManager.h>

#include <mfc/CImageList.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/OwnerDraw.h>

IMPLEMENT_DYNAMIC(CGVLToolPaneWnd, CGVLPaneWnd)

namespace {
// The kit's toolbox behaviour; the items show their icons only (images-only layout).
constexpr int kToolboxBehaviour = 2;
constexpr int kIconSize = 32;
} // namespace

CGVLToolPaneWnd::CGVLToolPaneWnd(const Traits& traits)
    : m_nCurrentCommand(traits.initialCommand), m_traits(traits)
{
}

CGVLToolPaneWnd::~CGVLToolPaneWnd()
{
    // The group was handed out by the panel, so it is only forgotten here and not deleted by
    // itself.
    m_pGroup = nullptr;
    delete m_pTaskPanel;
    m_pTaskPanel = nullptr;
}

CWnd* CGVLToolPaneWnd::Create(CWnd* parent)
{
    if (GetSafeHwnd())
        return this;
    if (!CGVLPaneWnd::Create(parent))
        return nullptr;
    auto* panel = new GVLToolTaskPanel(m_traits.tooltips);
    RECT client{0, 0, 0, 0};
    GetClientRect(&client);
    if (!panel->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, client, this,
                       m_traits.panelId)) {
        // m_pTaskPanel is still null at this point, so the destructor will not delete this panel a
        // second time.
        delete panel;
        DestroyWindow();
        return nullptr;
    }
    // Set only once the panel has its window: OnSize and RebuildTools test this pointer and do
    // nothing before then.
    m_pTaskPanel = panel;
    panel->SetOwner(parent->GetSafeHwnd());
    m_pGroup = panel->AddGroup(m_traits.groupId);
    // Needs both m_pTaskPanel and m_pGroup; called any earlier, it would return without adding a
    // tool.
    RebuildTools();
    panel->SetIconSize(CSize(kIconSize, kIconSize));
    panel->SetBehaviour(kToolboxBehaviour);
    panel->SetTheme(m_traits.theme);
    panel->SetItemLayout(LQUI_TASKITEM_LAYOUT_IMAGES);
    panel->SetGroupsExpandable(false);
    if (m_pGroup) {
        m_pGroup->SetCaption(CString());
        m_pGroup->ShowCaption(false);
        m_pGroup->SetExpanded(true);
    }
    panel->Reposition();
    return this;
}

void CGVLToolPaneWnd::OnSize(UINT type, int cx, int cy)
{
    CGVLPaneWnd::OnSize(type, cx, cy);
    if (m_pTaskPanel)
        m_pTaskPanel->MoveWindow(0, 0, cx, cy);
}

void CGVLToolPaneWnd::RebuildTools()
{
    if (!m_pTaskPanel || !m_pGroup)
        return;
    m_pGroup->RemoveAllItems();
    m_tools.RemoveAll();
    GetToolManager().GetShowTools(m_tools);
    CImageList images;
    m_tools.GetImageList(images, 1);
    LQUiImageManager* icons = m_pTaskPanel->GetImageManager();
    icons->RemoveAll();
    for (INT_PTR i = 0; i < m_tools.GetSize(); ++i) {
        const CGETool* tool = m_tools[i];
        const UINT id = tool->GetCmdID();
        LQUiTaskPanelItem* item = m_pGroup->AddLinkItem(id, static_cast<int>(id));
        item->SetCaption(tool->GetDescription());
        item->SetTooltip(tool->GetName());
        // Pictures are found by position but stored by command id, the same number AddLinkItem was
        // given as the icon. The tool at index 2 with command 1510 takes picture 2 and stores it
        // as icon 1510. A tool without a picture keeps its item.
        if (const QImage* image = images.Image(static_cast<int>(i)))
            icons->SetIcon(image->scaled(kIconSize, kIconSize), id);
    }
    m_pTaskPanel->Reposition();
}

void CGVLToolPaneWnd::HighlightTool(UINT oldCommandId, UINT newCommandId)
{
    if (!m_pGroup)
        return;
    // The old item is cleared before the new one is set, so passing the same id twice leaves that
    // item selected.
    if (LQUiTaskPanelItem* item = m_pGroup->FindItem(oldCommandId))
        item->SetItemSelected(false);
    if (LQUiTaskPanelItem* item = m_pGroup->FindItem(newCommandId))
        item->SetItemSelected(true);
}

CGETool* CGVLToolPaneWnd::FindListedTool(UINT commandId) const
{
    for (INT_PTR i = 0; i < m_tools.GetSize(); ++i)
        if (m_tools[i]->GetCmdID() == commandId)
            return m_tools[i];
    return nullptr;
}

CGETool* CGVLToolPaneWnd::BeginSelect(UINT commandId)
{
    if (!GetSafeHwnd())
        return nullptr;
    CGETool* tool = FindListedTool(commandId);
    if (!tool)
        return nullptr;
    HighlightTool(m_nCurrentCommand, commandId);
    m_nCurrentCommand = commandId;
    return tool;
}

void CGVLToolPaneWnd::SelectToolByID(const CLQGUID& toolId)
{
    if (toolId == CLQGUID()) {
        // Only the highlight goes; m_nCurrentCommand keeps its value, so GetCurrentCommandId still
        // answers with the last tool chosen.
        HighlightTool(m_nCurrentCommand, 0);
        OnSelectionCleared();
        return;
    }
    const CGETool* tool = m_tools.FindTool(toolId);
    // An id that the pane does not list selects the traits' fallback command, by the same
    // SelectTool path as a listed one.
    SelectTool(tool ? tool->GetCmdID() : m_traits.fallbackCommand);
}

LRESULT CGVLToolPaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message number differs from pane to pane and is known only at run time, so it is
    // compared here. Returning 1 ends the handling without the base class.
    if (message == m_traits.changeMessage) {
        RebuildTools();
        return 1;
    }
    return CGVLPaneWnd::WindowProc(message, wParam, lParam);
}
