/*
 * Checks a datum, made of an XY origin, an XY rotation in degrees and a Z origin, as a map from
 * device coordinates into its own system and back. The first tests fix the sign conventions with
 * small hand-worked cases; a seeded random test then holds points and angles against each other.
 * The alignment tests build datums from measured points and judge them mainly by where those
 * points land, with and without a reference datum. Values expected to come out without rounding
 * use EXPECT_EQ, the rest a tolerance.
 */
#include <lqmath/CLQGeometryDatum.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(CLQGeometryDatum, DefaultLeavesPointsAlone)
{
    CLQGeometryDatum datum;
    EXPECT_EQ(datum.IsIdentity(), 1);
    LQPoint3D p(12.25, -3.5, 7.0);
    datum.TransformPoint(p);
    EXPECT_EQ(p.X, 12.25);
    EXPECT_EQ(p.Y, -3.5);
    EXPECT_EQ(p.Z, 7.0);
    datum.InverseTransformPoint(p);
    EXPECT_EQ(p.X, 12.25);
}

TEST(CLQGeometryDatum, TransformAndInverse)
{
    CLQGeometryDatum datum;
    datum.SetOrigin(LQPointD(10.0, 20.0));
    datum.SetXYRotation(90.0);
    datum.SetZOrigin(5.0);
    EXPECT_EQ(datum.IsIdentity(), 0);

    // The system's X axis points along device +y: a point one unit up that axis is (1, 0) in the system.
    LQPoint3D p(10.0, 21.0, 6.0);
    datum.TransformPoint(p);
    EXPECT_NEAR(p.X, 1.0, 1e-12);
    EXPECT_NEAR(p.Y, 0.0, 1e-12);
    EXPECT_EQ(p.Z, 1.0);

    // Origin and Z origin stay as set above; only the rotation changes.
    datum.SetXYRotation(33.3);
    LQPoint3DArray points;
    points.Add(LQPoint3D(12.345678, -98.7654, 0.125));
    points.Add(LQPoint3D(-0.001, 50.0, -3.0));
    const LQPoint3DArray original = points;
    datum.TransformPoints(points);
    // A round trip alone would also pass if neither call did anything, so the points must first
    // have moved.
    EXPECT_GT(std::abs(points[0].X - original[0].X), 1.0);
    datum.InverseTransformPoints(points);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].X, original[i].X, 1e-12);
        EXPECT_NEAR(points[i].Y, original[i].Y, 1e-12);
        EXPECT_NEAR(points[i].Z, original[i].Z, 1e-12);
    }
}

// Directions come out in [0, 360) whichever way the rotation turns them past 0.
TEST(CLQGeometryDatum, TransformedAnglesStayInOneTurn)
{
    struct Case
    {
        double rotation, angle, expected;
    };
    // The expected value is the angle less the rotation, brought into one turn: 10 - 30 = -20
    // gives 340, and 730 - 30 = 700 gives 340 as well.
    const Case cases[] = {
        {33.3, 40, 6.7}, {0, 350, 350}, {30, 10, 340}, {330, 10, 40},       {330, 30, 60},
        {330, 340, 10},  {-30, 10, 40}, {90, 90, 0},   {30, 10 + 720, 340},
    };
    for (const Case& c : cases) {
        CLQGeometryDatum datum;
        datum.SetXYRotation(c.rotation);
        double angle = c.angle;
        datum.TransformAngle(angle);
        EXPECT_NEAR(angle, c.expected, 1e-12) << c.rotation << " " << c.angle;
        EXPECT_GE(angle, 0.0);
        EXPECT_LT(angle, 360.0);
    }
}

