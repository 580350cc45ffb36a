// The basic and user result windows against a QTableView over a QStandardItemModel of the same texts:
// 100,000 measures added one by one (AddMeasureResults; appendRow for the table view) with their rows
// laid out, and every page painted into an 800 x 600 image; then selecting 100 measures by shape id
// and deleting 100 rows at 1,000, 10,000 and 100,000 rows, which must grow no faster than the rows.
// Measures alternate between two kinds of three result elements each (six result columns in the basic
// window), the first element shown (one row per measure in the user window's thirteen columns).
// The export leg: the basic window's 100,000 rows as a report table and CSV file (BuildReportTable and
// SaveAsCSV) against the same writer on the same texts held by a QStandardItemModel.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <quendalexport/CGVLResultExportManager.h>

#include <quendalresults/CGVLResultBasicWnd.h>
#include <quendalresults/CGVLResultColumnManager.h>
#include <quendalresults/CGVLResultUserWnd.h>

#include <testsupport/ResultModelScene.h>

#include <gaugeengine/CGEConfig.h>

#include <lqreportmanager/CLQReportManager.h>
#include <lqreportmanager/CLQReportSettingProperty.h>
#include <lqreportmanager/CLQReportTable.h>

#include <lquiex/CLQReportControl.h>
#include <lquiex/CLQReportPaintManager.h>

#include <lqui/LQUiReportColumn.h>
#include <lqui/LQUiReportRecord.h>
#include <lqui/LQUiReportRecordItem.h>
#include <lqui/LQUiReportRow.h>

#include <lqdisplay/CLQGraphicObjectPoint.h>

#include <lqdata/CLQGUIDArray.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the result windows and plain Qt table views doing the same work, then prints how the two
// compare. The legs share one lazily built set of measures, and each makes its window inside a
// host before any measure is added: the rows are fed through the global export manager, which is
// never handed the window. Set-up and checks are mostly kept off the clock by pausing the timer or
// by working ahead of the loop, and a failed check marks the leg as skipped with an error. The
// main function runs all registered legs first and afterwards finds their times by full benchmark
// name to print CPU ratios and growth figures.
constexpr int kMeasures = 100000;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Ids differ only in Data1, the rest stays zero, so they are distinct as long as the ranges from
// each base do not overlap. Shape 5 gets 0x5A000005, and the last of 100,000 gets 0x5A01869F, well
// below the element ids that start at 0x7E570001.
CLQGUID numbered(DWORD base, DWORD n)
{
    GUID g{};
    g.Data1 = base + n;
    return CLQGUID(g);
}

// The measures, each with a shape of its own id.
struct Measures
{
    explicit Measures(int count)
    {
        for (int i = 0; i < count; ++i) {
            std::vector<lqtest::ResultElementSpec> elements;
            // Even measures take element ids 1 to 3 and odd ones 4 to 6, which makes the two
            // kinds.
            const DWORD first = i % 2 ? 4 : 1;
            for (DWORD k = 0; k < 3; ++k) {
                lqtest::ResultElementSpec spec;
                spec.id = numbered(0x7E570000, first + k);
                // Values repeat every 1,000 measures: i = 1234 with k = 2 gives 10 + 0.234 + 2 =
                // 12.234.
                spec.measure = 10.0 + (i % 1000) * 0.001 + k;
                spec.showResult = k == 0 ? 1 : 0;
                elements.push_back(spec);
            }
            char name[32];
            std::snprintf(name, sizeof(name), "M%06d", i);
            CGEMeasureBase* measure = scene.AddMeasure(name, {elements});
            shapes.push_back(std::make_unique<CLQGraphicObjectPoint>());
            shapes.back()->SetID(numbered(0x5A000000, static_cast<DWORD>(i)));
            // The measure is given a raw pointer; the shape stays owned by the shapes vector.
            measure->SetGraphicObject(shapes.back().get());
            all.push_back(measure);
        }
    }
    // Declared before the scene so that it is destroyed after it: the scene's measures go first,
    // while the shapes they point to still exist.
    std::vector<std::unique_ptr<CLQGraphicObjectPoint>> shapes;
    lqtest::ResultModelScene scene;
    // In the order of adding, so index i is measure i. The selection leg relies on this to pick
    // spread rows.
    std::vector<CGEMeasureBase*> all;
};

