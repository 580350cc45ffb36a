/*
 * Records a part program from measures taken live, stores it, reads it back and replays it through
 * the program logic. The recording scene keeps the result points of the live measures, so a replay
 * fed the same device points can be compared with them. The message order shows how control
 * passes: steps that need no points run on at once, a measure step waits for points, and a called
 * program suspends the part program until it is done. Further tests cover the stability of the
 * stored bytes and a long run of steps that do not wait.
 */
#include <gaugeengine/CGEPartProgram.h>

#include <gaugeengine/CGEActionDelete.h>
#include <gaugeengine/CGEActionInput.h>
#include <gaugeengine/CGEActionMeasure.h>
#include <gaugeengine/CGEActionProgram.h>
#include <gaugeengine/GEActionKinds.h>

#include "GEProgramTestSupport.h"

#include <gaugeengine/GEKindIDs.h>

#include <testsupport/TempDir.h>

#include <fstream>
#include <iterator>

namespace {

const GUID kForeignKind = {0x5A5A5A5A, 0x1234, 0x4321, {9, 8, 7, 6, 5, 4, 3, 2}};

// A part program recorded on measures taken live: an input, a point and a line measure, a called point
// program, the reserved kind, a kind of another system, and the deletion of the point.
struct PartProgramReplay : public GEProgramScene
{
    lqtest::TempDir dir;
    CGETool partTool;
    std::vector<LQPoint3D> pointAt = {LQPoint3D(1.25, -2.5, 0.0)};
    std::vector<LQPoint3D> lineAt = {LQPoint3D(0, 0, 0), LQPoint3D(4, 3, 0)};
    std::vector<LQPoint3D> calledAt = {LQPoint3D(-7.0, 0.5, 0.0)};
    std::vector<LQPoint3DArray> live; // result points of the measures taken live

    PartProgramReplay() { partTool.SetToolType(GETOOL_PART_PROGRAM); }

    // A measure taken live through its built-in measure program.
    CGEMeasureBase* TakeLive(const GUID& kind, const std::vector<LQPoint3D>& points)
    {
        EXPECT_EQ(logic.CreateAndActiveProgram(CLQGUID(kind)), 1);
        // Fetched before the points go in: the last point finishes the program, and the logic then
        // arms a fresh one whose current measure is another.
        CGEMeasureBase* measure = logic.GetCurrentMeasure();
        EXPECT_EQ(Measure(points), GEMEASURE_RET_ADDED);
        LQPoint3DArray results;
        for (int i = 0; i < measure->GetResultPointCount(); ++i)
            results.Add(measure->GetResultPoint(i));
        live.push_back(results);
        return measure;
    }

    CGEPartProgram* Record()
    {
        auto* part = new CGEPartProgram;
        part->SetProgramTool(&partTool);
        CGEActionManager& steps = part->GetActionManager();
        // The steps get the indexes the tests rely on: 0 input, 1 point, 2 line, 3 called program,
        // 4 reserved kind, 5 foreign kind, 6 deletion.
        steps.AddAction(new CGEActionInput);
        CGEMeasureBase* point = TakeLive(GEID_MEASURE_POINT, pointAt);
        steps.AddMeasureAction(point);
        steps.AddMeasureAction(TakeLive(GEID_MEASURE_LINE, lineAt));
        // A local that ends with this method, while the recorded step is written and replayed
        // later.
        CGEProgramBase called(GETOOL_MEASURE_PROGRAM);
        called.CreateDefaultProgram(CLQGUID(GEID_MEASURE_POINT));
        steps.AddProgramAction(&called);
        for (const GUID& kind : {GEACTION_RESERVED, kForeignKind}) {
            auto* other = new CLQStoredAction;
            other->SetActionID(CLQGUID(kind));
            steps.AddAction(other);
        }
        CGEMeasurePtrArray deleted;
        deleted.Add(point);
        steps.AddDeleteAction(deleted);
        // Write returns 0 for a program not marked as modified, so the flag is set before the
        // caller saves.
        part->SetModified(1);
        // Closes the programs used for the live measures, so that indexes 0 and 1 of the logic
        // belong to the replay.
        logic.RemoveAll();
        return part;
    }

