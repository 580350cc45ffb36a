// One repaint of the print preview with twelve 2592 x 1944 images placed in a 4 x 3 table, beside
// drawing copies scaled beforehand to their preview size (the floor). The ratio is the preview's time
// over the floor's; the goal is a preview repaint under 16 ms.

#include "BenchTimes.h"

#include "CKpGraphicWnd.h"

#include <QApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Times one paint of a page of twelve images against drawing the same images already scaled. Both
// benchmarks build their own Page before their loop, so neither the placing nor the prescaling is
// timed. Each pass then fills an RGB32 image of the window's size and draws onto it, so the ratio
// main prints compares only the drawing.
constexpr int kWidth = 2592;
constexpr int kHeight = 1944;

struct Page
{
    // One row is 2592 * 3 = 7776 bytes, already a multiple of four, so the rows carry no padding.
    // Being declared before `w`, the buffer outlives it on destruction.
    Page() : bits(static_cast<std::size_t>(DibRowBytes(kWidth, 24)) * kHeight, 0x80)
    {
        CPrinterSetup::SetPrinterCountSource([] { return 1; });
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        w.resize(700, 900);
        w.PrinterSetup().SelectPrinter(std::move(printer));
        w.SetUp();
        w.SetTable(4, 3);
        header.biSize = 40;
        header.biWidth = kWidth;
        header.biHeight = kHeight;
        header.biPlanes = 1;
        header.biBitCount = 24;
        const int p = w.ObjectUnitsPerInch();
        // Page and margins are in 1/1440 inch; multiplying before the division keeps the integer
        // result exact to a unit. With 9600 between the margins and p = 144 the width is 960
        // object units.
        const int width = (w.m_pageWidth - w.m_marginLeft - w.m_marginRight) * p / 1440;
        const int height = (w.m_pageHeight - w.m_marginTop - w.m_marginBottom) * p / 1440;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column) {
                auto* o = new CPageImageObject;
                o->SetPixels(header, bits.data(), nullptr);
                // The point is the middle of a table cell: for a width of 800 the columns fall at
                // 100, 300, 500 and 700, for a height of 600 the rows at 100, 300 and 500.
                w.AddObject(o, CPoint(w.m_originX + p * w.m_marginLeft / 1440 + (2 * column + 1) * width / 8,
                                      w.m_originY + p * w.m_marginTop / 1440 + (2 * row + 1) * height / 6));
            }
        w.Objects().ClearSelection();
    }
    BITMAPINFOHEADER header{};
    std::vector<unsigned char> bits;
    CKpGraphicWnd w;
};

void BM_PreviewRepaint(benchmark::State& state)
{
    Page page;
    QImage image(page.w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(128, 128, 128));
        QPainter dc(&image);
        page.w.DrawPreview(dc, page.w.rect());
        dc.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    // With fewer images the repaint would look faster than it is, so another count makes the run
    // an error.
    if (page.w.Objects().GetCount() != 12)
        state.SkipWithError("not twelve images");
}

void BM_PrescaledCopies(benchmark::State& state)
{
    Page page;
    // Takes object units to 1/1440 inch, and `toPixels` takes those to preview pixels: at 144
    // units and 96 pixels per inch, 144 units become 1440, then 96 pixels.
    const float s = static_cast<float>(1440 / page.w.ObjectUnitsPerInch());
    const double toPixels = page.w.m_pixelsPerInch / 1440.0;
    // Wraps the page's buffer without copying it, so `page` must stay alive while `source` is
    // read.
    const QImage source(page.bits.data(), kWidth, kHeight, static_cast<qsizetype>(DibRowBytes(kWidth, 24)),
                        QImage::Format_BGR888);
    std::vector<std::pair<QPoint, QImage>> copies;
    for (int i = 0; i < page.w.Objects().GetCount(); ++i) {
        const CRect r = page.w.Objects().GetAt(i)->m_rect;
        const QSize size(static_cast<int>(s * r.Width() * toPixels),
                         static_cast<int>(s * r.Height() * toPixels));
        // Converted to the target's format here, so that the timed loop has no pixel conversion to
        // do.
        copies.emplace_back(
            QPoint(static_cast<int>(s * r.left * toPixels), static_cast<int>(s * r.top * toPixels)),
            source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32));
    }
    QImage image(page.w.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QColor(128, 128, 128));
        QPainter dc(&image);
        for (const auto& [at, copy] : copies)
            dc.drawImage(at, copy);
        dc.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_PreviewRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrescaledCopies)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // The 0 keeps a platform the user has set; it must come before QApplication, which reads the
    // variable.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ratio = reporter.Ratio("BM_PreviewRepaint", "BM_PrescaledCopies");
    if (ratio >= 0)
        std::printf("\npreview repaint / prescaled copies: %.2f (goal: repaint under 16 ms)\n", ratio);
    return 0;
}
