/*
 * Paints the small schematic that shows where a calibration mark should lie in the video window.
 * SetKind stores the kind and requests a repaint, and paintEvent passes it to Render, which works
 * from its arguments alone.
 */
#include <lquimanager/CLQCalibrationImageStatic.h>

#include <QPainter>
#include <QPaintEvent>

void CLQCalibrationImageStatic::SetKind(int kind)
{
    m_nKind = kind;
    update();
}

void CLQCalibrationImageStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Render(painter, rect(), m_nKind);
}

void CLQCalibrationImageStatic::Render(QPainter& painter, const QRect& client, int kind)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The video window: the client rectangle shrunk by 2 on each side.
    const int left = client.left() + 2;
    const int top = client.top() + 2;
    const int width = client.width() - 4;
    const int height = client.height() - 4;
    if (width <= 0 || height <= 0) {
        painter.restore();
        return;
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(Qt::white);
    // With a one-pixel pen, Qt's outline extends one pixel beyond the given size, hence the minus
    // 1.
    painter.drawRect(left, top, width - 1, height - 1);
    // The window is divided into 16 by 12 units, and the mark is 4 vertical units across, so it
    // stays round at any aspect ratio. For a 160 by 120 window a unit is 10 and the diameter 40:
    // the left mark starts at x = 10, the right one at 150 - 40 = 110, the centred one at (60,
    // 40).
    const double u = width / 16.0;
    const double v = height / 12.0;
    const double diameter = 4.0 * height / 12.0;
    auto at = [](double value) { return static_cast<int>(value); };
    const QPen red(QColor(255, 0, 0), 0);
    // Where the circle (or the cross's square) of kinds 1 to 5 starts.
    double x1 = 6 * u, y1 = 4 * v;
    switch (kind) {
    case LQCIS_CIRCLE_LEFT:
    case LQCIS_CROSS_LEFT:
        x1 = 1 * u;
        break;
    case LQCIS_CIRCLE_RIGHT:
    case LQCIS_CROSS_RIGHT:
        x1 = 15 * u - diameter;
        break;
    case LQCIS_CIRCLE_TOP:
        y1 = 1 * v;
        break;
    case LQCIS_CIRCLE_BOTTOM:
        y1 = 11 * v - diameter;
        break;
    default:
        break;
    }
    const int ox = left, oy = top;
    // The range tests rely on the circle kinds and the cross kinds each being consecutive in the
    // enum. A kind that matches no branch leaves the white window empty.
    if (kind >= LQCIS_CIRCLE_CENTER && kind <= LQCIS_CIRCLE_BOTTOM) {
        painter.setPen(red);
        painter.setBrush(QColor(178, 178, 178));
        painter.drawEllipse(ox + at(x1), oy + at(y1), at(diameter), at(diameter));
    } else if (kind >= LQCIS_CROSS_CENTER && kind <= LQCIS_CROSS_RIGHT) {
        painter.setPen(red);
        const int l = at(x1), r = at(x1 + diameter);
        const int t = at(4.0 * height / 12.0), b = at(8.0 * height / 12.0);
        painter.drawLine(ox + l, oy + (t + b) / 2, ox + r, oy + (t + b) / 2);
        painter.drawLine(ox + (l + r) / 2, oy + t, ox + (l + r) / 2, oy + b);
    } else if (kind == LQCIS_LENGTHS) {
        painter.setPen(red);
        const int x2 = at(2 * u), x8 = at(8 * u), y5 = at(5 * v), y7 = at(7 * v);
        painter.drawLine(ox + x2, oy + (y5 + y7) / 2, ox + x8, oy + (y5 + y7) / 2);
        painter.drawLine(ox + x2, oy + y5, ox + x2, oy + y7);
        painter.drawLine(ox + x8, oy + y5, ox + x8, oy + y7);
        const int x10 = at(10 * u), x12 = at(12 * u), y3 = at(3 * v), y9 = at(9 * v);
        painter.drawLine(ox + (x10 + x12) / 2, oy + y3, ox + (x10 + x12) / 2, oy + y9);
        painter.drawLine(ox + x10, oy + y3, ox + x12, oy + y3);
        painter.drawLine(ox + x10, oy + y9, ox + x12, oy + y9);
    }
    painter.restore();
}
