/*
 * Extends a task panel with reordering, by two small buttons or by dragging, and reports changes
 * to its parent. The button commands and the item array work on the expanded group and do nothing
 * useful without one. Each successful move or accepted drop ends in NotifyModified, which sends
 * one message to the parent window. Two flags adapt drag and drop: one refuses duplicates, the
 * other makes the panel accept drops without changing.
 */
#include <lquiex/CLQCustomizeTaskPanel.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/WindowFunctions.h>

#include <vector>

IMPLEMENT_DYNAMIC(CLQCustomizeTaskPanel, CWnd)

namespace {
constexpr int kButtonSide = 16;
} // namespace

CLQCustomizeTaskPanel::CLQCustomizeTaskPanel(int moveButtons) : m_bMoveButtons(moveButtons != 0) {}

CLQCustomizeTaskPanel::~CLQCustomizeTaskPanel()
{
    // The buttons are child windows: they go before the panel's window.
    m_moveUp.reset();
    m_moveDown.reset();
}

int CLQCustomizeTaskPanel::OnCreate(CREATESTRUCT* createStruct)
{
    if (LQUiTaskPanel::OnCreate(createStruct) == -1)
        return -1;
    // The flag is read only here, so it has to be set before the window is created.
    if (!m_bMoveButtons)
        return 0;
    // Created without a size; OnSize gives the buttons their place.
    const RECT empty{0, 0, 0, 0};
    auto up = std::make_unique<CLQDrawButton>();
    if (!up->Create("", WS_CHILD | WS_VISIBLE, empty, this, IDC_MOVE_UP))
        return -1;
    auto down = std::make_unique<CLQDrawButton>();
    if (!down->Create("", WS_CHILD | WS_VISIBLE, empty, this, IDC_MOVE_DOWN))
        return -1;
    up->SetDrawType(CLQDrawButton::LQDT_UP_SMALL);
    down->SetDrawType(CLQDrawButton::LQDT_DOWN_SMALL);
    // The members are filled only after both buttons exist. On an earlier failure the local owners
    // destroy what was made.
    m_moveUp = std::move(up);
    m_moveDown = std::move(down);
    return 0;
}

void CLQCustomizeTaskPanel::OnSize(UINT type, int cx, int cy)
{
    LQUiTaskPanel::OnSize(type, cx, cy);
    // The buttons can be missing, either because the panel has none or because a size message came
    // before they were made. At a width of 200 they start at x 164 and 182, which leaves 2 pixels
    // between them and at the right edge.
    if (m_moveUp)
        m_moveUp->MoveWindow(cx - 36, 2, kButtonSide, kButtonSide);
    if (m_moveDown)
        m_moveDown->MoveWindow(cx - 18, 2, kButtonSide, kButtonSide);
}

LRESULT CLQCustomizeTaskPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The panel is the buttons' parent, so their clicks arrive here; other commands go on to the
    // base.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDC_MOVE_UP) {
            OnMoveUp();
            return 0;
        }
        if (LOWORD(wParam) == IDC_MOVE_DOWN) {
            OnMoveDown();
            return 0;
        }
    }
    return LQUiTaskPanel::WindowProc(message, wParam, lParam);
}

LQUiTaskPanelGroup* CLQCustomizeTaskPanel::GetExpandedGroup() const
{
    // If several groups are expanded, the first in list order wins.
    for (INT_PTR i = 0; i < m_groupList.GetSize(); ++i)
        if (m_groupList[i] && m_groupList[i]->IsExpanded())
            return m_groupList[i];
    return nullptr;
}

int CLQCustomizeTaskPanel::ResetItemArray()
{
    // Emptied before the group is looked up, so a result of -1 also leaves an empty array and no
    // stale IDs.
    m_itemIDs.RemoveAll();
    const LQUiTaskPanelGroup* group = GetExpandedGroup();
    if (!group)
        return -1;
    for (int i = 0; i < group->GetItemCount(); ++i) {
        const LQUiTaskPanelItem* item = group->GetItem(i);
        m_itemIDs.Add(CLQCustomizeToolItemID{item->GetID(), item->GetIconIndex()});
    }
    return static_cast<int>(m_itemIDs.GetSize());
}

CArray<CLQCustomizeToolItemID>* CLQCustomizeTaskPanel::GetCustomToolItemIDArray()
{
    // Rebuilt on each call, so the result reflects the present order. The array belongs to the
    // panel, and the next call overwrites it.
    ResetItemArray();
    return &m_itemIDs;
}

void CLQCustomizeTaskPanel::NotifyModified()
{
    if (HWND parent = ::GetParent(m_hWnd))
        ::SendMessageA(parent, LQUXM_TASKPANEL_MODIFIED, 0, 0);
}

void CLQCustomizeTaskPanel::OnMoveUp()
{
    LQUiTaskPanelGroup* group = GetExpandedGroup();
    if (!group)
        return;
    bool moved = false;
    // From the top down, so a selected item moves above an unselected neighbour only.
    for (int i = 1; i < group->GetItemCount(); ++i) {
        LQUiTaskPanelItem* item = group->GetItem(i);
        if (!item->IsItemSelected())
            continue;
        // With B and C selected in a, B, C the steps give B, a, C and then B, C, a. Walking
        // upwards from the bottom would meet C again at its new place and move it twice.
        group->MoveItem(item, i - 1);
        EnsureVisible(item);
        moved = true;
    }
    if (moved)
        NotifyModified();
}

void CLQCustomizeTaskPanel::OnMoveDown()
{
    LQUiTaskPanelGroup* group = GetExpandedGroup();
    if (!group)
        return;
    bool moved = false;
    // Starts at the last item but one, since the last cannot go lower, and walks upwards for the
    // same reason: a moved item lands behind the walk. Groups of fewer than two items skip the
    // loop.
    for (int i = group->GetItemCount() - 2; i >= 0; --i) {
        LQUiTaskPanelItem* item = group->GetItem(i);
        if (!item->IsItemSelected())
            continue;
        group->MoveItem(item, i + 1);
        EnsureVisible(item);
        moved = true;
    }
    // One message for the whole move, however many items it shifted.
    if (moved)
        NotifyModified();
}

DWORD CLQCustomizeTaskPanel::OnDragOver(const QMimeData* data, DWORD keyState, CPoint point)
{
    const auto dragged = LQUiTaskPanelDragItem::FromMimeData(data);
    if (!dragged)
        return DROPEFFECT_NONE;
    // The item being reordered within this panel is no duplicate of itself.
    if (!m_bAllowDuplicates && !IsOwnDrag(*dragged))
        if (LQUiTaskPanelGroup* group = GetExpandedGroup())
            if (LQUiTaskPanelItem* existing = group->FindItem(dragged->id)) {
                // Scrolls to the item already there, which shows why the drop is refused.
                EnsureVisible(existing);
                return DROPEFFECT_NONE;
            }
    return LQUiTaskPanel::OnDragOver(data, keyState, point);
}

BOOL CLQCustomizeTaskPanel::OnDrop(const QMimeData* data, DWORD effect, CPoint point)
{
    // A catalogue takes the drop and keeps what it has (the source lets its item go).
    if (!m_bAcceptDrops)
        return TRUE;
    const BOOL dropped = LQUiTaskPanel::OnDrop(data, effect, point);
    // A drop the base refuses leaves the panel unmodified and the parent unnotified.
    if (dropped)
        NotifyModified();
    return dropped;
}
