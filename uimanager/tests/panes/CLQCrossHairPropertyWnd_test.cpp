/*
 * Checks the pane that edits a live cross hair: its centre offset, its shape and its diagonal
 * angle. The pane writes straight into the property it was given, marks itself modified and posts
 * a message whose wParam tells whether the offset or the diagonal part changed. It also keeps a
 * reset copy, taken when the property is set and renewed by Apply, and Reset goes back to that
 * copy. The last test runs the same cycle inside the preference host.
 */
#include <lquimanager/CLQCrossHairPropertyWnd.h>

#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqdisplay/CLQCrossHairProperty.h>

#include <lquiex/LQUIExMessages.h>

#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

using panetest::Posted;

struct Pane
{
    // The pane edits this object in place, so it must outlive the pane and is declared before it.
    CLQCrossHairProperty live;
    panetest::MessageLog log;
    CLQCrossHairPropertyWnd pane;

    explicit Pane(LQPointF offset = LQPointF(0, 0))
    {
        lqtest::TestApp();
        // The offset is set before SetProperty, so it belongs to the state that Reset returns to.
        // A size of 200 by 100 limits the offset to half of it each way: 100 in X and 50 in Y.
        live.SetCenterOffset(offset);
        pane.SetProperty(LQSizeF(200, 100), &live);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
    }
    ~Pane() { pane.DestroyWindow(); }
    // Each message stands for one tick of a held button, with the button's id in wParam.
    void Hold(UINT button, int repeats)
    {
        for (int i = 0; i < repeats; ++i)
            ::SendMessageA(pane.m_hWnd, LQUXM_BUTTON_REPEAT, button, 0);
    }
};

} // namespace

TEST(CLQCrossHairPropertyWnd, HoldingAButtonAtTheEdgeOfTheOffsetRectangleStaysThere)
{
    // One pixel is left on each axis, so the first tick reaches the corner and the other four
    // change nothing.
    Pane p(LQPointF(-99, -49));
    p.Hold(IDC_LQCROSSHAIR_TOPLEFT, 5);
    EXPECT_EQ(p.live.GetCenterOffset().X, -100.0f);
    EXPECT_EQ(p.live.GetCenterOffset().Y, -50.0f);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQCROSSHAIR_XSHIFT), "-100");
    // Y is shown with its sign turned: an offset of -50 appears as 50, so up is positive for the
    // user.
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQCROSSHAIR_YSHIFT), "50");
    const std::vector<Posted> posted = p.log.Take();
    // The ticks stopped by the edge post as well, one message per tick.
    ASSERT_EQ(posted.size(), 5u);
    for (const Posted& m : posted)
        EXPECT_EQ(m, (Posted{LQMSG_CROSSHAIR_CHANGED, LQCROSSHAIR_CHANGED_OFFSET, 0}));
    // From the opposite corner X needs 200 ticks and Y needs 100, so 300 run past both limits.
    p.Hold(IDC_LQCROSSHAIR_BOTTOMRIGHT, 300);
    EXPECT_EQ(p.live.GetCenterOffset().X, 100.0f);
    EXPECT_EQ(p.live.GetCenterOffset().Y, 50.0f);
}

TEST(CLQCrossHairPropertyWnd, EachButtonMovesOnePixelAndTheCentreButtonGoesBackToZero)
{
    const struct
    {
        UINT button;
        float dx;
        float dy;
    } cases[] = {{IDC_LQCROSSHAIR_TOPLEFT, -1, -1}, {IDC_LQCROSSHAIR_TOP, 0, -1},
                 {IDC_LQCROSSHAIR_TOPRIGHT, 1, -1}, {IDC_LQCROSSHAIR_LEFT, -1, 0},
                 {IDC_LQCROSSHAIR_RIGHT, 1, 0},     {IDC_LQCROSSHAIR_BOTTOMLEFT, -1, 1},
                 {IDC_LQCROSSHAIR_BOTTOM, 0, 1},    {IDC_LQCROSSHAIR_BOTTOMRIGHT, 1, 1}};
    for (const auto& c : cases) {
        // A new pane for each button keeps the moves from adding up. The fraction must survive the
        // step: 10.7 moved left is 9.7, although the edit shows whole numbers only.
        Pane p(LQPointF(10.7f, -3.9f));
        p.Hold(c.button, 1);
        EXPECT_FLOAT_EQ(p.live.GetCenterOffset().X, 10.7f + c.dx) << c.button;
        EXPECT_FLOAT_EQ(p.live.GetCenterOffset().Y, -3.9f + c.dy) << c.button;
        EXPECT_TRUE(p.pane.IsModified());
    }
    Pane p(LQPointF(10.7f, -3.9f));
    // Truncated, Y negated.
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQCROSSHAIR_XSHIFT), "10");
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQCROSSHAIR_YSHIFT), "3");
    uimtest::Click(&p.pane, IDC_LQCROSSHAIR_CENTER);
    EXPECT_EQ(p.live.GetCenterOffset().X, 0.0f);
    EXPECT_EQ(p.live.GetCenterOffset().Y, 0.0f);
    // Both coordinates change, but one click posts one message.
    EXPECT_EQ(p.log.Take(), (std::vector<Posted>{{LQMSG_CROSSHAIR_CHANGED, LQCROSSHAIR_CHANGED_OFFSET, 0}}));
}

