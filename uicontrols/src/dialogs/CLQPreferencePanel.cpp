/*
 * Shows preference groups in a task panel where opening one group closes the others. AddGroup
 * gives a new group a description item, made from its tooltip, that can be shown or hidden.
 * SetExpanded on a group goes through the panel's ExpandGroup, so the rule of one open group also
 * holds for calls made on the group itself. Return and Escape are sent to the parent as OK and
 * Cancel.
 */
#include <lquiex/CLQPreferencePanel.h>

#include <lquiex/CLQPreferencePanelPaintManager.h>

#include <mfcwnd/DialogMessages.h>

#include <QFontMetrics>

IMPLEMENT_DYNAMIC(CLQPreferencePanel, CWnd)

CLQPreferencePanelGroup::CLQPreferencePanelGroup(CLQPreferencePanel* panel) : CLQTaskPanelGroup(panel) {}

void CLQPreferencePanelGroup::SetExpanded(bool expanded)
{
    // The cast gives null for a panel of another class; the group then expands by itself and
    // leaves its neighbours alone.
    if (auto* panel = dynamic_cast<CLQPreferencePanel*>(GetTaskPanel()))
        panel->ExpandGroup(this, expanded);
    else
        CLQTaskPanelGroup::SetExpanded(expanded);
}

bool CLQPreferencePanelGroup::IsItemVisible(const LQUiTaskPanelItem* item) const
{
    return item->GetID() != LQ_DESCRIPTION_ITEM_ID || m_bShowDescription;
}

LQUiTaskPanelItem* CLQPreferencePanelGroup::AddDescription(const CString& text)
{
    // The item is made with id 0 and then marked with the reserved id, by which visibility and
    // painting tell it from other items.
    LQUiTaskPanelItem* item = AddLinkItem(0);
    item->SetID(LQ_DESCRIPTION_ITEM_ID);
    item->SetAcceptFocus(false);
    item->SetCaption(text);
    return item;
}

BOOL CLQPreferencePanelGroup::RemoveDescription()
{
    LQUiTaskPanelItem* item = Description();
    return item && RemoveItem(item);
}

BOOL CLQPreferencePanelGroup::SetDescription(const CString& text)
{
    LQUiTaskPanelItem* item = Description();
    if (!item)
        return FALSE;
    item->SetCaption(text);
    // The tooltip follows the caption, because a collapsed group shows its text only as a tip.
    SetTooltip(text);
    return TRUE;
}

BOOL CLQPreferencePanelGroup::SetDescription(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    return SetDescription(text);
}

BOOL CLQPreferencePanelGroup::GetDescription(CString& text) const
{
    LQUiTaskPanelItem* item = Description();
    if (!item)
        return FALSE;
    text = item->GetCaption();
    return TRUE;
}

void CLQPreferencePanelGroup::SetShowDescription(BOOL show)
{
    // Without a description the call is dropped and the flag keeps its value; an unchanged flag
    // costs no new layout.
    if (!Description() || m_bShowDescription == show)
        return;
    m_bShowDescription = show;
    if (GetTaskPanel())
        GetTaskPanel()->Reposition(TRUE);
}

BOOL CLQPreferencePanelGroup::IsShowDescription() const { return Description() ? m_bShowDescription : FALSE; }

BOOL CLQPreferencePanel::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    if (!CLQTaskPanel::Create(style, rect, parent, id))
        return FALSE;
    // A chosen theme keeps the kit's look; otherwise the navigator draws its groups itself.
    if (m_theme == -1) {
        SetPaintManager(new CLQPreferencePanelPaintManager);
        // Its only items are descriptions: room for two lines, which they wrap into.
        SetIconSize(CSize(0, 2 * QFontMetrics(font()).lineSpacing()));
    }
    return TRUE;
}

CLQPreferencePanelGroup* CLQPreferencePanel::AddGroup(UINT id, int image)
{
    auto* group = static_cast<CLQPreferencePanelGroup*>(
        LQUiTaskPanel::AddGroup(id, image, new CLQPreferencePanelGroup(this)));
    if (group)
        group->AddDescription(group->GetTooltip());
    return group;
}

void CLQPreferencePanel::ExpandGroup(CLQPreferencePanelGroup* group, BOOL expand)
{
    // A request to collapse is ignored, so calling this with FALSE for the open group leaves it
    // open.
    if (!group || !expand)
        return;
    for (int i = 0; i < GetGroupCount(); ++i) {
        LQUiTaskPanelGroup* other = GetAt(i);
        if (other == group)
            continue;
        // The base version is named on purpose: this class's own would ignore the FALSE.
        LQUiTaskPanel::ExpandGroup(other, FALSE);
        other->SetSpecialGroup(false);
    }
    LQUiTaskPanel::ExpandGroup(group, TRUE);
    group->SetSpecialGroup(true);
}

void CLQPreferencePanel::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (key == VK_RETURN || key == VK_ESCAPE) {
        ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL, 0);
        return;
    }
    CLQTaskPanel::OnKeyDown(key, repeat, flags);
}

INT_PTR CLQPreferencePanel::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    // An expanded group shows its description; items have no tips.
    LQUiTaskPanelItem* hot = GetHotItem();
    // -1 tells the tooltip code that there is no tool at this point, and the status text is
    // cleared with it.
    if (!hot || !hot->IsGroup() || static_cast<LQUiTaskPanelGroup*>(hot)->IsExpanded()) {
        SetStatusText(CString());
        return -1;
    }
    return CLQTaskPanel::OnToolHitTest(point, info);
}
