// lqIP operators side by side with the OpenCV call a user would make, on the same camera-sized gray and
// colour images, each side writing into an output allocated once before the runs. Each pair's outputs are
// compared once ("equal", or how many values differ, by how much, and why); a ratio is printed only where
// they are equal or differ for a stated reason. The two sides' repetitions alternate (BenchInterleave.h).
// After the runs one table gives per operator the OpenCV call, the median times, the median of the
// per-repetition ratios ours / OpenCV and our bandwidth (bytes read and written per second), with a memcpy
// of the same image as the bandwidth reference.
// By default the set runs twice, first with one thread on both sides, kept on one CPU, then with all
// threads; --lq_threads=single or --lq_threads=multi runs one of them (BenchThreadModes.h).

#include "BenchInterleave.h"
#include "BenchThreadModes.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqip/CLQHistogram.h>
#include <lqip/CLQIPColorControl.h>
#include <lqip/CLQIPColorConversion.h>
#include <lqip/CLQIPConvolution.h>
#include <lqip/CLQIPGeometry.h>
#include <lqip/CLQIPImageThreshold.h>
#include <lqip/CLQIPMorphology.h>
#include <lqip/CLQIPUtility.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// Pixels of 12 bytes are three floats (the colour spaces).
int matType(int bytes)
{
    return bytes == 1 ? CV_8UC1 : bytes == 3 ? CV_8UC3 : bytes == 12 ? CV_32FC3 : CV_8UC4;
}

cv::Mat matOf(const CLQImageBase& img)
{
    cv::Mat m(img.Height(), img.Width(), matType(img.GetByteCount()));
    for (int y = 0; y < img.Height(); ++y)
        std::memcpy(m.ptr(y), img.GetLine(y), static_cast<std::size_t>(img.Width()) * img.GetByteCount());
    return m;
}

// What one side of a pair computed, for the comparison: an image, or a few numbers.
struct Result
{
    cv::Mat image;
    std::vector<double> values;
};

// "equal", or the count and size of the differences. `margin` pixels at each edge are left out where one
// side leaves the border untouched.
std::string compareImages(const Result& a, const Result& b, int margin);

std::string compare(const Result& a, const Result& b, int margin)
{
    if (!a.values.empty() || !b.values.empty()) {
        if (!a.image.empty() || !b.image.empty()) {
            const std::string images = compareImages(a, b, margin);
            if (images != "equal")
                return images;
        }
        if (a.values.size() != b.values.size())
            return "different lengths";
        std::size_t n = 0;
        double worst = 0;
        for (std::size_t i = 0; i < a.values.size(); ++i)
            if (a.values[i] != b.values[i]) {
                ++n;
                worst = std::max(worst, std::fabs(a.values[i] - b.values[i]));
            }
        if (n == 0)
            return "equal";
        char text[96];
        std::snprintf(text, sizeof text, "%zu of %zu values differ, by up to %g", n, a.values.size(), worst);
        return text;
    }
    return compareImages(a, b, margin);
}

std::string compareImages(const Result& a, const Result& b, int margin)
{
    if (a.image.size() != b.image.size() || a.image.type() != b.image.type())
        return "different sizes";
    const cv::Rect inner(margin, margin, a.image.cols - 2 * margin, a.image.rows - 2 * margin);
    cv::Mat diff;
    cv::absdiff(a.image(inner), b.image(inner), diff);
    diff = diff.reshape(1);
    const int n = cv::countNonZero(diff);
    if (n == 0)
        return "equal";
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    char text[96];
    if (diff.depth() == CV_32F)
        std::snprintf(text, sizeof text, "%d of %zu values differ, by up to %.3g", n, diff.total(), worst);
    else
        std::snprintf(text, sizeof text, "%d of %zu bytes differ, by up to %.0f", n, diff.total(), worst);
    return text;
}

