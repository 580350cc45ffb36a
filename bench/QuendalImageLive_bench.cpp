// The live view of the image window on one core, offscreen: the simulated camera at 30 and 60 fps writes
// 1280 x 1024 frames into the video window's canvas, the window draws them from its posted frame
// messages. Per second of video: frames shown against frames produced, frames dropped, and the time from
// the camera making a frame to the window having drawn it (median, 99th percentile). Beside it,
// QPainter::drawImage of the same frames into a window-sized image, the time per frame. Once, with the
// camera still, the window's picture and drawImage's are compared pixel for pixel.

#include "QuendalSimCam.h"

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqsimframe/LqSimFrame.h>

#include <lqbase/CLQDIBHelper.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <mfc/CSingleLock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;

struct LiveScene
{
    LiveScene()
    {
        setenv("QUENDAL_SIMCAM_SIZE", "1280x1024", 1);
        frame = std::make_unique<CMDIFrameWnd>();
        frame->Create(nullptr, "bench", WS_VISIBLE, RECT{0, 0, kWidth + 40, kHeight + 80});
        ready = camera.Load(QUENDAL_SIMCAM_PLUGIN);
        CGVLChildFrameWnd* child = CGVLChildFrameWnd::CreateImageFrame(frame.get(), nullptr, nullptr);
        window = child ? child->GetContainer().GetActiveImageWnd() : nullptr;
        if (!window) {
            ready = false;
            return;
        }
        child->GetContainer().SetLiveWindow(TRUE);
        window->SetVideoWindow(TRUE);
        window->StartVideo();
        // The window's client is the canvas at scale 1, so both sides draw the same pixels.
        window->SetWindowFit(0);
        window->Zoom(1.0F);
        RECT client{0, 0, 0, 0};
        window->GetClientRect(&client);
        const int dx = kWidth - (client.right - client.left);
        const int dy = kHeight - (client.bottom - client.top);
        RECT outer{0, 0, 0, 0};
        window->GetWindowRect(&outer);
        window->MoveWindow(0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy);
        // The frame-rate tick would reset the count the benchmark reads.
        window->KillTimer(CGVLImageWnd::kFrameRateTimer);
        LQF_GetAcquisitionManager().StopVideo();
    }
    ~LiveScene()
    {
        LQF_GetAcquisitionManager().StopVideo();
        if (window)
            window->SetVideoWindow(FALSE);
    }
    // The making time of the frame now in the canvas (microseconds of LqSimFrame's clock).
    std::uint64_t CanvasStamp()
    {
        CSingleLock lock(&window->GetPaintCriticalSection(), TRUE);
        BITMAPINFOHEADER* canvas = window->GetCanvasBIH();
        std::uint32_t counter = 0;
        std::uint64_t microseconds = 0;
        if (canvas)
            LqSimFrame::ReadStamp(CLQDIBHelper::DibPtr(canvas), kWidth * 4, kWidth, kHeight, 32, counter,
                                  microseconds);
        return microseconds;
    }
    // The canvas as a picture (a copy, taken under the paint lock).
    QImage Canvas()
    {
        CSingleLock lock(&window->GetPaintCriticalSection(), TRUE);
        BITMAPINFOHEADER* canvas = window->GetCanvasBIH();
        if (!canvas)
            return QImage();
        return QImage(CLQDIBHelper::DibPtr(canvas), kWidth, kHeight, kWidth * 4, QImage::Format_RGB32).copy();
    }

    QuendalSimCam camera;
    std::unique_ptr<CMDIFrameWnd> frame;
    CGVLImageWnd* window = nullptr;
    bool ready = false;
};

std::unique_ptr<LiveScene> g_scene;

