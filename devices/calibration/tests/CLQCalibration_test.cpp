/*
 * Checks a single lens calibration: how it derives units per pixel from measured lengths, converts
 * between units, maps points between pixels and units, and survives an archive round trip. The
 * transform tests share one model, in which the offset from the pixel base is scaled per axis, its
 * y is negated, and the result is turned by the orientation and added to the unit base. Most
 * expected values are worked out by hand, while a randomised test recomputes them with a rotation
 * matrix over the length units.
 */
#include <lqcalibrationmanager/CLQCalibration.h>

#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <testsupport/ArchiveRoundTrip.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// The end points are in pixels and the length is the real distance between them. With the default
// unit, the length counts in the unit passed to Add, as the millimetre cases below show.
CLQCalLength Line(double x1, double y1, double x2, double y2, double length,
                  LQCalibrationUnit unit = LQCU_PIXEL)
{
    return CLQCalLength(LQPointD(x1, y1), LQPointD(x2, y2), length, unit);
}

CLQCalibration Scaled(LQCalibrationUnit unit, double x, double y, double orientation = 0.0)
{
    CLQCalibration calibration;
    // The scale is set directly, without measured lengths, so UpdateCalibration has no part in
    // these calibrations.
    calibration.SetUPP(unit, CLQUPP(x, y));
    calibration.SetOrientationRAD(orientation);
    return calibration;
}

void ExpectRelative(double expected, double actual, double relative, const char* what)
{
    // The tolerance is multiplied out instead of dividing by the expected value, so an expected 0
    // would demand an exact match and not divide by zero.
    EXPECT_LE(std::fabs(actual - expected), relative * std::fabs(expected)) << what << ": " << actual;
}

} // namespace

TEST(CLQCalibration, UnitsPerPixelFromLengths)
{
    struct Case
    {
        const char* name;
        std::vector<CLQCalLength> lengths;
        double x;
        double y;
    };
    // A single length sets both axes: (0,0)-(30,40) is 50 pixels long, and 5 / 50 gives 0.1 for
    // each. With one length across and one down, each axis gets its own scale, here 2 / 200 = 0.01
    // and 1.5 / 100 = 0.015.
    const Case cases[] = {
        {"100 px across = 1 mm", {Line(0, 0, 100, 0, 1.0)}, 0.01, 0.01},
        {"(0,0)-(30,40) = 5 mm", {Line(0, 0, 30, 40, 5.0)}, 0.1, 0.1},
        {"200 px across = 2 mm, 100 px down = 1.5 mm",
         {Line(0, 0, 200, 0, 2.0), Line(5, 5, 5, 105, 1.5)},
         0.01,
         0.015},
        {"coincident ends are skipped", {Line(7, 7, 7, 7, 9.0), Line(0, 0, 100, 0, 1.0)}, 0.01, 0.01},
        {"each length in its own unit",
         {Line(0, 0, 200, 0, 2000.0, LQCU_UM), Line(0, 0, 0, 100, 0.15, LQCU_CM)},
         0.01,
         0.015},
    };
    for (const Case& c : cases) {
        CLQCalibration calibration;
        for (const CLQCalLength& length : c.lengths)
            calibration.Add(LQCU_MM, length, 0);
        ASSERT_EQ(1, calibration.UpdateCalibration()) << c.name;
        ExpectRelative(c.x, calibration.GetUPP().X, 1e-12, c.name);
        ExpectRelative(c.y, calibration.GetUPP().Y, 1e-12, c.name);
        // Metres per pixel are computed along with the scale: 0.01 mm per pixel is 0.00001 m per
        // pixel.
        ExpectRelative(c.x / 1000.0, calibration.GetMPP().X, 1e-12, c.name);
        EXPECT_EQ(LQCU_MM, calibration.GetCalUnit()) << c.name;
    }
}

