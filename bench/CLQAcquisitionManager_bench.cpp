// The live path on one core: a simulated 2592 x 1944 32-bit camera, unthrottled, copying its ready frame
// into the canvas of a video-mode display window on the live thread, with the window's paint lock as the
// client lock. Time per frame beside a memcpy of the canvas, and with the software flips and negative
// beside cv::flip and cv::bitwise_not, each pair's repetitions interleaved (live stopped while the
// reference runs) with medians; the grab latency (frame made to repaint callback: median and 99th
// percentile); operator new calls per live frame. The camera plug-ins on their simulated libraries run
// the same live path beside the same memcpy, interleaved alike (the camera-API camera at its largest
// window, 1280 x 1024, alone), and their 24-to-32-bit conversion runs beside cv::cvtColor; every
// conversion row alternates with its peer in repetitions, medians. The video-capture plug-in runs it on a
// simulated capture device, and the capture layer's YUYV and MJPEG conversions to RGB32 run beside
// cv::cvtColor and cv::imdecode. The two 1394 plug-ins run it on their simulated FireWire library (its camera
// unthrottled at 2592 x 1944), and their row copy of 24-bit frames into the 32-bit canvas runs beside
// cv::cvtColor BGR2BGRA.

#include "BenchInterleave.h"
#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lqacquisitionmanager/CLQAcqFrameBuffer.h>
#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqbase/CLQDIBHelper.h>
#include <lqcameraapi/LqCameraApiSim.h>
#include <lqcapturelayer/LqCaptureTypes.h>
#include <lqcapturelayer/LqFrameConverter.h>
#include <lqcapturelayer/LqSimCapture.h>
#include <lqcontrol1394/LqControl1394Sim.h>
#include <lqgrabberlib/LqGrabberSim.h>
#include <lqsimframe/LqSimFrame.h>
#include <lqcam1394/FxLibSim.h>

#include "TdiPixelCopy.h"

#include <QApplication>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

std::atomic<long> g_allocations{0};
std::atomic<int> g_frames{0};
std::uint64_t (*g_frameTime)() = nullptr;
std::vector<std::uint64_t> g_latencies;

void Repaint()
{
    if (g_frameTime && g_latencies.size() < g_latencies.capacity())
        g_latencies.push_back(LqSimFrame::Now() - g_frameTime());
    g_frames.fetch_add(1);
    g_frames.notify_all();
}

// A camera the live benchmarks run: its plug-in, how its simulated library is set up, its frame size and
// where the frame stamp lands in the canvas.
struct Camera
{
    const char* plugin;
    void (*script)();
    int width;
    int height;
    // The plug-ins that convert 24-bit frames reverse the rows: the stamp is in the canvas's first row,
    // spread over 32-bit pixels.
    bool stampInFirstRow;
    // Frames come through the UI thread's event loop.
    bool eventLoop;
    // Called once the camera is live (a simulated device starts streaming).
    void (*started)() = nullptr;
    // The 32-bit frame's stamp bytes lie as they are at the start of the canvas.
    bool stampAsIs = false;
    // Files the plug-in needs beside it, put into its folder before the camera is scripted.
    void (*prepare)(const std::string& folder) = nullptr;
    // The stamp is in the canvas's last row, spread over 32-bit pixels.
    bool stampInLastRowSpread = false;
};

void ScriptPixoram()
{
    LqGrabberSim::Edit([](LqGrabberSimState& s) {
        s.formats = {{"BY8 (2592x1944)", kWidth, kHeight}};
        s.rate = 0;
    });
}

void ScriptR130()
{
    LqCameraApiSim::Edit([](LqCameraApiSimState& s) { s.maxRate = 0; });
}

void ScriptR200()
{
    LqControl1394Sim::Edit([](LqControl1394State& s) {
        s.modes[15] = {"2592x1944", kWidth, kHeight};
        s.rate = 0;
    });
}

