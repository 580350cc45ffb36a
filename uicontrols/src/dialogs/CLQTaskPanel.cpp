/*
 * Adds owner notifications, tooltips and status bar text to the task panel. A mouse release or an
 * Enter or Space key press on a group ends in OnGroupClick, which sends the group's pointer to the
 * owner. Hovering goes through OnToolHitTest, which also writes the hot item's caption to the main
 * window's status bar.
 */
#include <lquiex/CLQTaskPanel.h>

#include <mfcwnd/AfxModuleState.h>
#include <mfcwnd/DialogMessages.h>

IMPLEMENT_DYNAMIC(CLQTaskPanel, CWnd)

const CRuntimeClass CLQTaskPanelGroup::classCLQTaskPanelGroup = {
    "CLQTaskPanelGroup", sizeof(CLQTaskPanelGroup), CLQTaskPanelGroup::kSchema,
    CLQTaskPanelGroup::CreateObject, RUNTIME_CLASS(CObject)};
const CRuntimeClass* CLQTaskPanelGroup::GetRuntimeClass() const { return RUNTIME_CLASS(CLQTaskPanelGroup); }
CObject* CLQTaskPanelGroup::CreateObject() { return new CLQTaskPanelGroup; }
// The comma expression registers the class during static initialisation and yields true for the
// constant.
static const bool s_groupRegistered = (CRuntimeClass::Register(RUNTIME_CLASS(CLQTaskPanelGroup)), true);

CLQTaskPanelGroup::CLQTaskPanelGroup(CLQTaskPanel* panel) : LQUiTaskPanelGroup(panel) {}

void CLQTaskPanel::OnGroupClick(CLQTaskPanelGroup* group)
{
    NotifyOwner(LQUX_TASKPANEL_GROUPCLICK, reinterpret_cast<LPARAM>(group));
}

void CLQTaskPanel::OnLButtonUp(UINT, CPoint)
{
    LQUiTaskPanelItem* pressed = GetPressedItem();
    if (!pressed)
        return;
    ClearPressed();
    // A click counts only if the button is released over the item it was pressed on; moving off
    // cancels it.
    if (pressed != GetHotItem()) {
        InvalidatePanel();
        return;
    }
    if (auto* group = dynamic_cast<CLQTaskPanelGroup*>(pressed)) {
        // The state flips before the notification, so the owner already sees the new expansion
        // state.
        group->SetExpanded(!group->IsExpanded());
        OnGroupClick(group);
        InvalidatePanel();
        return;
    }
    if (!pressed->IsGroup())
        OnClick(pressed);
    InvalidatePanel();
}

void CLQTaskPanel::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    LQUiTaskPanel::OnKeyDown(key, repeat, flags);
    if (key != VK_RETURN && key != VK_SPACE)
        return;
    LQUiTaskPanelItem* focused = GetFocusedItem();
    if (focused && focused->IsAcceptFocus())
        if (auto* group = dynamic_cast<CLQTaskPanelGroup*>(focused))
            OnGroupClick(group);
}

INT_PTR CLQTaskPanel::OnToolHitTest(CPoint, TOOLINFO* info) const
{
    if (LQUiMouseManager::IsMouseLocked())
        return -1;
    LQUiTaskPanelItem* hot = GetHotItem();
    if (!hot || hot->GetTooltip().IsEmpty()) {
        SetStatusText(CString());
        return -1;
    }
    // The first call over a new item remembers its id and answers -1, meaning no tool, so the old
    // tip goes away. The next call over the same item supplies the new tip.
    if (hot->GetID() != m_nLastTipId) {
        m_nLastTipId = hot->GetID();
        SetStatusText(CString());
        return -1;
    }
    // The kit fills the record (window, client rectangle, item id, a copy of the tooltip) for the hot item.
    const QPoint centre = hot->GetItemRect().center();
    if (info && info->cbSize >= 40)
        LQUiTaskPanel::OnToolHitTest(CPoint(centre.x(), centre.y()), info);
    // The tip shows the tooltip text, while the status bar gets the caption.
    SetStatusText(hot->GetCaption());
    return 1;
}

BOOL CLQTaskPanel::SetStatusText(const CString& text) const
{
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd) {
        // Empty text brings back the idle message. SendMessage returns after the text is handled,
        // so passing the string's own buffer is enough.
        if (text.IsEmpty())
            main->SendMessage(WM_POPMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
        else
            main->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
    }
    return TRUE;
}
