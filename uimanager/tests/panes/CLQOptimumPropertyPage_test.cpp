/*
 * Tests the panes that choose a fitting method for circles and lines, both inside the modal
 * dialogs opened through GetLQMathUI and as pages created alone. A modal call blocks, so the
 * user's steps are handed to WhenModal first and run while the dialog is open. The pane edits
 * either plain values or profile records, and a click is written to them at once. Posting a
 * message depends on which of these it was given, which is why the log is checked in each case.
 */
#include <lquimanager/CLQMathUI.h>
#include <lquimanager/CLQOptimumCirclePropertyWnd.h>
#include <lquimanager/CLQOptimumLinePropertyWnd.h>
#include <lquimanager/LQPaneMessages.h>

#include "PaneTestSupport.h"
#include "../common/UIManagerTestSupport.h"

#include <lqip/CLQProfileManagerInfo.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

using panetest::Posted;

TEST(CLQMathUI, TheCircleDialogShowsTheValueAndCancelLeavesWhatWasChosen)
{
    lqtest::TestApp();
    LQOptimumCircle value = LQOC_MIN_CIRCUMSCRIBED;
    // Starts at -1, which is also what IsChecked gives for a missing button, so the later
    // comparison with 1 fails if the step never ran.
    int shownMcc = -1;
    uimtest::WhenModal([&] {
        CDialog* dialog = uimtest::ModalDialog();
        shownMcc = panetest::IsChecked(dialog, IDC_LQOPTIMUM_MCC);
        uimtest::Click(dialog, IDC_LQOPTIMUM_LSC);
        uimtest::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(GetLQMathUI().ShowOptimumCirclePropertyWnd(&value, nullptr), IDCANCEL);
    EXPECT_EQ(shownMcc, 1);
    // The pane writes through the pointer at once; Cancel does not take it back.
    EXPECT_EQ(value, LQOC_LEAST_SQUARES);
}

TEST(CLQMathUI, TheLineDialogWritesBothValuesAndOkAnswersOne)
{
    lqtest::TestApp();
    LQOptimumLine value = LQOL_LEAST_SQUARES;
    LQOptimumLine second = LQOL_LEAST_SQUARES;
    uimtest::WhenModal([&] {
        CDialog* dialog = uimtest::ModalDialog();
        uimtest::Click(dialog, IDC_LQOPTIMUM_MCL);
        uimtest::Click(dialog, IDOK);
    });
    EXPECT_EQ(GetLQMathUI().ShowOptimumLinePropertyWnd(&value, &second), IDOK);
    EXPECT_EQ(static_cast<int>(value), 1);
    EXPECT_EQ(static_cast<int>(second), 1);
}

// Tries a plain value, one record and two records in turn with the same log. The first two must
// store the method but post nothing; the third must post the method as the message's first
// parameter. Each Take empties the log for the next case.
TEST(CLQOptimumCirclePropertyWnd, OnlyRecordModeWithASecondRecordPostsTheMethod)
{
    lqtest::TestApp();
    panetest::MessageLog log;
    {
        LQOptimumCircle value = LQOC_LEAST_SQUARES;
        CLQOptimumCirclePropertyWnd pane;
        pane.SetOptimum(&value, nullptr);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
        uimtest::Click(&pane, IDC_LQOPTIMUM_MZC);
        EXPECT_EQ(value, LQOC_MIN_ZONE);
        EXPECT_TRUE(pane.IsModified());
        // The window is destroyed before the log is read, so a message posted on closing would be
        // found too.
        pane.DestroyWindow();
        EXPECT_TRUE(log.Take().empty());
    }
    {
        CLQProfileManagerInfo edited;
        CLQOptimumCirclePropertyWnd pane;
        pane.SetProperty(&edited, nullptr);
        pane.SetMessageWnd(&log);
        panetest::CreateAlone(pane);
        uimtest::Click(&pane, IDC_LQOPTIMUM_MIC);
        EXPECT_EQ(edited.GetOptimumMethod(), LQOC_MAX_INSCRIBED);
        pane.DestroyWindow();
        EXPECT_TRUE(log.Take().empty());
    }
    CLQProfileManagerInfo edited;
    CLQProfileManagerInfo second;
    CLQOptimumCirclePropertyWnd pane;
    pane.SetProperty(&edited, &second);
    pane.SetMessageWnd(&log);
    panetest::CreateAlone(pane);
    uimtest::Click(&pane, IDC_LQOPTIMUM_MIC);
    EXPECT_EQ(second.GetOptimumMethod(), LQOC_MAX_INSCRIBED);
    EXPECT_EQ(log.Take(), (std::vector<Posted>{{LQMSG_OPTIMUM_CIRCLE_CHANGED, LQOC_MAX_INSCRIBED, 0}}));
    pane.DestroyWindow();
}

TEST(CLQOptimumCirclePropertyWnd, ResetInRecordModeRestoresTheLastApplyAndPostsIt)
{
    lqtest::TestApp();
    panetest::MessageLog log;
    CLQProfileManagerInfo edited;
    CLQProfileManagerInfo second;
    // The scan interval is a field the pane does not edit. It is 7 when the pane gets the record
    // and 9 before the reset, so a reset that copied the whole record back would show as 7.
    edited.SetScanInterval(7);
    CLQOptimumCirclePropertyWnd pane;
    pane.SetProperty(&edited, &second);
    pane.SetMessageWnd(&log);
    panetest::CreateAlone(pane);
    uimtest::Click(&pane, IDC_LQOPTIMUM_MCC);
    // From here on the circumscribed circle is the state to return to; the minimum zone chosen
    // next is what the reset undoes.
    pane.OnPreferenceApply();
    uimtest::Click(&pane, IDC_LQOPTIMUM_MZC);
    edited.SetScanInterval(9);
    // Drops the messages of the two clicks, leaving only the reset's own for the last check.
    log.Take();
    pane.OnPreferenceReset();
    EXPECT_EQ(edited.GetOptimumMethod(), LQOC_MIN_CIRCUMSCRIBED);
    EXPECT_EQ(second.GetOptimumMethod(), LQOC_MIN_CIRCUMSCRIBED);
    // Only the method is the pane's.
    EXPECT_EQ(edited.GetScanInterval(), 9);
    EXPECT_EQ(panetest::IsChecked(&pane, IDC_LQOPTIMUM_MCC), 1);
    EXPECT_FALSE(pane.IsModified());
    EXPECT_EQ(log.Take(), (std::vector<Posted>{{LQMSG_OPTIMUM_CIRCLE_CHANGED, LQOC_MIN_CIRCUMSCRIBED, 0}}));
    pane.DestroyWindow();
}
