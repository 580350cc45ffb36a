/*
 * Checks the chart data records (interval, intervals and angle) and the pointer array that holds
 * them. A record has a type, a use, its values and display names. Type, use and values go through
 * the archive while names do not, yet names count in comparisons, so a record read back equals its
 * source only when the source has no name. The class of a record decides its type, and stored data
 * cannot override that.
 */
#include <lqdisplay/CLQChartBaseData.h>

#include <lqdisplay/CLQChartAngleData.h>
#include <lqdisplay/CLQChartDataPtrArray.h>
#include <lqdisplay/CLQChartIntervalData.h>
#include <lqdisplay/CLQChartIntervalsData.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>

#include <gtest/gtest.h>

#include <memory>

TEST(CLQChartBaseData, RecordsStartWithTheirTypeAndDefaults)
{
    CLQChartIntervalData interval;
    CLQChartIntervalsData intervals;
    CLQChartAngleData angle;
    // The plain base record has no kind of its own. The derived classes set theirs on
    // construction.
    EXPECT_EQ(CLQChartBaseData().GetChartType(), LQCT_NONE);
    EXPECT_EQ(interval.GetChartType(), LQCT_INTERVAL);
    EXPECT_EQ(intervals.GetChartType(), LQCT_INTERVALS);
    EXPECT_EQ(angle.GetChartType(), LQCT_ANGLE);
    EXPECT_EQ(angle.GetChartUse(), LQCU_UNIFORM);
    EXPECT_EQ(interval.GetPos(), 0.0f);
    EXPECT_EQ(interval.GetInterval(), 1.0f);
    EXPECT_EQ(intervals.GetIntervals(), LQSizeF(1.0f, 1.0f));
    EXPECT_EQ(angle.GetAngle(), CLQDMS(45, 0, 0));
    EXPECT_EQ(angle.IsUseDMS(), 1);
}

TEST(CLQChartBaseData, WriteAndReadRestoreTypeUseAndValuesButNotNames)
{
    // The values set here differ from the defaults of 0 and 1, so a field that Read skipped would
    // show. They are exact in binary, which allows comparing floats with EXPECT_EQ.
    CLQChartIntervalData interval, intervalRead;
    interval.SetPos(2.5f);
    interval.SetInterval(0.25f);
    interval.SetName("Tick");
    lqtest::ArchiveRoundTrip(interval, intervalRead);
    EXPECT_EQ(intervalRead.GetPos(), 2.5f);
    EXPECT_EQ(intervalRead.GetInterval(), 0.25f);
    // The source was named "Tick", so an empty name here shows that names are not archived.
    EXPECT_EQ(intervalRead.GetName(), CString());

    CLQChartIntervalsData intervals, intervalsRead;
    intervals.SetPoses(LQSizeF(3.0f, 4.0f));
    intervals.SetIntervals(LQSizeF(0.5f, 2.0f));
    intervals.SetWidthName("W");
    lqtest::ArchiveRoundTrip(intervals, intervalsRead);
    EXPECT_EQ(intervalsRead.GetPoses(), LQSizeF(3.0f, 4.0f));
    EXPECT_EQ(intervalsRead.GetIntervals(), LQSizeF(0.5f, 2.0f));
    EXPECT_EQ(intervalsRead.GetWidthName(), CString());

    CLQChartAngleData angle, angleRead;
    // Use, angle and the DMS flag are all moved away from their defaults of uniform, 45 degrees
    // and 1.
    angle.SetChartUse(LQCU_CUSTOM);
    angle.SetAngle(CLQDMS(30, 15, 0));
    angle.AddAngle(CLQDMS(10, 0, 0));
    angle.AddAngle(CLQDMS(100, 30, 5));
    angle.SetUseDMS(0);
    angle.SetName("A");
    lqtest::ArchiveRoundTrip(angle, angleRead);
    EXPECT_EQ(angleRead.GetChartType(), LQCT_ANGLE);
    EXPECT_EQ(angleRead.GetChartUse(), LQCU_CUSTOM);
    EXPECT_EQ(angleRead.GetAngle(), CLQDMS(30, 15, 0));
    EXPECT_EQ(angleRead.GetAngleArray(), angle.GetAngleArray());
    EXPECT_EQ(angleRead.IsUseDMS(), 0);
    EXPECT_EQ(angleRead.GetName(), CString());
    // Equality includes the name, and the record read back has none, so "A" must be cleared before
    // the two can match.
    angle.SetName("");
    EXPECT_TRUE(angleRead.operator==(angle));
}

