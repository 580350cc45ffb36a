/*
 * Checks what the chart property pages share, using the circle kind's interval page as the
 * example, and then the display facade that hosts one page per kind. In the page tests an edit
 * goes to the default style, and to the selected reticle's local style if there is one, after
 * which a message may be posted to the log. Those messages carry the address of an id copy held by
 * the page, so pages must outlive the messages in the queue. The facade tests cover which pages
 * are built, idle refresh and the order of teardown.
 */
#include <lquimanager/CLQChartAnglePropertyWnd.h>
#include <lquimanager/CLQChartIntervalPropertyWnd.h>
#include <lquimanager/CLQChartIntervalsPropertyWnd.h>
#include <lquimanager/CLQChartRadiusAnglePropertyWnd.h>
#include <lquimanager/CLQDisplayUI.h>
#include <lquimanager/CLQPreferenceDialog.h>
#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartObjectBaseProperty.h>
#include <lqdisplay/CLQChartObjectPropertyManager.h>
#include <lqdisplay/CLQGraphicObjectPropertyPtrArray.h>
#include <lqdisplay/LQGraphicObjectKinds.h>

#include <mfcwnd/CComboBox.h>
#include <mfcwnd/CSpinButtonCtrl.h>

#include <win32/Message.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using panetest::Posted;

constexpr UINT kShow = 7541;
constexpr UINT kLineStyle = 7545;
constexpr UINT kLineWeight = 7548;
constexpr UINT kDecimalEdit = 7569;
constexpr UINT kDecimalSpin = 7570;

// The style is used after this local manager is gone, so the caller is its sole owner. Creating a
// style does not register it; that takes AddProperty.
std::unique_ptr<CLQChartObjectBaseProperty> StyleOf(const GUID& kind)
{
    CLQChartObjectPropertyManager manager;
    return std::unique_ptr<CLQChartObjectBaseProperty>(manager.CreateProperty(kind));
}

std::unique_ptr<CLQChartObjectBaseProperty> Clone(CLQChartObjectBaseProperty& style)
{
    return std::unique_ptr<CLQChartObjectBaseProperty>(
        dynamic_cast<CLQChartObjectBaseProperty*>(style.GetClone()));
}

// The circle kind's interval page on its own, with or without a selected reticle's style.
struct Page : panetest::AppFirst
{
    // The page keeps raw pointers to the styles and the log, so it is declared last and destroyed
    // first.
    std::unique_ptr<CLQChartObjectBaseProperty> defaults = StyleOf(LQGUID_CHART_CIRCLE);
    std::unique_ptr<CLQChartObjectBaseProperty> local;
    panetest::MessageLog log;
    CLQChartIntervalPropertyWnd page;

    // All values are set before SetProperty, because the page takes its saved state from there:
    // two decimals, the show state and the line colour are what Cancel and the decimal limit refer
    // back to.
    explicit Page(bool withLocal, bool localShown = true, bool xorLine = false)
    {
        defaults->SetDecimalSize(2);
        // Black is the line colour with which the page treats the line as drawn by XOR. It is set
        // before the clone, so the local style has it too.
        if (xorLine)
            defaults->SetLineColor(Gdiplus::Color(Gdiplus::Color::Black));
        if (withLocal) {
            // A selected reticle's kind shows as it does.
            defaults->SetShow(localShown ? 1 : 0);
            local = Clone(*defaults);
            local->SetShow(localShown ? 1 : 0);
        }
        page.SetProperty(defaults.get(), local.get());
        page.SetMessageWnd(&log);
        panetest::CreateAlone(page);
    }
    ~Page() { page.DestroyWindow(); }
    // The index doubles as the expected dash style, so the list's order has to match the LQDS_
    // values. Setting the selection from code does not count as a user's choice, hence the
    // explicit notification. A failed assertion leaves only this helper, and the calling test goes
    // on.
    void ChooseLineStyle(int index)
    {
        auto* list = dynamic_cast<CComboBox*>(page.GetDlgItem(kLineStyle));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(index);
        panetest::Notify(&page, kLineStyle, CBN_SELCHANGE);
    }
};

} // namespace

TEST(CLQChartBasePropertyWnd, WithoutASelectedReticleAStyleChangeGoesToTheDefaultAndPostsNothing)
{
    Page p(false);
    p.ChooseLineStyle(LQDS_DOT);
    EXPECT_EQ(p.defaults->GetDashStyle(), LQDS_DOT);
    EXPECT_TRUE(p.page.IsModified());
    // The default did change, but with no reticle selected there is nothing on the chart to
    // update.
    EXPECT_TRUE(p.log.Take().empty());
}

