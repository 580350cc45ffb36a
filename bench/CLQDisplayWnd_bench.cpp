// Display painting on one core: a 2592 x 1944 RGB8 frame and a masked 32-bit layer composed into the
// canvas by UpdateCanvas and painted by DrawClient at scale 1 and at zoom index 10 (scale 2 in a
// 1920 x 1080 client), and the video path (a frame into the canvas under the paint lock, then the
// paint). Beside them the floor, QPainter::drawImage of the same frame into a QImage of the same size
// and scale, and the layer kernels against OpenCV. Rates in frames per second; ratios ours / other.

#include "BenchOneCpu.h"
#include "BenchInterleave.h"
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
#include <atomic>
#include <functional>
#include <new>
#include <tuple>
#include <vector>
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

// The window's canvas as the 32-bit image it is, and a client-size target, for the floor that draws the
// same pixels.
QImage CanvasImage(Scene& s)
{
    BYTE* bits = reinterpret_cast<BYTE*>(s.wnd.GetCanvasBIH()) + sizeof(BITMAPINFOHEADER);
    return QImage(bits, kWidth, kHeight, kWidth * 4, QImage::Format_RGB32);
}

// Where the painted client and the floor's target differ (RGB only), within `skip` (left out); "" when
// they do not.
std::string CompareClient(Scene& s, const QImage& floor, QRect skip = QRect())
{
    const QImage client = s.wnd.ClientBufferImage().convertToFormat(QImage::Format_RGB32);
    const QImage other = floor.convertToFormat(QImage::Format_RGB32);
    if (client.size() != other.size())
        return "sizes differ";
    long long differ = 0;
    for (int y = 0; y < client.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(client.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < client.width(); ++x)
            if ((a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF) && !skip.contains(x, y))
                ++differ;
    }
    return differ ? std::to_string(differ) + " pixels differ" : std::string();
}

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
    image.Create(106, kWidth, kHeight, 0);
    // Real pixels: pages never written all read one shared zero page, which no camera frame does.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth * 3; ++x)
            image.GetLine(y)[x] = static_cast<BYTE>(x * 7 + y);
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

// Bytes allocated with operator new, live and at their peak, for the memory a frame costs the display.
std::atomic<long long> g_live{0}, g_peak{0};

// A window showing one frame of `model` (8: gray, 106: 24-bit), composed and painted: the peak of the bytes
// the display allocated for it, its layer's copy of the frame included.
long long FramePeakBytes(int model)
{
    CLQImage frame;
    frame.Create(model, kWidth, kHeight, 1);
    CWnd parent;
    parent.Create(nullptr, "", 0, RECT{0, 0, 1000, 800}, nullptr, 0);
    struct Window : CLQDisplayWnd
    {
        using CLQDisplayWnd::DrawClient;
    } wnd;
    wnd.Create(&parent);
    wnd.MoveWindow(0, 0, 960, 720, FALSE);
    // The window's own back buffer, which no frame changes, is made before the count starts.
    wnd.DrawClient();
    const long long before = g_live.load();
    g_peak = before;
    wnd.SetCanvasSize(LQSize(kWidth, kHeight));
    wnd.AddLayer(frame);
    wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
    return g_peak.load() - before;
}

// One side-by-side row: ours and the other side, and the check that they painted the same ("" when they
// did; otherwise the ratio is not printed).
struct Pair
{
    std::string name, peer;
    std::function<void()> ours, theirs;
    std::function<std::string()> check;
};

