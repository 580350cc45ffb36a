/*
 * Checks the pane for general edge-finding settings: the find type, contrast, range and strength.
 * Changes go to the edited record and, if there is one, to the second record; only with a second
 * record is a message posted. Percentages are stored as ratios and must come back as typed.
 * Numbers out of range are refused with a message box, and Reset restores the values given to
 * SetProperty as long as nothing was applied.
 */
#include <lquimanager/CLQIPProfileGeneralPropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqip/CLQProfileManagerInfo.h>
#include <lqip/LQProfileTypes.h>

#include <lquiex/CLQBitmapSlider.h>

#include <win32/Message.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using panetest::Posted;

struct Pane
{
    CLQProfileManagerInfo edited;
    CLQProfileManagerInfo second;
    panetest::MessageLog log;
    CLQIPProfileGeneralPropertyWnd pane;

    explicit Pane(bool withSecond = true, int findType = LQPF_CENTER_EDGE)
    {
        lqtest::TestApp();
        // Only the edited record gets this find type. It is set before SetProperty, so the pane
        // opens with it.
        edited.GetProfileInfo().SetFindType(findType);
        pane.SetProperty(&edited, withSecond ? &second : nullptr);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
    }
    ~Pane() { pane.DestroyWindow(); }
};

} // namespace

TEST(CLQIPProfileGeneralPropertyWnd, AnUnknownFindTypeShowsAnyEdgeAndStaysUntilARadioIsClicked)
{
    // 0 belongs to none of the radios. The pane checks the any-edge radio for display but must not
    // write that choice back by itself.
    Pane p(true, 0);
    EXPECT_EQ(panetest::IsChecked(&p.pane, IDC_LQIP_ANY_EDGE), 1);
    EXPECT_EQ(p.edited.GetProfileInfo().GetFindType(), 0);
    const struct
    {
        UINT radio;
        int findType;
        // The range applies only to the black and white edge types; for the other two its edit and
        // slider are disabled.
        bool rangeEnabled;
    } cases[] = {{IDC_LQIP_CENTER_EDGE, LQPF_CENTER_EDGE, false},
                 {IDC_LQIP_BLACK_EDGE, LQPF_BLACK_EDGE, true},
                 {IDC_LQIP_ANY_EDGE, 7, false},
                 {IDC_LQIP_WHITE_EDGE, LQPF_WHITE_EDGE, true}};
    for (const auto& c : cases) {
        uimtest::Click(&p.pane, static_cast<int>(c.radio));
        EXPECT_EQ(p.edited.GetProfileInfo().GetFindType(), c.findType) << c.radio;
        EXPECT_EQ(p.second.GetProfileInfo().GetFindType(), c.findType) << c.radio;
        EXPECT_EQ(uimtest::IsEnabled(&p.pane, IDC_LQIP_RANGE_EDIT), c.rangeEnabled) << c.radio;
        EXPECT_EQ(uimtest::IsEnabled(&p.pane, IDC_LQIP_RANGE_SLIDER), c.rangeEnabled) << c.radio;
    }
    const std::vector<Posted> posted = p.log.Take();
    // Four clicks post four messages; opening the pane with the unknown type posts none.
    EXPECT_EQ(posted.size(), 4u);
    for (const Posted& m : posted)
        EXPECT_EQ(m, (Posted{LQMSG_PROFILE_GENERAL_CHANGED, 0, 0}));
}

