/*
 * Checks the dialog that sets how many points each step of a measure takes. Typed and stepped
 * counts go to a clone at once when they lie in the range, and OK copies them to the source, but
 * reports Cancel when nothing differs from the start. Multi mode is stored as a count of -1 while
 * the edit goes on showing a usable number. Each step keeps its own count, chosen through the step
 * list.
 */
#include <gaugeengine/CGEMeasureModePropertyDlg.h>

#include "../options/GEOptionDialogFixture.h"

#include <gaugeengine/GEKindIDs.h>

#include <mfcwnd/MessageBox.h>

#include <QTimer>

namespace {

struct MeasureMode : public OptionDialogBench
{
    static CString shown(CGEMeasureModePropertyDlg& d) { return d.GetCountEdit().GetWindowText(); }
    // Setting the text is enough for the dialog to take the count; unlike a focus-loss field, no
    // further message is sent.
    static void type(CGEMeasureModePropertyDlg& d, const char* text) { d.GetCountEdit().SetWindowText(text); }
    CGEMeasureBase* rectangle() { return create<CGEMeasureBase>(GEID_MEASURE_RECTANGLE); }
};

TEST_F(MeasureMode, OneGroupShowsFirstStepDisabledAndTheRangeFromTheFigure)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    // The lower limit belongs to the figure, so the tests ask for it instead of writing a number.
    const int minimum = c->GetDefaultMinCount(0);
    ASSERT_GT(minimum, 0);
    CGEMeasureModePropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureModePropertyDlg::kTemplate));
    auto* steps = dynamic_cast<CComboBox*>(d.GetDlgItem(CGEMeasureModePropertyDlg::IDC_STEP));
    ASSERT_NE(steps, nullptr);
    ASSERT_EQ(steps->GetCount(), 1);
    CString first;
    steps->GetLBText(0, first);
    EXPECT_EQ(first, "1st");
    EXPECT_FALSE(Enabled(d, CGEMeasureModePropertyDlg::IDC_STEP));
    int low = 0, high = 0;
    d.GetSpin().GetRange32(low, high);
    EXPECT_EQ(low, minimum);
    EXPECT_EQ(high, 99);
    EXPECT_TRUE(Checked(d, CGEMeasureModePropertyDlg::IDC_SINGLE));
    EXPECT_TRUE(Enabled(d, CGEMeasureModePropertyDlg::IDC_COUNT));
    CString expected;
    // Counts are shown padded to two places, so 3 appears as " 3".
    expected.Format("%2d", c->GetDeviceMinCount(0));
    EXPECT_EQ(shown(d), expected);
}

TEST_F(MeasureMode, TypedAndSteppedCountsOutsideTheRangeAreNotStored)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    const int minimum = c->GetDefaultMinCount(0);
    CGEMeasureModePropertyDlg d(c);
    ASSERT_TRUE(Open(d, CGEMeasureModePropertyDlg::kTemplate));
    struct Case
    {
        const char* typed;
        int stored;
    };
    // One below the minimum. The string must outlive the table, which keeps only a pointer to its
    // characters.
    CString below;
    below.Format("%d", minimum - 1);
    // A rejected entry falls back to the last stored count: the one below the minimum leaves 12,
    // and "x" leaves 99. The edit is rewritten to that count too, so it does not go on showing the
    // rejected text.
    const Case cases[] = {{"12", 12}, {below, 12}, {"99", 99}, {"x", 99}, {"40", 40}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        type(d, k.typed);
        EXPECT_EQ(d.GetClone()->GetDeviceMinCount(0), k.stored);
        CString expected;
        expected.Format("%2d", k.stored);
        EXPECT_EQ(shown(d), expected);
    }
    // The spin steps from the stored count and stops at 99.
    type(d, "98");
    d.GetSpin().Step(TRUE);
    EXPECT_EQ(d.GetClone()->GetDeviceMinCount(0), 99);
    d.GetSpin().Step(TRUE);
    EXPECT_EQ(d.GetClone()->GetDeviceMinCount(0), 99);
    EXPECT_EQ(shown(d), "99");
    // The source is untouched until OK.
    EXPECT_EQ(c->GetDeviceMinCount(0), minimum);
}