TEST(CLQGeometryDatum, CompareAssignAndArchive)
{
    CLQGeometryDatum datum;
    datum.SetOrigin(LQPointD(-1.5, 2.25));
    datum.SetXYRotation(-12.5);
    datum.SetZOrigin(0.75);
    CLQGeometryDatum copy;
    EXPECT_NE(copy, datum);
    copy = datum;
    EXPECT_EQ(copy, datum);

    CLQArchiveManager archive;
    CLQArchiveElement* element = archive.AddRootElement("Geometry Datum");
    ASSERT_EQ(datum.Write(element), 1);
    // Names and order of the attributes are fixed here, as they make up the stored form.
    ASSERT_EQ(element->GetAttributeCount(), 3);
    EXPECT_EQ(element->GetAttribute(0)->GetName(), "Origin");
    EXPECT_EQ(element->GetAttribute(1)->GetName(), "XY Rotation");
    EXPECT_EQ(element->GetAttribute(2)->GetName(), "Z Origin");
    CLQGeometryDatum back;
    ASSERT_EQ(back.Read(element), 1);
    EXPECT_EQ(back, datum);

    // Missing and too short attributes leave their fields.
    CLQArchiveElement* partial = archive.AddRootElement("Partial");
    // A lone 7 under the rotation's name must not become the rotation, yet the read still reports
    // 1; only a null element gives 0.
    partial->AddAttribute(CLQDataCell(7), "XY Rotation");
    CLQGeometryDatum kept = datum;
    ASSERT_EQ(kept.Read(partial), 1);
    EXPECT_EQ(kept, datum);
    EXPECT_EQ(kept.Read(nullptr), 0);
    EXPECT_EQ(datum.Write(nullptr), 0);
}

CLQGeometryDatum datumOf(double x, double y, double rotation, double z)
{
    CLQGeometryDatum d;
    d.SetOrigin(LQPointD(x, y));
    d.SetXYRotation(rotation);
    d.SetZOrigin(z);
    return d;
}

// Takes the point by value, so the caller's copy keeps its device coordinates.
LQPoint3D transformed(const CLQGeometryDatum& d, LQPoint3D p)
{
    d.TransformPoint(p);
    return p;
}

// fmod keeps the sign of its argument, so negative remainders are lifted by a turn: -30 gives 330
// and 750 gives 30.
double turnOf(double degrees)
{
    const double a = std::fmod(degrees, 360.0);
    return a < 0 ? a + 360 : a;
}

TEST(CLQGeometryDatum, RoundTripsAndAnglesAgreeWithDirections)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(-1, 1), angle(-720, 720);
    for (int i = 0; i < 200; ++i) {
        // Datums and points of one scale, as measured points lie near their part system.
        const double scale = i % 2 ? 1e6 : 10;
        const CLQGeometryDatum d =
            datumOf(scale * unit(random), scale * unit(random), angle(random), scale * unit(random));
        const LQPoint3D p(scale * unit(random), scale * unit(random), scale * unit(random));
        LQPoint3D q = p;
        d.TransformPoint(q);
        d.InverseTransformPoint(q);
        // The tolerance grows with the largest coordinate, from 1e-12 up to 1e-6 at the scale of
        // 1e6, since rounding errors grow with the numbers.
        const double bound = 1e-12 * std::max({1.0, std::fabs(p.X), std::fabs(p.Y), std::fabs(p.Z)});
        EXPECT_NEAR(q.X, p.X, bound);
        EXPECT_NEAR(q.Y, p.Y, bound);
        EXPECT_NEAR(q.Z, p.Z, bound);

        // A direction in device degrees, transformed, against the transformed points' direction.
        const double a = angle(random);
        // The second point lies far off in proportion to the coordinates, so rounding in them
        // hardly turns the direction. Its Z of 0 plays no part, as only X and Y are compared.
        const double length = 2 * scale;
        const LQPoint3D e(p.X + length * std::cos(a * 3.141592653589793 / 180),
                          p.Y + length * std::sin(a * 3.141592653589793 / 180), 0.0);
        const LQPoint3D tp = transformed(d, p), te = transformed(d, e);
        double t = a;
        d.TransformAngle(t);
        const double direction = std::atan2(te.Y - tp.Y, te.X - tp.X) * 180 / 3.141592653589793;
        // atan2 answers in -180 to 180 and the datum in 0 to 360, so the gap is taken the shorter
        // way round: 350 against -10 is 360 apart, which counts as 0.
        double diff = turnOf(t - direction);
        diff = std::min(diff, 360 - diff);
        EXPECT_LT(diff, 1e-12);
    }
    // Exactly, where the rotation is a multiple of 90.
    const CLQGeometryDatum quarter = datumOf(3, 4, 270, 1);
    // The offset (0, 5) turned back by 270 degrees is (-5, 0).
    const LQPoint3D q = transformed(quarter, LQPoint3D(3.0, 9.0, 2.0));
    EXPECT_EQ(q.X, -5.0);
    EXPECT_EQ(q.Y, 0.0);
}

