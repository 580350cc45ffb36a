#pragma once
// The page canvas a grid prints on: a memory DC of the logical page that answers the printer's device
// capabilities, put on the printer page at the end of each page with the logical page scaled to the
// paper (the anisotropic mapping as a QPainter window and viewport).

#include <mfc/CBitmap.h>
#include <mfc/CDC.h>
#include <mfc/CSize.h>

class QPainter;
class QPrinter;

namespace lqgrid {

class GridPrintCanvas : public CDC
{
public:
    explicit GridPrintCanvas(QPrinter* printer);
    ~GridPrintCanvas() override;

    BOOL IsPrinting() const override { return TRUE; }
    int GetDeviceCaps(int index) const override;
    // A white page of the logical size (each side at most kMaxSide); FALSE when it cannot be made.
    BOOL StartPage(CSize logical);
    // Draws the page over the whole paper.
    void EndPage(QPainter& painter, CSize paper);

    static constexpr int kMaxSide = 16384;

private:
    QPrinter* m_printer;
    CBitmap m_page;
    HGDIOBJ m_previous = nullptr;
};

} // namespace lqgrid
