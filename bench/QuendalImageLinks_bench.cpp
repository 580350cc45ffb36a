// Live re-measurement: a drag of 1, 20 or 200 linked circle copies on the live image window, timed per
// objects-moved notification (every copy re-measures its circle and refreshes its dimension texts); the
// goal is under 16 ms at 200 copies, one frame at 60 Hz.

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqcalibrationmanager/CLQCalibration.h>
#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/CLQCalibrationManager.h>

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/LQGraphicObjectManagerMessages.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Builds a window, an image and a set of circle measures, then times OnObjectsMoved on the labels
// the window linked to those circles. The measures sit in a global manager, so one scene has to be
// gone before the next is built. A failed constructor shows in its state: wnd stays null or copies
// holds fewer entries than count, and the benchmark tests both.
struct LiveScene
{
    std::unique_ptr<CMDIFrameWnd> frame = std::make_unique<CMDIFrameWnd>();
    CGVLImageWnd* wnd = nullptr;
    CLQGraphicObjectPtrArray copies;

    explicit LiveScene(int count)
    {
        frame->Create(nullptr, "bench", WS_VISIBLE, RECT{0, 0, 1024, 768});
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(frame.get(), nullptr, nullptr);
        wnd = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        if (!wnd)
            return;
        CLQImage image;
        image.Create(LQCM_GRAY8, 2592, 1944, 1);
        wnd->SetImage(image);
        wnd->SetVideoWindow(TRUE);
        wnd->AttachInputManager();
        // A grid of circles of radius 0.05 mm, 0.2 mm apart, at 0.001 mm per pixel.
        CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
        for (int i = 0; i < count; ++i) {
            auto* circle =
                dynamic_cast<CGEMeasureObjectCircle*>(measures.CreateObject(CLQGUID(GEID_MEASURE_CIRCLE)));
            if (!circle)
                return;
            measures.AddObject(circle);
            // For i = 37 the column is 7 and the row 3, so cx = 0.4 and cy = -0.2. From i = 100 on
            // the places repeat, so 200 circles lie in pairs on 100 places.
            const double cx = -1.0 + 0.2 * (i % 10), cy = -0.8 + 0.2 * (i / 10 % 10);
            for (double a : {0.3, 2.4, 4.5})
                circle->AddDevicePoint(LQPoint3D(cx + 0.05 * std::cos(a), cy + 0.05 * std::sin(a), 0.0), -1);
        }
        wnd->AddMeasureAnnotations(FALSE);
        for (int i = 0; i < wnd->GetLabelLinks().GetCount(); ++i)
            copies.Add(wnd->GetLabelLinks().GetAt(i)->m_pLabel);
    }
    ~LiveScene()
    {
        // The window goes first because its links hold pointers to the measures deleted below.
        frame.reset();
        GetGEMeasureObjectManager().UnSelectObjects();
        GetGEMeasureObjectManager().DeleteAllObjects();
    }
};

void BM_DragLinkedCopies(benchmark::State& state)
{
    CLQCalibration calibration;
    calibration.SetUPP(LQCU_MM, CLQUPP(0.001, 0.001));
    CLQCalibrationGroup group;
    group.Add(calibration, 1);
    // The library may call this function several times per argument, so the group of an earlier
    // call is cleared first.
    LQF_GetCalibrationManager().RemoveAll();
    LQF_GetCalibrationManager().AddGroup(group, 1);
    GetGEResultStringManager().Initialize();

    const int count = static_cast<int>(state.range(0));
    LiveScene scene(count);
    // With count at least 1, this also makes GetAt(0) after the loop valid.
    if (!scene.wnd || scene.copies.GetSize() != count) {
        state.SkipWithError("the copies were not made");
        return;
    }
    float step = 1.0f;
    for (auto _ : state) {
        state.PauseTiming();
        // The move is set-up and stays untimed; the changing sign keeps the labels from drifting
        // away over many iterations.
        for (INT_PTR i = 0; i < scene.copies.GetSize(); ++i)
            scene.copies[i]->MoveOffset(LQPointF(step, 0.0f));
        step = -step;
        CLQGraphicObjectPtrArray moved = scene.copies;
        state.ResumeTiming();
        benchmark::DoNotOptimize(scene.wnd->OnObjectsMoved(reinterpret_cast<WPARAM>(&moved), 0));
    }
    // Each drag went back and forth by one pixel: every circle kept its radius.
    auto* first = dynamic_cast<CGEMeasureObjectCircle*>(scene.wnd->GetLabelLinks().GetAt(0)->m_pMeasure);
    // 1e-4 mm is a tenth of a pixel at this calibration.
    if (!first || std::fabs(first->GetResultRadius() - 0.05) > 1e-4)
        state.SkipWithError("a re-measured circle lost its radius");
    LQF_GetCalibrationManager().RemoveAll();
}

} // namespace

// The image benchmarks' main finds the result by the name BM_DragLinkedCopies/200/real_time, which
// depends on the function name, the argument and UseRealTime.
BENCHMARK(BM_DragLinkedCopies)->Arg(1)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();
