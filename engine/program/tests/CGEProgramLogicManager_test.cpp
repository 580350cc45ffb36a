#include <gaugeengine/CGEProgramLogicManager.h>

#include <gaugeengine/CGEProgramBase.h>

#include "../../core/tests/GETestInput.h"
#include "../../core/tests/GETestMeasure.h"

#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>
#include <gaugeengine/GEKindIDs.h>

#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

namespace {

struct ProgramLogic : public ::testing::Test
{
    int app = (lqtest::TestApp(), 0);
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    ~ProgramLogic() override { logic.SetActiveProgram(nullptr, nullptr); }
};

TEST_F(ProgramLogic, AnswersWithoutInputOrProgramAndFeedsIncludedPoints)
{
    EXPECT_EQ(logic.AddDevicePoints(nullptr), GEMEASURE_RET_NO_INPUT);
    GETestInput input;
    input.AddResultPoint(LQPoint3D(1, 2, 3));
    CGEDevicePoint excluded(LQPoint3D(9, 9, 9), 0);
    input.AddResultPoint(excluded);
    EXPECT_EQ(logic.AddDevicePoints(&input), GEMEASURE_RET_NO_PROGRAM);

    GETestMeasure measure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    CGEProgramBase program;
    logic.SetActiveProgram(&program, &measure);
    EXPECT_EQ(logic.GetActiveProgram(), &program);
    EXPECT_EQ(logic.GetCurrentMeasure(), &measure);
    EXPECT_EQ(logic.AddDevicePoints(&input), GEMEASURE_RET_ADDED);
    ASSERT_EQ(measure.GetDevicePointCount(0), 1);
    EXPECT_EQ(measure.GetDevicePoint(0, 0), LQPoint3D(1, 2, 3));
    EXPECT_EQ(logic.FinishMultiMode(), 0); // no multi-point step
}

// A profile input of the kind, whose scan settings name fitting method 2.
template <class Record> struct ProfileInput : public GETestInput
{
    explicit ProfileInput(const GUID& kind)
    {
        SetShape(CLQGUID(kind));
        Record record;
        record.GetProfileManagerInfo().SetOptimumMethod(2);
        SetObjectProperty(&record);
        AddResultPoint(LQPoint3D(0, 0, 0));
    }
};

TEST_F(ProgramLogic, ProfilesPassTheirFittingMethodToMatchingMeasures)
{
    struct Case
    {
        GUID input, measure;
        int method;
    };
    const Case cases[] = {
        {GEID_INPUT_BOX_PROFILE, GEID_MEASURE_LINE, 2},      {GEID_INPUT_BOX_PROFILE, GEID_MEASURE_CIRCLE, 0},
        {GEID_INPUT_CIRCLE_PROFILE, GEID_MEASURE_CIRCLE, 2}, {GEID_INPUT_ARC_PROFILE, GEID_MEASURE_ARC, 2},
        {GEID_INPUT_CIRCLE_PROFILE, GEID_MEASURE_LINE, 0},
    };
    for (const Case& c : cases) {
        GETestMeasure measure(CLQGUID(c.measure), 1, 99);
        CGEOptionDataBase option;
        measure.SetOptionData(option);
        CGEProgramBase program;
        logic.SetActiveProgram(&program, &measure);
        if (CLQGUID(c.input) == GEID_INPUT_BOX_PROFILE) {
            ProfileInput<CGEInputObjectBoxProfileProperty> input(c.input);
            logic.AddDevicePoints(&input);
        } else {
            ProfileInput<CGEInputObjectCircleProfileProperty> input(c.input);
            logic.AddDevicePoints(&input);
        }
        EXPECT_EQ(measure.GetCalcMethod(), c.method);
        EXPECT_EQ(measure.GetDevicePointCount(0), 1);
    }
}

TEST_F(ProgramLogic, AMeasureProgramNeedsAMeasureOfItsKind)
{
    EXPECT_EQ(logic.CreateAndActiveProgram(CLQGUID(1)), 0);
    EXPECT_EQ(logic.GetActiveProgram(), nullptr);

    // A line program: its measure waits in the measure-object manager and takes a box profile's
    // fitting method with its points.
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_LINE)), 1);
    ASSERT_NE(logic.GetActiveProgram(), nullptr);
    EXPECT_EQ(logic.GetActiveProgram()->GetToolType(), GETOOL_MEASURE_PROGRAM);
    CGEMeasureBase* line = logic.GetCurrentMeasure();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetGraphicObject()->GetShape(), CLQGUID(GEID_MEASURE_LINE));
    EXPECT_EQ(measures.GetObjectCount(1), 1);
    ProfileInput<CGEInputObjectBoxProfileProperty> box(GEID_INPUT_BOX_PROFILE);
    EXPECT_EQ(logic.AddDevicePoints(&box), GEMEASURE_RET_ADDED);
    EXPECT_EQ(line->GetCalcMethod(), 2);
    EXPECT_EQ(line->GetDevicePointCount(0), 1);
    logic.SetActiveProgram(nullptr, nullptr);
    measures.DeleteAllObjects();
}

} // namespace
