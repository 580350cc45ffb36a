// The grid control against Qt's item views on one core: a 100,000 x 20 grid (one heading row and one
// heading column) filled with text, and an 800 x 600 client painted at the first page, a page in the
// middle and the last page, into a 32-bit image. Beside each, a QTableView on a QStandardItemModel of
// the same data, rows 20 and columns 60 pixels as ours; and selecting all cells of the grid. The memory
// per cell is the growth of the resident set while filling, divided by the cells. Then a numeric sort of
// 10,000 rows (beside QStandardItemModel's), copy and paste of 10,000 lines and a configuration file
// round trip of them. Ratios ours / Qt.

#include "BenchOneCpu.h"
#include "BenchTimes.h"

#include <lquiex/CLQGridCtrl.h>

#include <mfcwnd/COleDataObject.h>
#include <mfcwnd/COleDataSource.h>

#include <mfc/CDC.h>

#include <gdi/Bitmap.h>
#include <gdi/DeviceContext.h>
#include <gdi/Painting.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

// Two million cells in all, heading row and column included. At the sizes below the content is
// 100,000 x 20 = 2,000,000 pixels high and 20 x 60 = 1200 wide, so an 800 x 600 client shows a
// small part of it in both directions.
constexpr int kRows = 100000;
constexpr int kCols = 20;
constexpr int kRowHeight = 20;
constexpr int kColWidth = 60;
constexpr int kClientWidth = 800;
constexpr int kClientHeight = 600;

// The values are the benchmark arguments and so end up in the run names: BM_GridPaint/2 is the
// last page. main looks the runs up by these numbers, so a change of order here must be made there
// too.
enum Page
{
    First,
    Middle,
    Last
};

// The second field of statm counts resident pages, hence the factor of the page size. It covers
// the whole process, so only a difference of two calls says something about a grid or a model. If
// the file cannot be read the result is 0.
long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The longest text, "R99999 C19", has 10 characters, well within the callers' 32 byte buffers.
void cellText(char* buffer, std::size_t size, int row, int col)
{
    std::snprintf(buffer, size, "R%d C%d", row, col);
}

// Fills every cell, those of the heading row and column too, so the number of texts equals that of
// fillModel.
void fillGrid(CLQGridCtrl& grid)
{
    grid.SetDefCellHeight(kRowHeight);
    grid.SetDefCellWidth(kColWidth);
    grid.SetRowCount(kRows);
    grid.SetColumnCount(kCols);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    char text[32];
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            cellText(text, sizeof text, r, c);
            grid.SetItemText(r, c, text);
        }
}

void fillModel(QStandardItemModel& model)
{
    model.setRowCount(kRows);
    model.setColumnCount(kCols);
    char text[32];
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            cellText(text, sizeof text, r, c);
            // The model takes ownership of the item and deletes it with itself.
            model.setItem(r, c, new QStandardItem(QString::fromLatin1(text)));
        }
}

