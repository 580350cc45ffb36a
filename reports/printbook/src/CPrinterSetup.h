#pragma once
// The printer and paper of a print job: the selected printer (a QPrinter standing for the device mode and
// names) and the page measures, all in thousandths of an inch.

#include <QString>

#include <functional>
#include <memory>

class CWnd;
class QPrinter;

// What the printer's information context tells: pixels per inch, physical size and offsets, printable
// resolution, all in device pixels.
struct PrinterMetrics
{
    int logPixelsX = 300;
    int logPixelsY = 300;
    int physicalWidth = 2500;
    int physicalHeight = 3300;
    int physicalOffsetX = 75;
    int physicalOffsetY = 12;
    int horzRes = 203;
    int vertRes = 266;
};

// Page measures in thousandths of an inch.
struct PageMeasures
{
    int paperWidth = 0;
    int paperHeight = 0;
    int unprintableLeft = 0;
    int unprintableTop = 0;
    int unprintableRight = 0;
    int unprintableBottom = 0;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
};

enum PaperOrientation
{
    DMORIENT_PORTRAIT = 1,
    DMORIENT_LANDSCAPE = 2,
};

class CPrinterSetup
{
public:
    CPrinterSetup();
    ~CPrinterSetup();
    CPrinterSetup(const CPrinterSetup&) = delete;
    CPrinterSetup& operator=(const CPrinterSetup&) = delete;

    // Local printers and connections; 0 means none. Tests replace the count (CI has no printer).
    static int GetPrinterCount();
    static void SetPrinterCountSource(std::function<int()> source);
    // Without any printer a PDF file in the user's documents folder stands in for one, when that folder
    // can be had.
    static bool CanPrint();

    // 0 when there is nothing to print on; otherwise selects the default printer (or the PDF stand-in)
    // and takes the measures.
    int Initialise(void* owner, int firstPage, int lastPage, int marginLeft, int marginTop, int marginRight,
                   int marginBottom, int orientation);
    // Takes the measures from the selected printer, or the defaults when there is none.
    void TakeMeasures();
    void TakeMeasures(const PrinterMetrics& m);
    void SetOrientation(int orientation);
    int GetOrientation() const { return m_orientation; }
    void SetMargins(int left, int top, int right, int bottom);
    // Puts `printer` in place of the selected one (the print dialog's choice) and measures it again.
    void SelectPrinter(std::unique_ptr<QPrinter> printer);

    // The platform's printer set-up dialog on the selected printer; when confirmed the orientation is
    // the dialog's and the measures are taken again. Whether it was confirmed.
    bool RunSetupDialog(CWnd* parent);
    // The platform's print dialog on a printer like the selected one: the printer chosen, null when
    // cancelled.
    std::unique_ptr<QPrinter> RunPrintDialog(CWnd* parent) const;
    // Whether the PDF stand-in is the selected printer (there is no printer).
    bool IsPdfStandIn() const { return m_pdfStandIn; }
    // The stand-in's job: a printer like the selected one writing a new "<documentName> <time>.pdf" in the
    // documents folder; null when that folder is gone.
    std::unique_ptr<QPrinter> NewPdfJob(const QString& documentName) const;

    QPrinter* GetPrinter() const { return m_printer.get(); }
    const PageMeasures& Measures() const { return m_measures; }
    int FirstPage() const { return m_firstPage; }
    int LastPage() const { return m_lastPage; }

    // The information context of a printer, as PrinterMetrics.
    static PrinterMetrics MetricsOf(const QPrinter& printer);

private:
    // A printer with the selected one's name, output and page layout.
    std::unique_ptr<QPrinter> Like() const;

    std::unique_ptr<QPrinter> m_printer;
    bool m_pdfStandIn = false;
    PageMeasures m_measures;
    void* m_owner = nullptr;
    int m_orientation = DMORIENT_PORTRAIT;
    int m_firstPage = 1;
    int m_lastPage = 1;
};
