/*
 * Checks dialogs in which a number is typed or spun: ratio, count, angle, diameter and offset. An
 * entry passes through a setter or an edit control, is limited to its range and is then handed on
 * in the option records. The tested angle setters return 1 for a value they accept and 0 for one
 * outside the range, keeping the nearest limit. Angles are entered relative to the active part
 * system but recorded with its rotation added, so tests that set a system depend on it being in
 * place first.
 */
#include <gaugeengine/CGEOptionSegmentPointLinesDlg.h>

#include "GEOptionDialogFixture.h"

#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionGage2LinesDlg.h>
#include <gaugeengine/CGEOptionLineCirclesDlg.h>
#include <gaugeengine/CGEOptionSegmentPointCirclesDlg.h>

#include <vector>

namespace {

using EnteredValues = OptionDialogBench;

// The cast is unchecked, so the array may hold nothing but segment point records. The ratios run
// from 0 to 1, while the dialog works in percent.
std::vector<double> Ratios(CGEOptionDataPtrArray& records)
{
    std::vector<double> out;
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        out.push_back(static_cast<CGEOptionDataSegmentPoint*>(records[i])->GetSegmentRatio());
    return out;
}

// Same precondition as for Ratios. The angles are in degrees and include the rotation of the part
// system.
std::vector<double> Angles(CGEOptionDataPtrArray& records)
{
    std::vector<double> out;
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
        out.push_back(static_cast<CGEOptionDataSegmentPoint*>(records[i])->GetSegmentAngle());
    return out;
}

} // namespace

TEST_F(EnteredValues, SegmentPointsOnLinesByPositionOrUniformCount)
{
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(40, 0))});
    CGEOptionSegmentPointLinesDlg dialog(&lines);
    ASSERT_TRUE(Open(dialog, CGEOptionSegmentPointLinesDlg::kTemplate));
    EXPECT_TRUE(Checked(dialog, CGEOptionSegmentPointLinesDlg::IDC_MIDPOINT)); // 50 % by default
    EXPECT_TRUE(OkEnabled(dialog));
    EXPECT_EQ(dialog.SetSegmentRatio(30), 1);
    // The midpoint box mirrors the ratio: it is ticked at 50 and goes off at 30.
    EXPECT_FALSE(Checked(dialog, CGEOptionSegmentPointLinesDlg::IDC_MIDPOINT));
    CGEOptionDataPtrArray records;
    dialog.GetOptionDatas(records);
    ASSERT_EQ(records.GetSize(), 1);
    // The lowest digit is the mode, 0x1 for a single position and 0x10 for uniform points; 0x100
    // is set in both modes.
    EXPECT_EQ(records[0]->GetOption(), 0x101u);
    EXPECT_DOUBLE_EQ(Ratios(records)[0], 0.3);
    // The array is used again for the uniform points below, so the first record is deleted here.
    records.DeleteAll();

    dialog.SelectMode(0x10);
    // "1" typed: the count becomes 2 and the edit keeps what was typed.
    dialog.GetCountEdit().SetWindowText(" 1");
    // Two is the least count, one point for each end. The text is left alone because rewriting it
    // while someone types would get in the way of an entry such as "15".
    EXPECT_EQ(dialog.GetUniformCount(), 2);
    EXPECT_EQ(dialog.GetCountEdit().GetWindowText(), " 1");
    dialog.GetCountEdit().SetWindowText(" 5");
    EXPECT_EQ(dialog.GetUniformCount(), 5);
    dialog.GetOptionDatas(records);
    // Point i lies at i / (5 - 1), so both ends of the line are included.
    EXPECT_EQ(Ratios(records), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(records[0]->GetOption(), 0x110u);
    records.DeleteAll();
    // 120 is refused with 0, yet the ratio moves to the limit of 100 instead of staying at its
    // earlier value.
    EXPECT_EQ(dialog.SetSegmentRatio(120), 0);
    EXPECT_EQ(dialog.GetSegmentRatio(), 100);
}

