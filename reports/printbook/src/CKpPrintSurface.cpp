/*
 * Shows the pages of a document as framed sheets in rows and prints the same pages through a
 * QPrinter. DrawPreview and Print both call DrawPageContent, which works in twips from the
 * printable area's corner; they differ only in the transform set beforehand, which comes from the
 * zoom or from the printer's resolution. InitialisePrinter comes first, as it fills the page
 * measures and the zoom that drawing depends on. Derived classes supply their pages by overriding
 * DrawPageContent.
 */
#include "CKpPrintSurface.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Cuts off fractions: 12240 twips at 96 per inch are 816 pixels. The long long parameter keeps the
// product from overflowing.
int Pixels(long long twips, int perInch) { return static_cast<int>(twips * perInch / 1440); }

} // namespace

CKpPrintSurface::CKpPrintSurface() = default;
CKpPrintSurface::~CKpPrintSurface() = default;

void CKpPrintSurface::DrawPageFrame(QPainter& dc, int column, int row)
{
    // The origin also serves as the gap between sheets. With origin 10, pages 816 pixels wide and
    // 96 pixels per inch, column 1 runs from 2 * 10 + 816 = 836 to 2 * 10 + 1632 = 1652.
    // Converting the summed twips keeps rounding errors from adding up over the columns.
    const int p = m_pixelsPerInch;
    const int left = m_originX * (column + 1) + Pixels(1LL * m_pageWidth * column, p);
    const int right = m_originX * (column + 1) + Pixels(1LL * m_pageWidth * (column + 1), p);
    const int top = m_originY * (row + 1) + Pixels(1LL * m_pageHeight * row, p);
    const int bottom = m_originY * (row + 1) + Pixels(1LL * m_pageHeight * (row + 1), p);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setPen(QPen(Qt::black, 0));
    dc.setBrush(QColor(224, 224, 224));
    dc.drawRect(QRect(QPoint(left - 1, top - 1), QPoint(right, bottom)));
    // Two black strips, set in by a pixel at the top and left, form the sheet's shadow.
    dc.fillRect(QRect(QPoint(right + 1, top + 1), QPoint(right + 2, bottom + 3)), Qt::black);
    dc.fillRect(QRect(QPoint(left + 1, bottom + 1), QPoint(right + 3, bottom + 2)), Qt::black);
    const int pl = m_originX * (column + 1) + Pixels(1LL * m_pageWidth * column + m_marginLeft, p);
    const int pr = m_originX * (column + 1) + Pixels(1LL * m_pageWidth * (column + 1) - m_marginRight, p);
    const int pt = m_originY * (row + 1) + Pixels(1LL * m_pageHeight * row + m_marginTop, p);
    const int pb = m_originY * (row + 1) + Pixels(1LL * m_pageHeight * (row + 1) - m_marginBottom, p);
    // White covers the printable area, so the grey left around it shows the margins. QRect's
    // second corner is inclusive, hence the 1 taken off.
    dc.fillRect(QRect(QPoint(pl, pt), QPoint(pr - 1, pb - 1)), Qt::white);
    dc.restore();
}

void CKpPrintSurface::ComputePreviewExtent()
{
    const int perRow = std::max(1, GetPagesPerRow());
    // Rounds up: 5 pages at 2 per row give (5 + 1) / 2 = 3 rows.
    const int rows = (GetPageCount() + perRow - 1) / perRow;
    m_extentWidth = m_originX + perRow * (m_originX + Pixels(m_pageWidth, m_pixelsPerInch));
    m_extentHeight = m_originY + rows * (m_originY + Pixels(m_pageHeight, m_pixelsPerInch));
}

void CKpPrintSurface::TakePrinterMeasures()
{
    // The members are copies, so a change in the printer setup reaches the preview only through
    // Recompute.
    const PageMeasures& m = m_setup.Measures();
    m_pageWidth = TwipsOfThousandths(m.paperWidth);
    m_pageHeight = TwipsOfThousandths(m.paperHeight);
    m_marginLeft = TwipsOfThousandths(m.marginLeft);
    m_marginTop = TwipsOfThousandths(m.marginTop);
    m_marginRight = TwipsOfThousandths(m.marginRight);
    m_marginBottom = TwipsOfThousandths(m.marginBottom);
    m_unprintableLeft = TwipsOfThousandths(m.unprintableLeft);
    m_unprintableTop = TwipsOfThousandths(m.unprintableTop);
    m_unprintableRight = TwipsOfThousandths(m.unprintableRight);
    m_unprintableBottom = TwipsOfThousandths(m.unprintableBottom);
}

