// Thumbnails of 4000 x 3000 pictures, 24-bit and 8-bit, through the control's three paths (packed DIB and
// image: area average; bitmap: nearest pixel), each timed from the add to the installed picture, beside
// cv::resize of the same pixels to the same size (INTER_AREA, INTER_NEAREST) on one core. Then a host's
// run: 50 generated JPEG files decoded on a worker thread and added on the UI thread as they arrive,
// with the rate, the longest UI-thread stall and the peak memory. Rates in thumbnails per second.

#include "BenchTimes.h"

#include <lquiex/CLQThumbnailCtrl.h>

#include <lqbase/CLQDIBHelper.h>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>
#include <lqdata/LQImageQt.h>

#include <mfcwnd/CWnd.h>

#include <gdi/DeviceContext.h>
#include <gdi/GdiObject.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTimer>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both row sizes, 4000 x 3 = 12000 and 4000 x 1 = 4000 bytes, are multiples of four, so a cv::Mat
// row is as long as a padded DIB row. packedDib copies m.step bytes per row and relies on this.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Smooth content with some noise, so that neither scaler meets a flat picture.
cv::Mat makePicture(int channels)
{
    cv::Mat m(kHeight, kWidth, CV_8UC(channels));
    // The fixed seed gives the same pixels in every run, so timings of different runs compare.
    std::mt19937 rng(5);
    for (int y = 0; y < kHeight; ++y) {
        uchar* p = m.ptr(y);
        // At x = 160, y = 120, channel 1 the sum is 10 + 10 + 40 = 60 plus noise of 0 to 15. The
        // mask wraps larger sums round to 0, which adds a few sharp edges to the ramps.
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < channels; ++c)
                p[x * channels + c] = static_cast<uchar>((x / 16 + y / 12 + 40 * c + (rng() & 15)) & 0xFF);
    }
    return m;
}

const cv::Mat& picture(int bits)
{
    // The first call builds both pictures, whichever depth is asked for. They live until the
    // program ends, so callers may keep references and raw pointers to the pixels.
    static const cv::Mat p24 = makePicture(3);
    static const cv::Mat p8 = makePicture(1);
    return bits == 24 ? p24 : p8;
}

// A bottom-up packed DIB of the picture (8 bits with the gray table).
std::vector<BYTE> packedDib(int bits)
{
    std::vector<RGBQUAD> gray(256);
    for (int i = 0; i < 256; ++i)
        gray[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    BITMAPINFOHEADER* h =
        CLQDIBHelper::GetBitmapInfoMem(kWidth, kHeight, bits, bits == 8 ? gray.data() : nullptr);
    // The block from GetBitmapInfoMem belongs to this function. It is copied whole into the vector
    // and then freed as the BYTE array it is, so h dangles from there on and the header is taken
    // again from the copy.
    const ULONGLONG bytes = CLQDIBHelper::PackedDibBytes(h);
    std::vector<BYTE> dib(reinterpret_cast<BYTE*>(h), reinterpret_cast<BYTE*>(h) + bytes);
    delete[] reinterpret_cast<BYTE*>(h);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    const cv::Mat& m = picture(bits);
    const int rowBytes = CLQDIBHelper::WidthBytes(bits, kWidth);
    // Picture rows run top-down and DIB rows bottom-up: row 0 goes to DIB row 2999, at byte 2999 x
    // 12000 = 35988000 in the 24-bit case.
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(CLQDIBHelper::DibPtr(header) + static_cast<std::size_t>(kHeight - 1 - y) * rowBytes,
                    m.ptr(y), m.step);
    return dib;
}

CLQImage image(int bits)
{
    CLQImage img;
    img.Create(bits == 24 ? LQCM_RGB8 : LQCM_GRAY8, kWidth, kHeight, 0);
    const cv::Mat& m = picture(bits);
    // Copying line by line through GetLine keeps this independent of the image's own row stride.
    // Rows stay in top-down order here, unlike in packedDib.
    for (int y = 0; y < kHeight; ++y)
        std::memcpy(img.GetLine(y), m.ptr(y), m.step);
    return img;
}

// A DIB section of the picture's bit count.
HBITMAP sectionBitmap(int bits)
{
    // The packed DIB serves twice, as header and colour table for CreateDIBSection and then as the
    // source of the pixels. The section has its own pixel memory, so the vector may go at return;
    // the caller owns the returned handle.
    std::vector<BYTE> dib = packedDib(bits);
    void* pixels = nullptr;
    HDC screen = ::GetDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(dib.data()), DIB_RGB_COLORS,
                                        &pixels, nullptr, 0);
    ::ReleaseDC(nullptr, screen);
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    std::memcpy(pixels, CLQDIBHelper::DibPtr(h), CLQDIBHelper::DibSizeImage(h));
    return bitmap;
}

