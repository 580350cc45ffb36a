// The measuring response on the 2592 x 1944 sample plate: from the mouse release that places a circle
// profile probe across a hole to the circle's dimension text painted on the image window (the probe's
// scan, the points handed to the circle measure, the dimension copied onto the image, the paint). Beside
// it, as the floor, the probe's Process alone and the circle fit alone; the goal is 50 ms per response.

#include "BenchTimes.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>
#include <quendalsamples/SamplePlate.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputManager.h>
#include <gaugeengine/CGEInputObjectManager.h>
#include <gaugeengine/CGEInputObjectProfileBaseProperty.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectManager.h>

#include <lqip/CLQImageTracker.h>

#include <lqmath/GeometryFit.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQImageQt.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Times the full response and two of its parts on one shared PlateScene, which main builds once
// and publishes through g_scene. Each benchmark clears the scene, plays the mouse input that
// places the probe, and then times its own part: release to paint, Process, or the fit. Probe,
// measures and active program live in global managers, so what one benchmark leaves there is
// visible to the next. Results are checked against the known hole radius, so a fast but wrong run
// is reported as an error.
constexpr double kGoalMs = 50.0;
// Millimetres per pixel: a radius of 100 pixels is measured as 0.1 mm.
constexpr double kUpp = 0.001;
// Both the mouse positions and the expected radius come from this hole, so another index changes
// them together.
const QuendalSample::Hole& hole() { return QuendalSample::kHoles[1]; }

// The plate on a live image window at scale 1, scanned by the tracker, with the circle tool armed.
struct PlateScene
{
    std::unique_ptr<CMDIFrameWnd> frame = std::make_unique<CMDIFrameWnd>();
    CGVLImageWnd* wnd = nullptr;
    // The tracker is given the address of this member, so the destructor sets the tracker's image
    // to null before the member goes.
    CLQImage plate;

