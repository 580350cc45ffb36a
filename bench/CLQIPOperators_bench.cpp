// Filters, morphology, threshold, resize and quarter turns of lqIP against OpenCV on the same
// camera-sized gray and colour images; prints the ratio ours / OpenCV (wall time) after the runs.
// By default the set runs twice, first with one thread on both sides (a child process with
// LQIP_THREADS=1 and cv::setNumThreads(1)), then with the thread pools; --lq_threads=single or
// --lq_threads=multi runs one of them.

#include <lqdata/CLQGImage.h>
#include <lqip/CLQIPConvolution.h>
#include <lqip/CLQIPGeometry.h>
#include <lqip/CLQIPImageThreshold.h>
#include <lqip/CLQIPMorphology.h>
#include <lqdata/CLQImage.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

// A smooth gradient with noise, so that sorting and branches see camera-like data.
CLQImage makeImage(int model)
{
    CLQImage img;
    img.Create(model, kWidth, kHeight, 1);
    std::mt19937 rng(1);
    const int bpp = img.GetByteCount();
    for (int y = 0; y < kHeight; ++y) {
        BYTE* p = img.GetLine(y);
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < bpp; ++c)
                p[x * bpp + c] =
                    static_cast<BYTE>((x / 11 + y / 7 + c * 40 + static_cast<int>(rng() % 24)) & 255);
    }
    return img;
}

const CLQImage& image(int model)
{
    static std::map<int, CLQImage> images;
    auto it = images.find(model);
    if (it == images.end())
        it = images.emplace(model, makeImage(model)).first;
    return it->second;
}

cv::Mat matOf(const CLQImage& img)
{
    const int type = img.GetByteCount() == 1 ? CV_8UC1 : img.GetByteCount() == 3 ? CV_8UC3 : CV_8UC4;
    cv::Mat m(img.Height(), img.Width(), type);
    for (int y = 0; y < img.Height(); ++y)
        std::memcpy(m.ptr(y), img.GetLine(y), static_cast<std::size_t>(img.Width()) * img.GetByteCount());
    return m;
}

template <class Op> void runOurs(benchmark::State& state, int model, const std::function<int(Op&)>& fn)
{
    CLQImage src = image(model);
    CLQImage dst;
    Op op;
    op.SetImage(&dst, &src, nullptr, nullptr);
    for (auto _ : state) {
        if (!fn(op)) {
            state.SkipWithError("operator failed");
            break;
        }
        benchmark::DoNotOptimize(op.GetDstImage()->GetData());
    }
    if (!op.GetDstImage()->IsCreated())
        state.SkipWithError("no result");
}

void runCv(benchmark::State& state, int model, const std::function<void(const cv::Mat&, cv::Mat&)>& fn)
{
    const cv::Mat src = matOf(image(model));
    cv::Mat dst;
    for (auto _ : state) {
        fn(src, dst);
        benchmark::DoNotOptimize(dst.data);
    }
    if (dst.empty())
        state.SkipWithError("no result");
}

struct Pair
{
    std::string name;
    int model;
    std::function<void(benchmark::State&)> ours;
    std::function<void(benchmark::State&)> cv;
};

template <class Op>
Pair pair(std::string name, int model, std::function<int(Op&)> ours,
          std::function<void(const cv::Mat&, cv::Mat&)> theirs)
{
    return {std::move(name), model, [=](benchmark::State& s) { runOurs<Op>(s, model, ours); },
            [=](benchmark::State& s) { runCv(s, model, theirs); }};
}

using Conv = CLQIPConvolution;
using Morph = CLQIPMorphology;
using Geo = CLQIPGeometry;

cv::Mat kernel(std::initializer_list<float> w, int size, float divisor)
{
    cv::Mat k(size, size, CV_32F);
    auto it = w.begin();
    for (int i = 0; i < size * size; ++i)
        k.at<float>(i / size, i % size) = *it++ / divisor;
    return k;
}

