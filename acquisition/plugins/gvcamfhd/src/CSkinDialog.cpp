/*
 * Paints a dialog from a bitmap and lets the user drag it by its client area, and paints a button
 * from a bitmap of four slices. The setters store their values and ask for a repaint or a new
 * mask, and the paint handlers only read that state. The button's mouse handlers keep two flags,
 * from which CurrentSlice picks the picture, and a finished click goes to the parent as
 * BN_CLICKED.
 */
#include "CSkinDialog.h"

#include <mfcwnd/WindowFunctions.h>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace gvcamfhd {

void CSkinDialog::SetBitmap(const QPixmap& bitmap, BackgroundMode mode)
{
    m_bitmap = bitmap;
    m_mode = mode;
    if (mode == Resize && !bitmap.isNull())
        resize(bitmap.size());
    UpdateMask();
    update();
}

void CSkinDialog::SetTransparentColor(const QColor& color)
{
    m_transparent = color;
    UpdateMask();
}

void CSkinDialog::UpdateMask()
{
    // Both setters call this, so they may come in either order; nothing happens until a bitmap and
    // a valid colour are present, and a default QColor is not valid.
    if (m_bitmap.isNull() || !m_transparent.isValid())
        return;
    const QImage image = m_bitmap.toImage();
    setMask(QBitmap::fromImage(image.createMaskFromColor(m_transparent.rgb(), Qt::MaskInColor)));
}

void CSkinDialog::paintEvent(QPaintEvent* e)
{
    if (m_bitmap.isNull()) {
        CDialog::paintEvent(e);
        return;
    }
    QPainter painter(this);
    switch (m_mode) {
    case Tile:
        painter.drawTiledPixmap(rect(), m_bitmap);
        break;
    case Center:
        // A bitmap 560 wide in a dialog 600 wide starts at x 20; a larger bitmap gets a negative
        // offset and is cropped on both sides.
        painter.drawPixmap((width() - m_bitmap.width()) / 2, (height() - m_bitmap.height()) / 2, m_bitmap);
        break;
    case Stretch:
        painter.drawPixmap(rect(), m_bitmap);
        break;
    case Normal:
    // Resize paints like Normal, as SetBitmap has already fitted the window to the bitmap.
    case Resize:
        painter.drawPixmap(0, 0, m_bitmap);
        break;
    }
}

void CSkinDialog::mousePressEvent(QMouseEvent* e)
{
    if (m_easyMove && e->button() == Qt::LeftButton) {
        m_dragging = true;
        m_grip = e->position().toPoint();
        return;
    }
    CDialog::mousePressEvent(e);
}

void CSkinDialog::mouseMoveEvent(QMouseEvent* e)
{
    // Positions are relative to the window. If the grip is at x 10 and the pointer now at x 14,
    // the window moves 4 to the right and the pointer is over x 10 again.
    if (m_dragging) {
        // The grip stays under the pointer.
        move(pos() + e->position().toPoint() - m_grip);
        return;
    }
    CDialog::mouseMoveEvent(e);
}

void CSkinDialog::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_dragging && e->button() == Qt::LeftButton) {
        m_dragging = false;
        return;
    }
    CDialog::mouseReleaseEvent(e);
}

void CHoverButton::SetBitmap(const QPixmap& bitmap)
{
    m_bitmap = bitmap;
    // The width should be a multiple of 4: 256 gives a button of 64. A null bitmap leaves the size
    // alone.
    if (!bitmap.isNull())
        resize(bitmap.width() / 4, bitmap.height());
    setCursor(Qt::PointingHandCursor);
    update();
}

// The order of the tests is the priority: disabled hides pressed, and pressed hides hovering.
int CHoverButton::CurrentSlice() const
{
    if (!isEnabled())
        return 3;
    if (m_pressed)
        return 2;
    return m_hover ? 1 : 0;
}

void CHoverButton::paintEvent(QPaintEvent*)
{
    if (m_bitmap.isNull())
        return;
    QPainter painter(this);
    const int slice = m_bitmap.width() / 4;
    painter.drawPixmap(0, 0, m_bitmap, CurrentSlice() * slice, 0, slice, m_bitmap.height());
}

void CHoverButton::enterEvent(QEnterEvent*)
{
    m_hover = true;
    update();
}

void CHoverButton::leaveEvent(QEvent*)
{
    m_hover = false;
    update();
}

void CHoverButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled()) {
        m_pressed = true;
        update();
    }
}

void CHoverButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    // Cleared wherever the pointer is, so the button never stays down; only a release inside it
    // counts as a click, and dragging off cancels it.
    m_pressed = false;
    update();
    if (rect().contains(e->position().toPoint()))
        NotifyParent(m_hWnd, BN_CLICKED);
}

} // namespace gvcamfhd
