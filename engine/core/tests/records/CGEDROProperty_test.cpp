/*
 * Checks how a DRO property turns its decimal settings and up to three values into a printf format
 * for an aligned column, and how the result property is archived and compared. The format cases
 * give a new property its sizes, then ask it for the digit counts and for the finished format. The
 * record test sends one set of values through an archive and then reads a partial element over
 * values already held.
 */
#include <gaugeengine/CGEDROProperty.h>
#include <gaugeengine/CGEResultProperty.h>

#include <gaugeengine/GEArchive.h>

#include <lqdata/CLQArchiveManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CGEDROProperty, FormatsForAlignedColumns)
{
    struct Case
    {
        int decimals;
        int minimum;
        double a, b, c;
        int places;
        const char* format;
    };
    // The width is the integer places plus the decimals plus one for the point: 1234.0 needs 4
    // places, so 4 + 3 + 1 gives "%8.3f". A minus sign takes a place as well, so -1.0 counts 2 and
    // gives "%6.3f". The minimum applies only when the values need fewer places.
    const Case cases[] = {
        {3, 3, 12.5, -3.0, 1234.0, 4, "%8.3f"},
        {3, 3, 0.5, 0.2, 0.1, 3, "%7.3f"},
        {3, 0, 0.5, 1.0, -1.0, 2, "%6.3f"},
        // Exact digit counts at and just below the powers of ten.
        {2, 0, 10.0, 0.0, 0.0, 2, "%5.2f"},
        {2, 0, 9.99, 0.0, 0.0, 1, "%4.2f"},
        {0, 0, 100.0, 99.0, 0.0, 3, "%4.0f"},
        {3, 0, 999.999, 0.0, 0.0, 3, "%7.3f"},
        {3, 0, 1000.0, 0.0, 0.0, 4, "%8.3f"},
        {1, 0, 1e6, -999999.0, 0.0, 7, "%9.1f"},
        {10, 0, std::nextafter(1e6, 0.0), 0.0, 0.0, 6, "%17.10f"},
        // What the column prints decides: 9.9996 shows as 10.000.
        {3, 0, 9.9996, 0.0, 0.0, 2, "%6.3f"},
    };
    for (const Case& c : cases) {
        CGEDROProperty p;
        p.SetDecimalSize(c.decimals, c.minimum);
        // Starting at -1 exposes a count that the call leaves unset.
        int places = -1;
        int decimals = -1;
        EXPECT_EQ(p.GetDecimalPoint(places, decimals, c.a, c.b, c.c), 1);
        EXPECT_EQ(places, c.places) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_EQ(p.GetDecimalFormat(c.a, c.b, c.c), c.format) << c.a;
    }
    CGEDROProperty p;
    // Without values there is nothing to align, so the format carries no width.
    EXPECT_EQ(p.GetDecimalFormat(), "%.3f");
    p.SetDecimalSize(4, 3);
    EXPECT_EQ(p.GetDecimalFormat(), "%.4f");
}

TEST(CGEDROProperty, RecordAssignmentAndComparison)
{
    CGEResultProperty written;
    EXPECT_EQ(written.IsUsePCS(), 0);
    EXPECT_EQ(written.GetDecimalSize(), 3);
    EXPECT_EQ(written.GetMinIntegerPlaces(), 3);
    written.SetUsePCS(1);
    written.SetDecimalSize(5, 2);
    CGEResultProperty read;
    // The two must differ before the round trip, or the equality after it would prove nothing.
    EXPECT_TRUE(read != written);
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read == written);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("DRO Property");
    ASSERT_EQ(written.Write(e), 1);
    ASSERT_EQ(e->GetAttributeCount(), 3);
    EXPECT_EQ(e->GetAttribute(0)->GetName(), "Use PCS");
    EXPECT_EQ(e->GetAttribute(1)->GetName(), "Decimal Size");
    EXPECT_EQ(e->GetAttribute(2)->GetName(), "Min DP Over Size");

    // A read starts from the current values.
    CLQArchiveElement* partial = archive.AddRootElement("Partial");
    // Only the decimal size is stored here, so it becomes 1 while the PCS flag (1) and the minimum
    // (2) stay as copied from written.
    WriteArchiveAttribute(partial, "Decimal Size", 1);
    CGEDROProperty p = written;
    ASSERT_EQ(p.Read(partial), 1);
    EXPECT_EQ(p.GetDecimalSize(), 1);
    EXPECT_EQ(p.IsUsePCS(), 1);
    EXPECT_EQ(p.GetMinIntegerPlaces(), 2);
}

} // namespace