TEST(CLQChartBaseData, AStoredTypeNeverChangesTheClassOfARecord)
{
    // A damaged file that says "angle" for an interval record: Find by type must keep giving the class
    // the type stands for.
    CLQArchiveElement element;
    // The header is built by hand, because Write would store the record's true type.
    CLQArchiveElement* header = element.AddChild("Chart Data Ver.1");
    header->AddAttribute(CLQDataCell(static_cast<int>(LQCT_ANGLE)), "Style");
    header->AddAttribute(CLQDataCell(2.0f), "Use"); // wrong cell type: ignored
    CLQChartIntervalData interval;
    // Unusable header fields do not make Read fail: it still returns 1 and the record keeps its
    // own type and default use.
    EXPECT_EQ(interval.Read(&element), 1);
    EXPECT_EQ(interval.GetChartType(), LQCT_INTERVAL);
    EXPECT_EQ(interval.GetChartUse(), LQCU_UNIFORM);
    CLQChartBaseData plain;
    plain.Read(&element);
    // The base class has no type to defend, so it takes the stored one.
    EXPECT_EQ(plain.GetChartType(), LQCT_ANGLE);
}

TEST(CLQChartBaseData, EqualityComparesNamesAndClones)
{
    CLQChartIntervalData a, b;
    // Equal positions make the records equal, which leaves the name as the sole difference in the
    // next step.
    a.SetPos(1.0f);
    b.SetPos(1.0f);
    EXPECT_TRUE(a.operator==(b));
    b.SetName("Other");
    EXPECT_TRUE(a.operator!=(b));
    CLQChartIntervalsData c;
    EXPECT_FALSE(a.operator==(c)) << "records of different classes";
    // The clone is a new object that the caller has to delete.
    std::unique_ptr<CLQChartBaseData> clone(b.GetClone());
    // The copy is made through the base interface, so its class is checked: a copy of the base
    // part alone would lose position and interval.
    EXPECT_NE(dynamic_cast<CLQChartIntervalData*>(clone.get()), nullptr);
    EXPECT_TRUE(b.operator==(*clone));
}

TEST(CLQChartBaseData, AngleListEditing)
{
    CLQChartAngleData angle;
    for (int d : {10, 20, 30})
        angle.AddAngle(CLQDMS(d, 0, 0));
    EXPECT_EQ(angle.GetAngleArray()[2], CLQDMS(30, 0, 0));
    // The index counts from 0, so 2 removes the 30 and leaves 10 and 20.
    angle.RemoveAngle(2);
    ASSERT_EQ(angle.GetAngleArray().GetCount(), 2);
    EXPECT_EQ(angle.GetAngleArray()[1], CLQDMS(20, 0, 0));
    // An index past the end or below 0 is ignored, and the list stays at two angles.
    angle.RemoveAngle(5);
    angle.RemoveAngle(-1);
    EXPECT_EQ(angle.GetAngleArray().GetCount(), 2);
}

TEST(CLQChartDataPtrArray, FindSkipsNullsAndDeleteAllEmpties)
{
    CLQChartDataPtrArray records;
    // The null stands first, so Find has to step over it to reach either record.
    records.Add(nullptr);
    records.Add(new CLQChartIntervalsData);
    records.Add(new CLQChartAngleData);
    EXPECT_EQ(records.Find(LQCT_ANGLE), records[2]);
    EXPECT_EQ(records.Find(LQCT_INTERVAL), nullptr);
    // DeleteAll meets the null entry too, and must leave the array empty.
    records.DeleteAll();
    EXPECT_EQ(records.GetCount(), 0);
}
