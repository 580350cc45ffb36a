/*
 * Checks the arithmetic that CLQStageAxis derives from its lengths, divisions and ratios, and the
 * way CLQStageConfig turns away codes it does not know. The configuration is driven first through
 * its setters and then through an archive element built in memory, so no settings file is
 * involved.
 */
#include <lqstagemanager/CLQStageAxis.h>

#include <lqstagemanager/CLQStageConfig.h>

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace {

TEST(CLQStageAxis, CalibrationStepsAndUnitConversions)
{
    struct Case
    {
        double real, physical, calibration, inverse;
    };
    // A zero in either length gives the neutral factor 1 in both directions. Otherwise the
    // calibration is real over physical, 10 / 4 = 2.5, and its inverse 4 / 10 = 0.4.
    for (const Case& c : {Case{10, 0, 1, 1}, Case{0, 4, 1, 1}, Case{10, 4, 2.5, 0.4}}) {
        CLQStageAxis axis;
        axis.SetCalibration(c.real, c.physical);
        EXPECT_EQ(axis.GetCalibration(), c.calibration);
        EXPECT_EQ(axis.GetRCalibration(), c.inverse);
        EXPECT_EQ(axis.GetRealLength(), c.real);
        EXPECT_EQ(axis.GetPhysicalLength(), c.physical);
    }

    CLQStageAxis axis;
    EXPECT_EQ(axis.GetAxisType(), LQSAXIS_ACTIVE);
    EXPECT_EQ(axis.GetMinAccuracy(), 0); // no division: no step, never a NaN
    EXPECT_EQ(axis.Pos2Unit(5), 0);
    axis.SetRotateLength(4000);
    axis.SetRotateDivision(200);
    axis.SetRotateUnitLength(2);
    // One step is 4000 / 200 = 20 in position and 2 / 200 = 0.01 in units; position 8000 is two
    // turns of 4000, hence 4 units.
    EXPECT_EQ(axis.GetMinAccuracy(), 20);
    EXPECT_EQ(axis.GetMinAccuracyUnit(), 0.01);
    EXPECT_EQ(axis.Pos2Unit(8000), 4);
    EXPECT_EQ(axis.Unit2Pos(4), 8000);
    axis.SetMaxSpeed(50);
    axis.SetSpeedRatio(0.5);
    EXPECT_EQ(axis.GetSpeed(), 25);
    EXPECT_EQ(axis.GetSpeedRatio(), 0.5);
    // A maximum of 0 must give a ratio of 0, not a division by zero.
    axis.SetMaxAccel(0);
    EXPECT_EQ(axis.GetAccelRatio(), 0);
}

TEST(CLQStageConfig, RefusesCodesOutsideItsTablesOnReadAndSet)
{
    CLQStageConfig config;
    EXPECT_EQ(config.GetAxis(static_cast<LQSAxisType>(5)), nullptr);
    EXPECT_EQ(config.GetAxis(LQSAXIS_ACTIVE), config.GetAxis(LQSAXIS_X));
    EXPECT_EQ(config.GetAxis(LQSAXIS_U)->GetAxisType(), LQSAXIS_U);
    config.SetActiveAxis(LQSAXIS_ACTIVE);
    EXPECT_EQ(config.GetActiveAxisType(), LQSAXIS_X);
    config.GetAxis(LQSAXIS_U)->SetAlive(1);
    config.SetAliveAxis(1, 0, 1, 1);
    EXPECT_EQ(config.GetAxis(LQSAXIS_U)->CheckAlive(), 1);
    EXPECT_EQ(config.GetAxis(LQSAXIS_Y)->CheckAlive(), 0);

    CLQArchiveManager archive;
    CLQArchiveElement* e = archive.AddRootElement("c");
    e->AddAttribute(CLQDataCell(int(9)), "Active Axis");
    e->AddAttribute(CLQDataCell(int(12)), "Input Format");
    e->AddAttribute(CLQDataCell(CString("2")), "Output Format"); // another kind of value
    e->AddAttribute(CLQDataCell(int(7)), "Output Decimal Size");
    // A refused attribute costs only its own field: the read still answers 1 and takes the decimal
    // size 7, while codes 9 and 12 leave X and millimetres in place.
    ASSERT_EQ(config.Read(e), 1);
    EXPECT_EQ(config.GetActiveAxisType(), LQSAXIS_X);
    EXPECT_EQ(config.GetInputFormat(), LQCU_MM);
    EXPECT_EQ(config.GetOutputFormat(), LQCU_MM);
    EXPECT_EQ(config.GetOutputDecimalSize(), 7);
    EXPECT_EQ(config.Read(nullptr), 0);
}

} // namespace