    // wnd is assigned last. An early return leaves it null, scene() then returns null, and the
    // benchmarks skip with an error instead of running on half a scene.
    PlateScene()
    {
        if (!frame->Create(nullptr, "bench", WS_VISIBLE, RECT{0, 0, 1600, 1200}))
            return;
        // The width test makes sure the loaded picture has the scale that the hole coordinates in
        // QuendalSample refer to.
        if (LQF_QImageToImage(QImage(LQ_SAMPLE_PLATE), plate) != 1 || plate.Width() != QuendalSample::kWidth)
            return;
        CLQCalibration calibration;
        calibration.SetUPP(LQCU_MM, CLQUPP(kUpp, kUpp));
        CLQCalibrationGroup group;
        group.Add(calibration, 1);
        LQF_GetCalibrationManager().RemoveAll();
        LQF_GetCalibrationManager().AddGroup(group, 1);
        GetGEResultStringManager().Initialize();
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(frame.get(), nullptr, nullptr);
        if (!child)
            return;
        // The whole plate fitted into the view, as an image comes up.
        child->MoveWindow(0, 0, 1500, 1100);
        CGVLImageWnd* window = child->GetContainer().GetActiveImageWnd();
        window->SetImage(plate);
        window->SetVideoWindow(TRUE);
        window->AttachInputManager();
        CLQImageTracker& tracker = LQF_GetImageTracker();
        tracker.Initialize(LQITSM_IMAGE, 3600000);
        tracker.SetImage(&plate);
        CGEProgramLogicManager& logic = GetGEProgramLogicManager();
        logic.SetActiveProgram(logic.CreateProgram(CLQGUID(GEID_MEASURE_CIRCLE)), 0);
        wnd = window;
    }
    // Clear() works through wnd, so it has to run before frame.reset() takes the window away.
    ~PlateScene()
    {
        Clear();
        GetGEProgramLogicManager().RemoveAll();
        frame.reset();
        LQF_GetImageTracker().Release();
        LQF_GetImageTracker().SetImage(static_cast<CLQImage*>(nullptr));
        LQF_GetCalibrationManager().RemoveAll();
    }
    // Takes a position in image pixels and maps it to the window, so callers stay independent of
    // the current zoom. SendMessage returns after the message is handled, which puts the handler's
    // work inside the caller's timing.
    void Send(UINT message, LQPoint at, WPARAM flags = 0)
    {
        const LQPoint client = wnd->MapToWindow(at);
        wnd->SendMessage(message, flags, MAKELPARAM(static_cast<int>(client.X), static_cast<int>(client.Y)));
    }
    // The button flag is set on the press and absent on the release, as Windows reports it.
    void Click(LQPoint at)
    {
        Send(WM_MOUSEMOVE, at);
        Send(WM_LBUTTONDOWN, at, MK_LBUTTON);
        Send(WM_LBUTTONUP, at);
    }
    // A diameter across the hole from a little off its centre, then the band opened inwards; the last
    // button is down, its release is the user's last act.
    void PlaceProbeUpToTheRelease()
    {
        const int cx = static_cast<int>(std::lround(hole().centre.x));
        const int cy = static_cast<int>(std::lround(hole().centre.y));
        const int r = static_cast<int>(std::lround(hole().radius));
        // The shape is started first because the active input fetched below is the probe it
        // creates; the scan settings must be in place before the release.
        wnd->StartInputShape(CLQGUID(GEID_INPUT_CIRCLE_PROFILE));
        // Every profile across the edge, either polarity, as the circle profile benchmark scans.
        CGEInputBase* probe = GetGEInputManager().GetActiveInput();
        const CLQGraphicObjectBase* shape = probe ? probe->GetGraphicObject() : nullptr;
        if (auto* style = shape ? dynamic_cast<CGEInputObjectProfileBaseProperty*>(shape->GetObjectProperty())
                                : nullptr) {
            style->GetProfileManagerInfo().SetScanLDUse(0);
            style->GetProfileManagerInfo().SetScanInterval(1);
        }
        Click(LQPoint(cx - r, cy));
        Click(LQPoint(cx + r, cy));
        // The band is opened 18 pixels inwards from the right edge: with cx = 500 and r = 100 the
        // clicks fall at x = 400 and 600 and the last press at 582. Release() reuses this point,
        // so the pointer does not move between press and release.
        m_last = LQPoint(cx + r - 18, cy);
        Send(WM_MOUSEMOVE, m_last);
        Send(WM_LBUTTONDOWN, m_last, MK_LBUTTON);
    }
    // Needs PlaceProbeUpToTheRelease() first, which leaves the button down and sets m_last.
    void Release() { Send(WM_LBUTTONUP, m_last); }
    // Labels and annotations go before the measures they are linked to. Without a window just the
    // global managers are emptied, so the destructor can call this after a failed constructor.
    void Clear()
    {
        if (wnd) {
            wnd->DeleteLabelLinks();
            if (CLQGraphicObjectManager* annotations = wnd->GetAnnotationManager())
                annotations->DeleteAllObjects();
        }
        GetGEInputObjectManager().RemoveAll();
        GetGEInputManager().SetActiveInput(nullptr);
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().DeleteAllObjects();
    }
    // Compares the fitted radius with the hole's, allowing half a pixel, which is 0.0005 mm. A
    // missing probe, a missing fit or a fit that found nothing gives false.
    bool FoundTheHole() const
    {
        const CGEInputBase* probe = GetGEInputManager().GetActiveInput();
        const CGEBestFitInfo* fit = probe ? const_cast<CGEInputBase*>(probe)->GetBestFitInfo() : nullptr;
        // Device units: millimetres at kUpp per pixel.
        return fit && fit->IsFound() && std::fabs(fit->GetValue(0) - hole().radius * kUpp) < 0.5 * kUpp;
    }

    LQPoint m_last;
};

// Made by main while the application runs.
PlateScene* g_scene = nullptr;

// Null both before main has set the scene and when its constructor gave up, so one test covers the
// two cases.
PlateScene* scene() { return g_scene && g_scene->wnd ? g_scene : nullptr; }

