/*
 * Drives a range edge pane through its edit box, spin button and type button, then checks the two
 * records behind it and the messages it posts. Pane ties both records, a message log and the pane
 * together, and the tests act on the controls as a user would. The box shows half of the stored
 * range size, so 5 in the box stands for 10 in both records.
 */
#include <lquimanager/CLQIPRangeEdgePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqip/CLQEdgeManagerInfo.h>

#include <mfcwnd/CSpinButtonCtrl.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

using panetest::Posted;

// The records and the log are declared before the pane because it is given their addresses;
// members are destroyed in reverse order, so the pane goes first.
struct Pane
{
    CLQEdgeManagerInfo edited;
    CLQEdgeManagerInfo second;
    panetest::MessageLog log;
    CLQIPRangeEdgePropertyWnd pane;

    explicit Pane(int largest)
    {
        lqtest::TestApp();
        pane.SetProperty(largest, &edited, &second);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
    }
    ~Pane() { pane.DestroyWindow(); }
    void Step(bool up, int times)
    {
        auto* spin = dynamic_cast<CSpinButtonCtrl*>(pane.GetDlgItem(IDC_LQIP_RANGE_SIZE_SPIN));
        ASSERT_NE(spin, nullptr);
        for (int i = 0; i < times; ++i)
            spin->Step(up ? TRUE : FALSE);
    }
};

} // namespace

TEST(CLQIPRangeEdgePropertyWnd, TheHalfSizeIsLimitedToOneAndTheLargestHalfSize)
{
    Pane p(50);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT), "5");
    // 80 is above the largest half size given to Pane, so it is cut to 50, and twice that, 100,
    // reaches both records.
    uimtest::Type(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT, "80");
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT), "50");
    EXPECT_EQ(p.edited.GetRangeSize(), 100);
    EXPECT_EQ(p.second.GetRangeSize(), 100);
    p.Step(true, 3);
    EXPECT_EQ(p.edited.GetRangeSize(), 100);
    // 49 steps down lead from 50 to 1; the other 11 must leave it there, with a stored size of 2.
    p.Step(false, 60);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT), "1");
    EXPECT_EQ(p.edited.GetRangeSize(), 2);
    for (const Posted& m : p.log.Take())
        EXPECT_EQ(m, (Posted{LQMSG_RANGE_EDGE_CHANGED, LQREP_SIZE, 0}));
}

TEST(CLQIPRangeEdgePropertyWnd, ANonNumberIsReportedAndTheHalfSizeShownAgain)
{
    Pane p(50);
    uimtest::BoxRecorder boxes;
    uimtest::Type(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT, "x1");
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT), "5");
    EXPECT_EQ(p.edited.GetRangeSize(), 10);
    EXPECT_TRUE(p.log.Take().empty());
}

TEST(CLQIPRangeEdgePropertyWnd, TheTypeRenamesTheSizeGroupAndResetRestoresTheApply)
{
    Pane p(100);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_GROUP), "Rectangle's Half Width");
    uimtest::Click(&p.pane, IDC_LQIP_RANGE_CIRCLE);
    EXPECT_EQ(p.edited.GetRangeType(), LQERT_ELLIPSE);
    EXPECT_EQ(p.second.GetRangeType(), LQERT_ELLIPSE);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_GROUP), "Circle's Radius");
    EXPECT_TRUE(p.pane.IsModified());
    p.pane.OnPreferenceApply();
    uimtest::Type(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT, "20");
    // Apply made the ellipse of size 10 the state to return to, so only the 20 typed afterwards is
    // undone. The reset posts one message of its own, while Apply posts none.
    p.pane.OnPreferenceReset();
    EXPECT_EQ(p.edited.GetRangeSize(), 10);
    EXPECT_EQ(p.edited.GetRangeType(), LQERT_ELLIPSE);
    EXPECT_EQ(p.second.GetRangeSize(), 10);
    EXPECT_EQ(uimtest::ItemText(&p.pane, IDC_LQIP_RANGE_SIZE_EDIT), "5");
    EXPECT_EQ(p.log.Take(), (std::vector<Posted>{{LQMSG_RANGE_EDGE_CHANGED, LQREP_TYPE, 0},
                                                 {LQMSG_RANGE_EDGE_CHANGED, LQREP_SIZE, 0},
                                                 {LQMSG_RANGE_EDGE_CHANGED, LQREP_RESET, 0}}));
}