void BM_GridFill(benchmark::State& state)
{
    double perCell = 0;
    for (auto _ : state) {
        // Read before the grid exists, so the growth contains the control itself as well as its
        // cells. A growth of 200,000,000 bytes would give 200,000,000 / 2,000,000 = 100 bytes per
        // cell.
        const long before = residentBytes();
        auto grid = std::make_unique<CLQGridCtrl>();
        fillGrid(*grid);
        perCell = static_cast<double>(residentBytes() - before) / (double(kRows) * kCols);
        benchmark::DoNotOptimize(grid->GetItemText(kRows - 1, kCols - 1));
        state.PauseTiming();
        // The literal is the text of the last cell, row kRows - 1 and column kCols - 1; it has to
        // follow any change of those two constants.
        if (grid->GetItemText(kRows - 1, kCols - 1) != "R99999 C19")
            state.SkipWithError("wrong text");
        // Freed while the clock stands, so the time is that of building and filling alone.
        grid.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/cell"] = perCell;
}

void BM_QtFill(benchmark::State& state)
{
    double perCell = 0;
    for (auto _ : state) {
        const long before = residentBytes();
        // Measured in the same order as BM_GridFill: resident set, construction, filling, resident
        // set again, with the check and the release outside the timing.
        auto model = std::make_unique<QStandardItemModel>();
        fillModel(*model);
        perCell = static_cast<double>(residentBytes() - before) / (double(kRows) * kCols);
        state.PauseTiming();
        if (model->item(kRows - 1, kCols - 1)->text() != QLatin1String("R99999 C19"))
            state.SkipWithError("wrong text");
        model.reset();
        state.ResumeTiming();
    }
    state.counters["bytes/cell"] = perCell;
}

// The grid in a window of the client size, filled once for the painting runs.
struct GridScene
{
    GridScene()
    {
        grid.Create(CRect(0, 0, kClientWidth, kClientHeight), nullptr, 1, WS_POPUP);
        // Redrawing is off while the two million texts are set and comes back on after the last
        // one.
        grid.SetRedraw(FALSE);
        fillGrid(grid);
        grid.SetRedraw(TRUE, TRUE);
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down, with the first row of the picture first
        // in memory.
        info.bmiHeader = BITMAPINFOHEADER{
            sizeof(BITMAPINFOHEADER), kClientWidth, -kClientHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(bitmap);
    }
    ~GridScene()
    {
        // The DC goes first, because GDI does not delete a bitmap that is still selected into one.
        dc.DeleteDC();
        DeleteObject(bitmap);
    }
    // A copy would hold the same bitmap handle and delete it a second time.
    GridScene(const GridScene&) = delete;
    GridScene& operator=(const GridScene&) = delete;
    void ScrollTo(Page page)
    {
        // The last page is left to the control's own scroll handling. The other positions are in
        // pixels: the middle page is at 50,000 x 20 = 1,000,000, more than the 16 bits a scroll
        // message has for a position, so it is set directly.
        if (page == Last)
            grid.SendMessage(WM_VSCROLL, SB_BOTTOM);
        else
            grid.SetScrollPos32(SB_VERT, page == First ? 0 : (kRows / 2) * kRowHeight);
    }
    CLQGridCtrl grid;
    HBITMAP bitmap = nullptr;
    CDC dc;
};

struct QtScene
{
    QtScene()
    {
        fillModel(model);
        view.setModel(&model);
        // The default section size is bounded by the minimum, so the minimum is lowered first;
        // otherwise the style's own minimum could make the rows higher than 20 pixels.
        view.verticalHeader()->setMinimumSectionSize(1);
        view.verticalHeader()->setDefaultSectionSize(kRowHeight);
        view.horizontalHeader()->setMinimumSectionSize(1);
        view.horizontalHeader()->setDefaultSectionSize(kColWidth);
        view.resize(kClientWidth, kClientHeight);
        view.show();
        image = QImage(kClientWidth, kClientHeight, QImage::Format_RGB32);
    }
    void ScrollTo(Page page)
    {
        if (page == Last)
            view.scrollToBottom();
        else
            view.scrollTo(model.index(page == First ? 0 : kRows / 2, 0), QAbstractItemView::PositionAtTop);
        // Handles the events left over from showing and scrolling now, so that they do not fall
        // into the timed loop.
        QApplication::processEvents();
    }
    // Declared before the view, so it is destroyed after it and the view never refers to a dead
    // model.
    QStandardItemModel model;
    QTableView view;
    QImage image;
};

// Made on first use and freed before the application goes.
std::unique_ptr<GridScene> s_gridScene;
std::unique_ptr<QtScene> s_qtScene;

// The callers fetch the scene before their loops, so the long filling is not timed. Painting and
// select-all share the one grid, so a scroll position or selection left behind is seen by the next
// run. A filter that skips these benchmarks never builds it.
GridScene& gridScene()
{
    if (!s_gridScene)
        s_gridScene = std::make_unique<GridScene>();
    return *s_gridScene;
}

QtScene& qtScene()
{
    if (!s_qtScene)
        s_qtScene = std::make_unique<QtScene>();
    return *s_qtScene;
}

// Text, lines and backgrounds along the middle row: more than a few colours.
bool painted(const QImage& image)
{
    if (image.isNull())
        return false;
    std::set<QRgb> colours;
    for (int x = 0; x < image.width(); ++x)
        colours.insert(image.pixel(x, image.height() / 2 + kRowHeight / 2));
    return colours.size() > 4;
}

void BM_GridPaint(benchmark::State& state)
{
    GridScene& scene = gridScene();
    // Scrolling happens once before the loop; the loop repeats the drawing of an unchanged page.
    scene.ScrollTo(static_cast<Page>(state.range(0)));
    for (auto _ : state)
        scene.grid.OnDraw(&scene.dc);
    const QImage image = GdiDCImage(scene.dc.GetSafeHdc());
    // The variable is a file name prefix: with /tmp/a the pages become /tmp/a0.png to /tmp/a2.png,
    // and BM_QtPaint writes /tmp/aqt0.png and so on, for comparing the two by eye.
    if (const char* dump = std::getenv("LQ_GRID_BENCH_DUMP"))
        image.save(QString::fromLocal8Bit(dump) + QString::number(state.range(0)) + ".png");
    if (!painted(image))
        state.SkipWithError("nothing painted");
}

void BM_QtPaint(benchmark::State& state)
{
    QtScene& scene = qtScene();
    scene.ScrollTo(static_cast<Page>(state.range(0)));
    for (auto _ : state)
        scene.view.render(&scene.image);
    if (const char* dump = std::getenv("LQ_GRID_BENCH_DUMP"))
        scene.image.save(QString::fromLocal8Bit(dump) + "qt" + QString::number(state.range(0)) + ".png");
    if (!painted(scene.image))
        state.SkipWithError("nothing painted");
}

// Selecting every cell: the selection map grows linearly with the cells.
void BM_GridSelectAll(benchmark::State& state)
{
    // The shared grid of the painting runs, whose heading row and column leave 99,999 x 19 =
    // 1,899,981 cells to select.
    GridScene& scene = gridScene();
    for (auto _ : state) {
        scene.grid.OnEditSelectAll();
        state.PauseTiming();
        // Select all takes the non-fixed cells.
        if (scene.grid.GetSelectedCount() != (kRows - 1) * (kCols - 1))
            state.SkipWithError("not all selected");
        scene.grid.SetSelectedRange(-1, -1, -1, -1);
        state.ResumeTiming();
    }
    state.counters["cells"] = double(kRows - 1) * (kCols - 1);
}

// Counts body rows only; fillNumbers adds the heading row, so the data lies in rows 1 to 10,000.
constexpr int kEditRows = 10000;

// kEditRows rows of numbers in a pseudo-random order in column 1, and texts in three more columns.
void fillNumbers(CLQGridCtrl& grid)
{
    grid.SetRowCount(kEditRows + 1);
    grid.SetColumnCount(5);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    char text[32];
    for (int r = 1; r <= kEditRows; ++r) {
        // Row 1 gets 7919 and row 13 gets 102,947 - 100,003 = 2944. 7919 and 100,003 have no
        // common factor, so no number occurs twice and the sorted order has no ties. The largest
        // product, 79,190,000, fits an int.
        std::snprintf(text, sizeof text, "%d", (r * 7919) % 100003);
        grid.SetItemText(r, 1, text);
        for (int c = 2; c < 5; ++c) {
            cellText(text, sizeof text, r, c);
            grid.SetItemText(r, c, text);
        }
    }
}

void BM_GridSortNumeric(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CLQGridCtrl grid;
        // Filled anew for every iteration, since a second sort of the same grid would start from
        // sorted rows.
        fillNumbers(grid);
        state.ResumeTiming();
        grid.SortItems(CLQGridCtrl::pfnCellNumericCompare, 1, TRUE);
        state.PauseTiming();
        // Compares each row with the one above it, from the pair 1 and 2 on, as row 0 is the
        // heading. The texts are read as numbers: as text, "15838" would come before "7919".
        for (int r = 2; r <= kEditRows; ++r)
            if (std::atoi(grid.GetItemText(r - 1, 1)) > std::atoi(grid.GetItemText(r, 1))) {
                state.SkipWithError("not sorted");
                break;
            }
        state.ResumeTiming();
    }
}

void BM_QtSortNumeric(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QStandardItemModel model(kEditRows, 4);
        for (int r = 0; r < kEditRows; ++r) {
            auto* item = new QStandardItem;
            // The same numbers as in the grid, with r + 1 because this model has no heading row.
            // They are stored as integers, so the model compares them as numbers and not as text.
            item->setData(((r + 1) * 7919) % 100003, Qt::DisplayRole);
            model.setItem(r, 0, item);
        }
        state.ResumeTiming();
        model.sort(0);
        state.PauseTiming();
        if (model.item(0, 0)->data(Qt::DisplayRole).toInt() > model.item(1, 0)->data(Qt::DisplayRole).toInt())
            state.SkipWithError("not sorted");
        state.ResumeTiming();
    }
}

