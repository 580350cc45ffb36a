/*
 * Checks a page that moves tools between a panel of shown ones and a panel of hidden ones, by its
 * move commands, by reordering and by drops. The fixture fills one group in each panel and then
 * clears the modified flag, so that a test sees its own changes alone. Tests select items, call
 * the page's handlers or the panel's drag and drop functions, and read the order back through the
 * page's item arrays. After SetAddLeftOnly the hidden panel is a fixed catalogue, whose tools are
 * copied out and stay listed.
 */
#include <lquiex/CLQCustomizeToolWnd.h>

#include <lquiex/CLQDrawButton.h>
#include <lquiex/LQUIExMessages.h>

#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <mfcwnd/CCmdUI.h>

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UINT kShowGroup = 1;
constexpr UINT kHideGroup = 2;

std::vector<UINT> Ids(CArray<CLQCustomizeToolItemID>* items)
{
    std::vector<UINT> ids;
    for (INT_PTR i = 0; i < items->GetSize(); ++i)
        ids.push_back((*items)[i].nCommandID);
    return ids;
}

// Leaves exactly these items selected. The old selection is cleared first because a move takes
// every selected item. Each ID must be in the group, as the found item is used directly.
void Select(LQUiTaskPanelGroup* group, const std::vector<UINT>& ids)
{
    for (int i = 0; i < group->GetItemCount(); ++i)
        group->GetItem(i)->SetItemSelected(false);
    for (UINT id : ids)
        group->FindItem(id)->SetItemSelected(true);
}

// Builds the data that dragging a tool would carry; the caller owns it.
std::unique_ptr<QMimeData> Dragged(UINT id)
{
    LQUiTaskPanelDragItem item;
    item.id = id;
    item.icon = static_cast<int>(id);
    item.caption = "Tool";
    return std::unique_ptr<QMimeData>(item.ToMimeData());
}

// A page filled with shown tools 1..5 and hidden tools 10..12, not yet modified.
class ToolPage : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
        page = std::make_unique<CLQCustomizeToolWnd>();
        ASSERT_TRUE(page->Create(nullptr));
        CUIntArray shown, hidden;
        for (UINT id : {1, 2, 3, 4, 5})
            shown.Add(id);
        for (UINT id : {10, 11, 12})
            hidden.Add(id);
        page->InitCustomizePanel(nullptr, shown, nullptr, hidden);
        ASSERT_TRUE(page->AddGroupToShowPanel(kShowGroup));
        ASSERT_TRUE(page->AddGroupToHidePanel(kHideGroup));
        // The icon index is the same number as the command ID, so a test can tell that both were
        // stored.
        for (INT_PTR i = 0; i < shown.GetSize(); ++i)
            ASSERT_NE(page->AddLinkItemToShowGroup(kShowGroup, shown[i], static_cast<int>(shown[i])),
                      nullptr);
        for (INT_PTR i = 0; i < hidden.GetSize(); ++i)
            ASSERT_NE(page->AddLinkItemToHideGroup(kHideGroup, hidden[i], static_cast<int>(hidden[i])),
                      nullptr);
        // Done last, so that whatever the filling did to the flag does not reach the tests.
        page->SetModified(FALSE);
    }
    void TearDown() override
    {
        // Undoes the set-up in reverse: the page was created after the temporary store and goes
        // before it.
        page.reset();
        lqtest::TempRegistry::TearDown();
    }
    // With one group filled in each panel, the expanded group is the one that holds the tools.
    LQUiTaskPanelGroup* Shown() { return page->GetShowCommandPanel()->GetExpandedGroup(); }
    LQUiTaskPanelGroup* Hidden() { return page->GetHideCommandPanel()->GetExpandedGroup(); }

    std::unique_ptr<CLQCustomizeToolWnd> page;
};

} // namespace

TEST_F(ToolPage, PanelsSitOverTheirFramesAndOnlyTheShownOneHasMoveButtons)
{
    EXPECT_EQ(page->windowTitle(), "Customize Tools");
    CLQCustomizeTaskPanel* shown = page->GetShowCommandPanel();
    CLQCustomizeTaskPanel* hidden = page->GetHideCommandPanel();
    EXPECT_EQ(shown->GetDlgCtrlID(), CLQCustomizeToolWnd::IDC_SHOW_PANEL);
    EXPECT_EQ(hidden->GetDlgCtrlID(), CLQCustomizeToolWnd::IDC_HIDE_PANEL);
    EXPECT_EQ(shown->geometry(), page->GetDlgItem(CLQCustomizeToolWnd::IDC_SHOW_FRAME)->geometry());
    EXPECT_EQ(hidden->geometry(), page->GetDlgItem(CLQCustomizeToolWnd::IDC_HIDE_FRAME)->geometry());
    ASSERT_NE(shown->GetMoveUpButton(), nullptr);
    EXPECT_EQ(hidden->GetMoveUpButton(), nullptr);
    // Both buttons are 16 wide with gaps of 2: the down button starts 18 from the right edge, the
    // up button another 18 to its left.
    EXPECT_EQ(shown->GetMoveUpButton()->geometry(), QRect(shown->width() - 36, 2, 16, 16));
    EXPECT_EQ(shown->GetMoveDownButton()->geometry(), QRect(shown->width() - 18, 2, 16, 16));
    ASSERT_NE(page->GetMoveRightButton(), nullptr);
    EXPECT_EQ(page->GetMoveRightButton()->GetDrawType(), CLQDrawButton::LQDT_RIGHT_SMALL);
    EXPECT_EQ(page->GetMoveLeftButton()->GetDrawType(), CLQDrawButton::LQDT_LEFT_SMALL);
    EXPECT_EQ(shown->GetIconSize(), CSize(32, 32));
    EXPECT_FALSE(shown->IsGroupsExpandable());
    // A second hidden group makes the hidden panel's groups expandable.
    EXPECT_TRUE(page->AddGroupToHidePanel(kHideGroup + 1));
    EXPECT_TRUE(hidden->IsGroupsExpandable());
}

