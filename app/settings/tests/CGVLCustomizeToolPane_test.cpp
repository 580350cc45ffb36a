// The pages of the "Customize Tools" dialog: the two panels are made from the manager's lists and
// applying hands the panels' order back.

#include <quendalsettings/CGVLCustomizeToolPane.h>

#include <gaugeengine/CGETool.h>

#include <lquiex/CLQCustomizeTaskPanel.h>

#include <lqui/LQUiTaskPanel.h>

#include <testsupport/DialogLayout.h>
#include <testsupport/ProgramToolsScene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests compare lists of command ids, because the manager holds tool pointers while the page
// holds its own item records. Hide and Show move items between the panels directly, which needs a
// page that has already been created.
class CustomizeToolPane : public lqtest::ProgramToolsScene
{
protected:
    // Keeps the list order, so comparing two results checks the sequence as well as the
    // membership.
    static std::vector<UINT> Ids(CGEToolPtrArray& tools)
    {
        std::vector<UINT> ids;
        for (INT_PTR i = 0; i < tools.GetSize(); ++i)
            ids.push_back(tools[i]->GetCmdID());
        return ids;
    }
    static std::vector<UINT> Ids(CArray<CLQCustomizeToolItemID>* items)
    {
        std::vector<UINT> ids;
        // A null array counts as an empty one, so a page without a list compares equal to no
        // tools.
        for (INT_PTR i = 0; items && i < items->GetSize(); ++i)
            ids.push_back((*items)[i].nCommandID);
        return ids;
    }
    // What the base does for a move: the item leaves one panel and is appended to the other.
    static void Hide(CGVLCustomizeToolPane& page, int shownIndex)
    {
        LQUiTaskPanelGroup* shown = page.GetShowCommandPanel()->FindGroup(CGVLCustomizeToolPane::kShowGroup);
        LQUiTaskPanelItem* item = shown->GetItem(shownIndex);
        // The id is read before the removal, so the item pointer is not used once the group has
        // let go of it.
        const UINT id = item->GetID();
        shown->RemoveItem(item);
        page.AddLinkItemToHideGroup(CGVLCustomizeToolPane::kHideGroup, id, static_cast<int>(id));
    }
    static void Show(CGVLCustomizeToolPane& page, int hiddenIndex)
    {
        LQUiTaskPanelGroup* hidden = page.GetHideCommandPanel()->FindGroup(CGVLCustomizeToolPane::kHideGroup);
        LQUiTaskPanelItem* item = hidden->GetItem(hiddenIndex);
        const UINT id = item->GetID();
        hidden->RemoveItem(item);
        page.AddLinkItemToShowGroup(CGVLCustomizeToolPane::kShowGroup, id, static_cast<int>(id));
    }
};

TEST_F(CustomizeToolPane, ApplyingWithoutMovesHandsBackTheSameLists)
{
    CGEToolManager& manager = GetGEMeasureProgramToolManager();
    // Both lists are copied as ids before the page exists. Comparing with the manager itself later
    // would not show a change made by applying.
    const std::vector<UINT> shown = Ids(manager.GetShowTools());
    const std::vector<UINT> hidden = Ids(manager.GetHideTools());
    ASSERT_GT(shown.size(), 2u);
    CGVLCustomizeToolPane page(&manager);
    page.SetPage(TRUE);
    ASSERT_TRUE(page.Create(nullptr));
    // Create alone fills the panels; the page does not have to be visible for that.
    EXPECT_EQ(Ids(page.GetShowItemIDArray()), shown);
    EXPECT_EQ(Ids(page.GetHideItemIDArray()), hidden);
    page.show();
    EXPECT_EQ(lqtest::LayoutFaults(page), std::vector<std::string>{});
    lqtest::KeepShot(page, "customize_measure_tools");
    page.OnPreferenceApply();
    EXPECT_EQ(Ids(manager.GetShowTools()), shown);
    EXPECT_EQ(Ids(manager.GetHideTools()), hidden);
    page.DestroyWindow();
}

TEST_F(CustomizeToolPane, AppliedMovesFollowThePanelsAndResetShowsThem)
{
    CGEToolManager& manager = GetGEMeasureProgramToolManager();
    std::vector<UINT> shown = Ids(manager.GetShowTools());
    std::vector<UINT> hidden = Ids(manager.GetHideTools());
    CGVLCustomizeToolPane page(&manager);
    page.SetPage(TRUE);
    ASSERT_TRUE(page.Create(nullptr));
    Hide(page, 1);
    // The id is saved before the erase, which would move the next tool into index 1. For shown a,
    // b, c and hidden d this gives a, c and d, b, with the moved tool at the end of the hidden
    // list.
    hidden.push_back(shown[1]);
    shown.erase(shown.begin() + 1);
    page.OnPreferenceApply();
    EXPECT_EQ(Ids(manager.GetShowTools()), shown);
    EXPECT_EQ(Ids(manager.GetHideTools()), hidden);
    EXPECT_FALSE(page.IsModified());

    page.OnPreferenceReset();
    EXPECT_EQ(Ids(page.GetShowItemIDArray()), shown) << "the applied state, not the one at opening";
    EXPECT_EQ(Ids(page.GetHideItemIDArray()), hidden);
    page.DestroyWindow();
}

TEST_F(CustomizeToolPane, AToolHiddenAndShownAgainTakesItsPlaceInThePanel)
{
    CGEToolManager& manager = GetGEMeasureProgramToolManager();
    std::vector<UINT> shown = Ids(manager.GetShowTools());
    const std::vector<UINT> hidden = Ids(manager.GetHideTools());
    ASSERT_GT(shown.size(), 2u);
    CGVLCustomizeToolPane page(&manager);
    page.SetPage(TRUE);
    ASSERT_TRUE(page.Create(nullptr));
    Hide(page, 0);
    // Hide appended the tool behind the existing entries, so its index equals the former number of
    // hidden tools: with three hidden before, it is at index 3.
    Show(page, static_cast<int>(hidden.size()));
    // Back at the end of the shown panel, where the panel put it.
    shown.push_back(shown.front());
    // For a, b, c the line above makes a, b, c, a, and this one leaves b, c, a. The tool does not
    // return to its old first place.
    shown.erase(shown.begin());
    EXPECT_EQ(Ids(page.GetShowItemIDArray()), shown);
    page.OnPreferenceApply();
    EXPECT_EQ(Ids(manager.GetShowTools()), shown);
    // The tool only passed through the hidden panel, so applying must leave that list as it was.
    EXPECT_EQ(Ids(manager.GetHideTools()), hidden);
    page.DestroyWindow();
}

} // namespace