TEST(CLQChartBasePropertyWnd, WithASelectedReticleBothStylesChangeAndTheMessageCarriesThePagesIdCopy)
{
    Page p(true);
    p.ChooseLineStyle(LQDS_DASH);
    EXPECT_EQ(p.defaults->GetDashStyle(), LQDS_DASH);
    EXPECT_EQ(p.local->GetDashStyle(), LQDS_DASH);
    const std::vector<Posted> posted = p.log.Take();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].message, LQMSG_CHART_PROPERTY_CHANGED);
    // wParam holds an address, not the id itself. It has to be the page's own copy: the message is
    // read later, and the copy does not depend on the style still being there. The last check
    // compares the contents, which must agree.
    const auto* id = reinterpret_cast<const CLQGUID*>(posted[0].wParam);
    EXPECT_EQ(id, &p.page.GetLocalIDCopy());
    EXPECT_NE(id, &p.local->GetID());
    EXPECT_TRUE(*id == p.local->GetID());
}

TEST(CLQChartBasePropertyWnd, ShowChartPostsShowAndHideWithThePage)
{
    // Both styles start hidden, so the first click shows the chart and the second hides it.
    Page p(true, false);
    panetest::ClickGroup(&p.page, kShow);
    EXPECT_EQ(p.defaults->IsShow(), 1);
    EXPECT_EQ(p.local->IsShow(), 1);
    panetest::ClickGroup(&p.page, kShow);
    EXPECT_EQ(p.defaults->IsShow(), 0);
    const LPARAM page = reinterpret_cast<LPARAM>(&p.page);
    // Show and hide identify the kind by the default style's id, even with a reticle selected,
    // while a style change carries the local id.
    const WPARAM id = reinterpret_cast<WPARAM>(&p.page.GetDefaultIDCopy());
    EXPECT_EQ(p.log.Take(),
              (std::vector<Posted>{{LQMSG_CHART_SHOW, id, page}, {LQMSG_CHART_HIDE, id, page}}));
}

TEST(CLQChartBasePropertyWnd, TheDecimalSpinStopsFiveAboveTheSavedValue)
{
    Page p(true);
    auto* spin = dynamic_cast<CSpinButtonCtrl*>(p.page.GetDlgItem(kDecimalSpin));
    ASSERT_NE(spin, nullptr);
    // The saved value is 2, so the limit is 2 + 5 = 7; twelve free steps would have reached 14.
    for (int i = 0; i < 12; ++i)
        spin->Step(TRUE);
    EXPECT_EQ(p.defaults->GetDecimalSize(), 7);
    EXPECT_EQ(p.local->GetDecimalSize(), 7);
    EXPECT_EQ(uimtest::ItemText(&p.page, kDecimalEdit), "7");
    // Twelve steps down from 7 would give -5; the value stops at 0.
    for (int i = 0; i < 12; ++i)
        spin->Step(FALSE);
    EXPECT_EQ(p.local->GetDecimalSize(), 0);
    // A typed number above the limit is cut to 7 and written back to the edit, not refused. The
    // limit still counts from the saved 2, not from the current 0.
    uimtest::Type(&p.page, kDecimalEdit, "40");
    EXPECT_EQ(uimtest::ItemText(&p.page, kDecimalEdit), "7");
    EXPECT_EQ(p.local->GetDecimalSize(), 7);
}

TEST(CLQChartBasePropertyWnd, ALineDrawnByXorDisablesTheLineStyleControls)
{
    // Only the line style is disabled by XOR, not the weight. The second page, equal except for
    // its colour, shows that the colour is the cause.
    Page p(true, true, true);
    EXPECT_FALSE(uimtest::IsEnabled(&p.page, kLineStyle));
    EXPECT_TRUE(uimtest::IsEnabled(&p.page, kLineWeight));
    Page q(true, true, false);
    EXPECT_TRUE(uimtest::IsEnabled(&q.page, kLineStyle));
}