// One operator on both sides. `ours` and `theirs` run the operation once into outputs made by `setup`;
// `oursResult` and `theirsResult` read those outputs.
struct Pair
{
    std::string name;
    std::string format;
    std::string peer; // the OpenCV call
    double bytes = 0; // read and written by one run
    std::function<bool()> ours;
    std::function<void()> theirs;
    std::function<Result()> oursResult;
    std::function<Result()> theirsResult;
    int margin = 0;
    std::string reason; // why results may differ
};

// The frame of an lqIP operator bound to a copy of the image and a destination made once.
template <class Op> struct Bound
{
    CLQImage src;
    CLQImage dst;
    Op op;
    explicit Bound(int model) : src(image(model)) { op.SetImage(&dst, &src, nullptr, nullptr); }
};

struct CvSide
{
    cv::Mat src;
    cv::Mat dst;
    explicit CvSide(int model) : src(matOf(image(model))) {}
};

const char* formatName(int model)
{
    switch (model) {
    case LQCM_GRAY8:
        return "gray";
    case LQCM_RGB8:
        return "colour24";
    default:
        return "colour32";
    }
}

double imageBytes(int model) { return static_cast<double>(kWidth) * kHeight * image(model).GetByteCount(); }

// An operator whose result is its destination image, OpenCV's a Mat of the same layout.
template <class Op>
Pair imagePair(std::string name, std::string peer, int model, std::function<int(Op&)> ours,
               std::function<void(const cv::Mat&, cv::Mat&)> theirs, int margin = 0, std::string reason = {})
{
    auto a = std::make_shared<Bound<Op>>(model);
    auto b = std::make_shared<CvSide>(model);
    theirs(b->src, b->dst); // OpenCV allocates its output here, once
    Pair p;
    p.name = std::move(name);
    p.peer = std::move(peer);
    p.format = formatName(model);
    p.bytes = 2 * imageBytes(model);
    p.ours = [a, ours] { return ours(a->op) != 0; };
    p.theirs = [b, theirs] { theirs(b->src, b->dst); };
    p.oursResult = [a] { return Result{matOf(*a->op.GetDstImage()), {}}; };
    p.theirsResult = [b] { return Result{b->dst.clone(), {}}; };
    p.margin = margin;
    p.reason = std::move(reason);
    return p;
}

// The copy of the same image, the bandwidth reference.
Pair memcpyPair(int model)
{
    auto src = std::make_shared<std::vector<BYTE>>(static_cast<std::size_t>(imageBytes(model)), 7);
    auto dst = std::make_shared<std::vector<BYTE>>(src->size(), 0);
    auto b = std::make_shared<CvSide>(model);
    b->src.copyTo(b->dst);
    Pair p;
    p.name = "memcpy";
    p.peer = "Mat::copyTo";
    p.format = formatName(model);
    p.bytes = 2 * imageBytes(model);
    p.ours = [src, dst] {
        std::memcpy(dst->data(), src->data(), src->size());
        benchmark::DoNotOptimize(dst->data());
        return true;
    };
    p.theirs = [b] { b->src.copyTo(b->dst); };
    return p;
}

using Conv = CLQIPConvolution;
using Morph = CLQIPMorphology;
using Geo = CLQIPGeometry;
using Ctl = CLQIPColorControl;
using Cvt = CLQIPColorConversion;

cv::Mat kernel(std::initializer_list<float> w, int size, float divisor)
{
    cv::Mat k(size, size, CV_32F);
    auto it = w.begin();
    for (int i = 0; i < size * size; ++i)
        k.at<float>(i / size, i % size) = *it++ / divisor;
    return k;
}

// max(|Sobel x|, |Sobel y|) saturated to a byte, OpenCV's way.
void cvSobelMax(const cv::Mat& s, cv::Mat& d)
{
    static thread_local cv::Mat gx, gy, ax;
    cv::Sobel(s, gx, CV_16S, 1, 0);
    cv::Sobel(s, gy, CV_16S, 0, 1);
    cv::convertScaleAbs(gx, ax);
    cv::convertScaleAbs(gy, d);
    cv::max(ax, d, d);
}

