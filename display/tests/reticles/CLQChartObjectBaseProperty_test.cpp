/*
 * Checks the style of a chart object: its defaults, the chart data records it holds, copying,
 * comparison and archiving. Records are made by CreateChartData for a type and handed over with
 * SetChartData, which keeps at most one per type. A style read from an archive or cloned has
 * records of its own. Reading tolerates a record of unknown type but refuses an element that has
 * no record list.
 */
#include <lqdisplay/CLQChartObjectBaseProperty.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>

#include <testsupport/ArchiveRoundTrip.h>
#include <testsupport/TestApp.h>

#include <lqdata/CLQArchiveElement.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CLQChartObjectBaseProperty, ANewStyleIsHiddenRedAndGreenWithLabels)
{
    lqtest::TestApp();
    CLQChartObjectBaseProperty style;
    EXPECT_EQ(style.IsShow(), 0);
    EXPECT_EQ(style.IsDisplayText(), 1);
    EXPECT_EQ(style.GetDecimalSize(), -1);
    EXPECT_EQ(style.IsLineXOR(), 0);
    // The value is ARGB with alpha in the top byte, so this is opaque red and the font colours
    // below are opaque green.
    EXPECT_EQ(style.GetLineColor().GetValue(), 0xFFFF0000u);
    EXPECT_EQ(style.GetFontColor().GetValue(), 0xFF00FF00u);
    EXPECT_EQ(style.GetDefaultFontColor().GetValue(), 0xFF00FF00u);
    EXPECT_EQ(style.IsDefaultFont(), 1);
    EXPECT_EQ(style.GetSelectionPenStyle().IsUse(), 0);
    EXPECT_EQ(style.GetChartDataArray().GetCount(), 0);
}

TEST(CLQChartObjectBaseProperty, SetChartDataKeepsOneRecordPerType)
{
    lqtest::TestApp();
    CLQChartObjectBaseProperty style;
    style.SetChartData(style.CreateChartData(LQCT_INTERVAL));
    style.SetChartData(style.CreateChartData(LQCT_ANGLE));
    auto* replacement = static_cast<CLQChartIntervalData*>(style.CreateChartData(LQCT_INTERVAL));
    replacement->SetPos(7.0f);
    // The interval record set first gives way to this one, so three calls leave two records.
    style.SetChartData(replacement);
    ASSERT_EQ(style.GetChartDataArray().GetCount(), 2);
    // The same pointer comes back: the style keeps the record it was given and not a copy.
    EXPECT_EQ(style.GetChartData(LQCT_INTERVAL), replacement);
    // A type without a record class gives null, whether it is the named "none" or a number outside
    // the known types.
    EXPECT_EQ(style.CreateChartData(LQCT_NONE), nullptr);
    EXPECT_EQ(style.CreateChartData(static_cast<LQChartType>(4)), nullptr);
}

TEST(CLQChartObjectBaseProperty, RoundTripKeepsValuesAndRecords)
{
    lqtest::TestApp();
    CLQChartObjectBaseProperty style, read;
    // The decimal size and the text flag start at -1 and 1, so the 2 and 0 set below would be
    // missed if Read skipped them.
    style.SetOffset(LQPointF(-12.5f, 3.0f));
    style.SetDecimalSize(2);
    style.SetDIMInterval(0.5f);
    style.SetDisplayText(0);
    auto* intervals = static_cast<CLQChartIntervalsData*>(style.CreateChartData(LQCT_INTERVALS));
    intervals->SetPoses(LQSizeF(5.0f, 6.0f));
    style.SetChartData(intervals);
    auto* angle = static_cast<CLQChartAngleData*>(style.CreateChartData(LQCT_ANGLE));
    angle->AddAngle(CLQDMS(60, 0, 0));
    style.SetChartData(angle);
    lqtest::ArchiveRoundTrip(style, read);
    EXPECT_EQ(read.GetOffset(), LQPointF(-12.5f, 3.0f));
    EXPECT_EQ(read.GetDecimalSize(), 2);
    EXPECT_EQ(read.GetDIMInterval(), 0.5f);
    EXPECT_EQ(read.IsDisplayText(), 0);
    EXPECT_TRUE(read.operator==(style));
    std::unique_ptr<CLQGraphicObjectBaseProperty> clone(style.GetClone());
    EXPECT_TRUE(style == *clone);
    // Changes a record through the clone. If the two styles shared their records, the change would
    // reach both and they would still compare equal.
    static_cast<CLQChartAngleData*>(
        static_cast<CLQChartObjectBaseProperty*>(clone.get())->GetChartData(LQCT_ANGLE))
        ->AddAngle(CLQDMS(1, 0, 0));
    EXPECT_TRUE(style != *clone) << "the clone owns copies of the records";
}

TEST(CLQChartObjectBaseProperty, ReadSkipsUnknownRecordTypesAndNeedsTheRecordList)
{
    lqtest::TestApp();
    CLQArchiveElement element;
    CLQChartObjectBaseProperty written;
    written.SetChartData(written.CreateChartData(LQCT_INTERVAL));
    // Moved away from its default of 1.
    written.SetDisplayText(0);
    written.Write(&element);
    // A record of a type without a class, as a damaged or newer file may hold.
    CLQArchiveElement* foreign = element.GetChild("Chart Properties")->AddChild("1");
    // No class belongs to type 9, so the reader cannot create a record for it and has to pass over
    // it.
    foreign->AddChild("Chart Data Ver.1")->AddAttribute(CLQDataCell(9), "Style");
    CLQChartObjectBaseProperty read;
    EXPECT_EQ(read.Read(&element), 1);
    // The known record survives next to the foreign one, and Read still reports success.
    ASSERT_EQ(read.GetChartDataArray().GetCount(), 1);
    EXPECT_NE(dynamic_cast<CLQChartIntervalData*>(read.GetChartData(LQCT_INTERVAL)), nullptr);

    CLQArchiveElement bare;
    // The property header is there and asks for labels off, but the "Chart Properties" list is
    // not.
    bare.AddChild("Chart Property Ver.1")->AddAttribute(CLQDataCell(0), "Display Text");
    CLQChartObjectBaseProperty missing;
    EXPECT_EQ(missing.Read(&bare), 0);
    // The label flag keeps its default of 1 although the element holds 0, so a refused read must
    // not leave the style half changed.
    EXPECT_EQ(missing.IsDisplayText(), 1);
}
