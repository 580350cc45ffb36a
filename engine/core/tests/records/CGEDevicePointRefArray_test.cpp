/*
 * Exercises the list of device points with include flags and the list of integer rows, both in
 * memory and through an archive. Points are filtered into plain coordinate arrays, and both lists
 * are rebuilt from elements made by hand to pin down the order of reading. The two differ in one
 * rule: reading points replaces what the list held, while reading rows appends to it.
 */
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEInt2DArray.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

namespace {

// The middle point is the one not included, so a filtered copy has to close the gap it leaves.
CGEDevicePointRefArray ThreePoints()
{
    CGEDevicePointRefArray points;
    CGEDevicePoint a(LQPoint3D(1.0, 2.0, 3.0), 1);
    CGEDevicePoint b(LQPoint3D(-4.5, 0.25, 0.0), 0);
    CGEDevicePoint c(LQPoint3D(7.0, 8.0, -9.0), 1);
    points.Add(a);
    points.Add(b);
    points.Add(c);
    return points;
}

TEST(CGEDevicePoint, DefaultIsTheOriginNotIncluded)
{
    const CGEDevicePoint p;
    EXPECT_EQ(p.IsInclude(), 0);
    EXPECT_EQ(p.GetPoint().X, 0.0);
    EXPECT_EQ(p.GetPoint().Z, 0.0);
    // The include value is kept as the number given, not reduced to 0 or 1.
    CGEDevicePoint copy(CGEDevicePoint(LQPoint3D(1.0, 2.0, 3.0), 5));
    EXPECT_EQ(copy.IsInclude(), 5);
    EXPECT_EQ(copy.GetPoint().Y, 2.0);
}

TEST(CGEDevicePointRefArray, HandsOutAllOrIncludedPoints)
{
    const CGEDevicePointRefArray points = ThreePoints();
    LQPoint3DArray out;
    // A leftover entry: the count of 3 below holds only if the output array is emptied before it
    // is filled.
    out.Add(LQPoint3D(99.0, 99.0, 99.0));
    EXPECT_EQ(points.GetDevicePointArray(out, 0), 3);
    EXPECT_EQ(out[1].X, -4.5);
    EXPECT_EQ(points.GetDevicePointArray(out, 1), 2);
    // The second included point is the third one stored, hence Z is -9.
    EXPECT_EQ(out[1].Z, -9.0);
    LQPoint3FArray outF;
    EXPECT_EQ(points.GetDevicePointArray(outF, 1), 2);
    EXPECT_FLOAT_EQ(outF[0].Y, 2.0f);

    CGEDevicePointRefArray none;
    none.Add(CGEDevicePoint(LQPoint3D(1.0, 1.0, 1.0), 0));
    EXPECT_EQ(none.GetDevicePointArray(out, 1), 0);
    EXPECT_EQ(out.GetSize(), 0); // emptied even then
}

TEST(CGEDevicePointRefArray, ArchiveRoundTripAndStoredOrder)
{
    CGEDevicePointRefArray written = ThreePoints();
    CGEDevicePointRefArray read;
    read.Add(CGEDevicePoint(LQPoint3D(5.0, 5.0, 5.0), 1)); // replaced by the read
    lqtest::ArchiveRoundTrip(written, read);
    ASSERT_EQ(read.GetSize(), 3);
    for (INT_PTR i = 0; i < 3; ++i) {
        EXPECT_EQ(read[i].GetPoint().X, written[i].GetPoint().X);
        EXPECT_EQ(read[i].IsInclude(), written[i].IsInclude());
    }

    // Children named out of order keep their stored order; missing attributes give the defaults.
    CLQArchiveManager archive;
    // The names run 2, 0, 1, so sorting by name would put the origin first and X = 2 last. Each of
    // the first two children also lacks one attribute, which tests the defaults in the same pass.
    CLQArchiveElement* e = archive.AddRootElement("Points");
    WriteArchiveAttribute(e->AddChild("2"), "Device Point", LQPoint3D(2.0, 0.0, 0.0));
    CLQArchiveElement* zero = e->AddChild("0");
    WriteArchiveAttribute(zero, "Include", 1);
    CLQArchiveElement* one = e->AddChild("1");
    WriteArchiveAttribute(one, "Device Point", LQPoint3D(1.0, 0.0, 0.0));
    WriteArchiveAttribute(one, "Include", 1);
    CGEDevicePointRefArray ordered;
    ASSERT_EQ(ordered.Read(e), 1);
    ASSERT_EQ(ordered.GetSize(), 3);
    EXPECT_EQ(ordered[0].GetPoint().X, 2.0);
    EXPECT_EQ(ordered[0].IsInclude(), 0);    // no "Include"
    EXPECT_EQ(ordered[1].GetPoint().X, 0.0); // no "Device Point": the origin
    EXPECT_EQ(ordered[1].IsInclude(), 1);
    EXPECT_EQ(ordered[2].GetPoint().X, 1.0);
    // A null element is reported as 0 and leaves the three points in place.
    EXPECT_EQ(ordered.Read(nullptr), 0);
    EXPECT_EQ(ordered.GetSize(), 3);

    CGEDevicePointRefArray assigned;
    assigned = ordered;
    EXPECT_EQ(assigned.GetSize(), 3);
    EXPECT_EQ(assigned[2].IsInclude(), 1);
}

TEST(CGEInt2DArray, RowsRoundTripAndAReadAppends)
{
    CGEInt2DArray written;
    CLQIntArray row;
    row.Add(1);
    row.Add(2);
    written.Add(row);
    // The empty row sits between two filled ones, so losing it in the archive would shift the row
    // after it and change the count.
    written.Add(CLQIntArray()); // rows may be empty
    row.Add(3);
    written.Add(row);

    CGEInt2DArray read;
    CLQIntArray held;
    held.Add(-7);
    read.Add(held);
    lqtest::ArchiveRoundTrip(written, read);
    // One row held before plus three read gives 4, so the written rows start at index 1.
    ASSERT_EQ(read.GetSize(), 4);
    EXPECT_EQ(read[0][0], -7); // the rows held stay in front
    EXPECT_EQ(read[1].GetSize(), 2);
    EXPECT_EQ(read[2].GetSize(), 0);
    EXPECT_EQ(read[3][2], 3);

    // Attributes are taken by position, whatever their names; one holding no integers adds no row.
    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("Rows");
    // Here row holds 1, 2, 3 and held holds -7. The double stored between them is skipped, so held
    // lands at index 1 and not 2.
    WriteArchiveAttribute(e, "9", row);
    WriteArchiveAttribute(e, "x", 5.0);
    WriteArchiveAttribute(e, "0", held);
    CGEInt2DArray byPosition;
    ASSERT_EQ(byPosition.Read(e), 1);
    ASSERT_EQ(byPosition.GetSize(), 2);
    EXPECT_EQ(byPosition[0].GetSize(), 3);
    EXPECT_EQ(byPosition[1][0], -7);

    CGEInt2DArray copy;
    copy = byPosition;
    EXPECT_EQ(copy.GetSize(), 2);
    copy.RemoveAll();
    EXPECT_EQ(copy.GetSize(), 0);
}

} // namespace
