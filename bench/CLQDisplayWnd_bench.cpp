// Display painting on one core: a 2592 x 1944 RGB8 frame and a masked 32-bit layer composed into the
// canvas by UpdateCanvas and painted by DrawClient at scale 1 and at zoom index 10 (scale 2 in a
// 1920 x 1080 client), and the video path (a frame into the canvas under the paint lock, then the
// paint). Beside them the floor, QPainter::drawImage of the same frame into a QImage of the same size
// and scale, and the layer kernels against OpenCV. Rates in frames per second; ratios ours / other.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lqdisplay/CLQDisplayWnd.h>
#include <lqdisplay/CLQLayer.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

// The display window under test: the frame layer and a masked 32-bit layer over a quarter of it.
class Scene
{
public:
    Scene(int clientWidth, int clientHeight)
    {
        parent.Create(nullptr, "", 0, RECT{0, 0, clientWidth + 40, clientHeight + 40}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, clientWidth, clientHeight, FALSE);
        wnd.SetCanvasSize(LQSize(kWidth, kHeight));
        CLQImage frame;
        frame.Create(106, kWidth, kHeight, 0);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth * 3; ++x)
                frame.GetLine(y)[x] = static_cast<BYTE>(x * 7 + y);
        wnd.AddLayer(frame);
        auto* overlay = new CLQLayer;
        CLQImage bgra;
        bgra.Create(155, kWidth / 2, kHeight / 2, 1);
        bgra.SetAll(BYTE(200));
        overlay->SetImage(bgra);
        overlay->GetMask().SetAll(BYTE(128));
        overlay->SetApplyMask(1);
        overlay->SetStartPoint(LQPoint(kWidth / 4, kHeight / 4));
        wnd.AddLayer(overlay);
        wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
    }
    // Grows the window by what its scroll bars take, so that the client is the size asked for.
    void Fit(int clientWidth, int clientHeight)
    {
        RECT client = Client();
        wnd.MoveWindow(0, 0, 2 * clientWidth - client.right, 2 * clientHeight - client.bottom, FALSE);
        client = Client();
        if (client.right != clientWidth || client.bottom != clientHeight)
            std::fprintf(stderr, "client %d x %d, asked %d x %d\n", static_cast<int>(client.right),
                         static_cast<int>(client.bottom), clientWidth, clientHeight);
    }
    RECT Client()
    {
        RECT r;
        wnd.GetClientRect(&r);
        return r;
    }

    CWnd parent;
    struct Window : CLQDisplayWnd
    {
        using CLQDisplayWnd::DrawClient;
    } wnd;
};

Scene& Full()
{
    static Scene s(kWidth, kHeight);
    static const bool fitted = (s.Fit(kWidth, kHeight), true);
    (void)fitted;
    return s;
}

Scene& Zoomed()
{
    static Scene* s = [] {
        auto* scene = new Scene(1920, 1080);
        scene->wnd.Zoom(2.0f);
        scene->Fit(1920, 1080);
        return scene;
    }();
    return *s;
}

void Fps(benchmark::State& state)
{
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_UpdateCanvas(benchmark::State& state)
{
    Scene& s = Full();
    for (auto _ : state)
        s.wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
    Fps(state);
}

void BM_DrawClientScale1(benchmark::State& state)
{
    Scene& s = Full();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.wnd.DrawClient());
    Fps(state);
}

void BM_DrawClientZoom10(benchmark::State& state)
{
    Scene& s = Zoomed();
    if (s.wnd.GetZoomIndex() != 10)
        state.SkipWithError("zoom index is not 10");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.wnd.DrawClient());
    Fps(state);
}

void BM_VideoFrame(benchmark::State& state)
{
    Scene& s = Full();
    s.wnd.SetVideoWindow(1);
    std::vector<BYTE> frame(static_cast<size_t>(kWidth) * kHeight * 4, 77);
    BYTE* bits = reinterpret_cast<BYTE*>(s.wnd.GetCanvasBIH()) + sizeof(BITMAPINFOHEADER);
    for (auto _ : state) {
        s.wnd.LockPaint(1);
        std::memcpy(bits, frame.data(), frame.size());
        s.wnd.LockPaint(0);
        benchmark::DoNotOptimize(s.wnd.DrawClient());
    }
    s.wnd.SetVideoWindow(0);
    Fps(state);
}

