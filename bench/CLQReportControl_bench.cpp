// The record list against a plain QTableView over a QStandardItemModel of the same texts: populating
// 100,000 records of eight columns (adding the records and building the rows), and painting every page
// from the top to the bottom into an 800 x 600 image. Times in milliseconds; ratios ours / table view,
// of CPU time (the machine may be shared) and, for painting, per page (row heights differ a little).

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportPaintManager.h>
#include <lquiex/CLQReportRecord.h>
#include <lquiex/CLQReportRecordItemCheck.h>
#include <lquiex/CLQReportRecordItemDMS.h>
#include <lquiex/CLQReportRecordItemDateTime.h>
#include <lquiex/CLQReportRecordItemNumber.h>
#include <lquiex/CLQReportRecordItemText.h>

#include <lqui/LQUiReportRecord.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <sched.h>
#include <string>

namespace {

// MakeRow derives the cells of a record from its index alone, and the two Fill overloads turn them
// into typed record items for the report control and into formatted texts for the Qt model. The
// populate benchmarks time building and filling a new list; the paint benchmarks fill one list up
// front and time only PaintPages, which walks it page by page through callables for scrolling and
// drawing. main then compares CPU times by run name.
constexpr int kRecords = 100000;
constexpr int kColumns = 8;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The eight cells of record i: text, number, date, check, angle and three texts.
struct Row
{
    CString name;
    double value;
    COleDateTime date;
    BOOL checked;
    CLQDMS angle;
    CString a, b, c;
};

Row MakeRow(int i)
{
    char name[32];
    // 7919 shares no factor with 100000, so the names are a shuffle without duplicates: record 1
    // is 007919 and record 13 is 102947 % 100000 = 002947. The largest product, 99999 * 7919 =
    // 791892081, fits an int.
    std::snprintf(name, sizeof(name), "Feature %06d", (i * 7919) % kRecords);
    // Days stop at 28, so the date exists in every month. The angle argument runs from -648000 to
    // 647999, that is 180 * 3600 to either side of zero.
    return Row{name,
               (i * 104729 % 100003) / 7.0,
               COleDateTime(2000 + i % 20, 1 + i % 12, 1 + i % 28, 0, 0, 0),
               i % 3 == 0,
               CLQDMS((i * 31) % (360 * 3600) - 180 * 3600),
               i % 2 ? "Pass" : "Fail",
               "Circle",
               "Operator"};
}

void AddColumns(CLQReportControl& control)
{
    // In the order in which Fill adds a record's items; a change to one list needs the same change
    // in the other. Eight columns of 800 / 8 = 100 fill the width exactly.
    const char* captions[kColumns] = {"Name", "Value", "Date", "Use", "Angle", "Result", "Kind", "User"};
    for (int c = 0; c < kColumns; ++c)
        control.AddColumn(new CLQReportColumn(c, captions[c], kWidth / kColumns));
}

void Fill(CLQReportControl& control)
{
    control.GetRecords()->Reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        const Row row = MakeRow(i);
        auto* record = new CLQReportRecord;
        record->AddItem(new CLQReportRecordItemText(row.name));
        record->AddItem(new CLQReportRecordItemNumber(row.value, "%.3f"));
        record->AddItem(new CLQReportRecordItemDateTime(row.date));
        record->AddItem(new CLQReportRecordItemCheck("", row.checked, TRUE));
        record->AddItem(new CLQReportRecordItemDMS(row.angle));
        record->AddItem(new CLQReportRecordItemText(row.a));
        record->AddItem(new CLQReportRecordItemText(row.b));
        record->AddItem(new CLQReportRecordItemText(row.c));
        control.AddRecord(record);
    }
    // Called once after the last record, so the rows are built for the complete list;
    // BM_ReportPopulate counts them right after it.
    control.Populate();
}

// The same texts as the record list shows.
void Fill(QStandardItemModel& model)
{
    model.setColumnCount(kColumns);
    for (int i = 0; i < kRecords; ++i) {
        const Row row = MakeRow(i);
        char value[32];
        // Same pattern as the number item of the record list. Here the formatting is part of the
        // timed fill, while the record list is handed the typed value.
        std::snprintf(value, sizeof(value), "%.3f", row.value);
        QList<QStandardItem*> items{new QStandardItem(row.name.GetString()),
                                    new QStandardItem(value),
                                    new QStandardItem(row.date.Format("%Y.%m.%d").GetString()),
                                    new QStandardItem(row.checked ? "1" : "0"),
                                    new QStandardItem(row.angle.GetDMS(0).GetString()),
                                    new QStandardItem(row.a.GetString()),
                                    new QStandardItem(row.b.GetString()),
                                    new QStandardItem(row.c.GetString())};
        model.appendRow(items);
    }
}