TEST_F(EnteredValues, StoredValuesOutsideTheirRangesAreClamped)
{
    const char* lines = "ConstructOption\\SegmentPointLines Dialog";
    // All three values are out of range: 250 becomes 100, a count of 1 becomes 2, and the option
    // 0x7 falls back to 0x1.
    Store(lines, "Segment Ratio", 250);
    Store(lines, "Uniform Ratio", 1);
    Store(lines, "SegmentPoint Option", 0x7);
    CGEMeasurePtrArray none;
    CGEOptionSegmentPointLinesDlg segments(&none);
    EXPECT_EQ(segments.GetSegmentRatio(), 100);
    EXPECT_EQ(segments.GetUniformCount(), 2);
    EXPECT_EQ(segments.GetSegmentOption(), 0x1u);
    // The first dialog has already read its values, so the upper limit of 99 needs a second one.
    Store(lines, "Uniform Ratio", 500);
    CGEOptionSegmentPointLinesDlg many(&none);
    EXPECT_EQ(many.GetUniformCount(), 99);

    StoreText("ConstructOption\\Gage2Lines Dialog", "Gage Distnace", "-3");
    CGEOptionGage2LinesDlg gage(&none, nullptr);
    // A negative diameter is not moved to a limit near 0; the dialog starts at 5 instead.
    EXPECT_DOUBLE_EQ(gage.GetDiameter(), 5.0);

    const char* circles = "ConstructOption\\SegmentPointCircles Dialog";
    StoreText(circles, "Segment Angle", "400");
    StoreText(circles, "Uniform Angle", "0.5");
    CGEOptionSegmentPointCirclesDlg round(&none);
    EXPECT_DOUBLE_EQ(round.GetSegmentAngle(), 360.0);
    EXPECT_DOUBLE_EQ(round.GetUniformAngle(), 1.0);
}

TEST_F(EnteredValues, SegmentPointsOnCirclesFollowTheSystemsXAxis)
{
    CGEMeasurePtrArray circles;
    selection(circles, {circle(0, 0, 10)});
    {
        CGEOptionSegmentPointCirclesDlg dialog(&circles);
        ASSERT_TRUE(Open(dialog, CGEOptionSegmentPointCirclesDlg::kTemplate));
        EXPECT_TRUE(OkEnabled(dialog));
        dialog.SelectMode(0x10);
        const struct
        {
            // The count is the number of whole steps in 360 degrees: 360 / 50 gives 7 points, from
            // 0 to 50 * 6 = 300. A step of 90 gives 4, so the point at 360 does not repeat the one
            // at 0.
            double step;
            int count;
        } cases[] = {{50, 7}, {90, 4}, {180, 2}, {1, 360}};
        for (const auto& c : cases) {
            ASSERT_EQ(dialog.SetUniformAngle(c.step), 1);
            CGEOptionDataPtrArray records;
            dialog.GetOptionDatas(records);
            ASSERT_EQ(records.GetSize(), c.count) << c.step;
            EXPECT_DOUBLE_EQ(Angles(records).back(), c.step * (c.count - 1));
            records.DeleteAll();
        }
        // A step above 180 would leave fewer than two points on the circle, so 200 is refused and
        // 180 is kept.
        EXPECT_EQ(dialog.SetUniformAngle(200), 0);
        EXPECT_DOUBLE_EQ(dialog.GetUniformAngle(), 180.0);
    }
    usePartSystem(LQPointD(0, 0), 30.0);
    CGEOptionSegmentPointCirclesDlg dialog(&circles);
    ASSERT_TRUE(Open(dialog, CGEOptionSegmentPointCirclesDlg::kTemplate));
    dialog.SelectMode(0x1);
    ASSERT_EQ(dialog.SetSegmentAngle(180), 1);
    CGEOptionDataPtrArray records;
    dialog.GetOptionDatas(records);
    ASSERT_EQ(records.GetSize(), 1);
    EXPECT_EQ(records[0]->GetOption(), 0x1001u);
    // 180 degrees from the x axis of a system turned by 30 is 180 + 30 = 210 in the record.
    EXPECT_NEAR(Angles(records)[0], 210.0, 1e-6);
    records.DeleteAll();
}

