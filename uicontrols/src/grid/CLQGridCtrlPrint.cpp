/*
 * Lays a grid out over printed pages and draws them. Print opens the printer, has OnBeginPrinting
 * measure the font and fix the page size and page count, calls OnPrint once per page, then has
 * OnEndPrinting drop the font. The layout is kept in members which OnPrint reads back, so the grid
 * and its margins must not change between those calls. Within a page, drawing is done in
 * coordinates local to one band (header, row headings, column headings, body or footer), and
 * m_PrintOrg is moved between bands to place each on the page.
 */
#include <lquiex/CLQGridCtrl.h>

#include "GridPrintCanvas.h"

#include <mfcwnd/CPrintDialog.h>
#include <mfcwnd/MessageBox.h>

#include <mfc/CDC.h>
#include <mfc/CFont.h>
#include <mfc/CPen.h>
#include <mfc/CPrintInfo.h>

#include <gdi/LogicalDpi.h>

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// The measuring text, 52 characters as the layout has always used them.
const char kMeasureText[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr BYTE kOutCharacterPrecis = 2;
constexpr BYTE kClipCharacterPrecis = 1;

// The first row (column) of each page: one that would overflow a page already holding some starts the
// next page, so a row taller than the page has a page of its own and no page is left empty.
std::vector<int> pageStarts(const CLQGridCtrl& grid, bool rows, int from, int to, long long limit)
{
    // The first start is put in before any size is looked at, so an empty range still yields one
    // page.
    std::vector<int> starts{from};
    long long sum = 0;
    for (int i = from; i < to; ++i) {
        const long long size = rows ? grid.GetRowHeight(i) : grid.GetColumnWidth(i);
        // With a limit of 100 and sizes 40, 50, 30, 120, 10 from index 0, the starts are 0, 2, 3
        // and 4. The sum > 0 test keeps a leading oversized item from opening a second page in
        // front of itself.
        if (sum > 0 && sum + size > limit) {
            starts.push_back(i);
            sum = 0;
        }
        sum += size;
    }
    return starts;
}

// The application title stands for the framework's title string.
CString applicationTitle() { return CString(QCoreApplication::applicationName().toUtf8().toStdString()); }

// The search begins at the widget itself and climbs through its parents to the first non-empty
// window title. A null widget, or a chain without titles, gives an empty string.
CString ancestorText(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget())
        if (!widget->windowTitle().isEmpty())
            return CString(widget->windowTitle().toUtf8().toStdString());
    return CString();
}

// The product is formed in 64 bits, and for a positive c halves round away from zero: 7 * 1 / 2
// gives 4, and -7 * 1 / 2 gives -4. A zero divisor gives 0.
int mulDiv(long long a, long long b, long long c)
{
    if (c == 0)
        return 0;
    const long long p = a * b;
    return static_cast<int>((p + (p >= 0 ? c / 2 : -c / 2)) / c);
}

// A bold font of the printer font, selected while it lives.
class BoldFont
{
public:
    BoldFont(CDC* dc, CFont* base) : m_dc(dc)
    {
        LOGFONT lf{};
        // Without a base font, or if the bold one cannot be created, nothing is selected and text
        // is drawn in whatever font the context already has.
        if (base && base->GetLogFont(&lf)) {
            lf.lfWeight = FW_BOLD;
            if (m_font.CreateFontIndirect(&lf))
                m_previous = dc->SelectObject(&m_font);
        }
    }
    // The destructor body runs before m_font is destroyed, so the bold font is out of the context
    // by the time it is deleted.
    ~BoldFont()
    {
        if (m_previous)
            m_dc->SelectObject(m_previous);
    }

private:
    CDC* m_dc;
    CFont m_font;
    HGDIOBJ m_previous = nullptr;
};

} // namespace

