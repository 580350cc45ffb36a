#pragma once
// A child window that knows the printer and the paper, shows the page at 50 % and prints it.

#include "CKpPrintSurface.h"

#include <QWidget>

#include <memory>

class CPrintWnd : public QWidget, public CKpPrintSurface
{
public:
    explicit CPrintWnd(QWidget* parent = nullptr);

    // The printer with 10 mm margins, portrait, centred: what binding the window onto its control does.
    void SetUp();
    // Each margin in millimetres x 1000.
    void SetMarginsMM(int left, int top, int right, int bottom);
    // Portrait when `direction` is nonzero.
    void SetOrientation(int direction);
    void Centre();
    // Prints on the printer chosen in the print dialog: the layout is measured again for its paper
    // (objects keep their places), then the page is printed with `documentName`.
    bool PrintOn(std::unique_ptr<QPrinter> chosen, const QString& documentName);
    // The printer set-up dialog; when confirmed the page is measured again and centred.
    bool PrinterSetupDialog();

    // The page window of the print dialog draws the content; this one draws none.
    void DrawPageContent(QPainter&, int, int, int, bool) override {}

    // Thousandths of an inch of a length in millimetres x 1000.
    static constexpr int ThousandthsOfMM(int mm1000) { return static_cast<int>(mm1000 / 25.4); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
