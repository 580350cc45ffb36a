// The live path on one core: a simulated 2592 x 1944 24-bit camera, unthrottled, expanded into the 32-bit
// canvas of a video-mode display window by the live thread, with the window's paint lock as the client
// lock. Frames per second and time per frame beside a memcpy of the canvas; the grab latency (frame made
// to repaint callback: median and 99th percentile); the software flips and negative beside cv::flip and
// cv::bitwise_not; operator new calls per live frame.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lqacquisitionmanager/CLQAcquisitionDevicePropertiesManager.h>
#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>
#include <lqacquisitionmanager/CLQAcquisitionManager.h>
#include <lqdisplay/CLQDisplayWnd.h>
#include <lqsimframe/LqSimFrame.h>

#include <QApplication>

#include <opencv2/core.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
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

struct Live
{
    Live()
    {
        char folder[] = "/tmp/lqacqbenchXXXXXX";
        root = mkdtemp(folder);
        std::filesystem::copy_file(LQ_BENCH_ACQ_PLUGIN, root + "/Bench.so");
        std::ofstream(root + "/AcquisitionDevice.cfg") << "[Bench]\nFile Name=Bench.so\n";
        std::ofstream(root + "/ActiveServer") << "Bench";
        parent.Create(nullptr, "", 0, RECT{0, 0, 800, 600}, nullptr, 0);
        wnd.Create(&parent);
        wnd.SetCanvasSize(LQSize(kWidth, kHeight));
        wnd.SetVideoWindow(1);
        CLQAcquisitionManager& m = LQF_GetAcquisitionManager();
        if (m.LoadServers(root.c_str(), root.c_str()) != 1)
            std::fprintf(stderr, "the bench camera did not activate\n");
        void* handle = dlopen((root + "/Bench.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        g_frameTime = reinterpret_cast<std::uint64_t (*)()>(dlsym(handle, "BenchAcq_FrameTime"));
        g_latencies.reserve(100000);
        m.SetRepaintFunction(&Repaint);
        m.SetContinuousGrabImageCS(&wnd.GetPaintCriticalSection());
        m.SetContinuousGrabImage(wnd.GetCanvasBIH());
        m.PlayVideo();
    }
    ~Live()
    {
        LQF_GetAcquisitionManager().ReleaseAll();
        std::filesystem::remove_all(root);
    }
    std::string root;
    CWnd parent;
    CLQDisplayWnd wnd;
};

Live& TheLive()
{
    static Live live;
    return live;
}

void WaitFrame()
{
    const int seen = g_frames.load();
    g_frames.wait(seen);
}

void SetSettings(int flips, int negative)
{
    CLQAcquisitionDeviceProperty* p = LQF_GetAcquisitionDevicePropertiesManager().GetCurrentDeviceProperty();
    p->m_VerticalFlip = {flips, 0};
    p->m_HorizontalFlip = {flips, 0};
    p->m_Negative = {0, negative};
}

void LiveFrames(benchmark::State& state, int flips, int negative)
{
    TheLive();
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
    std::vector<std::uint64_t> latencies = g_latencies;
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty()) {
        state.counters["latency_ms_p50"] = latencies[latencies.size() / 2] / 1000.0;
        state.counters["latency_ms_p99"] = latencies[latencies.size() * 99 / 100] / 1000.0;
    }
    SetSettings(0, 0);
}

void BM_LiveFrame(benchmark::State& state) { LiveFrames(state, 0, 0); }
void BM_LiveFrameFlipMirror(benchmark::State& state) { LiveFrames(state, 1, 0); }
void BM_LiveFrameNegative(benchmark::State& state) { LiveFrames(state, 0, 1); }

void BM_MemcpyCanvas(benchmark::State& state)
{
    std::vector<BYTE> from(static_cast<std::size_t>(kWidth) * kHeight * 4, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    }
}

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

BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveFrameFlipMirror)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LiveFrameNegative)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyCanvas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvFlip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvBitwiseNot)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    setenv("LQIP_THREADS", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio (ours / other)\n");
    reporter.PrintRatio("live frame / memcpy of the canvas", "BM_LiveFrame", "BM_MemcpyCanvas");
    reporter.PrintRatio("live frame with both flips / cv::flip", "BM_LiveFrameFlipMirror", "BM_CvFlip");
    reporter.PrintRatio("live frame with negative / cv::bitwise_not", "BM_LiveFrameNegative",
                        "BM_CvBitwiseNot");
    benchmark::Shutdown();
    LQF_GetAcquisitionManager().ReleaseAll();
    return 0;
}
