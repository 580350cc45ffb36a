/*
 * Lets the user sort tools into a shown and a hidden list. OnInitDialog takes both lists from the
 * tool manager and fills the two panels from them; OnPreferenceApply rebuilds the lists from the
 * panels' order and hands them back. The command ID is the only link between a panel item and its
 * tool. Until Apply runs, the lists keep their last state, which is what Reset shows again.
 */
#include <quendalsettings/CGVLCustomizeToolPane.h>

#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolManager.h>

#include <lquiex/CLQCustomizeTaskPanel.h>

#include <lqui/LQUiTaskPanel.h>

#include <mfc/CImageList.h>

namespace {

// Keeps the order of the tools, because the IDs are passed on beside an image list made from the
// same array.
void commandIds(const CGEToolPtrArray& tools, CUIntArray& ids)
{
    for (INT_PTR i = 0; i < tools.GetSize(); ++i)
        ids.Add(tools[i]->GetCmdID());
}

} // namespace

CGVLCustomizeToolPane::CGVLCustomizeToolPane(CGEToolManager* manager, CWnd* parent)
    : CLQCustomizeToolWnd(parent), m_pToolManager(manager)
{
}

BOOL CGVLCustomizeToolPane::OnInitDialog()
{
    CLQCustomizeToolWnd::OnInitDialog();
    m_showTools.RemoveAll();
    m_hideTools.RemoveAll();
    if (m_pToolManager) {
        m_pToolManager->GetShowTools(m_showTools);
        m_pToolManager->GetHideTools(m_hideTools);
    }
    CImageList showImages;
    CImageList hideImages;
    m_showTools.GetImageList(showImages, 1);
    m_hideTools.GetImageList(hideImages, 1);
    CUIntArray showIds;
    CUIntArray hideIds;
    commandIds(m_showTools, showIds);
    commandIds(m_hideTools, hideIds);
    InitCustomizePanel(&showImages, showIds, &hideImages, hideIds);
    AddGroupToShowPanel(kShowGroup);
    AddGroupToHidePanel(kHideGroup);
    AddItems();
    return TRUE;
}

void CGVLCustomizeToolPane::AddItems()
{
    // Caption and tooltip are set only if the panel really returned an item.
    const auto add = [](LQUiTaskPanelItem* item, const CGETool* tool) {
        if (!item)
            return;
        item->SetCaption(tool->GetName());
        item->SetTooltip(tool->GetDescription());
    };
    for (INT_PTR i = 0; i < m_showTools.GetSize(); ++i) {
        const UINT id = m_showTools[i]->GetCmdID();
        add(AddLinkItemToShowGroup(kShowGroup, id, static_cast<int>(id)), m_showTools[i]);
    }
    for (INT_PTR i = 0; i < m_hideTools.GetSize(); ++i) {
        const UINT id = m_hideTools[i]->GetCmdID();
        add(AddLinkItemToHideGroup(kHideGroup, id, static_cast<int>(id)), m_hideTools[i]);
    }
}

void CGVLCustomizeToolPane::OnPreferenceApply()
{
    // Everything goes to the hidden list first; the panels' order then decides both lists.
    for (INT_PTR i = m_showTools.GetSize() - 1; i >= 0; --i) {
        // Walking backwards keeps RemoveAt from shifting entries not yet visited. The reversed
        // order this leaves is settled by the steps below, and a tool found in neither panel ends
        // up hidden.
        m_hideTools.Add(m_showTools[i]);
        m_showTools.RemoveAt(i);
    }
    const CArray<CLQCustomizeToolItemID>& shown = *GetShowItemIDArray();
    for (INT_PTR i = 0; i < shown.GetSize(); ++i) {
        const unsigned int id = shown[i].nCommandID;
        if (CGETool* tool = m_hideTools.FindTool(id)) {
            // The tool is looked up before it is removed and its pointer is used afterwards, so
            // this removal must not free it. IDs without a tool are passed over.
            m_hideTools.RemoveTool(id, 0);
            m_showTools.Add(tool);
        }
    }
    const CArray<CLQCustomizeToolItemID>& hidden = *GetHideItemIDArray();
    // Positions are assigned from the front, so each move settles one more place of the hidden
    // list.
    for (INT_PTR i = 0; i < hidden.GetSize(); ++i)
        m_hideTools.MoveTool(hidden[i].nCommandID, static_cast<int>(i));
    if (m_pToolManager) {
        m_pToolManager->SetShowTools(m_showTools);
        m_pToolManager->SetHideTools(m_hideTools);
    }
    SetModified(FALSE);
}

void CGVLCustomizeToolPane::OnPreferenceReset()
{
    // Each panel is searched for both groups, and a missing group is skipped. All items must go
    // before AddItems, or they would appear twice.
    for (CLQCustomizeTaskPanel* panel : {GetShowCommandPanel(), GetHideCommandPanel()})
        for (UINT id : {kShowGroup, kHideGroup})
            if (LQUiTaskPanelGroup* group = panel->FindGroup(id))
                group->RemoveAllItems();
    AddItems();
    SetModified(FALSE);
}