// Built on the first call and kept for the whole process. Each leg makes that call ahead of its
// timed loop, so the cost of building never lands in a measurement, whichever leg runs first.
Measures& SharedMeasures()
{
    static Measures measures(kMeasures);
    return measures;
}

// Parent for the windows under test. It must outlive what Make returns, so users declare the host
// before the window.
struct Host
{
    Host() { parent.Create(nullptr, "bench", WS_VISIBLE, RECT{0, 0, kWidth, kHeight}, nullptr, 0); }
    // Gives every window the same size and shows it before rows arrive, so both kinds of window
    // are laid out and painted under equal conditions.
    template <class Window> std::unique_ptr<Window> Make()
    {
        auto window = std::make_unique<Window>();
        window->CreatePane(&parent);
        window->MoveWindow(0, 0, kWidth, kHeight);
        window->ShowWindow(SW_SHOW);
        return window;
    }
    CWnd parent;
};

// The shown texts of the window's rows, one appendRow per row.
void FillLike(CLQReportControl* report, QStandardItemModel& model)
{
    LQUiReportColumns* columns = report->GetColumns();
    model.setColumnCount(columns->GetCount());
    LQUiReportRows* rows = report->GetRows();
    for (int r = 0; r < rows->GetCount(); ++r) {
        LQUiReportRecord* record = rows->GetAt(r)->GetRecord();
        QList<QStandardItem*> items;
        for (int c = 0; c < columns->GetCount(); ++c) {
            // A column's position need not be the index of its item in the record, so the lookup
            // goes through GetItemIndex.
            LQUiReportRecordItem* item = record->GetItem(columns->GetAt(c)->GetItemIndex());
            // A record without an item for this column yields an empty cell, which keeps every row
            // at full width. The model takes ownership of the items in appendRow.
            items.push_back(new QStandardItem(item ? item->GetCaption(columns->GetAt(c)).GetString() : ""));
        }
        model.appendRow(items);
    }
}

// Only adding the measures and the event processing after it are timed; making and destroying the
// window happen while the timer is paused.
template <class Window> void Populate(benchmark::State& state)
{
    Measures& measures = SharedMeasures();
    Host host;
    for (auto _ : state) {
        state.PauseTiming();
        // Set before the window is made, so each pass starts from the default columns whatever ran
        // earlier.
        GetGVLResultColumnManager().SetDefault();
        auto window = host.Make<Window>();
        state.ResumeTiming();
        for (CGEMeasureBase* measure : measures.all)
            GetGVLResultExportManager().AddMeasureResults(measure);
        // Kept inside the timed part so that work posted to the event loop while adding is counted
        // too.
        QApplication::processEvents();
        state.PauseTiming();
        // Also shows that the measures did reach this window, which the export manager was never
        // passed.
        if (window->GetReportControl()->GetRows()->GetCount() != kMeasures)
            state.SkipWithError("rows missing");
        state.counters["columns"] = window->GetReportControl()->GetColumns()->GetCount();
        // Destroyed inside the pause and before the next pass makes its own, so two windows never
        // take the same rows.
        window.reset();
        state.ResumeTiming();
    }
}