TEST_F(MeasureMode, OkWithoutAChangedCountClosesAsCancel)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    const int before = c->GetDeviceMinCount(0);
    {
        CGEMeasureModePropertyDlg d(c);
        // Queued before DoModal and run inside its loop, so the edits and OnOK meet a dialog that
        // is already open.
        QTimer::singleShot(0, &d, [&] {
            // Changed and changed back: nothing differs.
            type(d, "20");
            CString back;
            back.Format("%d", before);
            type(d, back);
            d.OnOK();
        });
        // The dialog compares the counts themselves and does not remember that something was
        // typed, so 20 and back again is no change.
        EXPECT_EQ(d.DoModal(), IDCANCEL);
    }
    CGEMeasureModePropertyDlg d(c);
    QTimer::singleShot(0, &d, [&] {
        type(d, "20");
        d.OnOK();
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(c->GetDeviceMinCount(0), 20);
    // The range still starts at the figure's own minimum, not at the stored count.
    CGEMeasureModePropertyDlg again(c);
    ASSERT_TRUE(Open(again, CGEMeasureModePropertyDlg::kTemplate));
    int low = 0, high = 0;
    again.GetSpin().GetRange32(low, high);
    EXPECT_EQ(low, c->GetDefaultMinCount(0));
    // Shows that 20 is above the minimum; without that, the check of the lower limit could not
    // tell the two apart.
    EXPECT_LT(low, 20);
}

TEST_F(MeasureMode, MultiModeStoresMinusOneAndDisablesTheCount)
{
    CGEMeasureBase* c = circle(0, 0, 5);
    ASSERT_NE(c, nullptr);
    const int minimum = c->GetDefaultMinCount(0);
    CGEMeasureModePropertyDlg d(c);
    QTimer::singleShot(0, &d, [&] {
        Click(d, CGEMeasureModePropertyDlg::IDC_MULTI);
        EXPECT_EQ(d.GetClone()->GetDeviceMinCount(0), -1);
        EXPECT_FALSE(Enabled(d, CGEMeasureModePropertyDlg::IDC_COUNT));
        EXPECT_FALSE(Enabled(d, CGEMeasureModePropertyDlg::IDC_COUNT_SPIN));
        // The clone holds -1, but the edit shows the figure's minimum. That is the number single
        // mode takes up again below.
        CString expected;
        expected.Format("%2d", minimum);
        EXPECT_EQ(shown(d), expected);
        d.OnOK();
    });
    ASSERT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(c->GetDeviceMinCount(0), -1);
    EXPECT_EQ(c->IsMultiMode(0), 1);

    // Reopened in multi mode: single mode again takes the shown count.
    CGEMeasureModePropertyDlg again(c);
    // The source now holds -1, so the dialog has to recognise multi mode from the stored count.
    ASSERT_TRUE(Open(again, CGEMeasureModePropertyDlg::kTemplate));
    EXPECT_TRUE(Checked(again, CGEMeasureModePropertyDlg::IDC_MULTI));
    Click(again, CGEMeasureModePropertyDlg::IDC_SINGLE);
    EXPECT_EQ(again.GetClone()->GetDeviceMinCount(0), minimum);
    EXPECT_TRUE(Enabled(again, CGEMeasureModePropertyDlg::IDC_COUNT));
}

TEST_F(MeasureMode, EveryGroupHasItsStep)
{
    CGEMeasureBase* r = rectangle();
    ASSERT_NE(r, nullptr);
    // Four steps are needed for the list below and for a third step to type into.
    ASSERT_EQ(r->GetMeasureStep(), 4);
    CGEMeasureModePropertyDlg d(r);
    ASSERT_TRUE(Open(d, CGEMeasureModePropertyDlg::kTemplate));
    auto* steps = dynamic_cast<CComboBox*>(d.GetDlgItem(CGEMeasureModePropertyDlg::IDC_STEP));
    ASSERT_NE(steps, nullptr);
    const char* names[] = {"1st", "2nd", "3rd", "4th"};
    ASSERT_EQ(steps->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        CString name;
        steps->GetLBText(i, name);
        EXPECT_EQ(name, names[i]);
    }
    EXPECT_TRUE(Enabled(d, CGEMeasureModePropertyDlg::IDC_STEP));
    // A count typed in the third step goes to that group only.
    steps->SetCurSel(2);
    d.SendMessage(
        WM_COMMAND,
        MAKEWPARAM(static_cast<WORD>(CGEMeasureModePropertyDlg::IDC_STEP), static_cast<WORD>(CBN_SELCHANGE)),
        reinterpret_cast<LPARAM>(steps->GetSafeHwnd()));
    ASSERT_EQ(d.GetStep(), 2);
    type(d, "7");
    EXPECT_EQ(d.GetClone()->GetDeviceMinCount(2), 7);
    // The first step still equals the source, so the 7 did not spread.
    EXPECT_EQ(d.GetClone()->GetDeviceMinCount(0), r->GetDeviceMinCount(0));
}

} // namespace