constexpr const char* kTruncation = "we truncate the weighted sum, OpenCV rounds";
constexpr const char* kUntouchedBorder = "edges left out: we leave them, OpenCV extrapolates";

void addFilters(std::vector<Pair>& p)
{
    const cv::Mat gauss5 =
        kernel({0, 1, 2, 1, 0, 1, 3, 4, 3, 1, 2, 4, 8, 4, 2, 1, 3, 4, 3, 1, 0, 1, 2, 1, 0}, 5, 52);
    const cv::Mat gauss3 = kernel({1, 2, 1, 2, 4, 2, 1, 2, 1}, 3, 16);
    // The kernel convolution processes gray and 32-bit colour; the neighbourhood filters gray and 24-bit.
    // Each Gaussian against the call a user makes, cv::GaussianBlur (its 5x5 weights are the binomial
    // 1 4 6 4 1, ours are fixed otherwise), and against filter2D with our own weights beside it.
    constexpr const char* kBinomial = "OpenCV's 5x5 weights are 1 4 6 4 1, ours differ";
    for (int model : {LQCM_GRAY8, LQCM_RGBA8}) {
        const bool gray = model == LQCM_GRAY8;
        p.push_back(imagePair<Conv>(
            "Gaussian3x3", "GaussianBlur", model, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN3); },
            [](const cv::Mat& s, cv::Mat& d) { cv::GaussianBlur(s, d, cv::Size(3, 3), 0); }, 2,
            gray ? kTruncation : "ties: OpenCV rounds up, we round to even"));
        p.push_back(imagePair<Conv>(
            "Gaussian3x3", "filter2D", model, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::filter2D(s, d, -1, gauss3); }, 2,
            gray ? kTruncation : kUntouchedBorder));
        p.push_back(imagePair<Conv>(
            "Gaussian5x5", "GaussianBlur", model, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN5); },
            [](const cv::Mat& s, cv::Mat& d) { cv::GaussianBlur(s, d, cv::Size(5, 5), 0); }, 3, kBinomial));
        p.push_back(imagePair<Conv>(
            "Gaussian5x5", "filter2D", model, [](Conv& o) { return o.Convolution(LQIPF_GAUSSIAN5); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::filter2D(s, d, -1, gauss5); }, 3,
            gray ? kTruncation : "float weights /52: ties land either way"));
    }
    p.push_back(imagePair<Conv>(
        "Sobel", "Sobel+max", LQCM_GRAY8, [](Conv& o) { return o.Sobel(); }, cvSobelMax, 2,
        kUntouchedBorder));
    for (int model : {LQCM_GRAY8, LQCM_RGB8}) {
        p.push_back(imagePair<Conv>(
            "Mean3x3", "blur", model, [](Conv& o) { return o.Mean(3); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::blur(s, d, cv::Size(3, 3), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            },
            0, kTruncation));
        p.push_back(imagePair<Conv>(
            "Mean5x5", "blur", model, [](Conv& o) { return o.Mean(5); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::blur(s, d, cv::Size(5, 5), cv::Point(-1, -1), cv::BORDER_REPLICATE);
            },
            0, kTruncation));
        const char* why =
            model == LQCM_GRAY8 ? "" : "we take the pixel of median luminance, OpenCV per channel";
        p.push_back(imagePair<Conv>(
            "Median3x3", "medianBlur", model, [](Conv& o) { return o.Median(3); },
            [](const cv::Mat& s, cv::Mat& d) { cv::medianBlur(s, d, 3); }, 0, why));
        p.push_back(imagePair<Conv>(
            "Median5x5", "medianBlur", model, [](Conv& o) { return o.Median(5); },
            [](const cv::Mat& s, cv::Mat& d) { cv::medianBlur(s, d, 5); }, 0, why));
    }
}

