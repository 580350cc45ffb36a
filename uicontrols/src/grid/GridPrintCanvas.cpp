/*
 * Lets a grid draw a page into a memory bitmap and then paints that bitmap onto the printer.
 * StartPage must succeed before the drawing, and EndPage copies the result; the bitmap stays
 * selected until the next StartPage or the destructor.
 */
#include "GridPrintCanvas.h"

#include <gdi/BitmapFile.h>
#include <gdi/LogicalDpi.h>

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace lqgrid {

GridPrintCanvas::GridPrintCanvas(QPrinter* printer) : m_printer(printer) { CreateCompatibleDC(nullptr); }

GridPrintCanvas::~GridPrintCanvas()
{
    // GDI does not delete a bitmap that is selected into a DC, so the old one goes back before
    // m_page is destroyed.
    if (m_previous)
        SelectObject(m_previous);
}

int GridPrintCanvas::GetDeviceCaps(int index) const
{
    if (!m_printer)
        return CDC::GetDeviceCaps(index);
    switch (index) {
    case HORZRES:
        return m_printer->width();
    case VERTRES:
        return m_printer->height();
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_printer->resolution();
    case NUMCOLORS:
        // GDI reports -1 for devices with more than 256 colours, and 2 stands for black and white.
        return m_printer->colorMode() == QPrinter::GrayScale ? 2 : -1;
    default:
        return CDC::GetDeviceCaps(index);
    }
}

BOOL GridPrintCanvas::StartPage(CSize logical)
{
    if (m_previous) {
        SelectObject(m_previous);
        m_previous = nullptr;
    }
    m_page.DeleteObject();
    // A size of 20000 by 0 becomes 16384 by 1.
    const int width = std::clamp<int>(logical.cx, 1, kMaxSide);
    const int height = std::clamp<int>(logical.cy, 1, kMaxSide);
    // A bitmap of the screen's format: a fresh memory DC's own would be black and white.
    HDC screen = ::GetDC(nullptr);
    const HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    ::ReleaseDC(nullptr, screen);
    if (!bitmap || !m_page.Attach(bitmap))
        return FALSE;
    m_previous = SelectObject(&m_page);
    FillSolidRect(0, 0, width, height, RGB(255, 255, 255));
    return TRUE;
}

void GridPrintCanvas::EndPage(QPainter& painter, CSize paper)
{
    const QImage image = ImageFromBitmap(static_cast<HBITMAP>(m_page.GetSafeHandle()));
    if (image.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setViewport(0, 0, paper.cx, paper.cy);
    // Each axis scales separately: a page of 1000 by 1400 on paper of 4000 by 7000 grows 4 times
    // across and 5 times down.
    painter.setWindow(0, 0, image.width(), image.height());
    painter.drawImage(0, 0, image);
    painter.restore();
}

} // namespace lqgrid