// Left and right count average character widths; the header, footer and gap count character
// heights. A negative argument leaves its setting as it was, while zero is accepted. The two
// arrays are matched by position, so they must keep the same order.
void CLQGridCtrl::SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom,
                                     int gap)
{
    int* margins[] = {&m_nHeaderHeight, &m_nFooterHeight, &m_nLeftMargin, &m_nRightMargin,
                      &m_nTopMargin,    &m_nBottomMargin, &m_nGap};
    const int values[] = {header, footer, left, right, top, bottom, gap};
    for (int i = 0; i < 7; ++i)
        if (values[i] >= 0)
            *margins[i] = values[i];
}

void CLQGridCtrl::GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom,
                                     int& gap) const
{
    header = m_nHeaderHeight;
    footer = m_nFooterHeight;
    left = m_nLeftMargin;
    right = m_nRightMargin;
    top = m_nTopMargin;
    bottom = m_nBottomMargin;
    gap = m_nGap;
}

void CLQGridCtrl::Print(CPrintDialog* printDialog)
{
    // Holds the dialog made here until the function returns, because both the printer and
    // info.m_pPD refer to it throughout the job. A dialog supplied by the caller is not shown
    // again and stays the caller's.
    std::unique_ptr<CPrintDialog> own;
    if (!printDialog) {
        own = std::make_unique<CPrintDialog>(
            FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION,
            this);
        if (own->DoModal() != IDOK)
            return;
        printDialog = own.get();
    }
    QPrinter* printer = printDialog->GetPrinter();
    if (!printer)
        return;
    CString name = applicationTitle();
    if (name.IsEmpty())
        name = ancestorText(this);
    printer->setDocName(QString::fromUtf8(name.GetString()));

    lqgrid::GridPrintCanvas canvas(printer);
    CPrintInfo info;
    info.m_pPD = printDialog;
    info.m_rectDraw = CRect(0, 0, canvas.GetDeviceCaps(HORZRES), canvas.GetDeviceCaps(VERTRES));
    // Sets the page range the loop below depends on. If it returns early, m_PrinterFont stays
    // null, which is what the next test looks for.
    OnBeginPrinting(&canvas, &info);
    if (!m_PrinterFont || info.GetMaxPage() < info.GetMinPage()) {
        // The page source could not lay the pages out: print nothing rather than every possible page.
        OnEndPrinting(&canvas, &info);
        return;
    }
    QPainter painter;
    bool ok = painter.begin(printer);
    for (UINT page = info.GetMinPage(); ok && page <= info.GetMaxPage(); ++page) {
        // QPainter::begin already opens the first page, so a new one is requested only from the
        // second page on.
        if (page > info.GetMinPage())
            ok = printer->newPage();
        if (!ok || !canvas.StartPage(m_LogicalPageSize)) {
            ok = false;
            break;
        }
        info.m_nCurPage = page;
        OnPrint(&canvas, &info);
        canvas.EndPage(painter, m_PaperSize);
    }
    OnEndPrinting(&canvas, &info);
    // The painter is active only if begin succeeded. After a failed page the job is aborted before
    // the painter ends, as ending it normally would finish the document.
    if (painter.isActive()) {
        if (!ok)
            printer->abort();
        painter.end();
    }
}