// Copying the body of kEditRows rows to text and pasting it back one column to the right.
void BM_GridCopyPaste(benchmark::State& state)
{
    CLQGridCtrl grid;
    fillNumbers(grid);
    // Four copied columns pasted from column 2 on reach column 5, one more than fillNumbers
    // provides.
    grid.SetColumnCount(6);
    for (auto _ : state) {
        grid.SetSelectedRange(1, 1, kEditRows, 4);
        // The caller owns the returned source. It may be null, in which case an empty text is
        // attached below.
        std::unique_ptr<COleDataSource> source(grid.CopyTextFromGrid());
        COleDataObject data;
        data.AttachText(source ? source->GetText() : CString());
        if (!grid.PasteTextToGrid(CLQCellID(1, 2), &data, FALSE))
            state.SkipWithError("paste refused");
        state.PauseTiming();
        // The paste starts right of column 1, so that column still holds the source values; in the
        // last row both cells must read 87627.
        if (grid.GetItemText(kEditRows, 2) != grid.GetItemText(kEditRows, 1))
            state.SkipWithError("wrong paste");
        // Overwrites the pasted cells, so every iteration copies the same data. fillNumbers cuts
        // the grid back to five columns, so the sixth has to be added again.
        fillNumbers(grid);
        grid.SetColumnCount(6);
        state.ResumeTiming();
    }
    state.counters["lines"] = kEditRows;
}