TEST(CLQCalibration, NothingToComputeFromKeepsTheScale)
{
    CLQCalibration calibration = Scaled(LQCU_MM, 0.5, 0.25);
    calibration.GetCalLengthArray().clear();
    EXPECT_EQ(0, calibration.UpdateCalibration());
    // Both ends coincide, so the line is 0 pixels long and cannot give a scale. The update reports
    // 0 and leaves the earlier scale alone.
    calibration.Add(LQCU_MM, Line(3, 4, 3, 4, 2.0), 1);
    EXPECT_EQ(0, calibration.UpdateCalibration());
    EXPECT_EQ(0.5, calibration.GetUPP().X);
    EXPECT_EQ(0.25, calibration.GetUPP().Y);
}

TEST(CLQCalibration, ChangeUnitRescalesBetweenLengthsAndRefusesPixel)
{
    CLQCalibration calibration = Scaled(LQCU_MM, 0.01, 0.02);
    EXPECT_EQ(1, calibration.ChangeUnit(LQCU_UM));
    EXPECT_DOUBLE_EQ(10.0, calibration.GetUPP().X);
    EXPECT_DOUBLE_EQ(20.0, calibration.GetUPP().Y);
    EXPECT_EQ(LQCU_UM, calibration.GetCalUnit());
    // Changing to the current unit counts as success and alters nothing.
    EXPECT_EQ(1, calibration.ChangeUnit(LQCU_UM));
    EXPECT_EQ(0, calibration.ChangeUnit(LQCU_PIXEL));
    EXPECT_EQ(LQCU_UM, calibration.GetCalUnit());
    EXPECT_DOUBLE_EQ(10.0, calibration.GetUPP().X);

    CLQCalibration pixels; // a new calibration counts in pixels
    // A scale in pixels has no real length behind it, so it cannot be turned into millimetres;
    // that takes SetUPP or measured lengths.
    EXPECT_EQ(0, pixels.ChangeUnit(LQCU_MM));
    EXPECT_EQ(LQCU_PIXEL, pixels.GetCalUnit());
}

TEST(CLQCalibration, TransformsWithOrientationZero)
{
    const CLQCalibration calibration = Scaled(LQCU_MM, 0.01, 0.01);
    struct Case
    {
        LQCalibrationUnit unit;
        LQPointD unitBase;
        LQPointD expected;
    };
    // The pixel lies 100 right of its base and 50 above it. At 0.01 mm per pixel that is +1 in x
    // and, because image y runs downwards, +0.5 in y: (5 + 1, 5 + 0.5). The second case gives the
    // unit base in micrometres, as the base must be in the unit asked for.
    const Case cases[] = {
        {LQCU_MM, LQPointD(5, 5), LQPointD(6.0, 5.5)},
        {LQCU_UM, LQPointD(5000, 5000), LQPointD(6000.0, 5500.0)},
    };
    const LQPointD pixelBase(100, 100);
    const LQPointD pixel(200, 50);
    for (const Case& c : cases) {
        const LQPointD u = calibration.GetUnitPoint(pixel, pixelBase, c.unitBase, c.unit);
        EXPECT_NEAR(c.expected.X, u.X, 1e-9);
        EXPECT_NEAR(c.expected.Y, u.Y, 1e-9);
        const LQPointD back = calibration.GetPixelPoint(u, pixelBase, c.unitBase, c.unit);
        EXPECT_NEAR(200.0, back.X, 1e-9);
        EXPECT_NEAR(50.0, back.Y, 1e-9);
    }
}

TEST(CLQCalibration, QuarterTurnRotatesFromUnitXTowardsUnitY)
{
    const CLQCalibration calibration = Scaled(LQCU_MM, 1.0, 1.0, std::numbers::pi / 2);
    // One pixel to the right is one millimetre along unit +X before the turn, +Y after it.
    const LQPointD u = calibration.GetUnitPoint(LQPointD(1, 0), LQPointD(0, 0), LQPointD(10, 20), LQCU_MM);
    // The cosine of the rounded quarter turn is not exactly zero, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(10.0, u.X, 1e-12);
    EXPECT_NEAR(21.0, u.Y, 1e-12);
}

