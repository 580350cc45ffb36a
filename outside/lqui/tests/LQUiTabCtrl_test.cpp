/*
 * Hosts two child dialogs as tab pages and checks which one shows, and where, after adding,
 * clicking, resizing, selecting and deleting. The expected page area is worked out from the
 * control's client rectangle through AdjustRect, so it has to be computed anew after each change
 * of size.
 */
#include <lqui/LQUiTabCtrl.h>

#include <mfcwnd/CDialog.h>

#include <testsupport/TestApp.h>

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A child dialog as the kit's tabs host them.
DialogTemplate ChildPage(const char* caption)
{
    DialogTemplate d;
    d.style = WS_CHILD;
    d.cx = 80;
    d.cy = 40;
    d.caption = caption;
    return d;
}

} // namespace

TEST(LQUiTabCtrl, OnlyTheSelectedViewShowsAndFillsThePageArea)
{
    lqtest::TestApp();
    CWnd host;
    ASSERT_TRUE(host.Create(nullptr, "host", WS_POPUP | WS_VISIBLE, RECT{0, 0, 400, 300}, nullptr, 0));
    LQUiTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 310, 210}, &host, 50));
    CDialog first;
    CDialog second;
    ASSERT_TRUE(first.CreateIndirect(ChildPage("first"), &host));
    ASSERT_TRUE(second.CreateIndirect(ChildPage("second"), &host));
    // A null window takes no index, so the first real page still gets 0.
    EXPECT_EQ(tabs.AddControl("First", nullptr), -1);
    EXPECT_EQ(tabs.AddControl("First", &first), 0);
    EXPECT_EQ(tabs.AddControl("Second", &second), 1);

    RECT page{};
    tabs.GetClientRect(&page);
    tabs.AdjustRect(FALSE, &page);
    const QRect area(page.left, page.top, page.right - page.left, page.bottom - page.top);
    EXPECT_EQ(tabs.GetActiveView(), &first);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
    // The dialog was created as a child of the host; adding it moved it under the tab control.
    EXPECT_EQ(first.parentWidget(), &tabs);
    EXPECT_EQ(first.geometry(), area);

    // The user's click on the other tab.
    QTabBar* bar = tabs.GetTabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    EXPECT_EQ(tabs.GetActiveView(), &second);
    EXPECT_FALSE(first.isVisible());
    EXPECT_TRUE(second.isVisible());
    EXPECT_EQ(second.geometry(), area);

    tabs.MoveWindow(10, 10, 360, 260);
    tabs.GetClientRect(&page);
    tabs.AdjustRect(FALSE, &page);
    EXPECT_EQ(second.width(), page.right - page.left) << "the shown view follows the control's size";

    // With two views the valid indexes are 0 and 1.
    EXPECT_FALSE(tabs.SetActiveView(2));
    EXPECT_TRUE(tabs.SetActiveView(0));
    EXPECT_TRUE(first.isVisible());
    // Deleting the active view shows the remaining one, which moves from index 1 to 0.
    EXPECT_TRUE(tabs.DeleteView(0));
    EXPECT_FALSE(first.isVisible()) << "a removed view is hidden, not destroyed";
    EXPECT_TRUE(first.GetSafeHwnd());
    EXPECT_EQ(tabs.GetActiveView(), &second);
    EXPECT_TRUE(second.isVisible());
    // The removed dialog still has its window, so the test destroys both dialogs itself.
    first.DestroyWindow();
    second.DestroyWindow();
}