TEST_F(EnteredValues, TangentAngleAndGageDiameter)
{
    CGEMeasurePtrArray circles;
    selection(circles, {circle(0, 0, 10)});
    usePartSystem(LQPointD(0, 0), 30.0);
    {
        CGEOptionLineCirclesDlg dialog(&circles);
        ASSERT_TRUE(Open(dialog, CGEOptionLineCirclesDlg::kTemplate));
        EXPECT_EQ(dialog.SetTangentAngle(45), 1);
        // 400 typed: the angle is kept at 360, and nothing goes to the preview.
        EXPECT_EQ(dialog.SetTangentAngle(400), 0);
        EXPECT_DOUBLE_EQ(dialog.GetTangentAngle(), 360.0);
        // The refused entry has left 360 in the dialog, so 45 is entered again before the record
        // is read.
        dialog.SetTangentAngle(45);
        CGEOptionDataLine record;
        dialog.GetOptionData(record);
        EXPECT_EQ(record.GetOption(), 0x100u);
        // The record holds 45 + 30 = 75, while the dialog itself goes on showing the angle in the
        // system.
        EXPECT_DOUBLE_EQ(record.GetTangentAngle(), 75.0);
    }
    // The gage part is meant to run without the turned system of the first half.
    GetGEAlignManager().RemoveAll();
    CGEMeasurePtrArray lines;
    selection(lines, {line(P(0, 0), P(40, 0)), line(P(0, 0), P(30, 30))});
    CLQGUID tool(GEID_CONSTRUCT_GAGE_LINE);
    CGEOptionGage2LinesDlg dialog(&lines, &tool);
    ASSERT_TRUE(Open(dialog, CGEOptionGage2LinesDlg::kTemplate));
    EXPECT_TRUE(OkEnabled(dialog));
    dialog.GetSpin().SetPos(8.0f);
    EXPECT_DOUBLE_EQ(dialog.GetDiameter(), 8.0);
    dialog.GetSpin().SetPos(0.0f); // ignored
    EXPECT_DOUBLE_EQ(dialog.GetDiameter(), 8.0);
    CGEOptionDataGage record;
    dialog.GetOptionData(record);
    // The record carries the last accepted diameter, not the ignored 0.
    EXPECT_DOUBLE_EQ(record.GetGageDistance(), 8.0);
}

#include <gaugeengine/CGEOptionOffsetDlg.h>

// Both groups are views of one offset. An entry in either changes the offset, from which the other
// group is filled again.
TEST_F(EnteredValues, TheOffsetGroupsFollowEachOtherAndEveryMeasureGetsTheOffset)
{
    CGEMeasurePtrArray measures;
    selection(measures, {point(0, 0), point(5, 5), point(9, 1)});
    CGEOptionOffsetDlg dialog(&measures);
    ASSERT_TRUE(Open(dialog, CGEOptionOffsetDlg::kTemplate));
    // The start offset is (1, 1, 0): radius sqrt(1 + 1), azimuth 45 and, as z is 0, colatitude 90.
    EXPECT_NEAR(dialog.GetEdit(CGEOptionOffsetDlg::IDC_RADIAL).GetValue(), std::sqrt(2.0), 1e-3);
    EXPECT_NEAR(dialog.GetEdit(CGEOptionOffsetDlg::IDC_AZIMUTH).GetValue(), 45.0, 1e-3);
    EXPECT_NEAR(dialog.GetEdit(CGEOptionOffsetDlg::IDC_COLATITUDE).GetValue(), 90.0, 1e-3);
    // A Cartesian entry shows in the spherical group...
    dialog.GetEdit(CGEOptionOffsetDlg::IDC_X).SetValue(0.0f);
    // With x at 0 the offset is (0, 1, 0), which points along y and so has azimuth 90.
    EXPECT_NEAR(dialog.GetEdit(CGEOptionOffsetDlg::IDC_AZIMUTH).GetValue(), 90.0, 1e-3);
    // ...and a spherical one in the Cartesian group; the offset is what both show.
    dialog.GetEdit(CGEOptionOffsetDlg::IDC_RADIAL).SetValue(2.0f);
    // The direction is kept and the radius doubled, so (0, 1, 0) becomes (0, 2, 0).
    EXPECT_NEAR(dialog.GetEdit(CGEOptionOffsetDlg::IDC_Y).GetValue(), 2.0, 1e-3);
    EXPECT_NEAR(dialog.GetOffset().Y, 2.0, 1e-4);
    EXPECT_NEAR(dialog.GetOffset().X, 0.0, 1e-4);
    CGEOptionDataPtrArray records;
    dialog.GetOptionDatas(records);
    // One record for each of the three measures, all with the same offset; the positions of the
    // points play no part in it.
    ASSERT_EQ(records.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_EQ(records[i]->GetOffset(), dialog.GetOffset());
    records.DeleteAll();
}