TEST(CLQCalibration, TransformsAgreeWithARotationMatrixForEveryUnit)
{
    // A fixed seed repeats the same draws from run to run, so a failing pair of units can be
    // reproduced.
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> coordinate(-2000.0, 2000.0);
    std::uniform_real_distribution<double> angle(-std::numbers::pi, std::numbers::pi);
    std::uniform_real_distribution<double> scale(0.001, 0.05);
    for (int calUnit = LQCU_NM; calUnit <= LQCU_MILE; ++calUnit) {
        for (int unit = LQCU_NM; unit <= LQCU_MILE; ++unit) {
            const double theta = angle(random);
            // The expected values read both scales back through GetUPP, so it does not matter
            // which of the two arguments draws from the generator first.
            const CLQCalibration calibration =
                Scaled(LQCalibrationUnit(calUnit), scale(random), scale(random), theta);
            // Converting 1.0 gives the factor between the two units, for example 1000 from mm to
            // um.
            double factor = 1.0;
            CLQCalibrationManager::ChangeUnit(factor, LQCalibrationUnit(calUnit), LQCalibrationUnit(unit));
            const double size = std::max(calibration.GetUPP().X, calibration.GetUPP().Y) * factor; // a pixel
            const LQPointD p(coordinate(random), coordinate(random));
            const LQPointD pixelBase(coordinate(random), coordinate(random));
            // A stage position of the same order as the image's extent in the wanted unit.
            const LQPointD unitBase(coordinate(random) * size, coordinate(random) * size);

            // The y offset is negated before the turn; negating it afterwards would turn the point
            // the other way.
            const double vx = (p.X - pixelBase.X) * calibration.GetUPP().X * factor;
            const double vy = -(p.Y - pixelBase.Y) * calibration.GetUPP().Y * factor;
            const LQPointD expected(unitBase.X + vx * std::cos(theta) - vy * std::sin(theta),
                                    unitBase.Y + vx * std::sin(theta) + vy * std::cos(theta));
            // 1e-9 of a unit where the values are of the order of one; relative where they are far larger.
            const double tolerance = 1e-9 * std::max(1.0, 4000.0 * size * 8.0);

            const LQPointD u = calibration.GetUnitPoint(p, pixelBase, unitBase, LQCalibrationUnit(unit));
            ASSERT_NEAR(expected.X, u.X, tolerance) << calUnit << " -> " << unit;
            ASSERT_NEAR(expected.Y, u.Y, tolerance) << calUnit << " -> " << unit;
            const LQPointD back = calibration.GetPixelPoint(u, pixelBase, unitBase, LQCalibrationUnit(unit));
            // The way back ends in pixels whatever the unit, so this tolerance is absolute and
            // does not grow with the size of a pixel.
            ASSERT_NEAR(p.X, back.X, 1e-9) << calUnit << " -> " << unit;
            ASSERT_NEAR(p.Y, back.Y, 1e-9) << calUnit << " -> " << unit;
        }
    }
}

TEST(CLQCalibration, ThreeDimensionalFormsKeepTheirBaseZ)
{
    const CLQCalibration calibration = Scaled(LQCU_MM, 0.01, 0.01, 0.3);
    const LQPoint3D pixelBase(100, 100, 7);
    const LQPoint3D unitBase(5, 5, -2);
    const LQPoint3D u = calibration.GetUnitPoint(LQPoint3D(200, 50, 99), pixelBase, unitBase, LQCU_MM);
    // The z of 99 passed in is ignored; the result takes the unit base's z, and the way back takes
    // the pixel base's 7.
    EXPECT_EQ(-2.0, u.Z);
    const LQPointD u2 =
        calibration.GetUnitPoint(LQPointD(200, 50), LQPointD(100, 100), LQPointD(5, 5), LQCU_MM);
    EXPECT_DOUBLE_EQ(u2.X, u.X);
    EXPECT_DOUBLE_EQ(u2.Y, u.Y);
    const LQPoint3D back = calibration.GetPixelPoint(u, pixelBase, unitBase, LQCU_MM);
    EXPECT_NEAR(200.0, back.X, 1e-9);
    EXPECT_NEAR(50.0, back.Y, 1e-9);
    EXPECT_EQ(7.0, back.Z);
}