// The real window is filled once, untimed, only to supply the texts. The loop then rebuilds a
// model and view from them, so both sides hold the same cells.
template <class Window> void TableViewPopulate(benchmark::State& state)
{
    Measures& measures = SharedMeasures();
    Host host;
    GetGVLResultColumnManager().SetDefault();
    auto window = host.Make<Window>();
    for (CGEMeasureBase* measure : measures.all)
        GetGVLResultExportManager().AddMeasureResults(measure);
    QStandardItemModel texts;
    FillLike(window->GetReportControl(), texts);
    const int columns = texts.columnCount();
    for (auto _ : state) {
        auto model = std::make_unique<QStandardItemModel>();
        model->setColumnCount(columns);
        // Declared after the model and so destroyed before it; setModel does not hand ownership to
        // the view.
        QTableView view;
        view.resize(kWidth, kHeight);
        view.setModel(model.get());
        view.show();
        // The view is already shown with its model set, so each appendRow notifies a live view,
        // just as the result window receives measures while visible. The items are made anew
        // because a QStandardItem can belong to only one model.
        for (int r = 0; r < texts.rowCount(); ++r) {
            QList<QStandardItem*> items;
            for (int c = 0; c < columns; ++c)
                items.push_back(new QStandardItem(texts.item(r, c)->text()));
            model->appendRow(items);
        }
        QApplication::processEvents();
        if (model->rowCount() != kMeasures)
            state.SkipWithError("rows missing");
    }
}

// Each instance gets a plainly named function because the registered name is taken from it, and
// main looks the results up by that name.
void BM_BasicPopulate(benchmark::State& state) { Populate<CGVLResultBasicWnd>(state); }
void BM_UserPopulate(benchmark::State& state) { Populate<CGVLResultUserWnd>(state); }
void BM_BasicTableViewPopulate(benchmark::State& state) { TableViewPopulate<CGVLResultBasicWnd>(state); }
void BM_UserTableViewPopulate(benchmark::State& state) { TableViewPopulate<CGVLResultUserWnd>(state); }

// Both variants fill the report window first; for the table view it serves as the source of texts,
// column widths and row height.
template <class Window> void ScrollPaint(benchmark::State& state, bool tableView)
{
    Measures& measures = SharedMeasures();
    Host host;
    GetGVLResultColumnManager().SetDefault();
    auto window = host.Make<Window>();
    for (CGEMeasureBase* measure : measures.all)
        GetGVLResultExportManager().AddMeasureResults(measure);
    CLQReportControl* report = window->GetReportControl();
    QApplication::processEvents();
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QStandardItemModel texts;
    QTableView view;
    int page = report->GetPageRowCount();
    if (tableView) {
        FillLike(report, texts);
        view.resize(kWidth, kHeight);
        view.setModel(&texts);
        // Row height and column widths follow the report, so that a page of either side shows
        // about the same cells.
        view.verticalHeader()->setDefaultSectionSize(CLQReportPaintManager().m_nRowHeight);
        for (int c = 0; c < texts.columnCount(); ++c)
            view.setColumnWidth(c, report->GetColumns()->GetAt(c)->GetWidth());
        view.show();
        QApplication::processEvents();
        // The inner max avoids a division by zero, and the outer one keeps the paint loop moving,
        // since a page of 0 rows would never advance it. A viewport 580 pixels high with 20 pixel
        // rows gives a page of 29.
        page =
            std::max(1, view.viewport()->height() / std::max(1, view.verticalHeader()->defaultSectionSize()));
    }
    for (auto _ : state) {
        int pages = 0;
        // Steps one page at a time, so with 29 rows a page there are 3,449 passes, the last of
        // them partly filled. In the view's per-item scrolling the scroll bar value is a row
        // number, which makes it match SetTopRow.
        for (int top = 0; top < kMeasures; top += page, ++pages) {
            if (tableView)
                view.verticalScrollBar()->setValue(top);
            else
                report->SetTopRow(top);
            QPainter painter(&image);
            if (tableView)
                view.render(&painter);
            else
                report->RenderTo(&painter);
        }
        // The two sides may fit different numbers of rows on a page, so main names this counter to
        // compare them per page instead of per run.
        state.counters["pages"] = pages;
    }
    // Scrolling stops once the last rows fill the window, so the final top row falls short of the
    // row count by about a page. Two pages are allowed: with 29 rows a page the top must reach at
    // least 99,942.
    const int last = tableView ? view.verticalScrollBar()->value() : report->GetTopRowIndex();
    if (last < kMeasures - 2 * page)
        state.SkipWithError("did not reach the last page");
}

