/*
 * Holds one QPrinter and turns its paper size and unprintable edges into thousandths of an inch.
 * Initialise creates it, as a PDF printer when none is installed, and later changes of orientation
 * or printer end in TakeMeasures. Margins are stored apart from that and survive a new
 * measurement. Print dialogs and PDF jobs work on printers made by Like, so the held one keeps its
 * settings.
 */
#include "CPrinterSetup.h"

#include "DocumentFiles.h"

#include <mfcwnd/CPrintDialog.h>
#include <mfcwnd/MessageBox.h>

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <ctime>

namespace {

// One source shared by all setups, created on first use. While it is empty, GetPrinterCount asks
// Qt.
std::function<int()>& PrinterCountSource()
{
    static std::function<int()> source;
    return source;
}

int Thousandths(int pixels, int perInch)
{
    // The product is formed in 64 bits before the division: 4960 pixels at 600 per inch give
    // 4960000 / 600 = 8266, with the fraction cut.
    return perInch > 0 ? static_cast<int>(static_cast<long long>(pixels) * 1000 / perInch) : 0;
}

} // namespace

CPrinterSetup::CPrinterSetup() = default;
CPrinterSetup::~CPrinterSetup() = default;

int CPrinterSetup::GetPrinterCount()
{
    if (PrinterCountSource())
        return PrinterCountSource()();
    return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

void CPrinterSetup::SetPrinterCountSource(std::function<int()> source)
{
    PrinterCountSource() = std::move(source);
}

// Without a printer a documents folder is enough, since pages can then go to PDF.
bool CPrinterSetup::CanPrint() { return GetPrinterCount() > 0 || !reportbook::DocumentsFolder().empty(); }

int CPrinterSetup::Initialise(void* owner, int firstPage, int lastPage, int marginLeft, int marginTop,
                              int marginRight, int marginBottom, int orientation)
{
    m_owner = owner;
    const bool standIn = GetPrinterCount() == 0;
    if (standIn && reportbook::DocumentsFolder().empty())
        return 0;
    // A printer from an earlier call is kept; only its page range, orientation, measures and
    // margins are set again.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (standIn) {
            m_printer->setOutputFormat(QPrinter::PdfFormat);
        } else {
            const QPrinterInfo def = QPrinterInfo::defaultPrinter();
            if (!def.isNull())
                m_printer->setPrinterName(def.printerName());
        }
    }
    m_pdfStandIn = standIn;
    // Full page puts the origin at the corner of the paper, not of the printable area, so the
    // unprintable edges have to be accounted for separately.
    m_printer->setFullPage(true);
    m_firstPage = firstPage;
    m_lastPage = lastPage;
    m_printer->setFromTo(firstPage, lastPage);
    m_orientation = orientation;
    m_printer->setPageOrientation(orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    // Measuring has to follow the orientation, because turning the page swaps its width and
    // height.
    TakeMeasures();
    SetMargins(marginLeft, marginTop, marginRight, marginBottom);
    return 1;
}

PrinterMetrics CPrinterSetup::MetricsOf(const QPrinter& printer)
{
    PrinterMetrics m;
    m.logPixelsX = printer.logicalDpiX();
    m.logPixelsY = printer.logicalDpiY();
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    const QMarginsF minimum = printer.pageLayout().minimumMargins();
    // Device pixels per point, for minimum margins taken as points: at 144 per inch it is 2, so an
    // 18 point margin becomes 36 pixels.
    const double perPoint = printer.resolution() / 72.0;
    m.physicalWidth = paper.width();
    m.physicalHeight = paper.height();
    m.physicalOffsetX = static_cast<int>(minimum.left() * perPoint);
    m.physicalOffsetY = static_cast<int>(minimum.top() * perPoint);
    m.horzRes = paper.width() - static_cast<int>((minimum.left() + minimum.right()) * perPoint);
    m.vertRes = paper.height() - static_cast<int>((minimum.top() + minimum.bottom()) * perPoint);
    (void)printable;
    return m;
}

void CPrinterSetup::TakeMeasures() { TakeMeasures(m_printer ? MetricsOf(*m_printer) : PrinterMetrics{}); }

