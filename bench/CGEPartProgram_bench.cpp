// Part programs of 10 000 measures: taking the measures live through their built-in measure programs
// (1 000 and 10 000 in a row, so that the cost per measure shows whether it grows with the measures
// already taken), and writing and reading the part program that records them. The goals: a flat cost per
// measure, and under 0.5 s for each of the write and the read. No other library does the same, so times
// and growth are printed instead of a ratio; the file read back is checked once to be written again byte
// for byte.

#include "BenchTimes.h"

#include "../engine/measure/tests/dxf/GEDXFTestScene.h"

#include <gaugeengine/CGEActionManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEPartProgram.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/GEKindIDs.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr int kMeasures = 10000;
constexpr double kGoalS = 0.5;

void Clear()
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    logic.RemoveAll();
    GetGEMeasureObjectManager().DeleteAllObjects();
    GetGEInputObjectManager().DeleteAllObjects();
}

LQPoint3D At(int i) { return LQPoint3D((i % 100) * 0.2, (i / 100) * 0.2, 0.0); }

// Point measures taken one after the other: each completed measure starts the next program.
int TakePoints(int count, CGEActionManager* record)
{
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    if (!logic.CreateAndActiveProgram(CLQGUID(GEID_MEASURE_POINT)))
        return 0;
    int taken = 0;
    for (int i = 0; i < count; ++i) {
        CGEMeasureBase* measure = logic.GetCurrentMeasure();
        LQPoint3D p = At(i);
        if (!measure || logic.AddDevicePoint(p) != GEMEASURE_RET_ADDED)
            break;
        if (record)
            record->AddMeasureAction(measure);
        ++taken;
    }
    return taken;
}

void BM_TakeMeasures(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    int taken = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Clear();
        state.ResumeTiming();
        taken = TakePoints(count, nullptr);
    }
    if (taken != count)
        state.SkipWithError("a measure was not taken");
    state.counters["measures"] = count;
}

struct Recorded
{
    QTemporaryDir dir;
    CGETool tool;
    std::unique_ptr<CGEPartProgram> program = std::make_unique<CGEPartProgram>();
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
};

// Kept for the whole run (its measures outlive the engine's statics); its folder is removed at the end.
Recorded* g_recorded = nullptr;

Recorded& Program()
{
    static Recorded* recorded = [] {
        auto* r = new Recorded;
        r->tool.SetToolType(GETOOL_PART_PROGRAM);
        r->program->SetProgramTool(&r->tool);
        Clear();
        // The measures stay in the measure view, as after a session of taking them.
        if (TakePoints(kMeasures, &r->program->GetActionManager()) != kMeasures)
            std::abort();
        g_recorded = r;
        return r;
    }();
    return *recorded;
}

std::string Bytes(const std::string& path)
{
    std::ifstream in(path + ".dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_WritePartProgram(benchmark::State& state)
{
    Recorded& r = Program();
    const std::string path = r.Path("written");
    for (auto _ : state) {
        r.program->SetModified(1);
        if (r.program->Write(CString(path.c_str())) != 1)
            state.SkipWithError("the program was not written");
    }
    state.counters["measures"] = kMeasures;
    const std::string bytes = Bytes(path);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // The file's digest, to compare the bytes between builds of the archive library.
    const QByteArray digest = QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                                       QCryptographicHash::Sha256);
    state.SetLabel(digest.toHex().left(16).toStdString());
}

void BM_ReadPartProgram(benchmark::State& state)
{
    Recorded& r = Program();
    const std::string path = r.Path("read");
    r.program->SetModified(1);
    if (r.program->Write(CString(path.c_str())) != 1) {
        state.SkipWithError("the program was not written");
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        CGEPartProgram read;
        if (read.Read(CString(path.c_str())) != 1)
            state.SkipWithError("the program was not read");
        steps = read.GetActionCount();
        state.PauseTiming();
        read.RemoveAll();
        state.ResumeTiming();
    }
    // Read back and written again: the same bytes (the recorded program resets its measures on reading,
    // so the comparison is between two generations read from the file).
    CGEPartProgram once, twice;
    const std::string first = r.Path("first"), second = r.Path("second");
    once.Read(CString(path.c_str()));
    once.SetModified(1);
    once.Write(CString(first.c_str()));
    twice.Read(CString(first.c_str()));
    twice.SetModified(1);
    twice.Write(CString(second.c_str()));
    const std::string a = Bytes(first);
    if (steps != kMeasures || a.empty() || a != Bytes(second))
        state.SkipWithError("the program read back differs");
    once.RemoveAll();
    twice.RemoveAll();
    state.counters["measures"] = kMeasures;
}

} // namespace

BENCHMARK(BM_TakeMeasures)->Arg(1000)->Arg(kMeasures)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WritePartProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ReadPartProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    GEDXFTestScene(LQPoint3D(320.0, 240.0, 0.0));
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto* small = reporter.Find("BM_TakeMeasures/1000/real_time");
    const auto* large = reporter.Find("BM_TakeMeasures/" + std::to_string(kMeasures) + "/real_time");
    if (small && large && small->GetAdjustedRealTime() > 0)
        std::printf("%-28s %8.1f us a measure at 1000, %8.1f at %d: growth %.2f (1 is flat)\n",
                    "BM_TakeMeasures", small->GetAdjustedRealTime() * 1000.0 / 1000,
                    large->GetAdjustedRealTime() * 1000.0 / kMeasures, kMeasures,
                    (large->GetAdjustedRealTime() / kMeasures) / (small->GetAdjustedRealTime() / 1000));
    for (const char* name :
         {"BM_WritePartProgram/iterations:3/real_time", "BM_ReadPartProgram/iterations:3/real_time"})
        if (const auto* run = reporter.Find(std::string(name)))
            std::printf("%-28s %8.3f s for %d measures (goal %.1f s)\n", name,
                        run->GetAdjustedRealTime() / 1000.0, kMeasures, kGoalS);
    Clear();
    if (g_recorded)
        g_recorded->dir.remove();
    benchmark::Shutdown();
    return 0;
}