std::vector<Pair> Pairs()
{
    std::vector<Pair> all;
    // The floors draw the canvas, the same 32-bit pixels the window blits.
    static QImage target1(kWidth, kHeight, QImage::Format_RGB32), target2(1920, 1080, QImage::Format_RGB32);
    all.push_back({"paint, scale 1", "drawImage of the 32-bit canvas", [] { Full().wnd.DrawClient(); },
                   [] {
                       QPainter p(&target1);
                       p.drawImage(QRect(0, 0, kWidth, kHeight), CanvasImage(Full()),
                                   QRect(0, 0, kWidth, kHeight));
                   },
                   [] { return CompareClient(Full(), target1); }});
    all.push_back({"paint, zoom 10", "drawImage of the 32-bit canvas", [] { Zoomed().wnd.DrawClient(); },
                   [] {
                       QPainter p(&target2);
                       const LQPoint at = Zoomed().wnd.MapToBuffer(LQPoint(0, 0), 1);
                       p.drawImage(QRect(0, 0, 1920, 1080), CanvasImage(Zoomed()),
                                   QRect(at.X, at.Y, 960, 540));
                   },
                   [] { return CompareClient(Zoomed(), target2); }});
    // Compose and paint against the 24-bit frame drawn alone: the same pixels but under the overlay.
    static std::vector<BYTE> bytes;
    if (bytes.empty()) {
        bytes.resize(static_cast<size_t>(kWidth) * 3 * kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth * 3; ++x)
                bytes[static_cast<size_t>(y) * kWidth * 3 + x] = static_cast<BYTE>(x * 7 + y);
    }
    all.push_back({"compose two layers, paint", "drawImage of the 24-bit frame",
                   [] { Full().wnd.UpdateCanvas(LQRect(0, 0, 0, 0)); },
                   [] {
                       const QImage frame(bytes.data(), kWidth, kHeight, kWidth * 3, QImage::Format_BGR888);
                       QPainter p(&target1);
                       p.drawImage(QRect(0, 0, kWidth, kHeight), frame, QRect(0, 0, kWidth, kHeight));
                   },
                   [] {
                       return CompareClient(Full(), target1,
                                            QRect(kWidth / 4, kHeight / 4, kWidth / 2, kHeight / 2));
                   }});
    static Blend blend;
    static cv::Mat a(kHeight, kWidth, CV_8UC4, cv::Scalar::all(180)),
        zero(kHeight, kWidth, CV_8UC4, cv::Scalar::all(0)), out;
    all.push_back({"masked 32-bit blend", "addWeighted",
                   [] {
                       LQRect r(0, 0, kWidth, kHeight);
                       blend.layer.DrawLayer(blend.destination, r);
                   },
                   [] { cv::addWeighted(a, 0.5, zero, 0.5, 0, out); },
                   [] {
                       // From a zero destination both give half of each value.
                       blend.destination.SetAll(BYTE(0));
                       LQRect r(0, 0, kWidth, kHeight);
                       blend.layer.DrawLayer(blend.destination, r);
                       cv::addWeighted(a, 0.5, zero, 0.5, 0, out);
                       for (int y = 0; y < kHeight; ++y)
                           if (std::memcmp(blend.destination.GetLine(y), out.ptr(y), kWidth * 4) != 0)
                               return std::string("rows differ");
                       return std::string();
                   }});
    // The canvas path of a 24-bit frame alone: a window without a client area (nothing painted) whose
    // UpdateCanvas converts the frame's rows straight into its canvas.
    struct Rows
    {
        CLQDisplayWnd wnd;
        cv::Mat bgr, bgra;
        Rows() : bgr(kHeight, kWidth, CV_8UC3), bgra(kHeight, kWidth, CV_8UC4)
        {
            wnd.SetCanvasSize(LQSize(kWidth, kHeight));
            CLQImage image;
            image.Create(106, kWidth, kHeight, 0);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth * 3; ++x)
                    image.GetLine(y)[x] = bgr.ptr(y)[x] = static_cast<BYTE>(x + 3 * y);
            wnd.AddLayer(image);
        }
    };
    static Rows rows;
    all.push_back({"24 to 32-bit canvas rows", "cvtColor BGR2BGRA",
                   [] { rows.wnd.UpdateCanvas(LQRect(0, 0, 0, 0)); },
                   [] { cv::cvtColor(rows.bgr, rows.bgra, cv::COLOR_BGR2BGRA); },
                   [] {
                       rows.wnd.UpdateCanvas(LQRect(0, 0, 0, 0));
                       cv::cvtColor(rows.bgr, rows.bgra, cv::COLOR_BGR2BGRA);
                       // Our fourth byte is 0, OpenCV's 255: the colours are compared.
                       const BYTE* canvas =
                           reinterpret_cast<const BYTE*>(rows.wnd.GetCanvasBIH()) + sizeof(BITMAPINFOHEADER);
                       for (int y = 0; y < kHeight; ++y)
                           for (int x = 0; x < kWidth; ++x) {
                               const BYTE* ours = canvas + (static_cast<size_t>(y) * kWidth + x) * 4;
                               if (std::memcmp(ours, rows.bgra.ptr(y) + 4 * x, 3) != 0 || ours[3] != 0)
                                   return std::string("colours differ");
                           }
                       return std::string();
                   }});
    return all;
}

} // namespace