TEST(CLQCrossHairPropertyWnd, TheDiagonalGroupSwitchesTheShapeAndTheAngleKeepsItsRange)
{
    Pane p;
    EXPECT_FALSE(uimtest::IsEnabled(&p.pane, IDC_LQCROSSHAIR_ANGLE));
    panetest::ClickGroup(&p.pane, IDC_LQCROSSHAIR_DIAGONAL);
    EXPECT_EQ(p.live.GetCrossHairShape(), 1);
    EXPECT_TRUE(uimtest::IsEnabled(&p.pane, IDC_LQCROSSHAIR_ANGLE));
    uimtest::Type(&p.pane, IDC_LQCROSSHAIR_ANGLE, "30");
    EXPECT_EQ(p.live.GetDiagonalAngle(), 30);
    // 90 is out of range. The angle stays at the last accepted 30 and is not cut to a limit.
    uimtest::Type(&p.pane, IDC_LQCROSSHAIR_ANGLE, "90");
    EXPECT_EQ(p.live.GetDiagonalAngle(), 30);
    const std::vector<Posted> posted = p.log.Take();
    // The number of messages is left open; what matters is that they are all marked as a diagonal
    // change.
    ASSERT_FALSE(posted.empty());
    for (const Posted& m : posted)
        EXPECT_EQ(m.wParam, LQCROSSHAIR_CHANGED_DIAGONAL);
    panetest::ClickGroup(&p.pane, IDC_LQCROSSHAIR_DIAGONAL);
    EXPECT_EQ(p.live.GetCrossHairShape(), 0);
}

TEST(CLQCrossHairPropertyWnd, ResetRestoresTheLastApplyAndTellsWhatItChanged)
{
    {
        Pane p;
        panetest::ClickGroup(&p.pane, IDC_LQCROSSHAIR_DIAGONAL);
        p.log.Take();
        // Nothing was applied, so the reset point is still the state given to SetProperty.
        p.pane.OnPreferenceReset();
        EXPECT_EQ(p.live.GetCrossHairShape(), 0);
        EXPECT_FALSE(p.pane.IsModified());
        EXPECT_EQ(p.log.Take(),
                  (std::vector<Posted>{{LQMSG_CROSSHAIR_CHANGED, LQCROSSHAIR_CHANGED_DIAGONAL, 0}}));
    }
    {
        Pane p;
        p.Hold(IDC_LQCROSSHAIR_RIGHT, 3);
        p.pane.OnPreferenceApply();
        EXPECT_FALSE(p.pane.IsModified());
        // The offset is now 3 + 2 = 5. Reset returns to the applied 3, not to the initial 0, and
        // reports only the offset as changed.
        p.Hold(IDC_LQCROSSHAIR_RIGHT, 2);
        p.log.Take();
        p.pane.OnPreferenceReset();
        EXPECT_EQ(p.live.GetCenterOffset().X, 3.0f);
        EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQCROSSHAIR_XSHIFT), "3");
        EXPECT_EQ(p.log.Take(),
                  (std::vector<Posted>{{LQMSG_CROSSHAIR_CHANGED, LQCROSSHAIR_CHANGED_OFFSET, 0}}));
    }
}

TEST(CLQCrossHairPropertyWnd, AsAPageOfThePreferenceHostItsApplyBecomesTheResetPoint)
{
    lqtest::TestApp();
    // The property and the log are declared before the host, so they outlive it at the end of the
    // test.
    CLQCrossHairProperty live;
    panetest::MessageLog log;
    CLQPreferenceDialog host(nullptr, "Preference");
    auto* pane = new CLQCrossHairPropertyWnd;
    pane->SetProperty(LQSizeF(40, 40), &live);
    pane->SetMessageWnd(&log);
    // The pane is switched to page mode before it is created, and added before the host's own
    // window is created.
    pane->SetPage(TRUE);
    ASSERT_TRUE(pane->Create(static_cast<CWnd*>(nullptr)));
    host.AddPage(IDD_LQCROSSHAIR_PROPERTY, pane);
    ASSERT_TRUE(host.Create(static_cast<CWnd*>(nullptr)));
    ::SendMessageA(pane->m_hWnd, LQUXM_BUTTON_REPEAT, IDC_LQCROSSHAIR_TOP, 0);
    EXPECT_TRUE(pane->IsModified());
    uimtest::Click(&host, IDC_LQPREFERENCE_APPLY);
    EXPECT_FALSE(pane->IsModified());
    // The click on the host's Apply button must reach the page, whose reset copy then holds the
    // single step up.
    EXPECT_EQ(pane->GetResetProperty()->GetCenterOffset().Y, -1.0f);
    host.DestroyWindow();
}
