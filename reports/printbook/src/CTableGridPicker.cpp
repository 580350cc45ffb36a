/*
 * Lets the user choose a table size by sweeping over a grid of cells. Open shows the window and
 * grabs the mouse, moves update the column and row counts, and releasing the left button hands
 * them to the callback and closes the window. A right click closes it with no choice made.
 */
#include "CTableGridPicker.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int kBorder = 1;
}

CTableGridPicker::CTableGridPicker(std::function<void(int, int)> chosen)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_chosen(std::move(chosen))
{
    // Closing also deletes the object, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    resize(kSize, kSize);
}

void CTableGridPicker::Open(QPoint screenTopLeft)
{
    m_left = screenTopLeft.x();
    m_top = screenTopLeft.y();
    move(screenTopLeft);
    show();
    grabMouse();
}

void CTableGridPicker::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    dc.fillRect(rect(), QColor(212, 208, 200));
    dc.setPen(Qt::black);
    dc.drawRect(rect().adjusted(0, 0, -1, -1));
    const int inside = kBorder;
    const int clientWidth = width() - 2 * inside;
    const int clientHeight = height() - 2 * inside;
    dc.translate(inside, inside);
    for (int y = 4; y + 26 <= clientHeight; y += kCell)
        for (int x = 4; x + 26 <= clientWidth; x += kCell) {
            // A cell is a 26 pixel grey square with a 24 pixel field inside; with m_columns 2 and
            // m_rows 1 the first two fields of the top row are dark blue.
            dc.fillRect(x, y, 26, 26, QColor(128, 128, 128));
            const bool chosen = (x - 4) / kCell < m_columns && (y - 4) / kCell < m_rows;
            dc.fillRect(x + 1, y + 1, 24, 24, chosen ? QColor(10, 36, 106) : QColor(Qt::white));
        }
}

void CTableGridPicker::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint() - QPoint(kBorder, kBorder);
    const int clientWidth = width() - 2 * kBorder;
    const int clientHeight = height() - 2 * kBorder;
    const bool held = event->buttons() & Qt::LeftButton;
    const bool outside = p.x() < 0 || p.y() < 0 || p.x() >= clientWidth || p.y() >= clientHeight;
    if (held) {
        // Leaving the right or lower edge with the button held adds a cell that way.
        int w = width();
        int h = height();
        if (p.x() >= clientWidth - 4)
            w += kCell;
        if (p.y() >= clientHeight - 4)
            h += kCell;
        if (w != width() || h != height())
            resize(w, h);
    } else if (outside) {
        // Without the grab, clicks outside reach other windows again; a press inside takes it
        // back.
        releaseMouse();
    }
    // The width is read again after a possible resize, so a pointer that has just widened the
    // window can now fall within the limit and count.
    if (p.x() < width() - 2 * kBorder - 4)
        m_columns = std::max(0, CellsAt(p.x()));
    if (p.y() < height() - 2 * kBorder - 4)
        m_rows = std::max(0, CellsAt(p.y()));
    repaint();
}

void CTableGridPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        releaseMouse();
        close();
        return;
    }
    grabMouse();
}

void CTableGridPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    releaseMouse();
    // Releasing before a cell was reached still gives a 1 by 1 table.
    const int columns = std::max(1, m_columns);
    const int rows = std::max(1, m_rows);
    if (m_chosen)
        m_chosen(columns, rows);
    close();
}
