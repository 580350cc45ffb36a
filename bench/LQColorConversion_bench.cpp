// Colour conversion of a camera-sized RGB8 image against OpenCV's cvtColor on the same pixels. The
// formulas differ slightly (OpenCV's HSV hue is the hexcone one and its Lab and YCrCb are 8-bit fixed
// point); the comparison is of speed only. Each pair runs on all CPUs and on one; the ratios ours / OpenCV
// are printed at the end. Our HSV, Lab and YCbCr images hold three floats per pixel (60 MB here), OpenCV's
// from 8-bit input one byte per channel (15 MB), so the last column compares with OpenCV on float input.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lqip/CLQIPColorConversion.h>
#include <lqdata/CLQImage.h>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <sched.h>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

// Smooth colour gradients with some texture, like a stained specimen under the microscope.
const CLQImage& Picture()
{
    static const CLQImage img = [] {
        CLQImage p;
        p.Create(LQCM_RGB8, kWidth, kHeight, 1);
        for (int y = 0; y < kHeight; ++y) {
            BYTE* row = p.GetLine(y);
            for (int x = 0; x < kWidth; ++x) {
                const int t = ((x * 7) ^ (y * 13)) & 31;
                row[3 * x] = static_cast<BYTE>(60 + 120 * std::sin(x * 0.004) * std::sin(x * 0.004) + t);
                row[3 * x + 1] = static_cast<BYTE>((x + 2 * y) * 255 / (kWidth + 2 * kHeight));
                row[3 * x + 2] = static_cast<BYTE>(200 - (y * 150 / kHeight) + t);
            }
        }
        return p;
    }();
    return img;
}

cv::Mat PictureMat()
{
    const CLQImage& p = Picture();
    return cv::Mat(kHeight, kWidth, CV_8UC3, const_cast<BYTE*>(p.GetData()), p.GetStride());
}

// Runs the benchmark body on one CPU (the one the thread is on), or on all that the process may use.
// Our row pool uses no more threads than the calling thread may run on; OpenCV is told its thread count.
class ThreadScope
{
public:
    explicit ThreadScope(bool single) : m_single(single)
    {
        if (!m_single)
            return;
        sched_getaffinity(0, sizeof m_saved, &m_saved);
        BenchStayOnOneCpu();
        m_threads = cv::getNumThreads();
        cv::setNumThreads(1);
    }
    ~ThreadScope()
    {
        if (!m_single)
            return;
        cv::setNumThreads(m_threads);
        sched_setaffinity(0, sizeof m_saved, &m_saved);
    }

private:
    bool m_single;
    cpu_set_t m_saved;
    int m_threads = 0;
};

template <int (CLQIPColorConversion::*Member)(), bool Single> void Ours(benchmark::State& state)
{
    ThreadScope scope(Single);
    CLQImage src = Picture(), dst;
    CLQIPColorConversion op;
    op.SetImage(&dst, &src, nullptr, nullptr);
    (op.*Member)(); // tables and the destination block are made on the first call
    for (auto _ : state) {
        if (!(op.*Member)())
            state.SkipWithError("conversion refused");
        benchmark::DoNotOptimize(dst.GetData());
    }
    if (dst.Width() != kWidth || dst.Height() != kHeight)
        state.SkipWithError("wrong result size");
    state.SetBytesProcessed(state.iterations() * (static_cast<int64_t>(src.GetStride()) + dst.GetStride()) *
                            kHeight);
}

// `Float`: the source in 32-bit floats (0..1), so that OpenCV writes three floats per pixel as we do;
// with 8-bit input OpenCV writes 8-bit HSV, Lab and YCrCb, a quarter of our output.
template <int Code, bool Single, bool Float = false> void OpenCV(benchmark::State& state)
{
    ThreadScope scope(Single);
    cv::Mat src = PictureMat();
    if constexpr (Float)
        src.convertTo(src, CV_32FC3, 1.0 / 255.0);
    cv::Mat dst;
    cv::cvtColor(src, dst, Code); // OpenCV builds its tables on the first call
    for (auto _ : state) {
        cv::cvtColor(src, dst, Code);
        benchmark::DoNotOptimize(dst.data);
    }
    if (dst.cols != kWidth || dst.rows != kHeight)
        state.SkipWithError("wrong result size");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(src.total() * src.elemSize() +
                                                                      dst.total() * dst.elemSize()));
}

using Body = void (*)(benchmark::State&);

struct Pair
{
    const char* name;
    Body ours, opencv, ours1, opencv1, opencvFloat;
};

void Register(const std::string& name, Body body)
{
    benchmark::RegisterBenchmark(name.c_str(), body)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PrintRatios(const BenchTimesReporter& reporter, const std::vector<Pair>& pairs)
{
    std::printf("\nours/OpenCV        all threads   one thread   all threads, OpenCV on float input\n");
    for (const Pair& p : pairs) {
        const std::string n = p.name;
        std::printf("%-16s %11.2f %12.2f", p.name, reporter.Ratio(n + "/ours", n + "/opencv"),
                    reporter.Ratio(n + "/ours/1thread", n + "/opencv/1thread"));
        if (p.opencvFloat)
            std::printf(" %14.2f", reporter.Ratio(n + "/ours", n + "/opencv-f32"));
        std::printf("\n");
    }
}

template <int (CLQIPColorConversion::*Member)(), int Code> Pair MakePair(const char* name, bool withFloat)
{
    return {name,
            &Ours<Member, false>,
            &OpenCV<Code, false>,
            &Ours<Member, true>,
            &OpenCV<Code, true>,
            withFloat ? &OpenCV<Code, false, true> : nullptr};
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Pair> pairs = {
        MakePair<&CLQIPColorConversion::RGB8toGRAY8, cv::COLOR_BGR2GRAY>("RGB8toGRAY8", false),
        MakePair<&CLQIPColorConversion::RGB8toHSV, cv::COLOR_BGR2HSV>("RGB8toHSV", true),
        MakePair<&CLQIPColorConversion::RGB8toLab, cv::COLOR_BGR2Lab>("RGB8toLab", true),
        MakePair<&CLQIPColorConversion::RGB8toYCbCr, cv::COLOR_BGR2YCrCb>("RGB8toYCbCr", true),
    };
    for (const Pair& p : pairs) {
        const std::string n = p.name;
        Register(n + "/ours", p.ours);
        Register(n + "/opencv", p.opencv);
        Register(n + "/ours/1thread", p.ours1);
        Register(n + "/opencv/1thread", p.opencv1);
        if (p.opencvFloat)
            Register(n + "/opencv-f32", p.opencvFloat);
    }
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, pairs);
    benchmark::Shutdown();
    return 0;
}