TEST_F(ToolPage, GroupsAreUniqueAndMissingGroupsGiveNothing)
{
    EXPECT_FALSE(page->AddGroupToShowPanel(kShowGroup));
    EXPECT_EQ(page->GetShowCommandPanel()->GetGroupCount(), 1);
    EXPECT_EQ(page->AddLinkItemToShowGroup(99, 7, 7), nullptr);
    EXPECT_FALSE(page->ExpandHideGroup(99));
    EXPECT_TRUE(page->ExpandHideGroup(kHideGroup));
    EXPECT_EQ(Ids(page->GetShowItemIDArray()), (std::vector<UINT>{1, 2, 3, 4, 5}));
    EXPECT_EQ((*page->GetShowItemIDArray())[0].nIconIndex, 1);
    page->ResetCustomizeControl();
    EXPECT_EQ(page->GetShowCommandPanel()->GetGroupCount(), 0);
    EXPECT_EQ(page->GetHideCommandPanel()->GetGroupCount(), 0);
    EXPECT_EQ(page->GetShowCommandPanel()->ResetItemArray(), -1);
    // Without groups the moves do nothing.
    page->OnMoveRight();
    page->OnMoveLeft();
    EXPECT_FALSE(page->IsModified());
}

TEST_F(ToolPage, EverySelectedToolMovesRightAndBackLeft)
{
    // Nothing selected: nothing moves, the page stays unmodified, the move buttons are disabled.
    page->OnMoveRight();
    EXPECT_FALSE(page->IsModified());
    // The buttons follow the selection through command-update handling, so an update pass has to
    // run before their state is read.
    page->UpdateDialogControls(page.get(), FALSE);
    EXPECT_FALSE(page->GetMoveRightButton()->isEnabled());

    // Neighbouring items are chosen because a loop that removes by index while counting up would
    // skip one of them.
    Select(Shown(), {2, 3, 4});
    page->UpdateDialogControls(page.get(), FALSE);
    EXPECT_TRUE(page->GetMoveRightButton()->isEnabled());
    EXPECT_FALSE(page->GetMoveLeftButton()->isEnabled());
    page->OnMoveRight();
    EXPECT_EQ(Ids(page->GetShowItemIDArray()), (std::vector<UINT>{1, 5}));
    EXPECT_EQ(Ids(page->GetHideItemIDArray()), (std::vector<UINT>{10, 11, 12, 2, 3, 4}));
    EXPECT_TRUE(page->IsModified());

    // Moved tools go to the end and keep their order: 11 and 3 follow 1 and 5, leaving 10, 12, 2
    // and 4 behind.
    Select(Hidden(), {11, 3});
    page->OnMoveLeft();
    EXPECT_EQ(Ids(page->GetShowItemIDArray()), (std::vector<UINT>{1, 5, 11, 3}));
    EXPECT_EQ(Ids(page->GetHideItemIDArray()), (std::vector<UINT>{10, 12, 2, 4}));
}

