/*
 * Checks the pane for custom scan settings and outlier removal. An edit, slider or radio change is
 * limited to its range, written to both the edited and the second record, and announced with one
 * message type. Apply stores the current values as the reset point, and Reset puts them back into
 * both records and the controls. The outlier part can be left out, and the scan settings have to
 * work without it.
 */
#include <lquimanager/CLQIPProfileCustomPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqip/CLQProfileManagerInfo.h>

#include <lquiex/CLQBitmapSlider.h>

#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

using panetest::Posted;

struct Pane
{
    // Both records are edited in place through pointers, so they are declared before the pane and
    // outlive it.
    CLQProfileManagerInfo edited;
    CLQProfileManagerInfo second;
    panetest::MessageLog log;
    CLQIPProfileCustomPropertyWnd pane;

    explicit Pane(int showOutlier = 1)
    {
        lqtest::TestApp();
        pane.SetProperty(showOutlier, &edited, &second);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
    }
    ~Pane() { pane.DestroyWindow(); }
};

// Reads the number at the start of the text and ignores what follows, so a unit after the digits
// does no harm. Text without a leading number gives 0, which lies below both outlier ranges.
int Leading(const CString& text) { return atoi(text.GetString()); }

} // namespace

TEST(CLQIPProfileCustomPropertyWnd, TheOutlierEditsAreLimitedToTheirRanges)
{
    const struct
    {
        UINT edit;
        const char* typed;
        // Values outside the range are cut to the nearest limit: sigma runs from 1 to 10, so 15
        // becomes 10 and 0 becomes 1; distance runs from 1 to 100, so 250 becomes 100.
        int shown;
    } cases[] = {{IDC_LQIP_SIGMA_EDIT, "15", 10},
                 {IDC_LQIP_SIGMA_EDIT, "0", 1},
                 {IDC_LQIP_SIGMA_EDIT, "7", 7},
                 {IDC_LQIP_DISTANCE_EDIT, "0", 1},
                 {IDC_LQIP_DISTANCE_EDIT, "250", 100}};
    for (const auto& c : cases) {
        Pane p;
        uimtest::Type(&p.pane, static_cast<int>(c.edit), c.typed);
        EXPECT_EQ(Leading(uimtest::ItemText(&p.pane, static_cast<int>(c.edit))), c.shown) << c.typed;
        // The edit decides which getter and which slider belong to the case.
        const bool sigma = c.edit == IDC_LQIP_SIGMA_EDIT;
        for (const CLQProfileManagerInfo* info : {&p.edited, &p.second})
            EXPECT_EQ(sigma ? info->GetORDistanceSigma() : info->GetORDistancePercent(), c.shown) << c.typed;
        auto* slider = dynamic_cast<CLQBitmapSlider*>(
            p.pane.GetDlgItem(sigma ? IDC_LQIP_SIGMA_SLIDER : IDC_LQIP_DISTANCE_SLIDER));
        ASSERT_NE(slider, nullptr);
        // The slider has to follow the limited value, not the typed one.
        EXPECT_EQ(slider->GetPos(), c.shown);
        EXPECT_FALSE(p.log.Take().empty());
    }
}

