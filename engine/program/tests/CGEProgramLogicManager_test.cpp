/*
 * Drives the program logic manager, which holds the open programs, passes device points to the
 * current measure and tells its window what happened. The tests activate programs by tool id or
 * hand them over directly, feed points, and compare the messages, boxes and open programs that
 * result. Several concern lifetime: a measure or program may be destroyed by its owner while the
 * logic or another program still refers to it, and the pointer must then be cleared. The last test
 * follows a fitting method from a profile input into the measure.
 */
#include <gaugeengine/CGEProgramLogicManager.h>

#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramBase.h>

#include "GEProgramTestSupport.h"

#include "../../core/tests/bases/GETestInput.h"
#include "../../core/tests/bases/GETestMeasure.h"

#include <gaugeengine/CGEInputObjectBoxProfileProperty.h>
#include <gaugeengine/CGEInputObjectCircleProfileProperty.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/GEKindIDs.h>

namespace {

using ProgramLogic = GEProgramScene;

// Narrows a recorded sequence to these messages, so that others, such as GEMSG_MEASURE_ACTION, do
// not disturb the comparison.
const std::vector<UINT> kLogicMessages = {GEMSG_DEVICE_POINTS_CHANGED,  GEMSG_BUILTIN_MEASURE_DONE,
                                          GEMSG_USER_MEASURE_DONE,      GEMSG_MEASURE_STEP_DONE,
                                          GEMSG_ACTIVE_PROGRAM_CHANGED, GEMSG_PART_PROGRAM_SET,
                                          GEMSG_PART_PROGRAM_FINISHED};

TEST_F(ProgramLogic, WithoutActiveProgramPointsAreRefusedWithABox)
{
    LQPoint3D point(1, 2, 3);
    EXPECT_EQ(logic.AddDevicePoint(point), GEMEASURE_RET_NO_PROGRAM);
    EXPECT_EQ(logic.FinishMultiMode(), GEMEASURE_RET_NO_PROGRAM);
    logic.DeletePoint(0);
    // One box for each of the three calls above, including DeletePoint, whose outcome is visible
    // in no other way here.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "No measure function is set.");

    // A null input is no user action: no box, no message, with or without program.
    boxes.clear();
    EXPECT_EQ(logic.AddDevicePoints(nullptr), GEMEASURE_RET_NO_INPUT);
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_POINT)), 1);
    receiver.messages.clear();
    EXPECT_EQ(logic.AddDevicePoints(nullptr), GEMEASURE_RET_NO_INPUT);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(receiver.messages.empty());
}

TEST_F(ProgramLogic, AOneMeasureProgramTellsItsEndAndIsArmedAgain)
{
    // A user measure program: the point measure under a tool id of its own.
    CGETool userTool;
    userTool.SetToolType(GETOOL_MEASURE_PROGRAM);
    auto* user = new CGEProgramBase(GETOOL_MEASURE_PROGRAM);
    user->CreateDefaultProgram(CLQGUID(GEID_MEASURE_POINT));
    user->SetProgramTool(&userTool);
    // From here the user program can be activated through its tool id, just as a built-in one is
    // through its kind.
    GetGEMeasureProgramManager().AddNewProgram(user);

    struct Case
    {
        CLQGUID id;
        UINT done;
    };
    for (const Case& c : {Case{CLQGUID(GEID_MEASURE_POINT), GEMSG_BUILTIN_MEASURE_DONE},
                          Case{userTool.GetToolID(), GEMSG_USER_MEASURE_DONE}}) {
        // Starts each case without open programs, so the count of 2 and index 0 below refer to
        // this case alone.
        logic.RemoveAll();
        ASSERT_EQ(logic.CreateAndActiveProgram(c.id), 1);
        // Both pointers are taken before the point arrives, since one point completes the measure
        // and the logic moves on to a fresh program.
        CGEProgramBase* first = logic.GetActiveProgram();
        CGEMeasureBase* measure = logic.GetCurrentMeasure();
        ASSERT_NE(measure, nullptr);
        receiver.messages.clear();
        EXPECT_EQ(Measure({LQPoint3D(1, 2, 0)}), GEMEASURE_RET_ADDED);
        EXPECT_EQ(receiver.Sequence(kLogicMessages),
                  (std::vector<UINT>{GEMSG_DEVICE_POINTS_CHANGED, c.done, GEMSG_ACTIVE_PROGRAM_CHANGED}));
        // The finished program stays open with its measure; a fresh one of the same id waits.
        EXPECT_EQ(logic.GetProgramCount(), 2);
        EXPECT_EQ(logic.GetProgram(0), first);
        EXPECT_NE(logic.GetActiveProgram(), first);
        EXPECT_EQ(logic.GetActiveProgram()->GetProgramID(), c.id);
        EXPECT_NE(logic.GetCurrentMeasure(), measure);
        // The point stayed with the finished measure and was not moved to the one now waiting.
        EXPECT_EQ(measure->GetDevicePointCount(0), 1);
    }
}

