#include <lqui/LQUiCommandBars.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <memory>

TEST(LQUiCommandBars, BarsFollowTheirEdgesAndGoWithTheirSite)
{
    lqtest::TestApp();
    auto site = std::make_unique<CWnd>();
    ASSERT_TRUE(site->Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 400, 300}, nullptr, 0));
    LQUiCommandBars bars(site.get());
    LQUiToolBar* top = bars.Add("Standard", 0xE800);
    LQUiToolBar* second = bars.Add("Second row", 0xE801);
    second->SetRow(1);
    LQUiToolBar* left = bars.Add("Left", 0xE802, LQUI_BAR_LEFT);
    for (LQUiToolBar* bar : {top, second, left}) {
        auto button = std::make_unique<LQUiControl>();
        button->SetID(bar->GetBarID());
        button->SetWidth(40);
        bar->AddControl(std::move(button));
    }
    left->AddControl(std::make_unique<LQUiControl>());
    left->AddControl(std::make_unique<LQUiControl>());
    bars.RecalcFrameLayout();
    EXPECT_EQ(top->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(second->geometry().top(), top->geometry().bottom() + 1);
    EXPECT_EQ(left->geometry().top(), second->geometry().bottom() + 1);
    EXPECT_GT(left->height(), left->width()) << "a left bar runs its controls down";
    EXPECT_EQ(left->GetControl(1)->GetRect().top, left->GetControl(0)->GetRect().bottom);
    EXPECT_TRUE(left->GetControl(0)->IsVerticalBar());
    bars.Remove(second);
    EXPECT_EQ(bars.GetCount(), 2);
    EXPECT_EQ(bars.GetToolBar(0xE801), nullptr);
    // The site takes its child bars with it; the command bars forget them instead of deleting them again.
    site.reset();
    EXPECT_EQ(bars.GetCount(), 0);
}