// Each alignment maps its defining points where it says, against a reference and against none.
TEST(CLQGeometryDatum, AlignmentsMapTheirDefiningPoints)
{
    const CLQGeometryDatum reference = datumOf(5, -2, 30, 1.5);
    const LQPoint3D p(12, 7, 3), a(2, 1, 0), b(8, 9, 0), c(1, 6, 0);
    LQPoint3DArray ab;
    ab.Add(a);
    ab.Add(b);
    // From a to b is (6, 8), a length of 10, which is why b must land at 10 on the aligned axis.
    const double abAngle = std::atan2(8.0, 6.0) * 180 / 3.141592653589793;
    for (const CLQGeometryDatum* ref : {&reference, static_cast<const CLQGeometryDatum*>(nullptr)}) {
        const double tr = ref ? 30 : 0, zr = ref ? 1.5 : 0;
        // One datum serves all the alignments in turn, so each must set its fields afresh and not
        // build on the previous result.
        CLQGeometryDatum d;
        ASSERT_EQ(d.AlignXYOrigin(p, ref), 1);
        EXPECT_NEAR(transformed(d, p).X, 0, 1e-12);
        EXPECT_NEAR(transformed(d, p).Y, 0, 1e-12);
        EXPECT_EQ(d.GetXYRotation(), tr);
        EXPECT_EQ(d.GetZOrigin(), zr);

        ASSERT_EQ(d.AlignXAxisParallel(p, ref), 1);
        EXPECT_NEAR(transformed(d, p).Y, 0, 1e-12);
        EXPECT_EQ(d.GetXYRotation(), tr);
        if (ref) {
            // The X axis has moved through p, but the new origin still lies on the reference's Y
            // axis.
            EXPECT_NEAR(transformed(reference, LQPoint3D(d.GetOrigin().X, d.GetOrigin().Y, 0.0)).X, 0, 1e-12);
        }

        ASSERT_EQ(d.AlignYAxisParallel(p, ref), 1);
        EXPECT_NEAR(transformed(d, p).X, 0, 1e-12);

        ASSERT_EQ(d.AlignXAxisRotate(p, ref), 1);
        EXPECT_NEAR(transformed(d, p).Y, 0, 1e-12);
        // The axis must point towards p, not merely pass through it; the origin stays at the
        // reference's.
        EXPECT_GT(transformed(d, p).X, 0);
        EXPECT_EQ(d.GetOrigin().X, ref ? 5.0 : 0.0);

        ASSERT_EQ(d.AlignXAxisXYOrigin(ab, ref), 1);
        EXPECT_NEAR(transformed(d, a).X, 0, 1e-12);
        EXPECT_NEAR(transformed(d, b).X, 10, 1e-12);
        EXPECT_NEAR(transformed(d, b).Y, 0, 1e-12);
        EXPECT_NEAR(d.GetXYRotation(), abAngle, 1e-12);

        ASSERT_EQ(d.AlignYAxisXYOrigin(ab, ref), 1);
        EXPECT_NEAR(transformed(d, b).X, 0, 1e-12);
        EXPECT_NEAR(transformed(d, b).Y, 10, 1e-12);
        // With Y along a to b, the X axis lies 90 degrees behind: about 53.13 - 90 = -36.87,
        // stored as 323.13.
        EXPECT_NEAR(d.GetXYRotation(), turnOf(abAngle - 90), 1e-12);

        ASSERT_EQ(d.AlignXAxisYAxis(ab, c, ref), 1);
        EXPECT_NEAR(transformed(d, a).Y, 0, 1e-12);
        EXPECT_NEAR(transformed(d, b).Y, 0, 1e-12);
        EXPECT_NEAR(transformed(d, c).X, 0, 1e-12);

        ASSERT_EQ(d.AlignZOrigin(p, ref), 1);
        EXPECT_EQ(transformed(d, p).Z, 0.0);
        // Only Z is aligned: X and the rotation stay those of the device, even with a reference
        // turned by 30 degrees.
        EXPECT_EQ(transformed(d, p).X, p.X);
        EXPECT_EQ(d.GetXYRotation(), 0.0);

        // Keyed in: the origin and angle are given in the reference.
        ASSERT_EQ(d.AlignKey(LQPoint3D(4, 3, 2), 45, ref), 1);
        LQPoint3D keyed(4, 3, 2);
        // The keyed point is in reference coordinates, while the new datum maps device ones, so it
        // is taken back first.
        if (ref)
            reference.InverseTransformPoint(keyed);
        EXPECT_NEAR(transformed(d, keyed).X, 0, 1e-12);
        EXPECT_NEAR(transformed(d, keyed).Y, 0, 1e-12);
        EXPECT_NEAR(transformed(d, keyed).Z, 0, 1e-12);
        EXPECT_NEAR(d.GetXYRotation(), tr + 45, 1e-12);

        // With an offset along the reference axes: the measured point sits at minus the offset.
        ASSERT_EQ(d.AlignKeyOffset(p, LQPoint3D(2, -1, 0), ref), 1);
        EXPECT_NEAR(transformed(d, p).X, -2, 1e-12);
        EXPECT_NEAR(transformed(d, p).Y, 1, 1e-12);
        EXPECT_EQ(d.GetXYRotation(), tr);
    }
}