TEST(CLQChartBasePropertyWnd, CancelRestoresTheSnapshotAndPostsOnlyAChangedShowState)
{
    {
        Page p(true);
        p.ChooseLineStyle(LQDS_DASHDOT);
        // Take also empties the log, so what follows sees only the messages that Cancel posts.
        p.log.Take();
        p.page.Cancel();
        EXPECT_EQ(p.defaults->GetDashStyle(), LQDS_SOLID);
        EXPECT_EQ(p.local->GetDashStyle(), LQDS_SOLID);
        // The restored dash style is not announced; only a show state that differs from the
        // snapshot is.
        EXPECT_TRUE(p.log.Take().empty());
    }
    Page p(true, false);
    panetest::ClickGroup(&p.page, kShow);
    p.log.Take();
    p.page.Cancel();
    EXPECT_EQ(p.defaults->IsShow(), 0);
    // The snapshot was hidden and the click had shown the chart, so Cancel posts a hide. Its
    // lParam is 0, whereas a click on the show group passes the page.
    EXPECT_EQ(p.log.Take(), (std::vector<Posted>{{LQMSG_CHART_HIDE,
                                                  reinterpret_cast<WPARAM>(&p.page.GetDefaultIDCopy()), 0}}));
}

TEST(CLQChartBasePropertyWnd, ResetKeepsEachStylesOwnIdAndRefillsTheData)
{
    Page p(true);
    // A selected reticle's style may carry an id of its own.
    CLQGUID own;
    own.Create();
    p.local->GetID() = own;
    // The id changed after the page had first been given the style, so the style is handed over
    // again for the page to take the new id.
    p.page.SetLocalProperty(p.local.get());
    auto* data = dynamic_cast<CLQChartIntervalData*>(p.defaults->GetChartData(LQCT_INTERVAL));
    ASSERT_NE(data, nullptr);
    const float pos = data->GetPos();
    uimtest::Type(&p.page, IDC_LQCHART_INTERVAL_EDIT, "12");
    EXPECT_FLOAT_EQ(data->GetPos(), 12.0f);
    p.page.OnPreferenceReset();
    // The assignment replaced the record; the page took the new one.
    data = dynamic_cast<CLQChartIntervalData*>(p.defaults->GetChartData(LQCT_INTERVAL));
    EXPECT_FLOAT_EQ(data->GetPos(), pos);
    // Typing once more proves that the page writes to the new record; a record pointer kept from
    // before the reset would leave this one unchanged.
    uimtest::Type(&p.page, IDC_LQCHART_INTERVAL_EDIT, "9");
    EXPECT_FLOAT_EQ(data->GetPos(), 9.0f);
    // Reset copies default values over both styles, yet each id must survive: the kind's id in the
    // default style, the created one in the local style.
    EXPECT_TRUE(p.defaults->GetID() == CLQGUID(LQGUID_CHART_CIRCLE));
    EXPECT_TRUE(p.local->GetID() == own);
}

TEST(CLQChartBasePropertyWnd, APageWithoutADefaultStyleEditsNothing)
{
    panetest::AppFirst app;
    std::unique_ptr<CLQChartObjectBaseProperty> local = StyleOf(LQGUID_CHART_CIRCLE);
    CLQChartIntervalPropertyWnd page;
    // A null default makes the page drop the local style too, so the handlers called below have
    // nothing to write to and must all cope with that.
    page.SetProperty(nullptr, local.get());
    panetest::CreateAlone(page);
    panetest::Notify(&page, kLineStyle, CBN_SELCHANGE);
    panetest::ClickGroup(&page, kShow);
    page.OnPreferenceApply();
    page.OnPreferenceReset();
    page.Cancel();
    EXPECT_EQ(page.GetLocalProperty(), nullptr);
    EXPECT_EQ(local->GetDashStyle(), LQDS_SOLID);
    EXPECT_EQ(local->IsShow(), 0);
    page.DestroyWindow();
}

namespace {

struct Facade : panetest::AppFirst
{
    CLQChartObjectPropertyManager manager;
    CLQGraphicObjectPropertyPtrArray selected;
    panetest::MessageLog log;
    Facade() { manager.Initialize(); }
    // The facade is reached through a global accessor, so its window would survive into the next
    // test. It is destroyed here, before the members, while the manager, the selection and the log
    // still exist.
    ~Facade() { GetLQDisplayUI().DestroyChartPropertyWnd(); }
};

} // namespace