void BM_BasicScrollPaint(benchmark::State& state) { ScrollPaint<CGVLResultBasicWnd>(state, false); }
void BM_UserScrollPaint(benchmark::State& state) { ScrollPaint<CGVLResultUserWnd>(state, false); }
void BM_BasicTableViewScrollPaint(benchmark::State& state) { ScrollPaint<CGVLResultBasicWnd>(state, true); }
void BM_UserTableViewScrollPaint(benchmark::State& state) { ScrollPaint<CGVLResultUserWnd>(state, true); }

// SelectMeasures of 100 spread ids, or deleting the 100 rows so selected, with both windows holding
// state.range(0) rows.
void SelectOrDelete(benchmark::State& state, bool remove)
{
    // Must lie between 100 and kMeasures: below 100 the stride further down becomes 0 and picks
    // one measure repeatedly, and above kMeasures the index runs past the shared measures.
    const int rows = static_cast<int>(state.range(0));
    Measures& measures = SharedMeasures();
    Host host;
    for (auto _ : state) {
        state.PauseTiming();
        GetGVLResultColumnManager().SetDefault();
        // Both windows exist before the measures are added, so one call feeds both and the timed
        // operation has to update both.
        auto user = host.Make<CGVLResultUserWnd>();
        auto basic = host.Make<CGVLResultBasicWnd>();
        for (int i = 0; i < rows; ++i)
            GetGVLResultExportManager().AddMeasureResults(measures.all[static_cast<std::size_t>(i)]);
        QApplication::processEvents();
        CLQGUIDArray ids;
        // Picks rows spread evenly over the whole list: every 10th at 1,000 rows (0 to 990), every
        // 1,000th at 100,000 (0 to 99,000). The number of ids stays at 100, so only the row count
        // changes between sizes.
        for (int i = 0; i < 100; ++i)
            ids.Add(measures.all[static_cast<std::size_t>(i * (rows / 100))]->GetID());
        // Deleting works on the current selection, so that is made here, off the clock, and only
        // the deletion is timed.
        if (remove)
            GetGVLResultExportManager().SelectMeasures(ids);
        state.ResumeTiming();
        if (remove)
            GetGVLResultExportManager().DeleteSelectedResults(TRUE);
        else
            GetGVLResultExportManager().SelectMeasures(ids);
        state.PauseTiming();
        // Deleting must leave exactly 100 rows fewer; selecting must leave the count alone and
        // have 100 rows selected. Otherwise a call that did nothing would pass as a very fast one.
        const int left = basic->GetReportControl()->GetRows()->GetCount();
        if (left != (remove ? rows - 100 : rows) ||
            (!remove && basic->GetReportControl()->GetSelectedCount() != 100))
            state.SkipWithError("wrong rows");
        // Both go before the next pass, which starts again with new windows and a full set of
        // rows.
        user.reset();
        basic.reset();
        state.ResumeTiming();
    }
}

void BM_SelectMeasures(benchmark::State& state) { SelectOrDelete(state, false); }
void BM_DeleteSelectedResults(benchmark::State& state) { SelectOrDelete(state, true); }

// The CSV file both export legs write.
std::string CsvPath() { return (QDir::homePath() + "/results.csv").toStdString(); }