void ScriptVideoCapture()
{
    setenv("LQ_SIMULATED_CAMERA", "1", 1);
    LqSimDeviceSpec spec;
    spec.name = "Bench Camera";
    spec.formats = {{lqcapture::kSubtypeRGB32, kWidth, kHeight, 0}};
    LqSimCapture::SetDevices({spec});
}

void StreamVideoCapture()
{
    if (LqSimCaptureDevice* device = LqSimCapture::Bound())
        device->StartStreaming(0);
}

// The 1394 plug-ins load their libraries from their own folder: ours go beside the copied plug-in, and its
// one camera delivers 2592 x 1944 frames in every format, as fast as they are read.
void PrepareTdi(const std::string& folder)
{
    for (const auto& [from, name] :
         {std::pair{LQ_BENCH_ACQ_FXLIB, "FxLib.so"}, {LQ_BENCH_ACQ_BXLIB, "BxLib.so"}})
        std::filesystem::copy_file(from, folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    // Kept open for the run, so the plug-in's loads find the scripted library.
    void* fx = dlopen((std::filesystem::canonical(folder) / "FxLib.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!fx)
        return;
    LqFxSim* sim = reinterpret_cast<LqFxSimControlFn>(dlsym(fx, "LqFxSim_Control"))();
    LqFxSimCamera camera;
    for (FxFormatEntry& f : camera.formats) {
        f.width = kWidth;
        f.height = kHeight;
    }
    camera.rate = 0;
    sim->SetCameras({camera});
}

// The HQ chooses its format by frame width: the benchmark's width itself.
void StartTdiHq()
{
    CLQAcquisitionDevicePropertiesManager& sets = LQF_GetAcquisitionDevicePropertiesManager();
    sets.GetCurrentDeviceProperty()->m_Scan[0].m_nCenterCurrent = kWidth;
    sets.ApplyCurrentDeviceProperties();
}

const Camera kBench{LQ_BENCH_ACQ_PLUGIN, nullptr, kWidth, kHeight, false, false};
const Camera kPixoram{LQ_BENCH_ACQ_PIXORAM, &ScriptPixoram, kWidth, kHeight, true, false};
const Camera kR130{LQ_BENCH_ACQ_R130, &ScriptR130, 1280, 1024, false, false};
const Camera kR200{LQ_BENCH_ACQ_R200, &ScriptR200, kWidth, kHeight, true, true};
const Camera kVideoCapture{
    LQ_BENCH_ACQ_VIDEOCAPTURE, &ScriptVideoCapture, kWidth, kHeight, false, false, &StreamVideoCapture, true};

const Camera kTdiDmc3{LQ_BENCH_ACQ_TDIDMC3, nullptr, kWidth, kHeight, false, false, nullptr, false,
                      &PrepareTdi,          true};
const Camera kTdiHq{LQ_BENCH_ACQ_TDIHQ, nullptr, kWidth,      kHeight, false, false,
                    &StartTdiHq,        false,   &PrepareTdi, true};

const Camera* g_camera = nullptr;
BITMAPINFOHEADER* g_canvas = nullptr;

// The time stamp of the frame now in the canvas.
std::uint64_t CanvasFrameTime()
{
    const BYTE* bits = CLQDIBHelper::DibPtr(g_canvas);
    std::uint32_t counter = 0;
    std::uint64_t microseconds = 0;
    if (g_camera->stampAsIs) {
        std::memcpy(&microseconds, bits + 4, 8);
        return microseconds;
    }
    if (g_camera->stampInFirstRow || g_camera->stampInLastRowSpread) {
        const BYTE* row = g_camera->stampInFirstRow
                              ? bits
                              : bits + static_cast<std::size_t>(g_camera->height - 1) * g_camera->width * 4;
        BYTE stamp[LqSimFrame::kStampBytes];
        for (int i = 0; i < LqSimFrame::kStampBytes; ++i)
            stamp[i] = row[i / 3 * 4 + i % 3];
        std::memcpy(&microseconds, stamp + 4, 8);
        return microseconds;
    }
    LqSimFrame::ReadStamp(bits, g_camera->width * 4, g_camera->width, g_camera->height, 32, counter,
                          microseconds);
    return microseconds;
}

struct Live
{
    explicit Live(const Camera& camera) : camera(camera)
    {
        char folder[] = "/tmp/lqacqbenchXXXXXX";
        root = mkdtemp(folder);
        const std::string file = std::filesystem::path(camera.plugin).filename().string();
        std::filesystem::copy_file(camera.plugin, root + "/" + file);
        std::ofstream(root + "/AcquisitionDevice.cfg") << "[Bench]\nFile Name=" << file << "\n";
        std::ofstream(root + "/ActiveServer") << "Bench";
        if (camera.prepare)
            camera.prepare(root);
        if (camera.script)
            camera.script();
        parent.Create(nullptr, "", 0, RECT{0, 0, 800, 600}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(camera.width, camera.height));
        wnd.SetVideoWindow(1);
        CLQAcquisitionManager& m = LQF_GetAcquisitionManager();
        if (m.LoadServers(root.c_str(), root.c_str()) != 1)
            std::fprintf(stderr, "the camera %s did not activate\n", file.c_str());
        g_camera = &camera;
        g_canvas = wnd.GetCanvasBIH();
        g_frameTime = &CanvasFrameTime;
        if (&camera == &kBench) {
            void* handle = dlopen((root + "/" + file).c_str(), RTLD_NOW | RTLD_NOLOAD);
            g_frameTime = reinterpret_cast<std::uint64_t (*)()>(dlsym(handle, "BenchAcq_FrameTime"));
        }
        g_latencies.reserve(100000);
        m.SetRepaintFunction(&Repaint);
        m.SetContinuousGrabImageCS(&wnd.GetPaintCriticalSection());
        m.SetContinuousGrabImage(wnd.GetCanvasBIH());
        m.PlayVideo();
        if (camera.started)
            camera.started();
    }
    ~Live()
    {
        LQF_GetAcquisitionManager().ReleaseAll();
        g_frameTime = nullptr;
        std::filesystem::remove_all(root);
    }
    const Camera& camera;
    std::string root;
    CWnd parent;
    CLQDisplayWnd wnd;
};

// One camera is live at a time: asking for another releases the one before. Released by main before the
// manager, which a function-local static would outlive.
std::unique_ptr<Live> live;

Live& TheLive(const Camera& camera = kBench)
{
    if (!live || &live->camera != &camera) {
        live.reset();
        live = std::make_unique<Live>(camera);
    } else {
        LQF_GetAcquisitionManager().PlayVideo();
    }
    return *live;
}

void WaitFrame()
{
    const int seen = g_frames.load();
    if (g_camera && g_camera->eventLoop) {
        while (g_frames.load() == seen)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    g_frames.wait(seen);
}

void SetSettings(int flips, int negative)
{
    CLQAcquisitionDeviceProperty* p = LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
    p->m_VerticalFlip = {flips, 0};
    p->m_HorizontalFlip = {flips, 0};
    p->m_Negative = {0, negative};
}

// The median and 99th percentile of the grab latencies the row collected.
void ReportLatencies(benchmark::State& state)
{
    std::vector<std::uint64_t> latencies = g_latencies;
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["latency_ms_p50"] = latencies[latencies.size() / 2] / 1000.0;
        state.counters["latency_ms_p99"] = latencies[latencies.size() * 99 / 100] / 1000.0;
    }
}

void LiveFrames(benchmark::State& state, int flips, int negative, const Camera& camera = kBench)
{
    TheLive(camera);
    SetSettings(flips, negative);
    WaitFrame();
    WaitFrame(); // the flip copy is made once, before timing
    g_latencies.clear();
    const long allocationsBefore = g_allocations;
    const int framesBefore = g_frames;
    for (auto _ : state)
        WaitFrame();
    const int frames = std::max(1, g_frames - framesBefore);
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["new/frame"] = static_cast<double>(g_allocations - allocationsBefore) / frames;
    ReportLatencies(state);
    SetSettings(0, 0);
    // The rows after this one have the core to themselves: a camera library's own threads stop with it.
    live.reset();
}

// The canvas-sized work a live frame is compared with, on buffers made once.
struct Reference
{
    std::vector<BYTE> from = std::vector<BYTE>(static_cast<std::size_t>(kWidth) * kHeight * 4, 1);
    std::vector<BYTE> to = std::vector<BYTE>(from.size());
    cv::Mat image = cv::Mat(kHeight, kWidth, CV_8UC4, cv::Scalar(1, 2, 3, 4));
    cv::Mat out = image.clone();
};

Reference& TheReference()
{
    static Reference r;
    return r;
}

std::map<std::string, SideBySide> g_sideBySide;

// Two conversions of the same frame, interleaved, medians over the repetitions.
void Beside(benchmark::State& state, const char* key, const std::function<void()>& ours,
            const std::function<void()>& theirs)
{
    for (auto _ : state) {
        const SideBySide r = BenchInterleaved(ours, theirs);
        BenchReport(state, r);
        g_sideBySide[key] = r;
    }
}

// The bench camera's live frames beside `reference`, the two alternating: each repetition times frames
// with live running, then (live stopped, so the reference has the core to itself) as many reference
// calls as fill the same time, the first side alternating. Medians over the repetitions.
void LiveBeside(benchmark::State& state, const char* key, int flips, int negative,
                void (*reference)(Reference&), const Camera& camera = kBench)
{
    using Clock = std::chrono::steady_clock;
    CLQAcquisitionManager& m = LQF_GetAcquisitionManager();
    Reference& ref = TheReference();
    TheLive(camera);
    SetSettings(flips, negative);
    WaitFrame();
    WaitFrame(); // the flip copy is made once, before timing
    auto t0 = Clock::now();
    WaitFrame();
    const double frame = std::chrono::duration<double>(Clock::now() - t0).count();
    t0 = Clock::now();
    reference(ref);
    const double call = std::chrono::duration<double>(Clock::now() - t0).count();
    const int frames = std::max(3, static_cast<int>(0.04 / std::max(frame, 1e-6)));
    const int calls = std::max(3, static_cast<int>(0.04 / std::max(call, 1e-6)));
    m.StopVideo();
    g_latencies.clear();
    long allocations = 0;
    const auto timeLive = [&] {
        m.PlayVideo();
        WaitFrame(); // a frame begun before the start
        const long before = g_allocations;
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i)
            WaitFrame();
        const double t = std::chrono::duration<double>(Clock::now() - start).count() / frames;
        allocations += g_allocations - before;
        m.StopVideo();
        return t;
    };
    const auto timeReference = [&] {
        const auto start = Clock::now();
        for (int i = 0; i < calls; ++i)
            reference(ref);
        return std::chrono::duration<double>(Clock::now() - start).count() / calls;
    };
    for (auto _ : state) {
        std::vector<double> ours, theirs, ratios;
        for (int k = 0; k < BenchRepetitions(); ++k) {
            double a = 0, b = 0;
            if (k % 2 == 0) {
                a = timeLive();
                b = timeReference();
            } else {
                b = timeReference();
                a = timeLive();
            }
            ours.push_back(a);
            theirs.push_back(b);
            ratios.push_back(a / b);
        }
        const SideBySide r{BenchMedian(ours), BenchMedian(theirs), BenchMedian(ratios), BenchRepetitions()};
        BenchReport(state, r);
        g_sideBySide[key] = r;
    }
    state.counters["fps"] = 1.0 / state.counters["ours_ms"] * 1e3;
    state.counters["new/frame"] = static_cast<double>(allocations) / (frames * BenchRepetitions());
    ReportLatencies(state);
    SetSettings(0, 0);
    // The rows after another camera's have the core to themselves: its library's threads stop with it.
    if (&camera != &kBench)
        live.reset();
}

void MemcpyCanvas(Reference& r)
{
    std::memcpy(r.to.data(), r.from.data(), r.from.size());
    benchmark::DoNotOptimize(r.to.data());
}

void BM_LiveFrame(benchmark::State& state) { LiveBeside(state, "plain", 0, 0, &MemcpyCanvas); }
void BM_LiveFrameFlipMirror(benchmark::State& state)
{
    LiveBeside(state, "flips", 1, 0, [](Reference& r) { cv::flip(r.image, r.out, -1); });
}
void BM_LiveFrameNegative(benchmark::State& state)
{
    LiveBeside(state, "negative", 0, 1, [](Reference& r) { cv::bitwise_not(r.image, r.out); });
}
// The other cameras beside the memcpy of the canvas, interleaved the same way; their libraries' threads
// keep making frames while the reference runs.
void BM_LivePixoramPro(benchmark::State& state)
{
    LiveBeside(state, "pixoram", 0, 0, &MemcpyCanvas, kPixoram);
}
// Its largest frame is smaller than the canvas reference: no ratio.
void BM_LiveGVCamR130(benchmark::State& state) { LiveFrames(state, 0, 0, kR130); }
void BM_LiveGVCamR200(benchmark::State& state) { LiveBeside(state, "r200", 0, 0, &MemcpyCanvas, kR200); }
void BM_LiveVideoCapture(benchmark::State& state)
{
    LiveBeside(state, "videocapture", 0, 0, &MemcpyCanvas, kVideoCapture);
}
void BM_LiveTdiDmc3(benchmark::State& state) { LiveBeside(state, "dmc3", 0, 0, &MemcpyCanvas, kTdiDmc3); }
void BM_LiveTdiHq(benchmark::State& state) { LiveBeside(state, "hq", 0, 0, &MemcpyCanvas, kTdiHq); }

// A YUYV frame of the size: a horizontal ramp of luma over a neutral chroma.
std::vector<BYTE> YuyvFrame()
{
    std::vector<BYTE> yuyv(static_cast<std::size_t>(kWidth) * 2 * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            BYTE* p = &yuyv[(static_cast<std::size_t>(y) * kWidth + x) * 2];
            p[0] = static_cast<BYTE>(16 + x % 220);
            p[1] = 128;
        }
    return yuyv;
}

// The capture layer's conversion of a V4L2 sample to RGB32 (rows bottom first), once checked against the
// expected first row (B, G, R, 0 per pixel) within rounding.
void ConvertSample(benchmark::State& state, std::uint32_t pixelFormat, const std::vector<BYTE>& sample,
                   const cv::Mat& reference, const char* key, const std::function<void()>& theirs)
{
    LqFrameConverter converter;
    std::vector<BYTE> out;
    if (!converter.SetSource(pixelFormat, kWidth, kHeight, 0) ||
        !converter.Convert(sample.data(), sample.size(), out)) {
        state.SkipWithError("no conversion");
        return;
    }
    // Our rows run bottom first: our last row is OpenCV's first.
    const BYTE* ours = out.data() + static_cast<std::size_t>(kHeight - 1) * kWidth * 4;
    int worst = 0;
    for (int x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(int(ours[x * 4 + c]) - int(reference.ptr<BYTE>(0)[x * 4 + c])));
    if (worst > 3) {
        state.SkipWithError("the conversions disagree");
        return;
    }
    Beside(
        state, key,
        [&] {
            converter.Convert(sample.data(), sample.size(), out);
            benchmark::DoNotOptimize(out.data());
        },
        theirs);
}

// The same YUYV frame as grey values: the capture layer reads luma as full range (grey = Y), OpenCV as
// studio range (grey = 255 (Y - 16) / 219); each side is checked against its own convention.
cv::Mat YuyvGreys(bool studioRange)
{
    const std::vector<BYTE> yuyv = YuyvFrame();
    cv::Mat greys(1, kWidth, CV_8UC4);
    for (int x = 0; x < kWidth; ++x) {
        const double y = yuyv[static_cast<std::size_t>(x) * 2];
        const double grey = studioRange ? (y - 16) * 255 / 219 : y;
        const auto v = static_cast<BYTE>(std::clamp(grey + 0.5, 0.0, 255.0));
        greys.at<cv::Vec4b>(0, x) = {v, v, v, 0};
    }
    return greys;
}

void BM_YuyvToRgb32(benchmark::State& state)
{
    std::vector<BYTE> yuyv = YuyvFrame();
    const cv::Mat from(kHeight, kWidth, CV_8UC2, yuyv.data());
    cv::Mat to;
    cv::cvtColor(from, to, cv::COLOR_YUV2BGRA_YUY2);
    const cv::Mat expected = YuyvGreys(true);
    int worst = 0;
    for (int x = 0; x < kWidth; ++x)
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst,
                             std::abs(int(to.at<cv::Vec4b>(0, x)[c]) - int(expected.at<cv::Vec4b>(0, x)[c])));
    if (worst > 3) {
        state.SkipWithError("OpenCV's conversion is not the expected one");
        return;
    }
    ConvertSample(state, 0x56595559 /* YUYV */, yuyv, YuyvGreys(false), "yuyv", [&] {
        cv::cvtColor(from, to, cv::COLOR_YUV2BGRA_YUY2);
        benchmark::DoNotOptimize(to.data);
    });
}

// A JPEG of the size as a camera sends it.
std::vector<BYTE> JpegFrame()
{
    cv::Mat picture(kHeight, kWidth, CV_8UC3);
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::GaussianBlur(picture, picture, cv::Size(9, 9), 3);
    std::vector<BYTE> jpeg;
    cv::imencode(".jpg", picture, jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
    return jpeg;
}

void BM_MjpegToRgb32(benchmark::State& state)
{
    const std::vector<BYTE> jpeg = JpegFrame();
    cv::Mat reference;
    cv::cvtColor(cv::imdecode(jpeg, cv::IMREAD_COLOR), reference, cv::COLOR_BGR2BGRA);
    ConvertSample(state, 0x47504A4D /* MJPG */, jpeg, reference, "mjpeg", [&] {
        cv::Mat picture = cv::imdecode(jpeg, cv::IMREAD_COLOR);
        benchmark::DoNotOptimize(picture.data);
    });
}

// The plug-ins' conversion of a 24-bit frame into the 32-bit buffer (rows reversed) beside OpenCV's.
void BM_Bgr24Reversed(benchmark::State& state)
{
    std::vector<BYTE> from(static_cast<std::size_t>(kWidth) * 3 * kHeight, 7);
    std::vector<BYTE> to(static_cast<std::size_t>(kWidth) * 4 * kHeight);
    CLQAcqFrameBuffer::ConvertBgr24Reversed(from.data(), kWidth * 3, kWidth, kHeight, to.data());
    if (to[3] != 0 || to[0] != 7) {
        state.SkipWithError("wrong conversion");
        return;
    }
    const cv::Mat bgr(kHeight, kWidth, CV_8UC3, from.data());
    cv::Mat bgra;
    Beside(
        state, "bgr24",
        [&] {
            CLQAcqFrameBuffer::ConvertBgr24Reversed(from.data(), kWidth * 3, kWidth, kHeight, to.data());
            benchmark::DoNotOptimize(to.data());
        },
        [&] {
            cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
            benchmark::DoNotOptimize(bgra.data);
        });
}

// The 1394 plug-ins' live copy: 24-bit rows (each a multiple of 4 bytes) into 32-bit rows in the same
// order, the fourth byte kept (DMCIII) or written (HQ); checked once against OpenCV's conversion.
void TdiCopy(benchmark::State& state, bool keepFourth, const char* key)
{
    const int stride = (kWidth * 3 + 3) & ~3;
    cv::Mat from(kHeight, kWidth, CV_8UC3);
    cv::randu(from, cv::Scalar::all(0), cv::Scalar::all(255));
    std::vector<BYTE> rows(static_cast<std::size_t>(stride) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(rows.data() + static_cast<std::size_t>(y) * stride, from.ptr(y),
                    static_cast<std::size_t>(kWidth) * 3);
    cv::Mat to(kHeight, kWidth, CV_8UC4, cv::Scalar::all(0)), expected;
    cv::cvtColor(from, expected, cv::COLOR_BGR2BGRA);
    const auto copy = [&] {
        for (int y = 0; y < kHeight; ++y) {
            const BYTE* s = rows.data() + static_cast<std::size_t>(y) * stride;
            if (keepFourth)
                tdi::CopyRowKeepFourth(s, to.ptr(y), kWidth);
            else
                tdi::CopyRowFourBytes(s, to.ptr(y), kWidth);
        }
    };
    copy();
    std::vector<cv::Mat> ours, theirs;
    cv::split(to, ours);
    cv::split(expected, theirs);
    for (int c = 0; c < 3; ++c)
        if (cv::norm(ours[c], theirs[c], cv::NORM_INF) != 0) {
            state.SkipWithError("the copies disagree");
            return;
        }
    cv::Mat bgra;
    Beside(
        state, key,
        [&] {
            copy();
            benchmark::DoNotOptimize(to.data);
        },
        [&] {
            cv::cvtColor(from, bgra, cv::COLOR_BGR2BGRA);
            benchmark::DoNotOptimize(bgra.data);
        });
}

void BM_TdiCopyKeepFourth(benchmark::State& state) { TdiCopy(state, true, "tdikeep"); }
void BM_TdiCopyFourBytes(benchmark::State& state) { TdiCopy(state, false, "tdifour"); }

// The floor of the live frame with flips: the expansion's memcpy and a turn by OpenCV.
void BM_CvFlip(benchmark::State& state)
{
    cv::Mat from(kHeight, kWidth, CV_8UC4, cv::Scalar(1, 2, 3, 4)), to;
    for (auto _ : state) {
        cv::flip(from, to, -1);
        benchmark::DoNotOptimize(to.data);
    }
}

void BM_CvBitwiseNot(benchmark::State& state)
{
    cv::Mat from(kHeight, kWidth, CV_8UC4, cv::Scalar(1, 2, 3, 4)), to;
    for (auto _ : state) {
        cv::bitwise_not(from, to);
        benchmark::DoNotOptimize(to.data);
    }
}

} // namespace

void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK(BM_LiveFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFrameFlipMirror)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveFrameNegative)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LivePixoramPro)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveGVCamR130)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveGVCamR200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveVideoCapture)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveTdiDmc3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveTdiHq)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YuyvToRgb32)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MjpegToRgb32)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bgr24Reversed)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TdiCopyKeepFourth)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TdiCopyFourBytes)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvFlip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvBitwiseNot)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    BenchTakeRepetitionsFlag(argc, argv);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (ours / other), medians of interleaved repetitions\n");
    for (const auto& [what, key] : {std::pair{"live frame / memcpy of the canvas", "plain"},
                                    {"live frame with both flips / cv::flip", "flips"},
                                    {"live frame with negative / cv::bitwise_not", "negative"},
                                    {"class-library camera live frame / memcpy", "pixoram"},
                                    {"1394-control camera live frame / memcpy", "r200"},
                                    {"video-capture camera live frame / memcpy", "videocapture"},
                                    {"1394 DMCIII camera live frame / memcpy", "dmc3"},
                                    {"1394 HQ camera live frame / memcpy", "hq"},
                                    {"24-to-32-bit conversion / cv::cvtColor BGR2BGRA", "bgr24"},
                                    {"1394 copy keeping the fourth byte / cv::cvtColor BGR2BGRA", "tdikeep"},
                                    {"1394 copy of four bytes / cv::cvtColor BGR2BGRA", "tdifour"},
                                    {"YUYV to RGB32 / cv::cvtColor YUV2BGRA_YUY2", "yuyv"},
                                    {"MJPEG to RGB32 / cv::imdecode", "mjpeg"}}) {
        const auto it = g_sideBySide.find(key);
        if (it != g_sideBySide.end())
            std::printf("%-58s %6.2f\n", what, it->second.ratio);
    }
    benchmark::Shutdown();
    live.reset();
    LQF_GetAcquisitionManager().ReleaseAll();
    return 0;
}