void BM_ReleaseToDimensionPainted(benchmark::State& state)
{
    PlateScene* plate = scene();
    if (!plate) {
        state.SkipWithError("the plate scene was not made");
        return;
    }
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    int painted = 0;
    // The circle program and its measure stay the benchmark's: the completed circle is the one shown.
    std::unique_ptr<CGEProgramBase> program(logic.CreateProgram(CLQGUID(GEID_MEASURE_CIRCLE)));
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from an empty scene with a new circle; otherwise points and labels
        // of the previous pass would still be there.
        plate->Clear();
        auto* circle =
            dynamic_cast<CGEMeasureObjectCircle*>(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
        if (!circle || !program) {
            state.SkipWithError("no circle measure");
            break;
        }
        measures.AddObject(circle);
        // The circle must be active before AddDevicePoints below, which names no measure itself.
        logic.SetActiveProgram(program.get(), static_cast<CGEMeasureBase*>(circle));
        plate->PlaceProbeUpToTheRelease();
        state.ResumeTiming();
        plate->Release();
        CGEInputBase* probe = GetGEInputManager().GetActiveInput();
        logic.AddDevicePoints(probe);
        plate->wnd->AddMeasureAnnotations(FALSE);
        // repaint() paints before it returns; a queued update would leave the painting outside the
        // timed part.
        plate->wnd->repaint();
        state.PauseTiming();
        // Checked with the timer stopped. One miss in 50 iterations leaves painted at 49, and the
        // comparison after the loop marks the whole run as failed.
        painted += plate->wnd->GetAnnotationManager()->GetObjectCount(1) > 0 && plate->FoundTheHole() ? 1 : 0;
        state.ResumeTiming();
    }
    if (painted != static_cast<int>(state.iterations()))
        state.SkipWithError("the circle or its dimension was missing");
    plate->Clear();
    // The unique_ptr deletes the program on return, so the manager has to let go of it first. The
    // break above also passes through here.
    logic.SetActiveProgram(static_cast<CGEProgramBase*>(nullptr), static_cast<CGEMeasureBase*>(nullptr));
}

void BM_ProbeProcessOnly(benchmark::State& state)
{
    PlateScene* plate = scene();
    if (!plate) {
        state.SkipWithError("the plate scene was not made");
        return;
    }
    plate->Clear();
    plate->PlaceProbeUpToTheRelease();
    plate->Release();
    CGEInputBase* probe = GetGEInputManager().GetActiveInput();
    if (!probe) {
        state.SkipWithError("no probe");
        return;
    }
    // The probe is placed once and scans the same spot again each time, so no mouse handling,
    // measure or paint is counted.
    for (auto _ : state)
        benchmark::DoNotOptimize(probe->Process());
    if (!plate->FoundTheHole())
        state.SkipWithError("the probe lost the hole");
    plate->Clear();
}

void BM_CircleFitOnly(benchmark::State& state)
{
    PlateScene* plate = scene();
    if (!plate) {
        state.SkipWithError("the plate scene was not made");
        return;
    }
    plate->Clear();
    plate->PlaceProbeUpToTheRelease();
    plate->Release();
    CGEInputBase* probe = GetGEInputManager().GetActiveInput();
    LQPoint3DArray points;
    // The points are copied out before Clear() removes the probe. Without a probe the array stays
    // empty and the size test below ends the run.
    if (probe)
        probe->GetResultPointArray().GetDevicePointArray(points, 1);
    plate->Clear();
    // A circle needs at least three points.
    if (points.GetSize() < 3) {
        state.SkipWithError("the probe gave no points");
        return;
    }
    LQPoint3D centre;
    double radius = 0.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCircleFromMultiPoints(points, centre, radius, LQOC_LEAST_SQUARES));
    state.counters["points"] = static_cast<double>(points.GetSize());
    // radius starts at 0, so a fit that writes nothing fails this test too.
    if (std::fabs(radius - hole().radius * kUpp) > 0.5 * kUpp)
        state.SkipWithError("the fit missed the hole's radius");
}

} // namespace

BENCHMARK(BM_ReleaseToDimensionPainted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProbeProcessOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CircleFitOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The final 0 keeps a platform the user has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // On Unix QApplication takes over the user's locale, so the decimal point is restored after it
    // is built.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    // Built after QApplication, which widgets require, and destroyed below while it still exists.
    auto plate = std::make_unique<PlateScene>();
    g_scene = plate.get();
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    g_scene = nullptr;
    plate.reset();
    const auto* response = reporter.Find("BM_ReleaseToDimensionPainted/real_time");
    // A benchmark filter on the command line can leave the response out; then there is no summary
    // to print.
    if (response) {
        std::printf("%-44s %8.1f ms (goal %.0f ms)\n", "mouse release to dimension painted",
                    response->GetAdjustedRealTime(), kGoalMs);
        reporter.PrintRatio("response / probe Process", "BM_ReleaseToDimensionPainted",
                            "BM_ProbeProcessOnly");
        reporter.PrintRatio("response / circle fit", "BM_ReleaseToDimensionPainted", "BM_CircleFitOnly");
    }
    benchmark::Shutdown();
    return 0;
}