    static LQPoint3DArray ResultsOf(CGEMeasureBase* measure)
    {
        LQPoint3DArray results;
        // A null measure gives an empty array, which fails the comparison instead of crashing the
        // test.
        for (int i = 0; measure && i < measure->GetResultPointCount(); ++i)
            results.Add(measure->GetResultPoint(i));
        return results;
    }
};

TEST_F(PartProgramReplay, ASavedProgramReplaysInFreshManagersWithTheSameResultsAndMessages)
{
    const CString path((dir.Path() / "part").string().c_str());
    {
        CGEPartProgram* recorded = Record();
        ASSERT_EQ(recorded->Write(path), 1);
        EXPECT_EQ(recorded->IsModified(), 0);
        EXPECT_EQ(recorded->Write(path), 0); // unmodified: nothing written
        recorded->RemoveAll();
        delete recorded;
    }
    auto* read = new CGEPartProgram;
    ASSERT_EQ(read->Read(path), 1);
    ASSERT_EQ(read->GetActionCount(), 7);
    EXPECT_EQ(read->GetActionManager().GetAction(5)->GetActionID(), CLQGUID(kForeignKind));
    GetGEPartProgramManager().AddNewProgram(read);
    receiver.messages.clear();

    ASSERT_EQ(logic.CreateAndActiveProgram(partTool.GetToolID()), 1);
    CGEProgramBase* part = logic.GetActiveProgram();
    ASSERT_NE(part, read); // a clone with its own ids
    EXPECT_NE(part->GetID(), read->GetID());
    // Activation runs the input step without waiting, then stops at the point measure; the change
    // of active program is told last.
    EXPECT_EQ(receiver.Sequence(), (std::vector<UINT>{GEMSG_PART_PROGRAM_SET, GEMSG_INPUT_ACTION,
                                                      GEMSG_MEASURE_ACTION, GEMSG_ACTIVE_PROGRAM_CHANGED}));

    receiver.messages.clear();
    EXPECT_EQ(Measure(pointAt), GEMEASURE_RET_ADDED);
    // A replayed measure sits in a program of its own, opened in step order: the point at index 0,
    // the line at index 1.
    CGEMeasureBase* pointReplayed = logic.GetProgram(0)->GetMeasure(0);
    EXPECT_EQ(Measure(lineAt), GEMEASURE_RET_ADDED);
    CGEMeasureBase* lineReplayed = logic.GetProgram(1)->GetMeasure(0);
    // One point ends step 1 and two points end step 2. The second GEMSG_MEASURE_ACTION belongs to
    // the measure inside the called program, which then becomes the active one.
    EXPECT_EQ(receiver.Sequence(), (std::vector<UINT>{GEMSG_DEVICE_POINTS_CHANGED, GEMSG_BUILTIN_MEASURE_DONE,
                                                      GEMSG_MEASURE_ACTION, GEMSG_DEVICE_POINTS_CHANGED,
                                                      GEMSG_DEVICE_POINTS_CHANGED, GEMSG_BUILTIN_MEASURE_DONE,
                                                      GEMSG_MEASURE_ACTION, GEMSG_ACTIVE_PROGRAM_CHANGED}));
    for (const auto& m : receiver.messages) {
        if (m.first == GEMSG_BUILTIN_MEASURE_DONE) {
            EXPECT_EQ(m.second, 0u); // a part program's measure, not a finished tool
        }
    }
    // The part program waits, suspended, at the called program.
    EXPECT_EQ(part->IsSuspended(), 1);
    EXPECT_EQ(part->GetCurrentActionIndex(), 3);
    EXPECT_NE(logic.GetActiveProgram(), part);

    receiver.messages.clear();
    boxes.clear();
    EXPECT_EQ(Measure(calledAt), GEMEASURE_RET_ADDED);
    // The single point finishes the called program, and the part program resumes at step 4 and
    // runs through the deletion to its end. The last four messages are the tool being armed again,
    // the same four as at the first activation, which is why a part program is still executing
    // below.
    EXPECT_EQ(receiver.Sequence(),
              (std::vector<UINT>{GEMSG_DEVICE_POINTS_CHANGED, GEMSG_BUILTIN_MEASURE_DONE, GEMSG_HOST_ACTION,
                                 GEMSG_DELETE_OBJECTS, GEMSG_PART_PROGRAM_FINISHED, GEMSG_PART_PROGRAM_SET,
                                 GEMSG_INPUT_ACTION, GEMSG_MEASURE_ACTION, GEMSG_ACTIVE_PROGRAM_CHANGED}));
    ASSERT_EQ(boxes.size(), 1u); // the foreign step, skipped
    EXPECT_NE(boxes[0].find("cannot be replayed"), std::string::npos);

    // Every result equal to the one taken live, bit for bit.
    EXPECT_EQ(ResultsOf(pointReplayed), live[0]);
    EXPECT_EQ(ResultsOf(lineReplayed), live[1]);
    EXPECT_EQ(logic.IsPartProgramExecuting(), 1);
}

// Loading resets the recorded measures (their points are taken again on replay); from then on a program
// read back is written byte for byte as before.
TEST_F(PartProgramReplay, AProgramReadBackIsWrittenByteForByteAsBefore)
{
    const std::string recordedPath = (dir.Path() / "recorded").string();
    CGEPartProgram* recorded = Record();
    ASSERT_EQ(recorded->Write(CString(recordedPath.c_str())), 1);
    recorded->RemoveAll();
    delete recorded;
    auto bytes = [](const std::string& path) {
        std::ifstream in(path + ".dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string from = recordedPath;
    std::vector<std::string> written;
    for (const char* name : {"first", "second"}) {
        CGEPartProgram read;
        ASSERT_EQ(read.Read(CString(from.c_str())), 1);
        EXPECT_EQ(read.GetActionCount(), 7);
        read.SetModified(1);
        // The next round reads what this one writes: recorded gives first, first gives second.
        from = (dir.Path() / name).string();
        ASSERT_EQ(read.Write(CString(from.c_str())), 1);
        written.push_back(bytes(from));
    }
    EXPECT_FALSE(written[0].empty());
    // Compared as a plain condition, so a failure does not print the binary contents.
    EXPECT_TRUE(written[0] == written[1]);
}

TEST_F(PartProgramReplay, TenThousandStepsThatDoNotWaitReplayOnAFlatStack)
{
    auto* part = new CGEPartProgram;
    for (int i = 0; i < 10000; ++i)
        part->GetActionManager().AddAction(new CGEActionInput);
    // All the steps run inside this one call. If a step started its successor by a nested call,
    // the stack would grow with the 10000 steps.
    logic.SetActiveProgram(part, 0);
    EXPECT_EQ(receiver.Count(GEMSG_INPUT_ACTION), 10000);
    EXPECT_EQ(part->IsFinished(), 1);
}

} // namespace
