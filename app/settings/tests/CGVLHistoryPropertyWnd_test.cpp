/*
 * Checks that a history page edits its own copy of a record and touches the live one only on
 * apply. Each click changes the copy, and IsModified follows from comparing the copy with the live
 * record, so undoing a click by hand clears it. OnPreferenceApply writes the whole copy back, and
 * OnPreferenceReset takes the live values in again.
 */
#include <quendalsettings/CGVLHistoryPropertyWnd.h>

#include "PreferencePageScene.h"

namespace {

using HistoryPage = lqtest::PreferencePageScene;

} // namespace

TEST_F(HistoryPage, ModifiedExactlyWhileAFieldDiffersAndApplyCopiesTheRecord)
{
    const struct
    {
        UINT id;
        // A pointer to member ties each check box to its field, so one loop can set and read the
        // right one.
        int CGVLHistoryProperty::*field;
    } checks[] = {
        {903, &CGVLHistoryProperty::m_bInputToolShow},     {902, &CGVLHistoryProperty::m_bMeasureToolShow},
        {904, &CGVLHistoryProperty::m_bConstructToolShow}, {907, &CGVLHistoryProperty::m_bAlignToolShow},
        {909, &CGVLHistoryProperty::m_bDiagramResultSync},
    };
    for (const auto& c : checks) {
        CGVLHistoryProperty live;
        // Cleared before the page is made, so its copy starts with the box unchecked and the first
        // click is a real difference.
        live.*c.field = 0;
        CGVLHistoryPropertyWnd page(&live);
        ASSERT_TRUE(Embed(page));
        EXPECT_EQ(Button(page, c.id)->GetCheck(), BST_UNCHECKED) << c.id;
        Click(page, c.id, true);
        EXPECT_TRUE(page.IsModified()) << c.id;
        EXPECT_EQ(live.*c.field, 0) << c.id;
        Click(page, c.id, false);
        EXPECT_FALSE(page.IsModified()) << "back to the live value: " << c.id;
        Click(page, c.id, true);
        page.OnPreferenceApply();
        EXPECT_EQ(live.*c.field, 1) << c.id;
        EXPECT_FALSE(page.IsModified());
        page.DestroyWindow();
    }
}

TEST_F(HistoryPage, ApplyCopiesAllSevenFieldsAndResetTakesTheLiveOnesAgain)
{
    CGVLHistoryProperty live;
    live.m_bRelationToolShow = 0;
    live.m_bTemplateToolShow = 0;
    CGVLHistoryPropertyWnd page(&live);
    ASSERT_TRUE(Embed(page));
    // The fields without a control follow the page's copy too.
    live.m_bRelationToolShow = 1;
    // The live relation flag is now 1 while the page's copy has 0. One click and an apply put 0
    // back, because the whole record is copied and not just the field that was clicked.
    Click(page, 902, false);
    page.OnPreferenceApply();
    EXPECT_EQ(live.m_bMeasureToolShow, 0);
    EXPECT_EQ(live.m_bRelationToolShow, 0);
    EXPECT_EQ(live.m_bTemplateToolShow, 0);

    live.m_bMeasureToolShow = 1;
    page.OnPreferenceReset();
    EXPECT_EQ(Button(page, 902)->GetCheck(), BST_CHECKED);
    EXPECT_EQ(page.GetProperty().m_bMeasureToolShow, 1);
    EXPECT_FALSE(page.IsModified());
    page.DestroyWindow();

    // Without live settings the page shows and applies nothing.
    CGVLHistoryPropertyWnd alone(nullptr);
    ASSERT_TRUE(Embed(alone));
    // With no live record there is nothing to differ from, so even a click leaves the page
    // unmodified.
    Click(alone, 902, false);
    EXPECT_FALSE(alone.IsModified());
    alone.OnPreferenceApply();
    alone.DestroyWindow();
}
