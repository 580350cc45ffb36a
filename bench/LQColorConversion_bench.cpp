// Colour conversion of a camera-sized RGB8 image against OpenCV's cvtColor on the same pixels, on one
// thread kept on one CPU and on all threads (--lq_threads, BenchThreadModes.h). Our HSV, Lab and YCbCr images
// hold three floats per pixel (60 MB here); OpenCV's from 8-bit input one byte per channel (15 MB), so each
// space is also timed against cvtColor on the image as floats in 0..1 (converted before the runs), which
// writes as many bytes as ours. Before any timing, each pair's outputs are compared once, OpenCV's brought to
// our units and layout: a channel counts as the same where it stays within its tolerance (the other side's
// rounding or quantisation); a channel computed by another rule is left out, the reason printed. A ratio is
// printed only where every compared channel is the same. The two sides' repetitions alternate
// (BenchInterleave.h), medians of 15 or --lq_reps=N.

#include "BenchInterleave.h"
#include "BenchThreadModes.h"

#include <lqdata/CLQImage.h>
#include <lqip/CLQIPColorConversion.h>

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr double kPi = 3.14159265358979323846;
constexpr double kSkip = std::numeric_limits<double>::quiet_NaN();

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

// The same picture row by row (our rows may lie bottom-up in memory).
cv::Mat PictureMat()
{
    const CLQImage& p = Picture();
    cv::Mat m(kHeight, kWidth, CV_8UC3);
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(m.ptr(y), p.GetLine(y), std::size_t{kWidth} * 3);
    return m;
}

// OpenCV's output as three floats per pixel in our units and channel order (gray: one float).
using ToOurs = cv::Vec3f (*)(const float* v);

struct Pair
{
    std::string name;
    int (CLQIPColorConversion::*member)();
    int code;
    bool floatInput;
    ToOurs toOurs;
    double tolerance[3]; // per channel; kSkip: computed by another rule
    std::string reason;
};

// Hues are angles: the nearer way round.
double AngleDistance(double a, double b)
{
    const double d = std::fabs(a - b);
    return std::min(d, 2 * kPi - d);
}

// The largest difference per channel between our output and OpenCV's, and the verdict.
struct Verdict
{
    double worst[3] = {0, 0, 0};
    bool same = true;
    std::string text;
};

Verdict Compare(const Pair& p, const CLQImage& ours, const cv::Mat& theirs)
{
    Verdict v;
    const int channels = ours.GetByteCount() == 1 ? 1 : 3;
    const bool hue = p.name.find("HSV") != std::string::npos;
    for (int y = 0; y < kHeight; ++y) {
        const BYTE* a = ours.GetLine(y);
        const BYTE* b = theirs.ptr(y);
        for (int x = 0; x < kWidth; ++x) {
            float raw[3];
            cv::Vec3f mine;
            if (channels == 1) {
                raw[0] = b[x];
                mine[0] = a[x];
            } else {
                for (int c = 0; c < 3; ++c)
                    raw[c] = p.floatInput ? reinterpret_cast<const float*>(b)[3 * x + c] : b[3 * x + c];
                std::memcpy(&mine[0], a + 12 * x, 12);
            }
            const cv::Vec3f other = p.toOurs(raw);
            for (int c = 0; c < channels; ++c) {
                const double d =
                    hue && c == 0 ? AngleDistance(mine[c], other[c]) : std::fabs(double(mine[c]) - other[c]);
                v.worst[c] = std::max(v.worst[c], d);
            }
        }
    }
    char text[160];
    int used = 0;
    for (int c = 0; c < channels; ++c) {
        if (std::isnan(p.tolerance[c])) {
            used += std::snprintf(text + used, sizeof text - used, "%s-", c ? " " : "");
            continue;
        }
        v.same = v.same && v.worst[c] <= p.tolerance[c];
        used += std::snprintf(text + used, sizeof text - used, "%s%.3g/%.3g", c ? " " : "", v.worst[c],
                              p.tolerance[c]);
    }
    v.text = std::string(v.same ? "same" : "DIFFERENT") + " (max diff/tolerance " + text + ")";
    if (!p.reason.empty())
        v.text += "; " + p.reason;
    return v;
}

struct Sides
{
    CLQImage src, dst;
    CLQIPColorConversion op;
    cv::Mat cvSrc, cvDst;
};