void* operator new(std::size_t n)
{
    auto* p = static_cast<std::size_t*>(std::malloc(n + 16));
    if (!p)
        throw std::bad_alloc();
    *p = n;
    const long long live = g_live += static_cast<long long>(n);
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return reinterpret_cast<char*>(p) + 16;
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - 16);
    g_live -= static_cast<long long>(*block);
    std::free(block);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
// The nothrow forms too: a sanitizer's runtime would otherwise hand out blocks without the size header that
// the delete above reads.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    try {
        return operator new(n);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }
// Over-aligned blocks (frame-sized pixel blocks are): the size and the block's own start sit just before the
// aligned pointer, which lies a whole alignment past the start.
void* operator new(std::size_t n, std::align_val_t al)
{
    const std::size_t a = std::max<std::size_t>(static_cast<std::size_t>(al), 16);
    void* base = std::aligned_alloc(a, (n + 2 * a - 1) / a * a);
    if (!base)
        throw std::bad_alloc();
    char* p = static_cast<char*>(base) + a;
    reinterpret_cast<std::size_t*>(p)[-2] = n;
    reinterpret_cast<void**>(p)[-1] = base;
    const long long live = g_live += static_cast<long long>(n);
    long long peak = g_peak.load();
    while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
    }
    return p;
}
void* operator new[](std::size_t n, std::align_val_t al) { return operator new(n, al); }
void operator delete(void* p, std::align_val_t) noexcept
{
    if (!p)
        return;
    g_live -= static_cast<long long>(static_cast<std::size_t*>(p)[-2]);
    std::free(static_cast<void**>(p)[-1]);
}
void operator delete[](void* p, std::align_val_t al) noexcept { operator delete(p, al); }
void operator delete(void* p, std::size_t, std::align_val_t al) noexcept { operator delete(p, al); }
void operator delete[](void* p, std::size_t, std::align_val_t al) noexcept { operator delete(p, al); }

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
    BenchTakeRepetitionsFlag(argc, argv);
    QApplication app(argc, argv);
    const std::vector<Pair> pairs = Pairs();
    std::map<std::string, std::string> verdicts;
    std::map<std::string, SideBySide> times;
    for (const Pair& p : pairs)
        benchmark::RegisterBenchmark(("Pair/" + p.name).c_str(),
                                     [&p, &times, &verdicts](benchmark::State& s) {
                                         p.ours();
                                         p.theirs();
                                         verdicts[p.name] = p.check();
                                         for (auto _ : s) {
                                             const SideBySide r = BenchInterleaved(p.ours, p.theirs);
                                             BenchReport(s, r);
                                             times[p.name] = r;
                                         }
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nmedians of %d interleaved repetitions; ratio ours / other where both drew the same\n"
                "%-28s %-32s %10s %11s %7s  %s\n",
                BenchRepetitions(), "what", "other side", "ours (ms)", "other (ms)", "ratio", "check");
    for (const Pair& p : pairs) {
        const auto t = times.find(p.name);
        if (t == times.end())
            continue;
        const std::string& v = verdicts[p.name];
        char ratio[16] = "      -";
        if (v.empty())
            std::snprintf(ratio, sizeof ratio, "%7.2f", t->second.ratio);
        std::printf("%-28s %-32s %10.3f %11.3f %s  %s\n", p.name.c_str(), p.peer.c_str(),
                    t->second.ours * 1e3, t->second.theirs * 1e3, ratio,
                    v.empty() ? "same pixels" : v.c_str());
    }
    reporter.PrintRatio("DrawClient scale 1 / 24-bit floor", "BM_DrawClientScale1", "BM_FloorScale1");
    reporter.PrintRatio("DrawClient zoom 10 / 24-bit floor", "BM_DrawClientZoom10", "BM_FloorScale2");
    std::printf("\npeak bytes the display allocates for one %d x %d frame (its layer's copy included)\n",
                kWidth, kHeight);
    for (const auto& [model, name, size] :
         {std::tuple{8, "gray", kWidth * kHeight}, std::tuple{106, "24-bit", kWidth * kHeight * 3}}) {
        const long long peak = FramePeakBytes(model);
        std::printf("%-8s %12lld bytes, %5.2f x the frame\n", name, peak, static_cast<double>(peak) / size);
    }
    benchmark::Shutdown();
    return 0;
}