TEST(CLQDisplayUI, OnePagePerKindWithADefaultStyleOfTheDataPagesClass)
{
    Facade f;
    EXPECT_EQ(GetLQDisplayUI().ShowChartPropertyWnd(9000, &f.manager, f.selected, &f.log, 0, TRUE), 1);
    CLQPreferenceDialog* host = GetLQDisplayUI().GetChartPropertyWnd();
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(host->GetPageCount(), 8);
    EXPECT_NE(dynamic_cast<CLQChartIntervalPropertyWnd*>(host->GetPage(0)), nullptr);
    int angle = 0, intervals = 0, radiusAngle = 0;
    for (int i = 0; i < host->GetPageCount(); ++i) {
        CLQPreferencePage* page = host->GetPage(i);
        // Each page is tried against all three classes, because a page's position in the host is
        // not assumed beyond page 0.
        radiusAngle += dynamic_cast<CLQChartRadiusAnglePropertyWnd*>(page) != nullptr;
        angle += dynamic_cast<CLQChartAnglePropertyWnd*>(page) != nullptr;
        intervals += dynamic_cast<CLQChartIntervalsPropertyWnd*>(page) != nullptr;
    }
    EXPECT_EQ(radiusAngle, 1);
    EXPECT_EQ(angle, 2);
    EXPECT_EQ(intervals, 3);
    EXPECT_TRUE(host->IsWindowVisible());
    // FALSE hides the window without destroying it, so the host pointer stays the same.
    GetLQDisplayUI().ShowChartPropertyWnd(9000, &f.manager, f.selected, &f.log, 0, FALSE);
    EXPECT_EQ(GetLQDisplayUI().GetChartPropertyWnd(), host);
    EXPECT_FALSE(host->IsWindowVisible());

    // A kind without a default style has no page.
    GetLQDisplayUI().DestroyChartPropertyWnd();
    // The pages are chosen when the window is built. It is destroyed before the manager's styles
    // are removed, and the next show builds a new one from the single style left.
    f.manager.RemoveAll();
    f.manager.AddProperty(f.manager.CreateProperty(LQGUID_CHART_GRID));
    GetLQDisplayUI().ShowChartPropertyWnd(9000, &f.manager, f.selected, &f.log, 0, TRUE);
    ASSERT_EQ(GetLQDisplayUI().GetChartPropertyWnd()->GetPageCount(), 1);
    EXPECT_NE(dynamic_cast<CLQChartIntervalsPropertyWnd*>(GetLQDisplayUI().GetChartPropertyWnd()->GetPage(0)),
              nullptr);
}

TEST(CLQDisplayUI, IdleRefreshesTheModifiedStateOfTheShownPage)
{
    Facade f;
    GetLQDisplayUI().ShowChartPropertyWnd(9000, &f.manager, f.selected, &f.log, 0, TRUE);
    CLQPreferencePage* page = GetLQDisplayUI().GetChartPropertyWnd()->GetCurrentPage();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsModified());
    // The style is changed behind the page's back. No control notifies the page, so the modified
    // state can only be picked up by the idle call, which compares again.
    f.manager.GetDefaultProperty(f.manager.GetChartIDs()[0])->SetDashStyle(LQDS_DOT);
    GetLQDisplayUI().OnIdle();
    EXPECT_TRUE(page->IsModified());
}

TEST(CLQDisplayUI, DestroyingTheWindowDeliversWhatIsQueuedWhileTheIdsStillExist)
{
    Facade f;
    std::vector<CLQGUID> seen;
    // The id is copied during delivery, since wParam points into a page that is gone once the
    // window has been destroyed.
    f.log.onMessage = [&seen](const Posted& m) {
        seen.push_back(*reinterpret_cast<const CLQGUID*>(m.wParam));
    };
    GetLQDisplayUI().ShowChartPropertyWnd(9000, &f.manager, f.selected, &f.log, 0, TRUE);
    CLQPreferenceDialog* host = GetLQDisplayUI().GetChartPropertyWnd();
    // Each reset leaves one message in the queue, eight in all, and none has been pumped yet when
    // the window is destroyed.
    for (int i = 0; i < host->GetPageCount(); ++i)
        host->GetPage(i)->OnPreferenceReset();
    GetLQDisplayUI().DestroyChartPropertyWnd();
    EXPECT_EQ(GetLQDisplayUI().GetChartPropertyWnd(), nullptr);
    // Destruction has to deliver the queue first, in page order, which is the order of the
    // manager's chart ids.
    ASSERT_EQ(seen.size(), 8u);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(seen[i] == f.manager.GetChartIDs()[i]) << i;
    // Pumping afterwards must bring nothing new: a message delivered a second time would read an
    // id that no longer exists.
    panetest::Pump();
    EXPECT_EQ(seen.size(), 8u);
}