// Skips unless the file holds the header and one line per measure (not timed).
void CheckCsv(benchmark::State& state, int written)
{
    state.PauseTiming();
    // Binary mode keeps the "\r\n" pairs as written, which the count below depends on.
    std::ifstream file(CsvPath(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t lines = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lines;
    // Expects 100,001 line ends, counting the header's. The writer's result is tested as well,
    // because both legs use one path and a whole file left by an earlier leg would have the right
    // count.
    if (!written || lines != static_cast<std::size_t>(kMeasures) + 1)
        state.SkipWithError("CSV not written whole");
    state.ResumeTiming();
}

// The basic window holding every measure's row, and a setting that sends them all.
struct BasicRows
{
    BasicRows()
    {
        // Same order as in the other legs: default columns, then the window, then the measures.
        GetGVLResultColumnManager().SetDefault();
        window = host.Make<CGVLResultBasicWnd>();
        for (CGEMeasureBase* measure : SharedMeasures().all)
            GetGVLResultExportManager().AddMeasureResults(measure);
        setting.SetResultWindowID(138);
        // The opener ignores the path it is given, so nothing is launched through it during the
        // run.
        LQF_GetReportManager().SetFileOpener([](const CString&) {});
    }
    // Declared before the window so that the window is destroyed while its parent still exists.
    Host host;
    std::unique_ptr<CGVLResultBasicWnd> window;
    CLQReportSettingProperty setting;
};

// Times the whole way from window to file, building the table and writing it; emptying the table
// is timed too, as in the model's leg.
void BM_BasicReportCsv(benchmark::State& state)
{
    BasicRows rows;
    for (auto _ : state) {
        CLQReportTable table;
        const int built = GetGVLResultExportManager().BuildReportTable(table, &rows.setting);
        const int written = LQF_GetReportManager().SaveAsCSV(table, CsvPath().c_str());
        if (!built || table.GetRowCount() != kMeasures)
            state.SkipWithError("rows missing");
        CheckCsv(state, written);
        table.RemoveAll();
    }
}

void BM_BasicTableViewReportCsv(benchmark::State& state)
{
    BasicRows rows;
    // The texts the export takes, held by the model.
    CLQReportTable source;
    // Takes the texts from the same export as the other leg, so both write equal content and
    // differ only in where the texts come from.
    GetGVLResultExportManager().BuildReportTable(source, &rows.setting);
    QStandardItemModel model(0, static_cast<int>(source.GetHeader().GetSize()));
    for (INT_PTR c = 0; c < source.GetHeader().GetSize(); ++c)
        model.setHorizontalHeaderItem(static_cast<int>(c),
                                      new QStandardItem(source.GetHeader()[c].GetValue().GetString()));
    for (int r = 0; r < source.GetRowCount(); ++r) {
        CLQReportTableRow cells;
        source.GetRow(r, &cells);
        QList<QStandardItem*> items;
        for (INT_PTR c = 0; c < cells.GetSize(); ++c)
            items.push_back(new QStandardItem(cells[c].GetValue().GetString()));
        model.appendRow(items);
    }
    // Emptied before the loop, leaving the model as the source of the texts for the timed part.
    source.RemoveAll();
    for (auto _ : state) {
        CLQReportTable table;
        // The table is new in each pass, so its header is rebuilt as well. The temporary from
        // toUtf8 lives until the end of the full expression, so the pointer stays valid while the
        // item is constructed.
        for (int c = 0; c < model.columnCount(); ++c)
            table.GetHeader().Add(
                CLQReportTableItem(model.horizontalHeaderItem(c)->text().toUtf8().constData()));
        for (int r = 0; r < model.rowCount(); ++r) {
            auto* row = new CLQReportTableRow;
            for (int c = 0; c < model.columnCount(); ++c)
                row->Add(CLQReportTableItem(model.item(r, c)->text().toUtf8().constData()));
            table.AddRow(row);
        }
        const int written = LQF_GetReportManager().SaveAsCSV(table, CsvPath().c_str());
        if (table.GetRowCount() != kMeasures)
            state.SkipWithError("rows missing");
        CheckCsv(state, written);
        table.RemoveAll();
    }
}

// Prints how much slower each tenfold step in rows is. Times of 2, 20 and 210 ms give 10.00 and
// 10.50.
void PrintGrowth(const BenchTimesReporter& reporter, const char* what, const std::string& name)
{
    const auto time = [&](int rows) {
        // Must spell the name exactly as the library composes it, such as
        // "BM_SelectMeasures/1000/iterations:3/real_time"; changing the iteration count at
        // registration means changing it here.
        const auto* run = reporter.Find(name + "/" + std::to_string(rows) + "/iterations:3/real_time");
        return run ? run->GetAdjustedRealTime() : -1.0;
    };
    const double t1 = time(1000), t10 = time(10000), t100 = time(100000);
    // A run that was not found counts as -1, so if one size is absent, for instance through a
    // benchmark filter, the line is left out rather than printed with a false ratio.
    if (t1 > 0 && t10 > 0 && t100 > 0)
        std::printf("%-52s %6.2f %6.2f\n", what, t10 / t1, t100 / t10);
}

} // namespace

// Iterations(1) and UseRealTime become the "/iterations:1/real_time" suffix of the names main
// looks up, so the two places have to change together.
BENCHMARK(BM_BasicPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTableViewPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UserPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UserTableViewPopulate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTableViewScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UserScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_UserTableViewScrollPaint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicReportCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTableViewReportCsv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SelectMeasures)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(BM_DeleteSelectedResults)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

int main(int argc, char** argv)
{
    // The final 0 keeps a platform already set in the environment. It has to come before
    // QApplication, which reads the variable when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The windows keep their layout in the registry file: a scratch one, never the user's.
    char folder[] = "/tmp/lqbench-results-XXXXXX";
    // Replaces the X characters in place, which is why the path is a writable array and not a
    // string literal.
    if (!mkdtemp(folder))
        return 1;
    // Set ahead of QApplication and the first window. CsvPath builds on the home folder, so the
    // exported file lands in the scratch folder as well.
    setenv("HOME", folder, 1);
    setenv("XDG_CONFIG_HOME", folder, 1);
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    CGEConfig::ResultProperty.SetDecimalSize(4, 3);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratio of CPU time (ours / QTableView over QStandardItemModel)\n");
    reporter.PrintCpuRatioPer("basic: populate 100,000 measures", "BM_BasicPopulate/iterations:1/real_time",
                              "BM_BasicTableViewPopulate/iterations:1/real_time", "pages", 52);
    reporter.PrintCpuRatioPer("user: populate 100,000 measures", "BM_UserPopulate/iterations:1/real_time",
                              "BM_UserTableViewPopulate/iterations:1/real_time", "pages", 52);
    reporter.PrintCpuRatioPer("basic: scroll-paint at 800 x 600, per page",
                              "BM_BasicScrollPaint/iterations:1/real_time",
                              "BM_BasicTableViewScrollPaint/iterations:1/real_time", "pages", 52);
    reporter.PrintCpuRatioPer("user: scroll-paint at 800 x 600, per page",
                              "BM_UserScrollPaint/iterations:1/real_time",
                              "BM_UserTableViewScrollPaint/iterations:1/real_time", "pages", 52);
    reporter.PrintCpuRatioPer("basic: report table and CSV of 100,000 rows",
                              "BM_BasicReportCsv/iterations:1/real_time",
                              "BM_BasicTableViewReportCsv/iterations:1/real_time", "pages", 52);
    std::printf("\ngrowth of real time for 10x the rows (10k/1k, 100k/10k; 10 is linear)\n");
    PrintGrowth(reporter, "SelectMeasures of 100 ids", "BM_SelectMeasures");
    PrintGrowth(reporter, "DeleteSelectedResults of 100 rows", "BM_DeleteSelectedResults");
    benchmark::Shutdown();
    // Removes the scratch folder with the CSV file in it, after the last leg that needs it.
    QDir(folder).removeRecursively();
    return 0;
}