TEST_F(ToolPage, AddLeftOnlyMakesTheHiddenPanelACatalogue)
{
    page->SetAddLeftOnly(TRUE);
    EXPECT_FALSE(page->GetShowCommandPanel()->IsAllowDuplicates());
    EXPECT_FALSE(page->GetHideCommandPanel()->IsAcceptDrops());
    EXPECT_EQ(page->GetHideCommandPanel()->GetAllowDrag(), LQUI_TASKITEM_ALLOWDRAG_COPY);
    Select(Hidden(), {10});
    // Tool 10 stays in the catalogue, still selected, so the second call tries to add it again.
    // The refused duplicate leaves a single 10 in the shown panel.
    page->OnMoveLeft();
    page->OnMoveLeft();
    EXPECT_EQ(Ids(page->GetShowItemIDArray()), (std::vector<UINT>{1, 2, 3, 4, 5, 10}));
    EXPECT_EQ(Ids(page->GetHideItemIDArray()), (std::vector<UINT>{10, 11, 12}));
    Select(Shown(), {10});
    // In this mode a move to the right just removes the tool, since the catalogue lists 10 already
    // and must not get a second one.
    page->OnMoveRight();
    EXPECT_EQ(Ids(page->GetShowItemIDArray()), (std::vector<UINT>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(page->GetHideItemIDArray()), (std::vector<UINT>{10, 11, 12}));
}

TEST_F(ToolPage, MovesUpAndDownKeepTheEndsAndTellTheParent)
{
    struct Case
    {
        std::vector<UINT> selected;
        bool up;
        std::vector<UINT> order;
        bool modified;
    };
    // An item at the end stays put while the rest of the selection still moves: 1 and 2 going up
    // give 2, 1, 3, 4, 5. The items 3 and 4 both pass 2, giving 1, 3, 4, 2, 5. The flag is
    // expected only where the order changes.
    const Case cases[] = {
        {{1}, true, {1, 2, 3, 4, 5}, false},    {{5}, false, {1, 2, 3, 4, 5}, false},
        {{1, 2}, true, {2, 1, 3, 4, 5}, true},  {{3, 4}, true, {1, 3, 4, 2, 5}, true},
        {{4, 5}, false, {1, 2, 3, 5, 4}, true}, {{1, 3}, false, {2, 1, 4, 3, 5}, true},
        {{}, true, {1, 2, 3, 4, 5}, false},
    };
    for (const Case& c : cases) {
        // Moves change the order, so each case starts from a newly filled panel.
        page->ResetCustomizeControl();
        page->AddGroupToShowPanel(kShowGroup);
        for (UINT id : {1, 2, 3, 4, 5})
            page->AddLinkItemToShowGroup(kShowGroup, id, static_cast<int>(id));
        page->SetModified(FALSE);
        Select(Shown(), c.selected);
        // The panel's own buttons send the commands through its window.
        CLQCustomizeTaskPanel* panel = page->GetShowCommandPanel();
        panel->SendMessage(WM_COMMAND,
                           static_cast<WPARAM>(MAKELONG(c.up ? CLQCustomizeTaskPanel::IDC_MOVE_UP
                                                             : CLQCustomizeTaskPanel::IDC_MOVE_DOWN,
                                                        BN_CLICKED)));
        EXPECT_EQ(Ids(page->GetShowItemIDArray()), c.order);
        EXPECT_EQ(page->IsModified(), c.modified ? TRUE : FALSE);
    }
}

TEST_F(ToolPage, DropsNotifyAndDuplicatesAreRefusedWhenNotAllowed)
{
    CLQCustomizeTaskPanel* shown = page->GetShowCommandPanel();
    const CPoint inside(20, 40);
    // The panel takes a tool it already holds, here 3, until SetAddLeftOnly turns duplicates off;
    // the same drag is then refused.
    EXPECT_NE(shown->OnDragOver(Dragged(3).get(), 0, inside), DROPEFFECT_NONE);
    // Other formats and damaged records are refused.
    QMimeData text;
    text.setText("3");
    EXPECT_EQ(shown->OnDragOver(&text, 0, inside), DROPEFFECT_NONE);
    QMimeData cut;
    // The format name is right and only the record is cut, so the refusal has to come from reading
    // the data.
    cut.setData(LQUI_TASKPANEL_MIMETYPE, Dragged(3)->data(LQUI_TASKPANEL_MIMETYPE).left(10));
    EXPECT_EQ(shown->OnDragOver(&cut, 0, inside), DROPEFFECT_NONE);

    page->SetAddLeftOnly(TRUE);
    EXPECT_EQ(shown->OnDragOver(Dragged(3).get(), 0, inside), DROPEFFECT_NONE);
    const auto fresh = Dragged(11);
    // Tool 11 is not yet in the shown panel. The effect returned here is handed to OnDrop, as a
    // running drag would do.
    const DWORD effect = shown->OnDragOver(fresh.get(), 0, inside);
    ASSERT_NE(effect, DROPEFFECT_NONE);
    EXPECT_TRUE(shown->OnDrop(fresh.get(), effect, inside));
    EXPECT_NE(Shown()->FindItem(11), nullptr);
    // The caption was carried by the dragged record.
    EXPECT_EQ(Shown()->FindItem(11)->GetCaption(), "Tool");
    EXPECT_TRUE(page->IsModified());

    // The catalogue takes a drop without keeping it, and tells nobody.
    page->SetModified(FALSE);
    CLQCustomizeTaskPanel* hidden = page->GetHideCommandPanel();
    EXPECT_TRUE(hidden->OnDrop(Dragged(4).get(), DROPEFFECT_MOVE, CPoint(20, 40)));
    EXPECT_EQ(Ids(page->GetHideItemIDArray()), (std::vector<UINT>{10, 11, 12}));
    EXPECT_FALSE(page->IsModified());
}