// Writing the configuration file of kEditRows rows and reading it into another grid.
void BM_GridFileRoundTrip(benchmark::State& state)
{
    CLQGridCtrl grid;
    fillNumbers(grid);
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/lqgridbench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no folder");
        return;
    }
    const std::string path = std::string(folder) + "/grid.cfg";
    for (auto _ : state) {
        CLQGridCtrl loaded;
        // The comparison is reached only if saving and loading both succeeded. It takes the last
        // cell of the last row, which a file cut short would not deliver.
        if (!grid.SaveConfig(path.c_str()) || !loaded.LoadConfig(path.c_str()) ||
            loaded.GetItemText(kEditRows, 4) != grid.GetItemText(kEditRows, 4))
            state.SkipWithError("round trip failed");
    }
    // The file goes first, as rmdir removes only an empty directory.
    std::remove(path.c_str());
    rmdir(folder);
}

void PrintBytes(const BenchTimesReporter& reporter, const char* what, const std::string& ours,
                const std::string& theirs)
{
    // Gives -1 for a run that a filter left out or that has no such counter. The iterator is
    // compared only when there is a run, so the default-made one is never used.
    const auto bytes = [&](const std::string& name) {
        const auto* run = reporter.Find(name);
        const auto counter =
            run ? run->counters.find("bytes/cell") : benchmark::UserCounters::const_iterator();
        return run && counter != run->counters.end() ? counter->second.value : -1.0;
    };
    const double a = bytes(ours), b = bytes(theirs);
    // Prints nothing unless both sides were measured; b must be above 0 because it is the divisor.
    if (a >= 0 && b > 0)
        std::printf("%-32s %6.1f / %6.1f bytes = %5.2f\n", what, a, b, a / b);
}

} // namespace

// A single iteration keeps the memory figure honest: a second filling could reuse pages freed by
// the first and show less growth. The count also becomes part of the run name, as "/iterations:1",
// which main spells out.
BENCHMARK(BM_GridFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_QtFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GridPaint)->Arg(First)->Arg(Middle)->Arg(Last)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_QtPaint)->Arg(First)->Arg(Middle)->Arg(Last)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GridSelectAll)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_GridSortNumeric)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QtSortNumeric)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridCopyPaste)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridFileRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Must come before QApplication, which picks its platform on construction. The 0 keeps a value
    // the user has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's raster engine may spread drawing over threads: one CPU keeps both sides on one core.
    BenchStayOnOneCpu();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The static pointers would otherwise release their windows after main has returned, when app
    // no longer exists.
    s_gridScene.reset();
    s_qtScene.reset();
    std::printf("\nratio (ours / Qt)\n");
    reporter.PrintRatio("fill", "BM_GridFill/iterations:1", "BM_QtFill/iterations:1", 32);
    reporter.PrintRatio("paint first page", "BM_GridPaint/0", "BM_QtPaint/0", 32);
    reporter.PrintRatio("paint middle page", "BM_GridPaint/1", "BM_QtPaint/1", 32);
    reporter.PrintRatio("paint last page", "BM_GridPaint/2", "BM_QtPaint/2", 32);
    reporter.PrintRatio("numeric sort, 10,000 rows", "BM_GridSortNumeric", "BM_QtSortNumeric", 32);
    PrintBytes(reporter, "memory per cell", "BM_GridFill/iterations:1/real_time",
               "BM_QtFill/iterations:1/real_time");
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