TEST_F(ProgramLogic, AnyActiveProgramIsReplacedAndEveryProgramHandedOverIsOwned)
{
    // An id no manager knows: an empty program, which a measure tool replaces.
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(1)), 1);
    CGEProgramBase* empty = logic.GetActiveProgram();
    EXPECT_EQ(empty->GetToolType(), GETOOL_NONE);
    ASSERT_EQ(logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_LINE)), 1);
    EXPECT_NE(logic.GetActiveProgram(), empty);
    EXPECT_EQ(logic.GetActiveProgram()->GetProgramID(), CLQGUID(GEID_MEASURE_LINE));

    // A program handed over by a caller joins the open programs; an unfinished one it replaces is freed.
    auto* handed = new CGEProgramBase(GETOOL_TEMPLATE);
    handed->CreateDefaultProgram(CLQGUID(GEID_MEASURE_CIRCLE));
    const int before = logic.GetProgramCount();
    logic.SetActiveProgram(handed, 0);
    EXPECT_EQ(logic.GetActiveProgram(), handed);
    EXPECT_EQ(logic.GetProgramCount(), before); // the unfinished line program left, this one came

    // A part program is held; DeleteAllProgram frees it as well.
    auto* part = new CGEPartProgram;
    logic.SetActiveProgram(part, 0);
    // A part program without steps still counts as executing while it is held.
    EXPECT_EQ(logic.IsPartProgramExecuting(), 1);
    logic.DeleteAllProgram();
    EXPECT_EQ(logic.IsPartProgramExecuting(), 0);
    EXPECT_EQ(logic.GetProgramCount(), 0);
    EXPECT_EQ(logic.GetActiveProgram(), nullptr);
}

TEST_F(ProgramLogic, AMeasureDeletedThroughTheManagerIsForgotten)
{
    auto* measure = new GETestMeasure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    measures.AddObject(measure);
    CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
    logic.SetActiveProgram(&program, measure);
    EXPECT_EQ(logic.GetCurrentMeasure(), measure);
    // After AddObject the manager deletes the measure, and this is how the logic comes to hear of
    // it. The qualified call selects GetID of the base class, whatever the derived class declares
    // under that name.
    measures.DeleteObject(measure->CLQGraphicObjectBase::GetID());
    EXPECT_EQ(logic.GetCurrentMeasure(), nullptr);
    LQPoint3D point(1, 1, 0);
    // The program is still active, but without a measure the points are refused with the same code
    // as without a program.
    EXPECT_EQ(logic.AddDevicePoint(point), GEMEASURE_RET_NO_PROGRAM);
    logic.SetActiveProgram(nullptr, nullptr);
}

TEST_F(ProgramLogic, EveryProgramPointingAtADeletedMeasureForgetsIt)
{
    auto* measure = new GETestMeasure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    measures.AddObject(measure);
    // Neither program is known to the logic: a step's copy, say.
    CGEProgramBase first(GETOOL_MEASURE_PROGRAM), second(GETOOL_MEASURE_PROGRAM);
    first.SetCurrentMeasure(measure);
    second.SetCurrentMeasure(measure);
    {
        // Destroyed before the measure is. The deletion below must reach first and second and must
        // not touch this one, so a program has to give up its link when it ends.
        CGEProgramBase gone(GETOOL_MEASURE_PROGRAM);
        gone.SetCurrentMeasure(measure);
    }
    measures.DeleteObject(measure->CLQGraphicObjectBase::GetID());
    EXPECT_EQ(first.GetCurrentMeasure(), nullptr);
    EXPECT_EQ(second.GetCurrentMeasure(), nullptr);
}

TEST_F(ProgramLogic, AProgramDestroyedByItsOwnerIsForgotten)
{
    {
        CGEProgramBase program(GETOOL_MEASURE_PROGRAM);
        logic.SetActiveProgram(&program, nullptr);
        EXPECT_EQ(logic.GetActiveProgram(), &program);
    }
    // The program was a local that the logic did not own; its destruction alone clears the active
    // program, with no call to the logic.
    EXPECT_EQ(logic.GetActiveProgram(), nullptr);
    // A measure deleted afterwards finds no program to tell.
    auto* measure = new GETestMeasure(CLQGUID(GEID_MEASURE_POINT), 1, 99);
    measures.AddObject(measure);
    measures.DeleteObject(measure->CLQGraphicObjectBase::GetID());
    EXPECT_EQ(logic.GetProgramCount(), 0);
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
        // A single result point, which arrives at the measure as a single device point.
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
    // The method is passed on where the shapes agree, such as a circle profile to a circle. A box
    // profile agrees with a line but not with a circle, and a mismatch leaves the measure's method
    // at 0.
    const Case cases[] = {
        {GEID_INPUT_BOX_PROFILE, GEID_MEASURE_LINE, 2},      {GEID_INPUT_BOX_PROFILE, GEID_MEASURE_CIRCLE, 0},
        {GEID_INPUT_CIRCLE_PROFILE, GEID_MEASURE_CIRCLE, 2}, {GEID_INPUT_ARC_PROFILE, GEID_MEASURE_ARC, 2},
        {GEID_INPUT_CIRCLE_PROFILE, GEID_MEASURE_LINE, 0},
    };
    for (const Case& c : cases) {
        GETestMeasure measure(CLQGUID(c.measure), 1, 99);
        CGEOptionDataBase option;
        // Fresh option data for each case, so a 2 found below can only come from the input.
        measure.SetOptionData(option);
        CGEProgramBase program;
        logic.SetActiveProgram(&program, &measure);
        if (CLQGUID(c.input) == GEID_INPUT_BOX_PROFILE) {
            ProfileInput<CGEInputObjectBoxProfileProperty> input(c.input);
            EXPECT_EQ(logic.AddDevicePoints(&input), GEMEASURE_RET_STACKING);
        } else {
            // The arc profile takes this branch too and uses the circle profile's record.
            ProfileInput<CGEInputObjectCircleProfileProperty> input(c.input);
            logic.AddDevicePoints(&input);
        }
        EXPECT_EQ(measure.GetCalcMethod(), c.method);
        // Matching or not, the point itself is accepted; the shapes decide about the method alone.
        EXPECT_EQ(measure.GetDevicePointCount(0), 1);
        // Lets go of the local program and measure before the round ends and destroys them.
        logic.SetActiveProgram(nullptr, nullptr);
    }
}

} // namespace