// QPainter::drawImage of the frame (BGR888 over the same bytes) into a 32-bit image of the client size.
void Floor(benchmark::State& state, int targetWidth, int targetHeight, int sourceWidth, int sourceHeight)
{
    std::vector<BYTE> bytes(static_cast<size_t>(kWidth) * 3 * kHeight);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<BYTE>(i * 7);
    const QImage frame(bytes.data(), kWidth, kHeight, kWidth * 3, QImage::Format_BGR888);
    QImage target(targetWidth, targetHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&target);
        p.drawImage(QRect(0, 0, targetWidth, targetHeight), frame, QRect(0, 0, sourceWidth, sourceHeight));
    }
    Fps(state);
}

void BM_FloorScale1(benchmark::State& state) { Floor(state, kWidth, kHeight, kWidth, kHeight); }
void BM_FloorScale2(benchmark::State& state) { Floor(state, 1920, 1080, 960, 540); }

// The masked blend of a 32-bit layer against cv::addWeighted and Mat::copyTo with a mask.
struct Blend
{
    CLQLayer layer;
    CLQImage destination;
    Blend()
    {
        CLQImage image;
        image.Create(155, kWidth, kHeight, 0);
        image.SetAll(BYTE(180));
        layer.SetImage(image);
        layer.GetMask().SetAll(BYTE(128));
        layer.SetApplyMask(1);
        destination.Create(155, kWidth, kHeight, 1);
    }
};

void BM_MaskedBlend(benchmark::State& state)
{
    static Blend b;
    LQRect r(0, 0, kWidth, kHeight);
    for (auto _ : state)
        b.layer.DrawLayer(b.destination, r);
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 4);
}

void BM_AddWeighted(benchmark::State& state)
{
    cv::Mat a(kHeight, kWidth, CV_8UC4, cv::Scalar::all(180)),
        d(kHeight, kWidth, CV_8UC4, cv::Scalar::all(0)), out;
    for (auto _ : state)
        cv::addWeighted(a, 0.5, d, 0.5, 0, out);
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 4);
}

void BM_CopyToMasked(benchmark::State& state)
{
    cv::Mat a(kHeight, kWidth, CV_8UC4, cv::Scalar::all(180)),
        d(kHeight, kWidth, CV_8UC4, cv::Scalar::all(0));
    cv::Mat mask(kHeight, kWidth, CV_8UC1, cv::Scalar::all(128));
    for (auto _ : state)
        a.copyTo(d, mask);
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 4);
}

// The 24-bit to 32-bit rows of an RGB8 layer against cv::cvtColor BGR2BGRA.
void BM_Rows24To32(benchmark::State& state)
{
    static Blend b;
    CLQLayer rgb;
    CLQImage image;
    image.Create(106, kWidth, kHeight, 1);
    rgb.SetImage(image);
    for (auto _ : state)
        rgb.CopyImage(b.destination, LQRect(0, 0, kWidth, kHeight));
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 7);
}

void BM_CvtColorBGR2BGRA(benchmark::State& state)
{
    cv::Mat a(kHeight, kWidth, CV_8UC3, cv::Scalar::all(10)), out(kHeight, kWidth, CV_8UC4);
    for (auto _ : state)
        cv::cvtColor(a, out, cv::COLOR_BGR2BGRA);
    state.SetBytesProcessed(state.iterations() * int64_t(kWidth) * kHeight * 7);
}

} // namespace

BENCHMARK(BM_UpdateCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawClientScale1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorScale1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawClientZoom10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FloorScale2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VideoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskedBlend)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddWeighted)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyToMasked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Rows24To32)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvtColorBGR2BGRA)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // One core for every library that would spread the work.
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    // Qt's raster engine spreads large drawings over a thread pool: one CPU keeps the floor on one core.
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (ours / other)\n");
    reporter.PrintRatio("DrawClient scale 1 / QPainter floor", "BM_DrawClientScale1", "BM_FloorScale1");
    reporter.PrintRatio("DrawClient zoom 10 / QPainter floor", "BM_DrawClientZoom10", "BM_FloorScale2");
    reporter.PrintRatio("masked blend / cv::addWeighted", "BM_MaskedBlend", "BM_AddWeighted");
    reporter.PrintRatio("masked blend / Mat::copyTo with mask", "BM_MaskedBlend", "BM_CopyToMasked");
    reporter.PrintRatio("24-to-32-bit rows / cv::cvtColor", "BM_Rows24To32", "BM_CvtColorBGR2BGRA");
    benchmark::Shutdown();
    return 0;
}