TEST(CLQIPProfileGeneralPropertyWnd, APercentageIsStoredAsARatioAndShownAgainAsTyped)
{
    // A ratio kept as a float is seldom exact: 29 percent is stored slightly below 0.29, so
    // cutting 100 times the ratio could show 28. The display has to round.
    for (int percent : {1, 28, 29, 30, 57, 100}) {
        CLQProfileManagerInfo edited;
        {
            Pane p;
            CString text;
            text.Format("%d", percent);
            // From another value, so the edit changes.
            uimtest::Type(&p.pane, IDC_LQIP_CONTRAST_EDIT, percent == 50 ? "51" : "50");
            uimtest::Type(&p.pane, IDC_LQIP_CONTRAST_EDIT, text);
            EXPECT_EQ(p.edited.GetProfileInfo().GetMinGapRatio(), static_cast<float>(percent) * 0.01f);
            EXPECT_EQ(p.second.GetProfileInfo().GetMinGapRatio(), static_cast<float>(percent) * 0.01f);
            // The record is copied out before the first pane goes, so the second one can know the
            // percentage only from the stored ratio.
            edited = p.edited;
        }
        panetest::MessageLog log;
        CLQIPProfileGeneralPropertyWnd again;
        again.SetProperty(&edited, nullptr);
        panetest::CreateAlone(again);
        CString expected;
        expected.Format("%d", percent);
        EXPECT_EQ(uimtest::ItemText(&again, IDC_LQIP_CONTRAST_EDIT), expected);
        again.DestroyWindow();
    }
}

TEST(CLQIPProfileGeneralPropertyWnd, AValueOutsideItsRangeIsRefusedWithAMessage)
{
    Pane p;
    const int width = p.edited.GetProfileInfo().GetLineWidth();
    // Catches the message boxes, so they can be counted and do not hold up the test.
    uimtest::BoxRecorder boxes;
    // One text above the range, one below it and one that is no number; each brings exactly one
    // box and leaves the stored value, the log and the modified state as they were.
    for (const char* text : {"11", "0", "abc"})
        uimtest::Type(&p.pane, IDC_LQIP_STRENGTH_EDIT, text);
    EXPECT_EQ(boxes.boxes.size(), 3u);
    EXPECT_EQ(p.edited.GetProfileInfo().GetLineWidth(), width);
    EXPECT_TRUE(p.log.Take().empty());
    EXPECT_FALSE(p.pane.IsModified());
}

TEST(CLQIPProfileGeneralPropertyWnd, ASliderMoveWritesBothRecordsAndTheEdit)
{
    Pane p;
    auto* slider = dynamic_cast<CLQBitmapSlider*>(p.pane.GetDlgItem(IDC_LQIP_STRENGTH_SLIDER));
    ASSERT_NE(slider, nullptr);
    // The position is set first and the moving message sent after it, both with 8, as a drag would
    // leave them.
    slider->SetPos(8);
    ::SendMessageA(p.pane.m_hWnd, LQUXM_SLIDER_MOVING, IDC_LQIP_STRENGTH_SLIDER, 8);
    EXPECT_EQ(p.edited.GetProfileInfo().GetLineWidth(), 8);
    EXPECT_EQ(p.second.GetProfileInfo().GetLineWidth(), 8);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_STRENGTH_EDIT), "8");
    EXPECT_TRUE(p.pane.IsModified());
    p.pane.OnPreferenceReset();
    // 3 is the starting strength, since nothing was applied in between.
    EXPECT_EQ(p.edited.GetProfileInfo().GetLineWidth(), 3);
    EXPECT_EQ(p.second.GetProfileInfo().GetLineWidth(), 3);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_STRENGTH_EDIT), "3");
    const std::vector<Posted> posted = p.log.Take();
    // One message comes from the slider and one from the reset.
    ASSERT_EQ(posted.size(), 2u);
}

TEST(CLQIPProfileGeneralPropertyWnd, WithoutASecondRecordTheEditedRecordChangesSilently)
{
    Pane p(false);
    // The range edit is enabled only for a type such as this one, so the radio comes before the
    // typing. 45 is then stored as 0.45.
    uimtest::Click(&p.pane, IDC_LQIP_BLACK_EDGE);
    uimtest::Type(&p.pane, IDC_LQIP_RANGE_EDIT, "45");
    EXPECT_EQ(p.edited.GetProfileInfo().GetFindType(), LQPF_BLACK_EDGE);
    EXPECT_EQ(p.edited.GetProfileInfo().GetFindStepDRatio(), 0.45f);
    // Reset does change the record here, but without a second record it stays as silent as the
    // edits.
    p.pane.OnPreferenceReset();
    EXPECT_TRUE(p.log.Take().empty());
}
