// Opening an image file into the image window up to its first paint, on one core and offscreen: a
// 2592 x 1944 colour image as PNG, JPEG and the own ".qvi" format, each beside cv::imread of the same
// file (for ".qvi", which OpenCV does not read, of the same pixels as an uncompressed BMP) followed by
// QPainter::drawImage into a client of the same size at the same scale. The goal is under 300 ms per
// open; ratios ours / other. Before timing, both sides' pixels are compared once.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <quendalimage/CGVLImageWnd.h>

#include <lqdisplay/CLQLayer.h>
#include <lqdisplay/CLQQVICodecFilter.h>

#include <lqcodec/CLQCodecLibrary.h>

#include <lqdata/CLQImage.h>

#include <mfcwnd/CWnd.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
constexpr int kClientWidth = 1280;
constexpr int kClientHeight = 960;

// A picture with smooth areas and edges, so the compressed formats have work to do.
CLQImage Picture()
{
    CLQImage image;
    image.Create(106, kWidth, kHeight, 0);
    for (int y = 0; y < kHeight; ++y) {
        BYTE* row = image.GetLine(y);
        for (int x = 0; x < kWidth; ++x) {
            const bool disk = (x - 1296) * (x - 1296) + (y - 972) * (y - 972) < 600 * 600;
            row[x * 3] = static_cast<BYTE>(disk ? 40 : x / 11);
            row[x * 3 + 1] = static_cast<BYTE>(disk ? 60 : y / 8);
            row[x * 3 + 2] = static_cast<BYTE>((x ^ y) & 0x3F);
        }
    }
    return image;
}

struct Files
{
    std::filesystem::path folder;
    std::string png, jpeg, qvi, bmp;
};

const Files& TheFiles()
{
    static const Files files = [] {
        Files f;
        f.folder =
            std::filesystem::temp_directory_path() / ("quendal-image-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f.folder);
        f.png = (f.folder / "plate.png").string();
        f.jpeg = (f.folder / "plate.jpg").string();
        f.qvi = (f.folder / "plate.qvi").string();
        f.bmp = (f.folder / "plate.bmp").string();
        const CLQImage picture = Picture();
        CLQCodecLibrary codecs;
        CLQQVICodecFilter qvi;
        for (CLQCodecFilter* filter : {codecs.GetPNGFilter(), codecs.GetJPEGFilter(), codecs.GetBMPFilter(),
                                       static_cast<CLQCodecFilter*>(&qvi)})
            codecs.AddCodec(filter);
        for (const std::string* path : {&f.png, &f.jpeg, &f.qvi, &f.bmp})
            if (codecs.Save(codecs.FindCodec(path->c_str()), path->c_str(), picture, nullptr, nullptr) != 1)
                std::fprintf(stderr, "could not write %s\n", path->c_str());
        return f;
    }();
    return files;
}

// The image window in a parent, its client the benchmark's size.
struct Window
{
    Window()
    {
        parent.Create(nullptr, "", 0, RECT{0, 0, kClientWidth + 40, kClientHeight + 40}, nullptr, 0);
        wnd.Create(&parent);
        wnd.MoveWindow(0, 0, kClientWidth, kClientHeight, FALSE);
    }
    CWnd parent;
    CGVLImageWnd wnd;
};

Window& TheWindow()
{
    static Window* window = new Window;
    return *window;
}

// Open and first paint.
bool OpenAndPaint(const std::string& path)
{
    Window& w = TheWindow();
    if (!w.wnd.Open(path.c_str()))
        return false;
    w.wnd.ForceInvalidate();
    return true;
}

// The other side: decode, then draw into a client-sized target at the window-fit scale.
QImage g_target(kClientWidth, kClientHeight, QImage::Format_RGB32);

cv::Mat ReadAndDraw(const std::string& path)
{
    cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR);
    const QImage frame(bgr.data, bgr.cols, bgr.rows, static_cast<qsizetype>(bgr.step), QImage::Format_BGR888);
    const double scale = std::min(double(kClientWidth) / kWidth, double(kClientHeight) / kHeight);
    QPainter painter(&g_target);
    painter.drawImage(QRectF(0, 0, kWidth * scale, kHeight * scale), frame);
    return bgr;
}

// "" when the window's image and OpenCV's decode agree within the tolerance, else what differs.
std::string Compare(const std::string& ours, const std::string& theirs, int tolerance)
{
    if (!OpenAndPaint(ours))
        return "the window did not open " + ours;
    const cv::Mat bgr = ReadAndDraw(theirs);
    CLQImage& image = TheWindow().wnd.GetLayer(0)->GetImage();
    if (bgr.empty() || image.Width() != bgr.cols || image.Height() != bgr.rows ||
        image.GetColorModel() != 106)
        return "sizes or formats differ for " + ours;
    int worst = 0;
    for (int y = 0; y < bgr.rows; ++y) {
        const BYTE* a = image.GetLine(y);
        const BYTE* b = bgr.ptr<BYTE>(y);
        for (int x = 0; x < bgr.cols * 3; ++x)
            worst = std::max(worst, std::abs(int(a[x]) - int(b[x])));
    }
    return worst <= tolerance ? std::string() : ours + ": pixels differ by " + std::to_string(worst);
}

void BM_OpenToFirstPaint(benchmark::State& state, const std::string* path)
{
    for (auto _ : state)
        if (!OpenAndPaint(*path))
            state.SkipWithError("open failed");
}

void BM_ImreadDrawImage(benchmark::State& state, const std::string* path)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndDraw(*path).data);
}

struct FileRow
{
    const char* name;
    const std::string* ours;
    const std::string* theirs;
};

std::vector<FileRow> FileRows()
{
    const Files& files = TheFiles();
    return {
        {"PNG", &files.png, &files.png}, {"JPEG", &files.jpeg, &files.jpeg}, {"QVI", &files.qvi, &files.bmp}};
}

} // namespace

// The files are written, and the window and OpenCV checked to agree on them, before the table runs; false
// when they disagree.
bool QuendalImageFilesSetUp()
{
    cv::setNumThreads(1);
    const Files& files = TheFiles();
    // JPEG decoders may round differently; the lossless formats must agree exactly.
    for (const std::string& problem : {Compare(files.png, files.png, 0), Compare(files.jpeg, files.jpeg, 2),
                                       Compare(files.qvi, files.bmp, 0)})
        if (!problem.empty()) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return false;
        }
    for (const FileRow& r : FileRows()) {
        benchmark::RegisterBenchmark((std::string("open to first paint/") + r.name).c_str(),
                                     BM_OpenToFirstPaint, r.ours)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("imread + drawImage/") + r.name).c_str(),
                                     BM_ImreadDrawImage, r.theirs)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}

void QuendalImageFilesReport(BenchTimesReporter& reporter)
{
    std::printf("\nratio ours / imread + drawImage (goal: each open under 300 ms)\n");
    for (const FileRow& r : FileRows())
        reporter.PrintRatio(r.name, std::string("open to first paint/") + r.name,
                            std::string("imread + drawImage/") + r.name);
    std::filesystem::remove_all(TheFiles().folder);
}
