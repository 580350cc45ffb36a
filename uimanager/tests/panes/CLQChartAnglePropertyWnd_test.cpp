/*
 * Drives the angle kind's property page the way a user does and checks the two styles behind it.
 * The fixture builds a default style, clones it as the selected reticle's local style, gives both
 * to the page and opens the page in a window of its own. A click, spin step or notification then
 * goes through the page into both styles, and the tests read the results back through AnglesOf.
 * Uniform mode edits one angle, custom mode edits a list, and the mode decides which controls are
 * enabled.
 */
#include <lquimanager/CLQChartAnglePropertyWnd.h>

#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <mfcwnd/CSpinButtonCtrl.h>

#include <win32/Message.h>

#include <QItemSelectionModel>
#include <QListView>

#include <gtest/gtest.h>

#include <memory>

namespace {

const LQChartAngleIds& A = LQCHART_ANGLE_IDS;

// The cast gives null for a style without an angle record, and callers use the result unchecked,
// so pass only styles of the angle kind.
CLQChartAngleData* AnglesOf(CLQChartObjectBaseProperty& style)
{
    return dynamic_cast<CLQChartAngleData*>(style.GetChartData(LQCT_ANGLE));
}

// The angle kind's page with a shown, selected reticle, so its controls are enabled.
struct Page : panetest::AppFirst
{
    // The page works on raw pointers to these styles and to the log. Members are destroyed in
    // reverse order, so the page goes first and its targets last; keep it declared after them.
    std::unique_ptr<CLQChartObjectBaseProperty> defaults;
    std::unique_ptr<CLQChartObjectBaseProperty> local;
    panetest::MessageLog log;
    CLQChartAnglePropertyWnd page;

    Page(int angleMode, LQChartUse use, std::initializer_list<int> degrees = {}) : page(angleMode)
    {
        CLQChartObjectPropertyManager manager;
        defaults.reset(manager.CreateProperty(LQGUID_CHART_ANGLE));
        defaults->SetShow(1);
        AnglesOf(*defaults)->SetChartUse(use);
        // The angles go in before the clone is taken, so both styles start with the same list and
        // the page fills its rows from it on creation.
        for (int d : degrees)
            AnglesOf(*defaults)->AddAngle(CLQDMS(d, 0, 0));
        local.reset(dynamic_cast<CLQChartObjectBaseProperty*>(defaults->GetClone()));
        page.SetProperty(defaults.get(), local.get());
        page.SetMessageWnd(&log);
        panetest::CreateAlone(page);
    }
    // This body runs before any member is destroyed, so the window closes while both styles and
    // the log still exist.
    ~Page() { page.DestroyWindow(); }
    void Select(std::initializer_list<int> rows)
    {
        QListView* view = page.GetAngleList().GetListWidget();
        // The Select flag adds to the selection instead of replacing it, so {1, 3} ends with both
        // rows selected.
        for (int row : rows)
            view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
    }
};

} // namespace