TEST(CLQIPProfileCustomPropertyWnd, TheDistanceSliderNeverChangesTheSigmaFactor)
{
    Pane p;
    // The radio selects the distance rule, which clears the sigma flag and swaps which edit is
    // enabled.
    uimtest::Click(&p.pane, IDC_LQIP_DISTANCE_RADIO);
    EXPECT_EQ(p.edited.GetORUseSigma(), 0);
    EXPECT_FALSE(uimtest::IsEnabled(&p.pane, IDC_LQIP_SIGMA_EDIT));
    EXPECT_TRUE(uimtest::IsEnabled(&p.pane, IDC_LQIP_DISTANCE_EDIT));
    auto* slider = dynamic_cast<CLQBitmapSlider*>(p.pane.GetDlgItem(IDC_LQIP_DISTANCE_SLIDER));
    ASSERT_NE(slider, nullptr);
    // Moving the slider from code is followed by the message a drag would send, with the new
    // position in lParam.
    slider->SetPos(70);
    ::SendMessageA(p.pane.m_hWnd, LQUXM_SLIDER_MOVING, IDC_LQIP_DISTANCE_SLIDER, 70);
    for (const CLQProfileManagerInfo* info : {&p.edited, &p.second}) {
        EXPECT_EQ(info->GetORDistancePercent(), 70);
        // 3 is the sigma factor the record started with; a distance move must leave it alone in
        // both records.
        EXPECT_EQ(info->GetORDistanceSigma(), 3);
    }
    EXPECT_EQ(Leading(uimtest::ItemText(&p.pane, IDC_LQIP_DISTANCE_EDIT)), 70);
}

TEST(CLQIPProfileCustomPropertyWnd, ResetRestoresEveryValueOfTheLastApply)
{
    Pane p;
    uimtest::Type(&p.pane, IDC_LQIP_INTERVAL_EDIT, "12");
    // From here on an interval of 12 is the reset point, along with the untouched starting values
    // of the other settings.
    p.pane.OnPreferenceApply();
    EXPECT_FALSE(p.pane.IsModified());
    uimtest::Type(&p.pane, IDC_LQIP_INTERVAL_EDIT, "20");
    uimtest::Type(&p.pane, IDC_LQIP_SIGMA_EDIT, "6");
    uimtest::Click(&p.pane, IDC_LQIP_WHITE_TO_BLACK);
    uimtest::Click(&p.pane, IDC_LQIP_AUTO_RANGE);
    EXPECT_TRUE(p.pane.IsModified());
    p.log.Take();
    p.pane.OnPreferenceReset();
    for (const CLQProfileManagerInfo* info : {&p.edited, &p.second}) {
        EXPECT_EQ(info->GetScanInterval(), 12);
        EXPECT_EQ(info->GetORDistanceSigma(), 3);
        EXPECT_EQ(info->GetScanDirection(), LQSD_BLACK_TO_WHITE);
        EXPECT_EQ(info->GetScanAutoRange(), 0);
    }
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_INTERVAL_EDIT), "12");
    EXPECT_EQ(panetest::IsChecked(&p.pane, IDC_LQIP_BLACK_TO_WHITE), 1);
    EXPECT_FALSE(p.pane.IsModified());
    // Four settings go back, yet Reset posts a single message.
    EXPECT_EQ(p.log.Take(), (std::vector<Posted>{{LQMSG_PROFILE_CUSTOM_CHANGED, 0, 0}}));
}

TEST(CLQIPProfileCustomPropertyWnd, WithoutOutlierControlsTheScanSettingsStillEdit)
{
    Pane p(0);
    for (UINT id : {IDC_LQIP_OUTLIER_GROUP, IDC_LQIP_SIGMA_RADIO, IDC_LQIP_SIGMA_SLIDER, IDC_LQIP_SIGMA_EDIT,
                    IDC_LQIP_DISTANCE_RADIO, IDC_LQIP_DISTANCE_SLIDER, IDC_LQIP_DISTANCE_EDIT})
        EXPECT_FALSE(p.pane.GetDlgItem(static_cast<int>(id))->IsWindowVisible()) << id;
    uimtest::Type(&p.pane, IDC_LQIP_LENGTH_EDIT, "40");
    // The group's check is on at the start, so one click turns the use off.
    panetest::ClickGroup(&p.pane, IDC_LQIP_SCANLD_GROUP);
    // One value is read from each record, which shows that both are still written. The typed
    // length and the click post one message each.
    EXPECT_EQ(p.edited.GetScanLength(), 40);
    EXPECT_EQ(p.second.GetScanLDUse(), 0);
    EXPECT_EQ(p.log.Take().size(), 2u);
}
