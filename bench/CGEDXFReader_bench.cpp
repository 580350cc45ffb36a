// The DXF drawing import of 10 000 entities (lines, circles, arcs and points in turn, a quarter of them
// inside an inserted block): screen, dime, the measure programs and click inputs of every entity, the
// extents and the thumbnail. The goal: 1.5 s per import. Checked once: every entity became a measure of
// its kind, a quarter of each.

#include "BenchTimes.h"

#include "../engine/measure/tests/dxf/GEDXFTestDrawing.h"
#include "../engine/measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEDXFReader.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

// Times the import of one generated DXF text through the shared reader and checks that each entity
// arrived as a measure. Entity makes the records and Drawing joins them into bytes once; around
// each timed ReadBytes call, Clear empties the global managers and Measured counts what came in.
// main sets up the application and the test scene before the runs and prints the time beside the
// goal.
constexpr int kEntities = 10000;
constexpr double kGoalS = 1.5;

GEDXFTestRecords Entity(int i)
{
    // A 100 by 100 grid with a pitch of 0.2; the integer division picks the row. Entity 257 is a
    // circle at (11.4, 0.4). No figure is wider than 0.1, so neighbours stay apart.
    const double x = (i % 100) * 0.2, y = (i / 100) * 0.2;
    switch (i % 4) {
    case 0:
        return GEDXFTestLine(x, y, x + 0.1, y + 0.05);
    case 1:
        return {{0, "CIRCLE"}, {10, std::to_string(x)}, {20, std::to_string(y)}, {40, "0.05"}};
    case 2:
        return {{0, "ARC"}, {10, std::to_string(x)}, {20, std::to_string(y)}, {40, "0.05"}, {50, "30"},
                {51, "200"}};
    default:
        return GEDXFTestPoint(x, y);
    }
}

// Three quarters in ENTITIES, a quarter in a block inserted once.
const std::string& Drawing()
{
    // Built on the first call and kept, so the cost of making the text stays out of the timed
    // loop.
    static const std::string bytes = [] {
        GEDXFTestRecords entities, block{{0, "BLOCK"}, {2, "Cell"}, {70, "0"}, {10, "0"}, {20, "0"}};
        for (int i = 0; i < kEntities; ++i) {
            // Entities 0 to 7499 go to the drawing and 7500 to 9999 to the block. Both parts
            // divide by four, so each holds the four kinds equally.
            GEDXFTestRecords& into = i < kEntities * 3 / 4 ? entities : block;
            const GEDXFTestRecords one = Entity(i);
            into.insert(into.end(), one.begin(), one.end());
        }
        block.push_back({0, "ENDBLK"});
        // The block's base point and the insertion point are both the origin, so its entities land
        // at their own grid places.
        entities = entities + GEDXFTestRecords{{0, "INSERT"}, {2, "Cell"}, {10, "0"}, {20, "0"}};
        return GEDXFTestAscii(GEDXFTestFile(entities, block));
    }();
    return bytes;
}

void Clear()
{
    GetGEInputObjectManager().CancelCreatingObject();
    GetGEInputObjectManager().DeleteAllObjects();
    GetGEProgramLogicManager().SetActiveProgram(nullptr, nullptr);
    GetGEMeasureObjectManager().DeleteAllObjects();
}

// The measures with points, when each kind holds a quarter of them; else -1.
int Measured()
{
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    int n = 0;
    std::map<std::string, int> kinds;
    for (int i = 0; i < measures.GetObjectCount(1); ++i)
        if (CGEMeasureBase* m = measures.GetMeasure(measures.GetObject(i));
            m && m->GetDevicePointCount(0) > 0) {
            ++n;
            ++kinds[std::string(m->GetMeasureID().ToString())];
        }
    // With 10000 entities each of four kinds must hold 2500. No measures at all skips this loop
    // and returns 0, which the caller also takes as a failure.
    for (const auto& kind : kinds)
        if (kinds.size() != 4 || kind.second != kEntities / 4)
            return -1;
    return n;
}

void BM_ImportDrawing(benchmark::State& state)
{
    const std::string& bytes = Drawing();
    int measured = 0;
    for (auto _ : state) {
        // Clearing is off the clock, and each import starts with emptied managers rather than on
        // top of the previous result.
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
        if (!GetGEDXFReader().ReadBytes(bytes, nullptr, nullptr, 0.0, &GetGEInputObjectManager()))
            state.SkipWithError("the drawing was refused");
        state.PauseTiming();
        // Overwritten on each pass, so the check after the loop judges the last import.
        measured = Measured();
        state.ResumeTiming();
    }
    if (measured != kEntities)
        state.SkipWithError("not every entity was measured");
    state.counters["entities"] = kEntities;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

} // namespace

// The fixed count becomes part of the run's name, so a change here must also be made in the name
// main looks up.
BENCHMARK(BM_ImportDrawing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform on construction; the 0 keeps a value
    // already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    GEDXFTestScene(LQPoint3D(320.0, 240.0, 0.0));
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Find gives null when the benchmark was filtered out or failed, and then no summary is
    // printed.
    if (const auto* run = reporter.Find("BM_ImportDrawing/iterations:3/real_time"))
        std::printf("%-28s %8.2f s per import of %d entities (goal %.1f s)\n", "BM_ImportDrawing",
                    run->GetAdjustedRealTime() / 1000.0, kEntities, kGoalS);
    // Drops the objects while the QApplication still exists.
    Clear();
    benchmark::Shutdown();
    return 0;
}