void CPrinterSetup::TakeMeasures(const PrinterMetrics& m)
{
    // Each axis by its own resolution.
    m_measures.paperWidth = Thousandths(m.physicalWidth, m.logPixelsX);
    m_measures.paperHeight = Thousandths(m.physicalHeight, m.logPixelsY);
    m_measures.unprintableLeft = Thousandths(m.physicalOffsetX, m.logPixelsX);
    m_measures.unprintableTop = Thousandths(m.physicalOffsetY, m.logPixelsY);
    // The right edge is what the printable width and left edge leave over: paper 8500, printable
    // 8000 and left 250 give 250. The bottom is found the same way.
    m_measures.unprintableRight =
        m_measures.paperWidth - Thousandths(m.horzRes, m.logPixelsX) - m_measures.unprintableLeft;
    m_measures.unprintableBottom =
        m_measures.paperHeight - Thousandths(m.vertRes, m.logPixelsY) - m_measures.unprintableTop;
}

void CPrinterSetup::SetOrientation(int orientation)
{
    m_orientation = orientation;
    if (m_printer)
        m_printer->setPageOrientation(orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
    TakeMeasures();
}

// Takes thousandths of an inch and measures nothing; the page follows only when the caller
// recomputes it, as CPrintWnd::SetMarginsMM does.
void CPrinterSetup::SetMargins(int left, int top, int right, int bottom)
{
    m_measures.marginLeft = left;
    m_measures.marginTop = top;
    m_measures.marginRight = right;
    m_measures.marginBottom = bottom;
}

// The new printer takes on the orientation held here, whatever it was set to before.
// RunSetupDialog goes the other way and adopts the printer's.
void CPrinterSetup::SelectPrinter(std::unique_ptr<QPrinter> printer)
{
    m_printer = std::move(printer);
    if (m_printer) {
        m_printer->setFullPage(true);
        m_printer->setPageOrientation(m_orientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    }
    TakeMeasures();
}

bool CPrinterSetup::RunSetupDialog(CWnd* parent)
{
    CPrintDialog dialog(TRUE, PD_ALLPAGES, parent);
    // The dialog owns the printer while it is open, so m_printer is empty until it is taken back.
    dialog.SetPrinter(std::move(m_printer));
    const bool confirmed = dialog.DoModal() == IDOK;
    // Taken back on cancel as well, or the setup would be left without a printer.
    m_printer = dialog.TakePrinter();
    if (confirmed && m_printer) {
        m_printer->setFullPage(true);
        m_orientation = m_printer->pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE
                                                                                        : DMORIENT_PORTRAIT;
        TakeMeasures();
    }
    return confirmed;
}

// A QPrinter cannot be copied, so a new one gets the name, format, output file, page layout and
// page range. A setting outside these is not carried over.
std::unique_ptr<QPrinter> CPrinterSetup::Like() const
{
    auto like = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_printer) {
        like->setPrinterName(m_printer->printerName());
        like->setOutputFormat(m_printer->outputFormat());
        like->setOutputFileName(m_printer->outputFileName());
        like->setPageLayout(m_printer->pageLayout());
    }
    like->setFromTo(m_firstPage, m_lastPage);
    return like;
}

// Null means the dialog was cancelled. Otherwise the caller owns the printer, and the held one
// changes only if it is handed to SelectPrinter, as CPrintWnd::PrintOn does.
std::unique_ptr<QPrinter> CPrinterSetup::RunPrintDialog(CWnd* parent) const
{
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_USEDEVMODECOPIES, parent);
    if (m_printer)
        dialog.SetPrinter(Like());
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return dialog.TakePrinter();
}

std::unique_ptr<QPrinter> CPrinterSetup::NewPdfJob(const QString& documentName) const
{
    const std::string folder = reportbook::DocumentsFolder();
    // Null without a documents folder, so callers must check before printing.
    if (folder.empty())
        return nullptr;
    std::unique_ptr<QPrinter> job = Like();
    // Only the new job is switched to PDF, so a later print still goes to the chosen printer.
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(QString::fromStdString(
        reportbook::NewDocumentPath(folder, documentName.toStdString(), ".pdf", std::time(nullptr))));
    return job;
}