TEST(CLQGeometryDatum, AlignmentsRefuseCoincidentAndNonFinitePoints)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CLQGeometryDatum kept = datumOf(1, 2, 3, 4);
    const CLQGeometryDatum reference = datumOf(5, 6, 0, 0);
    LQPoint3DArray same, one, bad;
    same.Add(LQPoint3D(1, 1, 0));
    // The two points differ only in Z, so they give no direction in the plane.
    same.Add(LQPoint3D(1, 1, 5));
    one.Add(LQPoint3D(1, 1, 0));
    bad.Add(LQPoint3D(0, 0, 0));
    bad.Add(LQPoint3D(nan, 1.0, 0.0));
    CLQGeometryDatum d = kept;
    EXPECT_EQ(d.AlignXAxisXYOrigin(same, nullptr), 0);
    EXPECT_EQ(d.AlignYAxisXYOrigin(one, nullptr), 0);
    EXPECT_EQ(d.AlignXAxisXYOrigin(bad, nullptr), 0);
    EXPECT_EQ(d.AlignXAxisYAxis(same, LQPoint3D(0, 0, 0), nullptr), 0);
    // This point is the reference's own origin in XY, so the axis has nothing to turn towards.
    EXPECT_EQ(d.AlignXAxisRotate(LQPoint3D(5, 6, 1), &reference), 0);
    EXPECT_EQ(d.AlignXYOrigin(LQPoint3D(nan, 0.0, 0.0), nullptr), 0);
    EXPECT_EQ(d.AlignKey(LQPoint3D(0, 0, 0), nan, nullptr), 0);
    EXPECT_EQ(d.AlignZOrigin(LQPoint3D(0.0, 0.0, nan), nullptr), 0);
    // One check after all the refusals: none of them may have changed a field.
    EXPECT_EQ(d, kept);
}

} // namespace