void addMorphology(std::vector<Pair>& p)
{
    const cv::Mat sq3 = cv::Mat::ones(3, 3, CV_8U);
    // Morphology takes gray and 32-bit colour.
    for (int model : {LQCM_GRAY8, LQCM_RGBA8}) {
        p.push_back(imagePair<Morph>(
            "Erode3x3", "erode", model, [](Morph& o) { return o.Erode(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::erode(s, d, sq3); }, 2, kUntouchedBorder));
        p.push_back(imagePair<Morph>(
            "Dilate3x3", "dilate", model, [](Morph& o) { return o.Dilate(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::dilate(s, d, sq3); }, 2, kUntouchedBorder));
        p.push_back(imagePair<Morph>(
            "Open3x3", "morphologyEx", model, [](Morph& o) { return o.Open(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::morphologyEx(s, d, cv::MORPH_OPEN, sq3); }, 4,
            kUntouchedBorder));
        p.push_back(imagePair<Morph>(
            "Close3x3", "morphologyEx", model, [](Morph& o) { return o.Close(3); },
            [=](const cv::Mat& s, cv::Mat& d) { cv::morphologyEx(s, d, cv::MORPH_CLOSE, sq3); }, 4,
            kUntouchedBorder));
    }
}

void addPixelMaps(std::vector<Pair>& p)
{
    // The binary image goes to its own output; 128..255 is OpenCV's "above 127". Ours also counts the
    // white pixels, so OpenCV's side counts them too.
    {
        auto a = std::make_shared<Bound<CLQIPImageThreshold>>(LQCM_GRAY8);
        auto out = std::make_shared<CLQGImage>();
        a->op.GetBinaryImage(*out, 128, 255, 1);
        auto b = std::make_shared<CvSide>(LQCM_GRAY8);
        auto white = std::make_shared<int>(0);
        cv::threshold(b->src, b->dst, 127, 255, cv::THRESH_BINARY);
        Pair t;
        t.name = "Threshold";
        t.peer = "threshold+countNonZero";
        t.format = "gray";
        t.bytes = 2 * imageBytes(LQCM_GRAY8);
        t.ours = [a, out] { return a->op.GetBinaryImage(*out, 128, 255, 1) != 0; };
        t.theirs = [b, white] {
            cv::threshold(b->src, b->dst, 127, 255, cv::THRESH_BINARY);
            *white = cv::countNonZero(b->dst);
        };
        t.oursResult = [a, out] {
            return Result{matOf(*out), {static_cast<double>(a->op.GetWhitePixelCount())}};
        };
        t.theirsResult = [b, white] { return Result{b->dst.clone(), {static_cast<double>(*white)}}; };
        p.push_back(std::move(t));
    }
    for (int model : {LQCM_GRAY8, LQCM_RGBA8}) {
        p.push_back(imagePair<Ctl>(
            "Invert", "bitwise_not", model, [](Ctl& o) { return o.Invert(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::bitwise_not(s, d); }));
        p.push_back(imagePair<Ctl>(
            "Brightness+10", "add", model, [](Ctl& o) { return o.ChangeBrightness(10); },
            [](const cv::Mat& s, cv::Mat& d) { cv::add(s, cv::Scalar::all(10), d); }));
    }
    p.push_back(imagePair<Cvt>(
        "GrayToRGB", "cvtColor", LQCM_GRAY8, [](Cvt& o) { return o.GRAY8toRGB8(1, 1, 1); },
        [](const cv::Mat& s, cv::Mat& d) { cv::cvtColor(s, d, cv::COLOR_GRAY2BGR); }));
    p.back().bytes = 4 * imageBytes(LQCM_GRAY8);
    p.push_back(imagePair<Cvt>(
        "RGBToRGBA", "cvtColor", LQCM_RGB8, [](Cvt& o) { return o.RGB8toRGBA8(); },
        [](const cv::Mat& s, cv::Mat& d) { cv::cvtColor(s, d, cv::COLOR_BGR2BGRA); }, 0,
        "our fourth byte is 0, OpenCV's 255"));
    p.back().bytes = imageBytes(LQCM_RGB8) * 7 / 3;
    // Our Lab and YCbCr hold three floats per pixel; OpenCV's call on an 8-bit image writes bytes, in
    // other fixed-point formulas, so the outputs are not compared.
    const auto floatOut = [&](const char* name, std::function<int(Cvt&)> ours, int code) {
        p.push_back(imagePair<Cvt>(
            name, "cvtColor", LQCM_RGB8, std::move(ours),
            [code](const cv::Mat& s, cv::Mat& d) { cv::cvtColor(s, d, code); }, 0,
            "not compared: our output is three floats per pixel, OpenCV's bytes"));
        p.back().oursResult = nullptr;
        p.back().bytes = imageBytes(LQCM_RGB8) * 5;
    };
    floatOut(
        "RGBToLab", [](Cvt& o) { return o.RGB8toLab(); }, cv::COLOR_BGR2Lab);
    floatOut(
        "RGBToYCbCr", [](Cvt& o) { return o.RGB8toYCbCr(); }, cv::COLOR_BGR2YCrCb);
    // The call a user wanting float results makes: cvtColor on the image as floats in 0..1 (converted
    // before the runs), writing as many bytes as ours and reading four times as many.
    const auto floatIn = [&](const char* name, std::function<int(Cvt&)> ours, int code, std::string reason) {
        p.push_back(imagePair<Cvt>(
            name, "cvtColor float", LQCM_RGB8, std::move(ours),
            [code](const cv::Mat& s, cv::Mat& d) {
                static thread_local cv::Mat unit;
                if (unit.empty())
                    s.convertTo(unit, CV_32FC3, 1.0 / 255);
                cv::cvtColor(unit, d, code);
            },
            0, std::move(reason)));
        p.back().bytes = imageBytes(LQCM_RGB8) * 5;
        // Lab: both sides hold L, a, b floats in the same units. YCrCb: OpenCV's Y, Cr + 0.5, Cb + 0.5 as
        // our Y, Cb, Cr.
        if (code == cv::COLOR_BGR2YCrCb) {
            auto inner = p.back().theirsResult;
            p.back().theirsResult = [inner] {
                Result r = inner();
                cv::Mat ycc(r.image.size(), r.image.type());
                r.image.forEach<cv::Vec3f>([&](const cv::Vec3f& v, const int* at) {
                    ycc.at<cv::Vec3f>(at[0], at[1]) = cv::Vec3f(v[0], v[2] - 0.5f, v[1] - 0.5f);
                });
                r.image = ycc;
                return r;
            };
        }
    };
    floatIn(
        "RGBToLabFloat", [](Cvt& o) { return o.RGB8toLab(); }, cv::COLOR_BGR2Lab,
        "OpenCV on float input: its own constants and curve");
    floatIn(
        "RGBToYCbCrFloat", [](Cvt& o) { return o.RGB8toYCbCr(); }, cv::COLOR_BGR2YCrCb,
        "OpenCV's float rounding, its chroma reordered and centred on 0");
}

// Results that are numbers: the gray mean and the histogram, whole image.
void addStatistics(std::vector<Pair>& p)
{
    auto src = std::make_shared<CLQImage>(image(LQCM_GRAY8));
    auto b = std::make_shared<CvSide>(LQCM_GRAY8);
    {
        auto util = std::make_shared<CLQIPUtility>();
        auto dst = std::make_shared<CLQImage>();
        util->SetImage(dst.get(), src.get(), nullptr, nullptr);
        auto ours = std::make_shared<double>(0), theirs = std::make_shared<double>(0);
        Pair m;
        m.name = "Mean";
        m.peer = "mean";
        m.format = "gray";
        m.bytes = imageBytes(LQCM_GRAY8);
        m.ours = [util, ours] {
            *ours = util->GetMean();
            return true;
        };
        m.theirs = [b, theirs] { *theirs = cv::mean(b->src)[0]; };
        m.oursResult = [ours] { return Result{{}, {*ours}}; };
        m.theirsResult = [theirs] { return Result{{}, {*theirs}}; };
        m.reason = "OpenCV sums in another order";
        p.push_back(std::move(m));
    }
    {
        auto hist = std::make_shared<CLQHistogram>();
        auto cvHist = std::make_shared<cv::Mat>();
        Pair h;
        h.name = "Histogram";
        h.peer = "calcHist";
        h.format = "gray";
        h.bytes = imageBytes(LQCM_GRAY8);
        h.ours = [hist, src] { return hist->SetImage(*src) != 0; };
        h.theirs = [b, cvHist] {
            const int channels[] = {0};
            const int size[] = {256};
            const float range[] = {0, 256};
            const float* ranges[] = {range};
            cv::calcHist(&b->src, 1, channels, cv::Mat(), *cvHist, 1, size, ranges);
        };
        h.oursResult = [hist] {
            const int* bins = hist->GetHistogram();
            return Result{{}, std::vector<double>(bins, bins + 256)};
        };
        h.theirsResult = [cvHist] {
            return Result{{}, std::vector<double>(cvHist->begin<float>(), cvHist->end<float>())};
        };
        p.push_back(std::move(h));
    }
}

void addGeometry(std::vector<Pair>& p)
{
    for (int model : {LQCM_GRAY8, LQCM_RGB8}) {
        p.push_back(imagePair<Geo>(
            "ResizeHalf", "resize", model,
            [](Geo& o) { return o.Resize_NearestNeighbor(CSize(kWidth / 2, kHeight / 2), 0); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::resize(s, d, cv::Size(kWidth / 2, kHeight / 2), 0, 0, cv::INTER_NEAREST);
            }));
        p.back().bytes = imageBytes(model) * 1.25;
        p.push_back(imagePair<Geo>(
            "Resize1920", "resize", model,
            [](Geo& o) { return o.Resize_NearestNeighbor(CSize(1920, 1440), 0); },
            [](const cv::Mat& s, cv::Mat& d) {
                cv::resize(s, d, cv::Size(1920, 1440), 0, 0, cv::INTER_NEAREST);
            },
            0, "other rounding of the source coordinate"));
        p.back().bytes = imageBytes(model) * (1 + 1920.0 * 1440 / kWidth / kHeight);
        p.push_back(imagePair<Geo>(
            "Rotate90CW", "rotate", model, [](Geo& o) { return o.Rotate90CW(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_90_CLOCKWISE); }));
        p.push_back(imagePair<Geo>(
            "Rotate90CCW", "rotate", model, [](Geo& o) { return o.Rotate90CCW(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_90_COUNTERCLOCKWISE); }));
        p.push_back(imagePair<Geo>(
            "Rotate180", "rotate", model, [](Geo& o) { return o.Rotate180(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::rotate(s, d, cv::ROTATE_180); }));
        p.push_back(imagePair<Geo>(
            "Flip", "flip", model, [](Geo& o) { return o.Flip(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::flip(s, d, 0); }));
        p.push_back(imagePair<Geo>(
            "Mirror", "flip", model, [](Geo& o) { return o.Mirror(); },
            [](const cv::Mat& s, cv::Mat& d) { cv::flip(s, d, 1); }));
        // Our turn about (w / 2, h / 2) into the enlarged frame, as an affine map for OpenCV.
        p.push_back(imagePair<Geo>(
            "Rotate30", "warpAffine", model, [](Geo& o) { return o.Rotate_NearestNeighbor(30); },
            [](const cv::Mat& s, cv::Mat& d) {
                const double t = 30 * CV_PI / 180, c = std::cos(t), sn = std::sin(t);
                const int w = s.cols, h = s.rows;
                const int W = static_cast<int>(w * c + h * sn), H = static_cast<int>(w * sn + h * c);
                const double cx = w / 2, cy = h / 2, dx = (W - w) / 2, dy = (H - h) / 2;
                // Destination to source: xs = cx + c (X - dx - cx) + s (Y - dy - cy), and so on.
                const cv::Matx23d m(c, sn, cx - c * (dx + cx) - sn * (dy + cy), -sn, c,
                                    cy - c * (dy + cy) + sn * (dx + cx));
                cv::warpAffine(s, d, m, cv::Size(W, H), cv::INTER_NEAREST | cv::WARP_INVERSE_MAP);
            },
            0, "OpenCV rounds the source coordinate in fixed point, we truncate"));
    }
}

std::vector<Pair> pairs()
{
    std::vector<Pair> p;
    p.push_back(memcpyPair(LQCM_GRAY8));
    p.push_back(memcpyPair(LQCM_RGB8));
    p.push_back(memcpyPair(LQCM_RGBA8));
    addFilters(p);
    addMorphology(p);
    addPixelMaps(p);
    addStatistics(p);
    addGeometry(p);
    return p;
}

std::string key(const Pair& p) { return p.name + "/" + p.format + "/" + p.peer; }

// A ratio means something only where both sides computed the same, or differ for a stated reason.
bool comparable(const Pair& p, const std::string& verdict)
{
    if (!p.oursResult)
        return false;
    return verdict == "equal" || (!p.reason.empty() && verdict.find("failed") == std::string::npos &&
                                  verdict.find("different") == std::string::npos);
}

void printTable(const std::vector<Pair>& pairs, const std::vector<std::string>& verdicts,
                const std::map<std::string, SideBySide>& times, const char* title)
{
    std::printf("\n%s: medians of %d interleaved repetitions\n%-16s %-9s %-22s %10s %12s %7s %7s  %s\n",
                title, BenchRepetitions(), "operator", "format", "OpenCV call", "ours (ms)", "OpenCV (ms)",
                "ratio", "GB/s", "outputs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        const auto t = times.find(key(p));
        if (t == times.end())
            continue;
        const SideBySide& r = t->second;
        char ratio[16] = "      -";
        if (comparable(p, verdicts[i]))
            std::snprintf(ratio, sizeof ratio, "%7.2f", r.ratio);
        std::printf("%-16s %-9s %-22s %10.3f %12.3f %s %7.2f  %s\n", p.name.c_str(), p.format.c_str(),
                    p.peer.c_str(), r.ours * 1e3, r.theirs * 1e3, ratio, p.bytes / r.ours / 1e9,
                    verdicts[i].c_str());
    }
}

// Runs both sides once and compares what they wrote.
std::string verdict(const Pair& p)
{
    if (!p.oursResult)
        return p.reason;
    if (!p.ours())
        return "ours failed";
    p.theirs();
    std::string v = compare(p.oursResult(), p.theirsResult(), p.margin);
    if (v != "equal" && !p.reason.empty())
        v += " (" + p.reason + ")";
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    bool single = false;
    if (const int status = BenchTakeThreadMode(argc, argv, single); status >= 0)
        return status;
    BenchTakeRepetitionsFlag(argc, argv);
    const std::vector<Pair> all = pairs();
    std::vector<std::string> verdicts;
    for (const Pair& p : all)
        verdicts.push_back(verdict(p));
    std::map<std::string, SideBySide> times;
    for (const Pair& p : all) {
        benchmark::RegisterBenchmark(("Pair/" + key(p)).c_str(),
                                     [&p, &times](benchmark::State& s) {
                                         for (auto _ : s) {
                                             bool ok = true;
                                             const SideBySide r = BenchInterleaved(
                                                 [&] { ok = p.ours() && ok; }, [&] { p.theirs(); });
                                             if (!ok) {
                                                 s.SkipWithError("operator failed");
                                                 break;
                                             }
                                             BenchReport(s, r);
                                             times[key(p)] = r;
                                         }
                                     })
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printTable(all, verdicts, times, single ? "one thread each" : "all threads each");
    benchmark::Shutdown();
    std::fflush(stdout);
    return 0;
}