void BM_ReportPopulate(benchmark::State& state)
{
    for (auto _ : state) {
        auto control = std::make_unique<CLQReportControl>();
        control->resize(kWidth, kHeight);
        AddColumns(*control);
        Fill(*control);
        if (control->GetRows()->GetCount() != kRecords)
            state.SkipWithError("rows missing");
        // Freeing 100,000 records is kept out of the time; the unique_ptr makes it possible to
        // destroy the control at this point.
        state.PauseTiming();
        control.reset();
        state.ResumeTiming();
    }
}

void BM_TableViewPopulate(benchmark::State& state)
{
    for (auto _ : state) {
        auto model = std::make_unique<QStandardItemModel>();
        auto view = std::make_unique<QTableView>();
        view->resize(kWidth, kHeight);
        Fill(*model);
        // Attached after the fill, so the view does not react to each appended row.
        view->setModel(model.get());
        if (model->rowCount() != kRecords)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        view.reset();
        model.reset();
        state.ResumeTiming();
    }
}

// Paints every page into the image; the number of pages.
template <class ScrollTo, class Render>
int PaintPages(int rowsPerPage, ScrollTo scrollTo, Render render, QImage& image)
{
    // top takes the values 0, rowsPerPage, 2 * rowsPerPage and so on: with 28 rows a page that is
    // 3572 pages, the last from row 99988. rowsPerPage must be positive, or top never advances.
    int pages = 0;
    for (int top = 0; top < kRecords; top += rowsPerPage, ++pages) {
        scrollTo(top);
        QPainter painter(&image);
        render(&painter);
    }
    return pages;
}

void BM_ReportScrollPaint(benchmark::State& state)
{
    CLQReportControl control;
    control.resize(kWidth, kHeight);
    AddColumns(control);
    Fill(control);
    control.show();
    // Delivers the pending show and resize events before the page size is read below.
    QApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const int page = control.GetPageRowCount();
    for (auto _ : state) {
        const int pages = PaintPages(
            page, [&](int top) { control.SetTopRow(top); }, [&](QPainter* p) { control.RenderTo(p); }, image);
        state.counters["pages"] = pages;
    }
    // Two pages of slack, since a list may stop scrolling once its last page is full: at 28 rows a
    // page the top may end at 99972 instead of 99988, and the limit is 99944.
    if (control.GetTopRowIndex() < kRecords - 2 * page)
        state.SkipWithError("did not reach the last page");
    state.counters["rows/page"] = page;
}

void BM_TableViewScrollPaint(benchmark::State& state)
{
    QStandardItemModel model;
    Fill(model);
    QTableView view;
    view.resize(kWidth, kHeight);
    view.setModel(&model);
    // Rows as high as the record list's, so both paint the same number of pages.
    view.verticalHeader()->setDefaultSectionSize(CLQReportPaintManager().m_nRowHeight);
    for (int c = 0; c < kColumns; ++c)
        view.setColumnWidth(c, kWidth / kColumns);
    view.show();
    QApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // The inner max guards the division and the outer one keeps PaintPages advancing; a viewport
    // of 570 with rows of 20 gives 28.
    const int page =
        std::max(1, view.viewport()->height() / std::max(1, view.verticalHeader()->defaultSectionSize()));
    for (auto _ : state) {
        const int pages = PaintPages(
            page, [&](int top) { view.verticalScrollBar()->setValue(top); },
            [&](QPainter* p) { view.render(p); }, image);
        state.counters["pages"] = pages;
    }
    // QTableView scrolls by item by default, so the scroll bar's value is a row number.
    if (view.verticalScrollBar()->value() < kRecords - 2 * page)
        state.SkipWithError("did not reach the last page");
    state.counters["rows/page"] = page;
}

} // namespace

BENCHMARK(BM_ReportPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_TableViewPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// One iteration already paints every page. The iteration count and real time become part of the
// run names that main looks up.
BENCHMARK(BM_ReportScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TableViewScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's raster engine may spread large drawings over threads: one CPU for both sides.
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio of CPU time (ours / QTableView over QStandardItemModel)\n");
    reporter.PrintCpuRatioPer("populate 100,000 records", "BM_ReportPopulate/iterations:3/real_time",
                              "BM_TableViewPopulate/iterations:3/real_time");
    reporter.PrintCpuRatioPer("scroll-paint at 800 x 600, per page",
                              "BM_ReportScrollPaint/iterations:1/real_time",
                              "BM_TableViewScrollPaint/iterations:1/real_time");
    benchmark::Shutdown();
    return 0;
}
