#pragma once
// The print surface: page measures in twips (1440 per inch), the preview at a zoom in percent of real size,
// and printing. A derived class draws the page content once, in twips from the printable area's corner,
// for both the preview and the printer.

#include "CPrinterSetup.h"

#include <QString>

class QPainter;
class QRect;

class CKpPrintSurface
{
public:
    CKpPrintSurface();
    virtual ~CKpPrintSurface();

    virtual int GetPagesPerRow() const { return 1; }
    virtual int GetPageCount() const { return 1; }
    virtual QString GetDocumentName() const { return QStringLiteral("CKpPrintSurface - Document"); }
    // The page sheet and its printable area, in preview pixels.
    virtual void DrawPageFrame(QPainter& dc, int column, int row);
    virtual void ComputePreviewExtent();
    virtual void TakePrinterMeasures();
    virtual void Recompute();
    // `dc` maps twips from the printable area's corner; `printing` leaves out what only the screen shows.
    virtual void DrawPageContent(QPainter& dc, int printableWidth, int printableHeight, int page,
                                 bool printing);
    // False when the zoom was already `zoom`.
    virtual bool SetZoom(int zoom);
    virtual void InitialisePrinter(void* owner);
    virtual void DrawPreview(QPainter& dc, const QRect& rect);
    // Prints every page on the setup's printer; false (and no open job) when the document or a page
    // could not be started.
    virtual bool Print(const QString& documentName);

    CPrinterSetup& PrinterSetup() { return m_setup; }
    // Screen pixels per logical inch the zoom refers to (96 unless set).
    void SetScreenPixelsPerInch(int ppi) { m_screenPixelsPerInch = ppi; }

    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_marginLeft = 0;
    int m_marginTop = 0;
    int m_marginRight = 0;
    int m_marginBottom = 0;
    int m_unprintableLeft = 0;
    int m_unprintableTop = 0;
    int m_unprintableRight = 0;
    int m_unprintableBottom = 0;
    int m_zoom = 0;
    int m_pixelsPerInch = 0;
    int m_originX = 0;
    int m_originY = 0;
    int m_extentWidth = 0;
    int m_extentHeight = 0;

protected:
    CPrinterSetup m_setup;
    int m_screenPixelsPerInch = 96;
};

// Thousandths of an inch to twips.
constexpr int TwipsOfThousandths(int thousandths)
{
    return static_cast<int>(static_cast<long long>(thousandths) * 1440 / 1000);
}