TEST(CLQChartAnglePropertyWnd, NumericEntryStopsBelow180AndDegreeEntryReachesIt)
{
    {
        Page p(0, LQCU_UNIFORM);
        auto* spin = dynamic_cast<CLQNumericSpin*>(p.page.GetDlgItem(static_cast<int>(A.uniformSpin)));
        ASSERT_NE(spin, nullptr);
        // Only 1.5 degrees are left below 180; after three steps the spin must rest exactly on the
        // numeric limit.
        spin->SetPos(178.5f);
        for (int i = 0; i < 3; ++i)
            spin->Step(TRUE);
        EXPECT_LT(spin->GetPos(), 180.0f);
        EXPECT_FLOAT_EQ(spin->GetPos(), LQCHART_MAX_NUMERIC_ANGLE);
        // The angle is read from the style, not the control, to show that the steps reached the
        // data as well.
        double stored = 0;
        AnglesOf(*p.defaults)->GetAngle().GetAngle(stored);
        EXPECT_GT(stored, 179.0);
    }
    Page p(1, LQCU_UNIFORM);
    auto* dms = dynamic_cast<CLQDMSEdit*>(p.page.GetDlgItem(static_cast<int>(A.uniformDMS)));
    ASSERT_NE(dms, nullptr);
    EXPECT_FALSE(p.page.GetDlgItem(static_cast<int>(A.uniformEdit))->IsWindowVisible());
    CLQDMS low, high;
    dms->GetRange(low, high);
    EXPECT_EQ(high.Total(), CLQDMS(180, 0, 0).Total());
    dms->SetValue(CLQDMS(180, 0, 0));
    // The change notification is sent by hand. SendMessage returns only after the page has handled
    // it, so the styles can be read at once.
    NMHDR header{dms->m_hWnd, A.uniformDMS, LQUXM_DMSEDIT_CHANGED};
    ::SendMessageA(p.page.m_hWnd, WM_NOTIFY, A.uniformDMS, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(AnglesOf(*p.defaults)->GetAngle().Total(), CLQDMS(180, 0, 0).Total());
    EXPECT_EQ(AnglesOf(*p.local)->GetAngle().Total(), CLQDMS(180, 0, 0).Total());
}

TEST(CLQChartAnglePropertyWnd, DeleteRemovesTheSelectedAnglesAndTheLocalGetsTheDefaultsList)
{
    Page p(0, LQCU_CUSTOM, {10, 20, 30, 40});
    ASSERT_EQ(p.page.GetAngleList().GetCount(), 4);
    EXPECT_FALSE(uimtest::IsEnabled(&p.page, static_cast<int>(A.remove)));
    p.Select({1, 3});
    EXPECT_TRUE(uimtest::IsEnabled(&p.page, static_cast<int>(A.remove)));
    // Rows 1 and 3 hold 20 and 40, which leaves 10 and 30. Indices shift during deletion: once row
    // 1 is gone, 40 sits in row 2, so removing upwards by the old indices would miss it.
    uimtest::Click(&p.page, static_cast<int>(A.remove));
    CLQDMSArray& left = AnglesOf(*p.defaults)->GetAngleArray();
    ASSERT_EQ(left.GetSize(), 2);
    EXPECT_EQ(left[0].Degrees(), 10);
    EXPECT_EQ(left[1].Degrees(), 30);
    ASSERT_EQ(AnglesOf(*p.local)->GetAngleArray().GetSize(), 2);
    EXPECT_EQ(AnglesOf(*p.local)->GetAngleArray()[1].Degrees(), 30);
    EXPECT_EQ(p.page.GetAngleList().GetCount(), 2);
    // The deletion also leaves nothing selected, which disables the button again.
    EXPECT_FALSE(uimtest::IsEnabled(&p.page, static_cast<int>(A.remove)));

    // Unlike the single delete, this works without a selection.
    uimtest::Click(&p.page, static_cast<int>(A.removeAll));
    EXPECT_EQ(AnglesOf(*p.defaults)->GetAngleArray().GetSize(), 0);
    EXPECT_EQ(AnglesOf(*p.local)->GetAngleArray().GetSize(), 0);
    EXPECT_EQ(p.page.GetAngleList().GetCount(), 0);
    EXPECT_FALSE(p.log.Take().empty());
}

TEST(CLQChartAnglePropertyWnd, AddAppendsTheCustomAngleToBothListsAndTheUseRadiosSwitchTheControls)
{
    Page p(0, LQCU_UNIFORM);
    EXPECT_FALSE(uimtest::IsEnabled(&p.page, static_cast<int>(A.add)));
    uimtest::Click(&p.page, static_cast<int>(A.customRadio));
    EXPECT_EQ(AnglesOf(*p.defaults)->GetChartUse(), LQCU_CUSTOM);
    EXPECT_EQ(AnglesOf(*p.local)->GetChartUse(), LQCU_CUSTOM);
    EXPECT_TRUE(uimtest::IsEnabled(&p.page, static_cast<int>(A.add)));
    EXPECT_FALSE(uimtest::IsEnabled(&p.page, static_cast<int>(A.uniformEdit)));
    auto* spin = dynamic_cast<CLQNumericSpin*>(p.page.GetDlgItem(static_cast<int>(A.customSpin)));
    ASSERT_NE(spin, nullptr);
    // Half a degree is 30 minutes, so 12.5 must arrive in both lists as 12 degrees 30 minutes.
    spin->SetPos(12.5f);
    uimtest::Click(&p.page, static_cast<int>(A.add));
    ASSERT_EQ(AnglesOf(*p.defaults)->GetAngleArray().GetSize(), 1);
    ASSERT_EQ(AnglesOf(*p.local)->GetAngleArray().GetSize(), 1);
    EXPECT_EQ(AnglesOf(*p.defaults)->GetAngleArray()[0].Total(), CLQDMS(12, 30, 0).Total());
    EXPECT_EQ(p.page.GetAngleList().GetCount(), 1);
}
