// Colour conversion of a camera-sized RGB8 image against OpenCV's cvtColor on the same pixels. The
// formulas differ slightly (OpenCV's HSV hue is the hexcone one and its Lab and YCrCb are 8-bit fixed
// point); the comparison is of speed only. The ratio ours / OpenCV is printed at the end.

#include <CLQIPColorConversion.h>
#include <CLQImage.h>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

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

template <int (CLQIPColorConversion::*Member)()> void Ours(benchmark::State& state)
{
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
}

template <int Code> void OpenCV(benchmark::State& state)
{
    const cv::Mat src = PictureMat();
    cv::Mat dst;
    cv::cvtColor(src, dst, Code); // OpenCV builds its tables on the first call
    for (auto _ : state) {
        cv::cvtColor(src, dst, Code);
        benchmark::DoNotOptimize(dst.data);
    }
    if (dst.cols != kWidth || dst.rows != kHeight)
        state.SkipWithError("wrong result size");
}

void RegisterPair(const char* name, void (*ours)(benchmark::State&), void (*opencv)(benchmark::State&))
{
    benchmark::RegisterBenchmark((std::string(name) + "/ours").c_str(), ours)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string(name) + "/opencv").c_str(), opencv)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// Keeps the real time of every run so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const
    {
        for (const char* name : {"RGB8toGRAY8", "RGB8toHSV", "RGB8toLab", "RGB8toYCbCr"}) {
            const auto ours = m_times.find(std::string(name) + "/ours/real_time");
            const auto cv = m_times.find(std::string(name) + "/opencv/real_time");
            if (ours != m_times.end() && cv != m_times.end() && cv->second > 0)
                std::printf("%-12s ours/OpenCV = %.2f\n", name, ours->second / cv->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    RegisterPair("RGB8toGRAY8", &Ours<&CLQIPColorConversion::RGB8toGRAY8>, &OpenCV<cv::COLOR_BGR2GRAY>);
    RegisterPair("RGB8toHSV", &Ours<&CLQIPColorConversion::RGB8toHSV>, &OpenCV<cv::COLOR_BGR2HSV>);
    RegisterPair("RGB8toLab", &Ours<&CLQIPColorConversion::RGB8toLab>, &OpenCV<cv::COLOR_BGR2Lab>);
    RegisterPair("RGB8toYCbCr", &Ours<&CLQIPColorConversion::RGB8toYCbCr>, &OpenCV<cv::COLOR_BGR2YCrCb>);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