std::vector<Pair> Pairs()
{
    // One step of an 8-bit channel, with room for OpenCV's own rounding of the value it quantises.
    constexpr double kByte = 1.0 / 255 + 1e-6;
    const auto gray = [](const float* v) { return cv::Vec3f(v[0], 0, 0); };
    const auto hsvBytes = [](const float* v) {
        return cv::Vec3f(float(v[0] * 2 * kPi / 180), v[1] / 255, v[2] / 255);
    };
    const auto hsvFloats = [](const float* v) { return cv::Vec3f(float(v[0] * kPi / 180), v[1], v[2]); };
    const auto labBytes = [](const float* v) { return cv::Vec3f(v[0] * 100 / 255, v[1] - 128, v[2] - 128); };
    const auto labFloats = [](const float* v) { return cv::Vec3f(v[0], v[1], v[2]); };
    // OpenCV's order is Y, Cr, Cb with the chroma centred on 128 or 0.5; ours Y, Cb, Cr centred on 0.
    const auto yccBytes = [](const float* v) {
        return cv::Vec3f(v[0] / 255, (v[2] - 128) / 255, (v[1] - 128) / 255);
    };
    const auto yccFloats = [](const float* v) { return cv::Vec3f(v[0], v[2] - 0.5f, v[1] - 0.5f); };
    const std::string hexcone = "hue not compared: ours is the circular angle, OpenCV's the hexcone one";
    const std::string white = "a, b not compared: ours are relative to the D50 white, OpenCV's to D65";
    using C = CLQIPColorConversion;
    return {
        // Weights 0.2998 0.5898 0.1104 against 0.299 0.587 0.114 move a value by below 1, truncating by 1.
        {"RGB8toGRAY8",
         &C::RGB8toGRAY8,
         cv::COLOR_BGR2GRAY,
         false,
         gray,
         {2, 0, 0},
         "our weights 307 604 113 / 1024 truncated, OpenCV's rounded"},
        {"RGB8toHSV", &C::RGB8toHSV, cv::COLOR_BGR2HSV, false, hsvBytes, {kSkip, kByte, kByte}, hexcone},
        {"RGB8toHSV float", &C::RGB8toHSV, cv::COLOR_BGR2HSV, true, hsvFloats, {kSkip, 1e-5, 1e-6}, hexcone},
        // L of 8-bit output is one step of 100 / 255.
        {"RGB8toLab",
         &C::RGB8toLab,
         cv::COLOR_BGR2Lab,
         false,
         labBytes,
         {100.0 / 255 + 0.05, kSkip, kSkip},
         white},
        {"RGB8toLab float",
         &C::RGB8toLab,
         cv::COLOR_BGR2Lab,
         true,
         labFloats,
         {0.25, kSkip, kSkip},
         white + "; OpenCV's L from its tabulated curves"},
        {"RGB8toYCbCr", &C::RGB8toYCbCr, cv::COLOR_BGR2YCrCb, false, yccBytes, {kByte, kByte, kByte}, ""},
        // OpenCV's chroma factors 0.713 and 0.564 in place of 0.5 / (1 - 0.299) and 0.5 / (1 - 0.114).
        {"RGB8toYCbCr float",
         &C::RGB8toYCbCr,
         cv::COLOR_BGR2YCrCb,
         true,
         yccFloats,
         {1e-5, 3e-4, 3e-4},
         "OpenCV's chroma factors rounded to 3 digits"},
    };
}

} // namespace

int main(int argc, char** argv)
{
    bool single = false;
    if (const int status = BenchTakeThreadMode(argc, argv, single); status >= 0)
        return status;
    BenchTakeRepetitionsFlag(argc, argv);
    const std::vector<Pair> pairs = Pairs();
    std::vector<Sides> sides(pairs.size());
    std::vector<Verdict> verdicts;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Sides& s = sides[i];
        const Pair& p = pairs[i];
        s.src = Picture();
        s.op.SetImage(&s.dst, &s.src, nullptr, nullptr);
        s.cvSrc = PictureMat();
        if (p.floatInput)
            s.cvSrc.convertTo(s.cvSrc, CV_32FC3, 1.0 / 255);
        // Tables and destinations are made on the first calls.
        const bool ok = (s.op.*p.member)() != 0 && s.dst.Width() == kWidth && s.dst.Height() == kHeight;
        cv::cvtColor(s.cvSrc, s.cvDst, p.code);
        verdicts.push_back(ok ? Compare(p, s.dst, s.cvDst) : Verdict{{}, false, "ours failed"});
    }
    std::map<std::string, SideBySide> times;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        benchmark::RegisterBenchmark(("Pair/" + pairs[i].name).c_str(),
                                     [&, i](benchmark::State& state) {
                                         Sides& s = sides[i];
                                         const Pair& p = pairs[i];
                                         for (auto _ : state) {
                                             const SideBySide r = BenchInterleaved(
                                                 [&] {
                                                     (s.op.*p.member)();
                                                     benchmark::DoNotOptimize(s.dst.GetData());
                                                 },
                                                 [&] {
                                                     cv::cvtColor(s.cvSrc, s.cvDst, p.code);
                                                     benchmark::DoNotOptimize(s.cvDst.data);
                                                 });
                                             BenchReport(state, r);
                                             times[p.name] = r;
                                         }
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nours / cvtColor, %s: medians of %d interleaved repetitions\n%-18s %10s %12s %7s  %s\n",
                single ? "one thread each" : "all threads each", BenchRepetitions(), "conversion",
                "ours (ms)", "OpenCV (ms)", "ratio", "outputs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto t = times.find(pairs[i].name);
        if (t == times.end())
            continue;
        char ratio[16] = "      -";
        if (verdicts[i].same)
            std::snprintf(ratio, sizeof ratio, "%7.2f", t->second.ratio);
        std::printf("%-18s %10.3f %12.3f %s  %s\n", pairs[i].name.c_str(), t->second.ours * 1e3,
                    t->second.theirs * 1e3, ratio, verdicts[i].text.c_str());
    }
    benchmark::Shutdown();
    std::fflush(stdout);
    return 0;
}