LiveScene& Scene()
{
    if (!g_scene)
        g_scene = std::make_unique<LiveScene>();
    return *g_scene;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1,
                           static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

void BM_LiveView(benchmark::State& state)
{
    LiveScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError("the simulated camera or the video window is missing");
        return;
    }
    scene.camera.SetRate(static_cast<double>(state.range(0)));
    double produced = 0;
    double shown = 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        const std::uint32_t made = scene.camera.Produced();
        const int before = CGVLImageWnd::GetFrameCount();
        LQF_GetAcquisitionManager().PlayVideo();
        QElapsedTimer second;
        second.start();
        int seen = before;
        while (second.elapsed() < 1000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            const int now = CGVLImageWnd::GetFrameCount();
            if (now != seen) {
                seen = now;
                latencies.push_back(static_cast<double>(LqSimFrame::Now() - scene.CanvasStamp()) / 1000.0);
            }
        }
        LQF_GetAcquisitionManager().StopVideo();
        QCoreApplication::processEvents();
        produced += scene.camera.Produced() - made;
        shown += CGVLImageWnd::GetFrameCount() - before;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["produced/s"] = produced / runs;
    state.counters["shown/s"] = shown / runs;
    // A frame made just before a second and shown just after it counts for the later second.
    state.counters["dropped/s"] = std::max(0.0, produced - shown) / runs;
    state.counters["latency_ms_p50"] = Percentile(latencies, 0.5);
    state.counters["latency_ms_p99"] = Percentile(latencies, 0.99);
    if (shown <= 0)
        state.SkipWithError("no frame was shown");
}

void BM_DrawImage(benchmark::State& state)
{
    LiveScene& scene = Scene();
    if (!scene.ready) {
        state.SkipWithError("the simulated camera or the video window is missing");
        return;
    }
    // Frames of the camera, gathered first so only the drawing is timed.
    scene.camera.SetRate(0);
    std::vector<QImage> frames;
    LQF_GetAcquisitionManager().PlayVideo();
    while (frames.size() < 8) {
        const int before = scene.camera.Written();
        while (scene.camera.Written() == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        frames.push_back(scene.Canvas());
    }
    LQF_GetAcquisitionManager().StopVideo();
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    std::size_t next = 0;
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(0, 0, frames[next]);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
        next = (next + 1) % frames.size();
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Both sides show the same frame: the window's client buffer against drawImage of its canvas.
bool SameFrameOnBothSides()
{
    LiveScene& scene = Scene();
    if (!scene.ready)
        return false;
    scene.camera.SetRate(0);
    LQF_GetAcquisitionManager().PlayVideo();
    const int written = scene.camera.Written();
    while (scene.camera.Written() < written + 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    LQF_GetAcquisitionManager().StopVideo();
    QCoreApplication::processEvents();
    const QImage canvas = scene.Canvas();
    scene.window->ForceInvalidate();
    const QImage shown = scene.window->ClientBufferImage().convertToFormat(QImage::Format_RGB32);
    // A client larger than the canvas shows it centred, as drawImage is placed here.
    const int x0 = std::max(0, (shown.width() - kWidth) / 2);
    const int y0 = std::max(0, (shown.height() - kHeight) / 2);
    QImage drawn(shown.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    painter.drawImage(x0, y0, canvas);
    painter.end();
    // The overlays are off; the pixels of the canvas part must agree.
    const int w = std::min(shown.width() - x0, kWidth);
    const int h = std::min(shown.height() - y0, kHeight);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (drawn.pixel(x, y) & 0xFFFFFF)) {
                std::printf("first difference at (%d, %d) of %d x %d: %08x against %08x\n", x, y,
                            shown.width(), shown.height(), shown.pixel(x, y), drawn.pixel(x, y));
                return false;
            }
    return w > 0 && h > 0;
}

} // namespace

BENCHMARK(BM_LiveView)->Arg(30)->Arg(60)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawImage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Run by the benchmark's main after the table, then the scene goes while the application is there.
void QuendalImageLiveCheck()
{
    std::printf("\nlive view: the window and drawImage show the same frame: %s\n",
                SameFrameOnBothSides() ? "yes" : "NO");
    g_scene.reset();
}