std::vector<Pair> pairs()
{
    const cv::Mat gauss3 = kernel({1, 2, 1, 2, 4, 2, 1, 2, 1}, 3, 16);
    const cv::Mat gauss5 =
        kernel({0, 1, 2, 1, 0, 1, 3, 4, 3, 1, 2, 4, 8, 4, 2, 1, 3, 4, 3, 1, 0, 1, 2, 1, 0}, 5, 52);
    const cv::Mat sq3 = cv::Mat::ones(3, 3, CV_8U);
    std::vector<Pair> p;
    // The kernel convolution processes gray and 32-bit colour; the neighbourhood filters gray and 24-bit.
    p.push_back(pair<Conv>(
        "Conv3x3/gray", LQCM_GRAY8, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN3); },
        [=](const cv::Mat& s, cv::Mat& d) { cv::filter2D(s, d, -1, gauss3); }));
    p.push_back(pair<Conv>(
        "Conv5x5/gray", LQCM_GRAY8, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN5); },
        [=](const cv::Mat& s, cv::Mat& d) { cv::filter2D(s, d, -1, gauss5); }));
    p.push_back(pair<Conv>(
        "Conv3x3/colour32", LQCM_RGBA8, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN3); },
        [=](const cv::Mat& s, cv::Mat& d) { cv::filter2D(s, d, -1, gauss3); }));
    for (int model : {LQCM_GRAY8, LQCM_RGB8}) {
        const std::string fmt = model == LQCM_GRAY8 ? "gray" : "colour24";
        p.push_back(pair<Conv>(
            "Mean3x3/" + fmt, model, [](Conv& o) { return o.Mean(3); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::blur(s, d, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            }));
        p.push_back(pair<Conv>(
            "Mean5x5/" + fmt, model, [](Conv& o) { return o.Mean(5); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::blur(s, d, cv::Size(5, 5), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            }));
        p.push_back(pair<Conv>(
            "Median3x3/" + fmt, model, [](Conv& o) { return o.Median(3); },
            [](const cv::Mat& s, cv::Mat& d) { cv::medianBlur(s, d, 3); }));
    }
    // Morphology takes gray and 32-bit colour.
    for (int model : {LQCM_GRAY8, LQCM_RGBA8}) {
        const std::string fmt = model == LQCM_GRAY8 ? "gray" : "colour32";
        p.push_back(pair<Morph>(
            "Erode3x3/" + fmt, model, [](Morph& o) { return o.Erode(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::erode(s, d, sq3); }));
        p.push_back(pair<Morph>(
            "Dilate3x3/" + fmt, model, [](Morph& o) { return o.Dilate(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::dilate(s, d, sq3); }));
        p.push_back(pair<Morph>(
            "Open3x3/" + fmt, model, [](Morph& o) { return o.Open(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::morphologyEx(s, d, cv::MORPH_OPEN, sq3); }));
    }
    p.push_back(pair<CLQIPImageThreshold>(
        "Threshold/gray", LQCM_GRAY8,
        [](CLQIPImageThreshold& o) {
            static CLQGImage out;
            return o.GetBinaryImage(out, 128, 255, 1);
        },
        [](const cv::Mat& s, cv::Mat& d) { cv::threshold(s, d, 127, 255, cv::THRESH_BINARY); }));
    for (int model : {LQCM_GRAY8, LQCM_RGB8}) {
        const std::string fmt = model == LQCM_GRAY8 ? "gray" : "colour24";
        p.push_back(pair<Geo>(
            "ResizeHalf/" + fmt, model,
            [](Geo& o) { return o.Resize_NearestNeighbor(CSize(kWidth / 2, kHeight / 2), 0); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::resize(s, d, cv::Size(kWidth / 2, kHeight / 2), 0, 0, cv::INTER_NEAREST);
            }));
        p.push_back(pair<Geo>(
            "Resize1920/" + fmt, model, [](Geo& o) { return o.Resize_NearestNeighbor(CSize(1920, 1440), 0); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::resize(s, d, cv::Size(1920, 1440), 0, 0, cv::INTER_NEAREST);
            }));
        p.push_back(pair<Geo>(
            "Rotate90CW/" + fmt, model, [](Geo& o) { return o.Rotate90CW(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_90_CLOCKWISE); }));
    }
    return p;
}

// Collects the wall time per run and prints the ratios once all runs have ended.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                m_times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios(const std::vector<Pair>& pairs, const char* title) const
    {
        std::printf("\n%s\n%-22s %12s %12s %8s\n", title, "operation", "ours (ms)", "OpenCV (ms)", "ratio");
        for (const Pair& p : pairs) {
            auto a = m_times.find("Ours/" + p.name + "/real_time");
            auto b = m_times.find("OpenCV/" + p.name + "/real_time");
            if (a == m_times.end() || b == m_times.end())
                continue;
            std::printf("%-22s %12.3f %12.3f %8.2f\n", p.name.c_str(), a->second, b->second,
                        a->second / b->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    // Our own flag, taken out before the benchmark library sees the arguments.
    std::string mode = "both";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--lq_threads=", 0) == 0)
            mode = a.substr(13);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (mode != "both" && mode != "single" && mode != "multi") {
        std::fprintf(stderr, "--lq_threads must be single, multi or both\n");
        return 2;
    }
    bool single = mode == "single";
    if (mode == "both") {
        // Before any pool exists: the child starts its own with one thread.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            single = true;
        } else {
            int status = 0;
            waitpid(child, &status, 0);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                return 1;
        }
    }
    if (single) {
        setenv("LQIP_THREADS", "1", 1);
        cv::setNumThreads(1);
    }
    const std::vector<Pair> all = pairs();
    for (const Pair& p : all) {
        benchmark::RegisterBenchmark(("Ours/" + p.name).c_str(), p.ours)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("OpenCV/" + p.name).c_str(), p.cv)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(all, single ? "one thread each" : "thread pools");
    benchmark::Shutdown();
    std::fflush(stdout);
    return 0;
}