TEST(CLQCalibration, LengthsUseTheXScale)
{
    const CLQCalibration calibration = Scaled(LQCU_MM, 0.01, 0.02);
    // 100 pixels at 0.01 mm are 1 mm, or 1000 um; the y scale of 0.02 would have given 2000.
    EXPECT_DOUBLE_EQ(1000.0, calibration.GetUnitLength(100.0, LQCU_UM));
    EXPECT_DOUBLE_EQ(100.0, calibration.GetPixelLength(1000.0, LQCU_UM));
    // P2U just scales each axis, with no base point and no flip, so y comes out as +2.
    const LQPointD u = calibration.P2U(100, 100);
    EXPECT_DOUBLE_EQ(1.0, u.X);
    EXPECT_DOUBLE_EQ(2.0, u.Y);
}

TEST(CLQCalibration, PixelOffsetTurnsWithTheOrientation)
{
    CLQCalibration calibration = Scaled(LQCU_UM, 2.0, 2.0, std::numbers::pi / 2);
    calibration.SetOffset(LQPointD(0.01, 0.0)); // 10 um: 5 pixels
    EXPECT_EQ(1, calibration.CheckOffset());
    // The offset's own angle is 0 because it lies along x; the calibration's quarter turn does not
    // enter into it.
    EXPECT_EQ(0.0, calibration.GetOffsetRad());
    const LQPointD offset = calibration.GetPixelOffset();
    EXPECT_NEAR(0.0, offset.X, 1e-12);
    // The 5 pixels along x are turned by the orientation and end up along y.
    EXPECT_NEAR(5.0, offset.Y, 1e-12);
}

TEST(CLQCalibration, RecordRoundTripAndDefaults)
{
    CLQCalibration written = Scaled(LQCU_UM, 1.5, 2.5, 0.25);
    written.SetMagnification("x20");
    // GetZoomScale returns a reference, which is how the value is set here.
    written.GetZoomScale() = 2.0;
    written.Add(LQCU_UM, Line(1, 2, 3, 4, 5.0, LQCU_UM), 0);
    written.SetOffset(LQPointD(0.5, -0.5));
    written.SetParentGroupID(CLQGUID(1));
    CLQCalibration read;
    lqtest::ArchiveRoundTrip(written, read);
    EXPECT_TRUE(read.GetID() == written.GetID());
    EXPECT_TRUE(read.GetParentGroupID() == written.GetParentGroupID());
    EXPECT_EQ(CString("x20"), read.GetMagnification());
    EXPECT_EQ(2.0, read.GetZoomScale());
    EXPECT_EQ(0.25, read.GetOrientationRAD());
    EXPECT_EQ(LQCU_UM, read.GetCalUnit());
    EXPECT_EQ(1.5, read.GetUPP().X);
    EXPECT_EQ(2.5, read.GetUPP().Y);
    EXPECT_EQ(1, read.CheckOffset());
    // Stored doubles are compared exactly, so the archive must not round them.
    EXPECT_EQ(written.GetOffsetRad(), read.GetOffsetRad());
    ASSERT_EQ(1u, read.GetCalLengthArray().size());
    EXPECT_EQ(5.0, read.GetCalLengthArray()[0].GetRealLength());
    EXPECT_EQ(LQPointD(3, 4), read.GetCalLengthArray()[0].m_end);
    // Not stored: metres per pixel wait for the next computation.
    EXPECT_EQ(1.0, read.GetMPP().X);

    // A record without a unit (or with a code no unit has) reads as millimetres.
    for (int stored : {-1, 0x7fffffff}) {
        // The value -1 stands for leaving the attribute out, while 0x7fffffff is written as an
        // unknown unit code.
        CLQArchiveManager archive;
        CLQArchiveElement* element = archive.AddRootElement("Magnification");
        if (stored != -1)
            element->AddAttribute(CLQDataCell(stored), "Calibration Unit");
        CLQCalibration bare;
        const CLQGUID id = bare.GetID();
        EXPECT_EQ(1, bare.Read(element));
        EXPECT_EQ(LQCU_MM, bare.GetCalUnit());
        // The record holds no identifier, so the one the object was created with has to remain.
        EXPECT_TRUE(bare.GetID() == id);
        EXPECT_EQ(CString("0"), bare.GetMagnification());
    }
}