void CLQGridCtrl::OnBeginPrinting(CDC* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    // Used only to read the screen's resolution, which the WYSIWYG page size is derived from.
    CDC screen;
    if (!screen.CreateCompatibleDC(nullptr))
        return;
    // At least 1, since both values are divisors below.
    const int printerX = std::max(1, dc->GetDeviceCaps(LOGPIXELSX));
    const int printerY = std::max(1, dc->GetDeviceCaps(LOGPIXELSY));
    const int screenX = screen.GetDeviceCaps(LOGPIXELSX);
    const int screenY = screen.GetDeviceCaps(LOGPIXELSY);

    LOGFONT lf{};
    lf.lfHeight = -10;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = kOutCharacterPrecis;
    lf.lfClipPrecision = kClipCharacterPrecis;
    std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
    m_PrinterFont = std::make_unique<CFont>();
    m_PrinterFont->CreateFontIndirect(&lf);
    HGDIOBJ previous = dc->SelectObject(m_PrinterFont.get());
    const CSize measured = dc->GetTextExtent(kMeasureText, 52);
    // The average character width, rounded down: an extent of 338 over 52 characters gives 6.
    // Margins and bands are all sized in this unit, so it must be set before any of them is worked
    // out.
    m_CharSize = CSize(measured.cx / 52, measured.cy);
    const int marginWidth = (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;

    m_PaperSize = CSize(dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    if (m_bWysiwygPrinting) {
        // Multiplying first keeps the precision: 4800 printer pixels at 600 dpi with a 96 dpi
        // screen give 768, and three quarters of that is 576 logical units.
        m_LogicalPageSize.cx = m_PaperSize.cx * screenX / printerX * 3 / 4;
        m_LogicalPageSize.cy = m_PaperSize.cy * screenY / printerY * 3 / 4;
    } else {
        // The page is made as wide as the whole grid plus its margins, so the columns are scaled
        // to fit one sheet. The height follows the paper's proportions: a width of 1000 on 4800 by
        // 6800 paper gives 1417.
        m_LogicalPageSize.cx = GetVirtualWidth() + marginWidth;
        m_LogicalPageSize.cy = mulDiv(m_LogicalPageSize.cx, m_PaperSize.cy, m_PaperSize.cx);
    }
    // What is left for body rows. The gap counts twice, below the header and above the footer. A
    // height of 1417 with header 2, footer 2, gap 1, character height 16 and fixed rows of 20
    // leaves 1417 - 96 - 20 = 1301.
    m_nPageHeight = m_LogicalPageSize.cy - (m_nHeaderHeight + m_nFooterHeight + 2 * m_nGap) * m_CharSize.cy -
                    GetFixedRowHeight();
    int pages = static_cast<int>(pageStarts(*this, true, m_nFixedRows, m_nRows, m_nPageHeight).size());
    m_nPageWidth = m_LogicalPageSize.cx - GetFixedColumnWidth() - marginWidth;
    m_nPageMultiplier = 1;
    if (m_bWysiwygPrinting) {
        // Columns too wide for one sheet continue on sheets side by side, so each band of rows
        // takes this many pages.
        m_nPageMultiplier =
            static_cast<int>(pageStarts(*this, false, m_nFixedCols, m_nCols, m_nPageWidth).size());
        pages *= m_nPageMultiplier;
    }
    info->SetMaxPage(static_cast<UINT>(pages));
    info->m_nCurPage = 1;
    if (previous)
        dc->SelectObject(previous);
}

// Also makes later OnPrint calls return at once, because they test this font.
void CLQGridCtrl::OnEndPrinting(CDC*, CPrintInfo*) { m_PrinterFont.reset(); }

void CLQGridCtrl::PrintOneCell(CDC* dc, int row, int col, CRect rect)
{
    CLQGridCellBase* cell = GetCell(row, col);
    if (!cell || cell->IsMergeWithOthers())
        return;
    if (cell->IsMerged()) {
        CRect whole;
        // Only the size of the merged range is used; its position comes from the page layout. If
        // the range has no rectangle, the cell keeps its own.
        if (GetCellRangeRect(cell->GetMergeRange(), &whole))
            rect = CRect(rect.left, rect.top, rect.left + whole.Width(), rect.top + whole.Height());
    }
    cell->PrintCell(dc, row, col, ToCanvas(rect));
}

void CLQGridCtrl::PrintLine(CDC* dc, int x1, int y1, int x2, int y2)
{
    const CPoint from(x1 - m_PrintOrg.x, y1 - m_PrintOrg.y);
    dc->MoveTo(from.x, from.y);
    dc->LineTo(x2 - m_PrintOrg.x, y2 - m_PrintOrg.y);
}

void CLQGridCtrl::PrintBandText(CDC* dc, const CRect& rect, const CString& left, UINT leftFormat,
                                const CString& right, UINT rightFormat)
{
    BoldFont bold(dc, m_PrinterFont.get());
    const int mode = dc->SetBkMode(TRANSPARENT);
    CRect canvasRect = ToCanvas(rect);
    if (!left.IsEmpty())
        dc->DrawText(left, &canvasRect, leftFormat);
    // Built afresh because the first DrawText was given a pointer to the rectangle and may have
    // changed it.
    canvasRect = ToCanvas(rect);
    if (!right.IsEmpty())
        dc->DrawText(right, &canvasRect, rightFormat);
    dc->SetBkMode(mode);
}

void CLQGridCtrl::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (!dc || !info || !m_PrinterFont)
        return;
    HGDIOBJ previousFont = dc->SelectObject(m_PrinterFont.get());
    CPen black(PS_SOLID, 0, RGB(0, 0, 0));
    HGDIOBJ previousPen = dc->SelectObject(&black);
    const int marginWidth = (m_nLeftMargin + m_nRightMargin) * m_CharSize.cx;
    // The mode comes first, as GDI ignores window and viewport extents in the fixed mapping modes.
    // Together the extents scale the logical page onto the paper.
    dc->SetMapMode(MM_ANISOTROPIC);
    dc->SetWindowExt(m_LogicalPageSize);
    dc->SetViewportExt(m_PaperSize);
    // The origin is subtracted from coordinates when drawing, so a negative x moves everything
    // right by the left margin.
    m_PrintOrg = CPoint(-m_nLeftMargin * m_CharSize.cx, 0);

    // Header band, then the body from y = 0 below the header, the gap and the column headings.
    info->m_rectDraw = CRect(0, 0, m_LogicalPageSize.cx - marginWidth, m_nHeaderHeight * m_CharSize.cy);
    PrintHeader(dc, info);
    // With header 2, gap 1, character height 16 and fixed rows of 20, body y = 0 now lands at 32 +
    // 16 + 20 = 68 on the page.
    m_PrintOrg.y -= m_nHeaderHeight * m_CharSize.cy + m_nGap * m_CharSize.cy + GetFixedRowHeight();

    // The page's band of rows and its place among the pages side by side.
    const int multiplier = std::max(1, m_nPageMultiplier);
    const int page = static_cast<int>(info->m_nCurPage);
    // Pages run across before they run down. With 3 pages side by side, page 5 gives band (5 + 2)
    // / 3 = 2 and column offset 4 % 3 = 1: the second band of rows, second sheet across.
    const int band = (page + multiplier - 1) / multiplier;
    const int columnOffset = (page - 1) % multiplier;
    const std::vector<int> rowStarts = pageStarts(*this, true, m_nFixedRows, m_nRows, m_nPageHeight);
    const std::vector<int> colStarts = pageStarts(*this, false, m_nFixedCols, m_nCols, m_nPageWidth);
    m_nCurrPrintRow = band - 1 < static_cast<int>(rowStarts.size())
                          ? rowStarts[static_cast<std::size_t>(band - 1)]
                          : m_nRows;
    m_nPrintColumn = columnOffset < static_cast<int>(colStarts.size())
                         ? colStarts[static_cast<std::size_t>(columnOffset)]
                         : m_nCols;

    // Must run before the body loop, which advances m_nCurrPrintRow, and before the origin moves
    // right past the fixed columns.
    PrintRowButtons(dc, info);

    const int fixedWidth = GetFixedColumnWidth();
    info->m_rectDraw.bottom = GetFixedRowHeight();
    m_PrintOrg.y += GetFixedRowHeight();
    // Headings are measured from the left edge of the fixed columns, so the limit is widened by
    // their width for this call. It has to be taken back afterwards, because the next page
    // computes its column starts from m_nPageWidth.
    m_nPageWidth += fixedWidth;
    // On the first sheet across, the headings run in one pass from column 0. On the others,
    // PrintColumnHeadings repeats the fixed columns before the sheet's own.
    if (m_nPrintColumn == m_nFixedCols) {
        const int keep = m_nPrintColumn;
        m_nPrintColumn = 0;
        PrintColumnHeadings(dc, info);
        m_nPrintColumn = keep;
    } else {
        PrintColumnHeadings(dc, info);
    }
    m_nPageWidth -= fixedWidth;
    m_PrintOrg.x -= fixedWidth;
    m_PrintOrg.y -= GetFixedRowHeight();

    // A grid with fixed rows only still gets its one page, with header and headings but neither
    // body nor footer.
    if (m_nCurrPrintRow < m_nRows) {
        int top = 0;
        for (bool first = true; m_nCurrPrintRow < m_nRows; ++m_nCurrPrintRow, first = false) {
            const int height = GetRowHeight(m_nCurrPrintRow);
            // Edges are inclusive, so a row of height 20 at top 0 ends at 19. On a page height of
            // 100, a row ending at 99 fits and one ending at 100 does not.
            int bottom = top + height - 1;
            const bool clipped = bottom >= m_nPageHeight;
            // A row taller than the whole page is printed cut at the page's foot, on a page of its own.
            if (clipped && !first)
                break;
            if (clipped)
                bottom = m_nPageHeight - 1;
            int left = 0;
            for (int col = m_nPrintColumn; col < m_nCols; ++col) {
                const int width = GetColumnWidth(col);
                int right = left + width - 1;
                if (right >= m_nPageWidth) {
                    // A later column that does not fit ends the row here; the sheet's first column
                    // is cut at the page edge instead, so that it still appears.
                    if (col != m_nPrintColumn)
                        break;
                    right = m_nPageWidth - 1;
                }
                // Hidden rows and columns draw nothing, and a zero width leaves the next column's
                // left edge where it was.
                if (width > 0 && height > 0)
                    PrintOneCell(dc, m_nCurrPrintRow, col, CRect(left, top, right, bottom));
                left = right + 1;
            }
            top = bottom + 1;
            if (clipped) {
                ++m_nCurrPrintRow;
                break;
            }
        }
        // Nothing that overflowed the last row stays visible.
        const CRect rest = ToCanvas(CRect(0, top, m_LogicalPageSize.cx, m_LogicalPageSize.cy));
        dc->FillSolidRect(&rest, RGB(255, 255, 255));

        info->m_rectDraw.bottom = m_nFooterHeight * m_CharSize.cy;
        // Puts the footer's y = 0 at the page height less the footer height: with 1417 and a
        // footer of 32, at 1385.
        m_PrintOrg =
            CPoint(-m_nLeftMargin * m_CharSize.cx, m_nFooterHeight * m_CharSize.cy - m_LogicalPageSize.cy);
        PrintFooter(dc, info);
    }
    m_PrintOrg = CPoint(0, 0);
    dc->SelectObject(previousPen);
    if (previousFont)
        dc->SelectObject(previousFont);
}

void CLQGridCtrl::PrintColumnHeadings(CDC* dc, CPrintInfo*)
{
    if (!dc)
        return;
    HGDIOBJ previous = m_PrinterFont ? dc->SelectObject(m_PrinterFont.get()) : nullptr;
    int top = 0;
    for (int row = 0; row < m_nFixedRows; ++row) {
        const int height = GetRowHeight(row);
        // A right edge of -1 makes the first cell start at 0, because PrintFixedRowCells begins
        // each cell one past the previous right edge. The same rectangle goes to both calls, so
        // the second continues where the fixed columns ended.
        CRect rect(-1, top, -1, top + height - 1);
        int ok = 1;
        if (m_nPrintColumn >= m_nFixedCols)
            PrintFixedRowCells(0, m_nFixedCols, row, rect, dc, ok);
        PrintFixedRowCells(m_nPrintColumn, m_nCols, row, rect, dc, ok);
        top += height;
    }
    if (previous)
        dc->SelectObject(previous);
}

void CLQGridCtrl::PrintFixedRowCells(int startColumn, int stopColumn, int& row, CRect& rect, CDC* dc, int& ok)
{
    for (int col = startColumn; col < stopColumn; ++col) {
        rect.left = rect.right + 1;
        rect.right = rect.left + GetColumnWidth(col) - 1;
        // m_nPageWidth here is the limit widened by OnPrint, covering the fixed columns as well as
        // the sheet's own.
        if (rect.right > m_nPageWidth)
            break;
        PrintOneCell(dc, row, col, rect);
        ok = 0;
    }
}

void CLQGridCtrl::PrintRowButtons(CDC* dc, CPrintInfo*)
{
    if (!dc)
        return;
    HGDIOBJ previous = m_PrinterFont ? dc->SelectObject(m_PrinterFont.get()) : nullptr;
    const bool horizontal = m_nGridLines == GVL_HORZ || m_nGridLines == GVL_BOTH;
    const bool vertical = m_nGridLines == GVL_VERT || m_nGridLines == GVL_BOTH;
    bool firstCell = true;
    int left = 0;
    for (int col = 0; col < m_nFixedCols; ++col) {
        const int width = GetColumnWidth(col);
        int top = 0;
        for (int row = m_nCurrPrintRow; row < m_nRows; ++row) {
            const int height = GetRowHeight(row);
            const CRect rect(left, top, left + width - 1, top + height - 1);
            if (rect.bottom > m_nPageHeight)
                break;
            PrintOneCell(dc, row, col, rect);
            if (horizontal) {
                // From the second column on, the line starts one unit further left so that it
                // joins the line of the column before.
                PrintLine(dc, rect.left - (col > 0 ? 1 : 0), rect.bottom, rect.right, rect.bottom);
                if (firstCell)
                    PrintLine(dc, rect.left, rect.top - 1, rect.right, rect.top - 1);
            }
            if (vertical) {
                PrintLine(dc, rect.right, rect.top - (row > 0 ? 1 : 0), rect.right, rect.bottom);
                // Each cell draws its right edge, so only the first column needs a left one.
                if (col == 0)
                    PrintLine(dc, rect.left, rect.top - (row > 0 ? 1 : 0), rect.left, rect.bottom);
            }
            firstCell = false;
            top += height;
        }
        left += width;
    }
    if (previous)
        dc->SelectObject(previous);
}

void CLQGridCtrl::PrintHeader(CDC* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    // A copy in band coordinates, as set by OnPrint; PrintBandText and PrintLine apply m_PrintOrg
    // themselves.
    const CRect rect = info->m_rectDraw;
    PrintBandText(dc, rect, ancestorText(this), kCentred, applicationTitle(), kRight);
    PrintLine(dc, rect.left, rect.bottom, rect.right, rect.bottom);
}

void CLQGridCtrl::PrintFooter(CDC* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    const CRect rect = info->m_rectDraw;
    CString pageText;
    pageText.Format("Page %d of %d", static_cast<int>(info->m_nCurPage),
                    static_cast<int>(info->GetMaxPage()));
    char date[128] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The %c format follows the current C locale, so the wording and length of the date vary with
    // it.
    std::strftime(date, sizeof date, "%c", &local);
    PrintLine(dc, rect.left, rect.top, rect.right, rect.top);
    // Cells drawn earlier on the page may have left another text colour, so black is set here and
    // the former colour put back afterwards.
    const COLORREF text = dc->SetTextColor(RGB(0, 0, 0));
    PrintBandText(dc, rect, pageText, kLeft, CString(date), kRight);
    dc->SetTextColor(text);
}