// The host is declared before the control because it is the control's parent: members are built in
// this order and destroyed in reverse, so the parent is there for the control's whole life.
struct Control
{
    Control()
    {
        host.Create(nullptr, "", 0, RECT{0, 0, 800, 600}, nullptr, 0);
        ctrl.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 800, 600}, &host, 100);
        ctrl.SetOption(CLQThumbnailOption());
        ctrl.ApplyInfo();
    }
    CWnd host;
    CLQThumbnailCtrl ctrl;
};

// Built on the first call, which has to come after main has made the QApplication. The folder run
// and the benchmarks share this one control, so each user leaves it empty for the next.
Control& control()
{
    static Control c;
    return c;
}

// Asks the control for the rectangle it would give a picture of this size, so cv::resize gets the
// same target size even if the layout changes.
CSize thumbSize()
{
    const CRect p = control().ctrl.GetThumbPosition(CSize(kWidth, kHeight));
    return CSize(p.Width(), p.Height());
}

// The add alone may leave a render pending, so FlushRenders belongs to the timed part. The removal
// is not timed, and it makes each iteration start from an empty control.
template <class Add> void runPath(benchmark::State& state, Add add)
{
    CLQThumbnailCtrl& ctrl = control().ctrl;
    for (auto _ : state) {
        add(ctrl);
        ctrl.FlushRenders();
        state.PauseTiming();
        ctrl.RemoveAllItemThumb();
        state.ResumeTiming();
    }
    // kIsRate divides the count by the elapsed time: 200 iterations in 4 s show as 50.
    state.counters["thumbs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Dib(benchmark::State& state)
{
    const std::vector<BYTE> dib = packedDib(static_cast<int>(state.range(0)));
    // The lambda holds a bare pointer into dib, so the vector must stay alive and unchanged until
    // runPath returns.
    const auto* h = reinterpret_cast<const BITMAPINFOHEADER*>(dib.data());
    runPath(state, [h, &state](CLQThumbnailCtrl& c) {
        c.AddItemThumb("/p.bmp", h, "p", static_cast<int>(state.range(0)), 0, 1, CSize(0, 0), LQTHUMB_STILL);
    });
}

void BM_Image(benchmark::State& state)
{
    const CLQImage img = image(static_cast<int>(state.range(0)));
    runPath(state, [&img, &state](CLQThumbnailCtrl& c) {
        c.AddItemThumb("/p.bmp", img, "p", static_cast<int>(state.range(0)), 0, 1, CSize(0, 0),
                       LQTHUMB_STILL);
    });
}

void BM_Bitmap(benchmark::State& state)
{
    CBitmap bitmap;
    // Attach hands the handle to the CBitmap, which deletes it when the benchmark function ends.
    bitmap.Attach(sectionBitmap(static_cast<int>(state.range(0))));
    runPath(state, [&bitmap, &state](CLQThumbnailCtrl& c) {
        c.AddItemThumb("/p.bmp", bitmap, "p", static_cast<int>(state.range(0)), 0, 1, CSize(0, 0),
                       LQTHUMB_STILL);
    });
}

void resizeBench(benchmark::State& state, int interpolation)
{
    const cv::Mat& m = picture(static_cast<int>(state.range(0)));
    const CSize size = thumbSize();
    // Declared outside the loop: the first resize allocates it and later ones reuse the memory, as
    // size and type stay the same.
    cv::Mat out;
    for (auto _ : state) {
        cv::resize(m, out, cv::Size(size.cx, size.cy), 0, 0, interpolation);
        benchmark::DoNotOptimize(out.data);
    }
    if (out.cols != size.cx || out.rows != size.cy)
        state.SkipWithError("cv::resize gave another size");
    state.counters["thumbs/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CvArea(benchmark::State& state) { resizeBench(state, cv::INTER_AREA); }
void BM_CvNearest(benchmark::State& state) { resizeBench(state, cv::INTER_NEAREST); }

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is in kilobytes, and it is a high-water mark that does not fall when memory is
    // freed.
    return usage.ru_maxrss;
}

// 50 JPEG files decoded on a worker and added on the UI thread as a host does: the decoded images are
// handed over, not copied.
void runFolder()
{
    QTemporaryDir folder;
    const cv::Mat& m = picture(24);
    // The QImage wraps the matrix's pixels without copying them, and BGR888 matches OpenCV's
    // channel order. All 50 files get this same picture.
    QImage frame(m.data, kWidth, kHeight, static_cast<qsizetype>(m.step), QImage::Format_BGR888);
    std::vector<QString> files;
    for (int i = 0; i < 50; ++i) {
        files.push_back(folder.filePath(QString("image%1.jpg").arg(i, 2, 10, QChar('0'))));
        frame.save(files.back(), "JPEG", 85);
    }
    // Taken after the pictures and files are made, so their cost is already in this figure.
    const long before = peakKilobytes();

    CLQThumbnailCtrl& ctrl = control().ctrl;
    ctrl.RemoveAllItemThumb();
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0, longestStall = 0;
    QTimer ticker;
    ticker.setInterval(1);
    // The timer can fire only when the UI thread is back in its event loop, so a long gap between
    // ticks shows a blocked thread: ticks at 10 ms and 52 ms count as a stall of 42 ms.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastTick);
        lastTick = now;
    });
    ticker.start();
    std::atomic<int> added{0};
    std::thread decoder([&] {
        for (const QString& file : files) {
            QImageReader reader(file);
            const QImage decoded = reader.read();
            auto img = std::make_shared<CLQImage>();
            LQF_QImageToImage(decoded, *img);
            std::shared_ptr<const CLQImage> done = std::move(img);
            // The call is queued to the control's thread and the worker goes on without waiting,
            // so decoded images, 36 MB each at 24 bits, can pile up if the UI thread falls behind.
            // The captured shared pointer keeps the pixels alive until the call runs.
            QMetaObject::invokeMethod(
                &ctrl,
                [&ctrl, &added, done, file] {
                    ctrl.AddItemThumb(file.toUtf8().constData(), done, "", 24, 0, 1, CSize(0, 0),
                                      LQTHUMB_STILL);
                    ++added;
                },
                Qt::QueuedConnection);
        }
    });
    // Both conditions are needed: no render may be pending while the next file is still being
    // decoded, and the last add may still have its render ahead. processEvents is what runs the
    // queued adds and the ticker.
    while (added < 50 || ctrl.GetPendingRenders() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double seconds = clock.nsecsElapsed() / 1e9;
    // The thread uses this function's locals by reference and must be joined before they go;
    // destroying a joinable std::thread ends the program.
    decoder.join();
    ticker.stop();
    std::printf("folder of 50 JPEG files (4000 x 3000), decoded on a worker, added as images:\n");
    std::printf("  %.2f thumbnails per second (%.2f s in all)\n", 50 / seconds, seconds);
    std::printf("  longest UI-thread stall %.1f ms\n", longestStall / 1e6);
    std::printf("  peak memory %.0f MB (%.0f MB before the run)\n\n", peakKilobytes() / 1024.0,
                before / 1024.0);
    ctrl.RemoveAllItemThumb();
}

} // namespace

// UseRealTime takes wall time, so work done off the calling thread counts too.
BENCHMARK(BM_Dib)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Image)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Bitmap)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvArea)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CvNearest)->Arg(24)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The last argument 0 keeps a platform the caller has already set. The variable must be in
    // place before QApplication reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    cv::setNumThreads(1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Runs before the benchmarks so that their memory does not raise the peak it reports.
    runFolder();
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf(
        "\nratio (time ours / time OpenCV; the control's time includes the copy and the hand-over)\n");
    for (const char* bits : {"24", "8"}) {
        // These strings must match the registered function names and their arguments, such as
        // BM_Dib/24.
        const std::string b = bits;
        reporter.PrintRatio((b + "-bit DIB / cv::resize INTER_AREA").c_str(), "BM_Dib/" + b,
                            "BM_CvArea/" + b);
        reporter.PrintRatio((b + "-bit CLQImage / cv::resize INTER_AREA").c_str(), "BM_Image/" + b,
                            "BM_CvArea/" + b);
        reporter.PrintRatio((b + "-bit bitmap / cv::resize INTER_NEAREST").c_str(), "BM_Bitmap/" + b,
                            "BM_CvNearest/" + b);
    }
    benchmark::Shutdown();
    return 0;
}