void CKpPrintSurface::Recompute()
{
    const int zoom = m_zoom;
    // SetZoom returns early when the zoom is unchanged; clearing it first makes the extent follow
    // the new page measures.
    m_zoom = 0;
    TakePrinterMeasures();
    SetZoom(zoom);
}

void CKpPrintSurface::DrawPageContent(QPainter& dc, int printableWidth, int printableHeight, int, bool)
{
    dc.save();
    dc.setPen(QPen(Qt::black, 0));
    dc.setBrush(Qt::NoBrush);
    // Draws whole one-inch squares only: a width of 9360 twips takes 6 and leaves 720 empty.
    for (int y = 0; y + 1440 <= printableHeight; y += 1440)
        for (int x = 0; x + 1440 <= printableWidth; x += 1440)
            dc.drawRect(QRect(x, y, 1440, 1440));
    dc.restore();
}

bool CKpPrintSurface::SetZoom(int zoom)
{
    if (zoom == m_zoom)
        return false;
    m_zoom = zoom;
    // With 96 screen pixels per inch, a zoom of 50 gives 48. The extent is computed from this
    // value, so it comes after.
    m_pixelsPerInch = zoom * m_screenPixelsPerInch / 100;
    ComputePreviewExtent();
    return true;
}

void CKpPrintSurface::InitialisePrinter(void* owner)
{
    m_setup.Initialise(owner, 1, GetPageCount(), 1000, 1000, 1000, 1000, DMORIENT_PORTRAIT);
    // Must be set before Recompute, which carries the current zoom through to SetZoom.
    m_zoom = 100;
    Recompute();
}

void CKpPrintSurface::DrawPreview(QPainter& dc, const QRect&)
{
    const int perRow = std::max(1, GetPagesPerRow());
    for (int i = 0; i < GetPageCount(); ++i) {
        // Pages fill the rows from the left: with 3 per row, page index 4 lands in column 1 of row
        // 1.
        const int column = i % perRow;
        const int row = i / perRow;
        dc.save();
        DrawPageFrame(dc, column, row);
        // One logical unit is one twip at the zoom, from the printable area's corner.
        const double x = Pixels(1LL * m_marginLeft + 1LL * column * m_pageWidth, m_pixelsPerInch) +
                         (column + 1) * m_originX;
        const double y =
            Pixels(1LL * m_marginTop + 1LL * row * m_pageHeight, m_pixelsPerInch) + (row + 1) * m_originY;
        const double scale = m_pixelsPerInch / 1440.0;
        // The transform is combined with the painter's current one, so without the save and
        // restore around each page the scales would multiply.
        dc.setTransform(QTransform(scale, 0, 0, scale, x, y), true);
        DrawPageContent(dc, m_pageWidth - m_marginLeft - m_marginRight,
                        m_pageHeight - m_marginTop - m_marginBottom, i, false);
        dc.restore();
    }
}

bool CKpPrintSurface::Print(const QString& documentName)
{
    QPrinter* printer = m_setup.GetPrinter();
    if (!printer)
        return false;
    // The name and the full-page mode have to be set before begin starts the job.
    printer->setDocName(documentName);
    printer->setFullPage(true);
    QPainter dc;
    if (!dc.begin(printer))
        return false;
    const PrinterMetrics metrics = CPrinterSetup::MetricsOf(*printer);
    const double px = metrics.logPixelsX;
    const double py = metrics.logPixelsY;
    // The device origin is the paper's corner here; the printer's own origin is its unprintable corner.
    const double x = metrics.physicalOffsetX + (m_marginLeft - m_unprintableLeft) * px / 1440;
    // With an offset of 50 at 300 dots per inch, 240 unprintable twips and a margin of 1440, this
    // gives 50 + 1200 * 300 / 1440 = 300 dots, one inch from the paper's edge.
    const double y = metrics.physicalOffsetY + (m_marginTop - m_unprintableTop) * py / 1440;
    const QTransform mapping(px / 1440, 0, 0, py / 1440, x, y);
    bool all = true;
    for (int i = 0; i < GetPageCount(); ++i) {
        // begin has already opened the first page, so a new one is asked for from the second on.
        if (i > 0 && !printer->newPage()) {
            all = false;
            break;
        }
        // Replaces the transform instead of combining, so nothing the previous page set in it
        // carries over.
        dc.setTransform(mapping);
        DrawPageContent(dc, m_pageWidth - m_marginLeft - m_marginRight,
                        m_pageHeight - m_marginTop - m_marginBottom, i, true);
    }
    if (!all) {
        printer->abort();
        return false;
    }
    // Finishing the job can fail as well, and its result is passed on.
    return dc.end();
}
