/*
 * Paints a line of text over a horizontal gradient with a one-pixel frame, taking its default
 * colours from the system palette once, at construction. SetWindowText only stores the text and
 * asks for a repaint; paintEvent then layers gradient, text and frame in that order, so the frame
 * stays on top.
 */
#include <lquiex/CLQGradientStatic.h>

#include <gdi/SysColor.h>

#include <QLinearGradient>
#include <QPainter>

namespace {

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

CLQGradientStatic::CLQGradientStatic()
    : m_start(GetSysColor(COLOR_ACTIVECAPTION)), m_end(GetSysColor(COLOR_BTNFACE)),
      m_textColour(GetSysColor(COLOR_CAPTIONTEXT)), m_frame(GetSysColor(COLOR_INACTIVECAPTION))
{
}

void CLQGradientStatic::SetWindowText(const char* text)
{
    m_text = text ? text : "";
    update();
}

void CLQGradientStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect client = rect();
    // From (left, top) in the start colour to (right - 1, bottom - 1) in the end colour.
    QLinearGradient gradient(client.left(), 0, client.right(), 0);
    gradient.setColorAt(0, toQColor(m_start));
    gradient.setColorAt(1, toQColor(m_end));
    painter.fillRect(client, gradient);
    if (m_font)
        painter.setFont(*m_font);
    painter.setPen(toQColor(m_textColour));
    const QString text = QString::fromUtf8(m_text.GetString());
    if (m_centre)
        painter.drawText(client, Qt::AlignCenter | Qt::TextSingleLine, text);
    else
        painter.drawText(client.adjusted(m_leftSpacing, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.setPen(toQColor(m_frame));
    // Shrunk by one because a one-pixel outline is drawn at x + width and y + height, which would
    // otherwise fall outside the widget.
    painter.drawRect(client.adjusted(0, 0, -1, -1));
}
