/*
 * Checks how the grid is divided into printed pages, mostly without a printer. FakePrinterDC
 * answers as a printer of known size and resolution, and PrintRecordingCell logs each cell that is
 * printed, so a test can tell what went onto a page. OnBeginPrinting works out the page sizes and
 * the page count and must come before OnPrint and before the page sizes are read. The log is
 * shared by all grids, so it is emptied in SetUp and again before a single page is examined. The
 * last test prints a real PDF and needs the programs pdfinfo and pdftoppm.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridTestSupport.h"

#include <lquiex/CLQGridCell.h>

#include <mfcwnd/CPrintDialog.h>

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CPrintInfo.h>

#include <gdi/LogicalDpi.h>

#include <testsupport/TempDir.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

// Records where each cell was printed.
class PrintRecordingCell : public CLQGridCell
{
    // Gives the class the runtime information by which the grid can create its cells from
    // RUNTIME_CLASS alone.
    DECLARE_DYNCREATE(PrintRecordingCell)

public:
    struct Call
    {
        int row;
        int col;
        CRect rect;
    };
    // The log is static because the grid creates the cells itself and a test holds none of them.
    static std::vector<Call>& Calls()
    {
        static std::vector<Call> calls;
        return calls;
    }
    // Logs the rectangle as the grid passed it, then prints as usual, so that the grid gets the
    // real result back.
    BOOL PrintCell(CDC* dc, int row, int col, CRect rect) override
    {
        Calls().push_back({row, col, rect});
        return CLQGridCell::PrintCell(dc, row, col, rect);
    }
};
IMPLEMENT_DYNCREATE(PrintRecordingCell, CLQGridCell)

namespace {

// A page canvas of a 240 dpi printer with a printable area of 2000 x 2800 pixels.
class FakePrinterDC : public CDC
{
public:
    explicit FakePrinterDC(int width = 2000, int height = 2800) : m_width(width), m_height(height)
    {
        CreateCompatibleDC(nullptr);
        HDC screen = ::GetDC(nullptr);
        // The bitmap is made to match the screen, not this context: a new memory context holds a
        // monochrome bitmap, and one compatible with it would be monochrome too.
        m_bitmap.Attach(::CreateCompatibleBitmap(screen, 2000, 2000));
        ::ReleaseDC(nullptr, screen);
        m_previous = SelectObject(&m_bitmap);
    }
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back in
    // before m_bitmap is destroyed.
    ~FakePrinterDC() override { SelectObject(m_previous); }
    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override
    {
        switch (index) {
        case HORZRES:
            return m_width;
        case VERTRES:
            return m_height;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return 240;
        default:
            // Whatever else is asked is answered by the memory context underneath.
            return CDC::GetDeviceCaps(index);
        }
    }

private:
    int m_width;
    int m_height;
    CBitmap m_bitmap;
    HGDIOBJ m_previous = nullptr;
};

// Counts the footers and still prints them, so the pages come out as with the plain grid.
class FooterCountingGrid : public CLQGridCtrl
{
public:
    void PrintFooter(CDC* dc, CPrintInfo* info) override
    {
        ++footers;
        CLQGridCtrl::PrintFooter(dc, info);
    }
    int footers = 0;
};

class GridPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        PrintRecordingCell::Calls().clear();
    }
    // rows x cols of recording cells, one fixed row and column, all rows `height` and columns `width`.
    static void Shape(CLQGridCtrl& grid, int rows, int cols, int height, int width)
    {
        // Set before gridtest::Shape makes the rows and columns, so that the cells it creates are
        // recording ones.
        grid.SetDefaultCellType(RUNTIME_CLASS(PrintRecordingCell));
        gridtest::Shape(grid, rows, cols, height, width);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.SetItemText(r, c, "text");
    }
    // The first body row and column printed on a page.
    static std::pair<int, int> FirstBodyCell()
    {
        // Starts above any index in use. If no body cell was printed the pair stays like this and
        // the comparison with an expected cell fails. Row and column minimum are taken separately,
        // which is right because a page shows a rectangular block.
        std::pair<int, int> first{1 << 30, 1 << 30};
        for (const auto& call : PrintRecordingCell::Calls())
            if (call.row >= 1 && call.col >= 1)
                first = {std::min(first.first, call.row), std::min(first.second, call.col)};
        return first;
    }
};

TEST_F(GridPrint, NegativeMarginsKeepTheirValues)
{
    CLQGridCtrl grid;
    // A negative argument leaves that margin alone, so the third value changes to 10 and the
    // others read back as the defaults.
    grid.SetPrintMarginInfo(-1, -1, 10, -1, -1, -1, -1);
    int m[7] = {};
    grid.GetPrintMarginInfo(m[0], m[1], m[2], m[3], m[4], m[5], m[6]);
    EXPECT_EQ(std::vector<int>(m, m + 7), (std::vector<int>{2, 2, 10, 4, 1, 1, 1}));
}

TEST_F(GridPrint, WysiwygPagesGoBandByBandWithTheFixedCellsRepeated)
{
    CLQGridCtrl grid;
    Shape(grid, 41, 30, 40, 100);
    grid.EnableWysiwygPrinting(TRUE);
    FakePrinterDC dc;
    CPrintInfo info;
    grid.OnBeginPrinting(&dc, &info);
    // 2000 printer pixels at 240 dpi are 800 screen pixels at 96, three quarters of them 600.
    EXPECT_EQ(grid.GetPrintLogicalPageSize(), CSize(600, 840));
    // Whole columns and rows that fit into a page, from the room the grid reports for the body.
    const int perPage = grid.GetPrintPageWidth() / 100;
    const int rowsPerPage = grid.GetPrintPageHeight() / 40;
    ASSERT_GT(perPage, 0);
    ASSERT_GT(rowsPerPage, 0);
    // Pages needed side by side, rounded up. With 5 columns a page, for example, the 29 body
    // columns need (29 + 4) / 5 = 6 pages; the 40 body rows are divided into bands the same way.
    const int m = (29 + perPage - 1) / perPage;
    const int bands = (40 + rowsPerPage - 1) / rowsPerPage;
    EXPECT_EQ(grid.GetPrintPageMultiplier(), m);
    ASSERT_EQ(static_cast<int>(info.GetMaxPage()), m * bands);

    // Pages go to the right first and then down: page 2 shows the same rows as page 1 with the
    // next columns, and page m + 1 starts the second band at column 1 again.
    const std::pair<int, int> expected[] = {{1, 1}, {1, 1 + perPage}, {1 + rowsPerPage, 1}};
    const UINT pages[] = {1, 2, static_cast<UINT>(m + 1)};
    for (int i = 0; i < 3; ++i) {
        PrintRecordingCell::Calls().clear();
        // OnPrint takes the page to print from here, so the pages can be asked for out of
        // sequence.
        info.m_nCurPage = pages[i];
        grid.OnPrint(&dc, &info);
        EXPECT_EQ(FirstBodyCell(), expected[i]) << "page " << pages[i];
        // The top-left heading comes first on every page.
        std::set<std::pair<int, int>> printed;
        for (const auto& call : PrintRecordingCell::Calls())
            printed.insert({call.row, call.col});
        EXPECT_TRUE(printed.count({0, 0})) << "page " << pages[i];
    }
    grid.OnEndPrinting(&dc, &info);
}

TEST_F(GridPrint, AllFixedGridPrintsOnePageWithoutFooter)
{
    FooterCountingGrid grid;
    // The single row is the fixed one, so there is no body to divide into pages. The cells must be
    // printed nevertheless.
    Shape(grid, 1, 3, 20, 50);
    FakePrinterDC dc;
    CPrintInfo info;
    grid.OnBeginPrinting(&dc, &info);
    EXPECT_EQ(info.GetMaxPage(), 1u);
    grid.OnPrint(&dc, &info);
    EXPECT_EQ(grid.footers, 0);
    EXPECT_FALSE(PrintRecordingCell::Calls().empty());

    // The counterpart: with two body rows the same steps print one footer.
    FooterCountingGrid body;
    Shape(body, 3, 3, 20, 50);
    body.OnBeginPrinting(&dc, &info);
    body.OnPrint(&dc, &info);
    EXPECT_EQ(body.footers, 1);
}

TEST_F(GridPrint, RowTallerThanThePagePrintsCutOnItsOwnPage)
{
    CLQGridCtrl grid;
    Shape(grid, 4, 2, 30, 50);
    FakePrinterDC dc;
    CPrintInfo info;
    // Run once just to learn the page height, which the tall row is then measured by. The second
    // call divides the grid anew with that row in it.
    grid.OnBeginPrinting(&dc, &info);
    const int pageHeight = grid.GetPrintPageHeight();
    grid.SetRowHeight(2, pageHeight * 2);
    grid.OnBeginPrinting(&dc, &info);
    // Row 1, the tall row 2 and row 3 get a page each, as nothing can share a page with row 2.
    ASSERT_EQ(info.GetMaxPage(), 3u);
    info.m_nCurPage = 2;
    grid.OnPrint(&dc, &info);
    // Without this flag the test would pass if row 2 were not printed at all, since the loop would
    // then check nothing.
    bool tallPrinted = false;
    for (const auto& call : PrintRecordingCell::Calls())
        if (call.row == 2 && call.col == 1) {
            tallPrinted = true;
            EXPECT_LE(call.rect.Height(), pageHeight);
        }
    EXPECT_TRUE(tallPrinted);
}

TEST_F(GridPrint, PdfHasTheComputedPagesAndAFirstPageThatIsNotBlank)
{
    lqtest::TempDir dir;
    CLQGridCtrl grid;
    Shape(grid, 80, 4, 25, 90);
    CPrintDialog dialog(FALSE);
    QPrinter* printer = dialog.GetPrinter();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(150);
    const std::string pdf = dir.File("grid.pdf");
    printer->setOutputFileName(QString::fromStdString(pdf));
    grid.Print(&dialog);

    // Works out the pages again for a page of the printer's pixel size, to have a count to hold
    // against the finished PDF.
    FakePrinterDC dc(printer->width(), printer->height());
    CPrintInfo info;
    grid.OnBeginPrinting(&dc, &info);
    grid.OnEndPrinting(&dc, &info);
    // A single page would prove little about the division.
    ASSERT_GT(info.GetMaxPage(), 1u);

    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {QString::fromStdString(pdf)});
    // Fails if the program cannot be started or takes longer than 30 seconds.
    ASSERT_TRUE(pdfinfo.waitForFinished(30000));
    const QString report = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(report.contains(QString("Pages:           %1").arg(info.GetMaxPage())))
        << report.toStdString();

    const std::string png = dir.File("page");
    QProcess render;
    // Renders the first page alone and coarsely, which is enough to find print on it. With
    // -singlefile the name gets no page number, just ".png".
    render.start("pdftoppm", {"-f", "1", "-l", "1", "-r", "40", "-png", "-singlefile",
                              QString::fromStdString(pdf), QString::fromStdString(png)});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(QString::fromStdString(png + ".png"));
    ASSERT_FALSE(page.isNull());
    // Counts pixels darker than middle grey; a blank page has none, while cell texts give far more
    // than a few stray dots.
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);
}

} // namespace
