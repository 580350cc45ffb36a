/*
 * Turns GDI+ style solid and hatch brushes into Qt brushes. A hatch brush stores its style and two
 * colours, and builds an 8x8 tile from a bit pattern when it is converted. Pattern decides which
 * styles are valid, both for the constructor's status and for the conversion.
 */
#include <gdi/GdiplusBrush.h>

#include <QColor>
#include <QImage>

#include <cstring>

namespace Gdiplus {

namespace {

// QColor takes alpha last. It is carried over, so translucent brushes stay translucent.
QColor qColor(const Color& c) { return QColor(c.GetR(), c.GetG(), c.GetB(), c.GetA()); }

} // namespace

Status SolidBrush::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

QBrush SolidBrush::ToQBrush() const { return QBrush(qColor(m_color)); }

HatchBrush::HatchBrush(int style, const Color& foreColor, const Color& backColor)
    : m_style(style), m_fore(foreColor), m_back(backColor)
{
    // The rows are discarded; the call only checks the style.
    BYTE rows[8];
    if (!Pattern(style, rows))
        m_status = InvalidParameter;
}

Status HatchBrush::GetForegroundColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_fore;
    return Ok;
}

Status HatchBrush::GetBackgroundColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_back;
    return Ok;
}

// Fills eight rows, top to bottom, with bit 7 as the leftmost pixel. Returns false and leaves them
// alone when the style is out of range. The table is indexed by style number, so its order must
// follow the style values.
bool HatchBrush::Pattern(int style, BYTE rows[8])
{
    // The line hatches and the percentage screens; the remaining decorative styles share the 50 % screen.
    static const BYTE kPatterns[18][8] = {
        {0xFF, 0, 0, 0, 0, 0, 0, 0},                      // horizontal
        {0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, // vertical
        {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // forward diagonal
        {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // backward diagonal
        {0xFF, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}, // cross
        {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // diagonal cross
        {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00}, // 5 %
        {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}, // 10 %
        {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}, // 20 %
        {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}, // 25 %
        {0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA, 0x11}, // 30 %
        {0xAA, 0x55, 0xAA, 0x51, 0xAA, 0x55, 0xAA, 0x15}, // 40 %
        {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}, // 50 %
        {0xAE, 0x55, 0xEA, 0x55, 0xAE, 0x55, 0xEA, 0x55}, // 60 %
        {0xEE, 0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55}, // 70 %
        {0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB, 0xEE, 0xBB}, // 75 %
        {0xEE, 0xFF, 0xBB, 0xFF, 0xEE, 0xFF, 0xBB, 0xFF}, // 80 %
        {0xFE, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF, 0xFF, 0xFF}, // 90 %
    };
    if (style < 0 || style >= HatchStyleTotal)
        return false;
    // Styles from 18 upwards have no row of their own, so style 20, for example, gets the 50 %
    // screen.
    std::memcpy(rows, kPatterns[style < 18 ? style : HatchStyle50Percent], 8);
    return true;
}

QBrush HatchBrush::ToQBrush() const
{
    BYTE rows[8];
    // An invalid style still paints, as a solid brush in the foreground colour.
    if (!Pattern(m_style, rows))
        return QBrush(qColor(m_fore));
    QImage tile(8, 8, QImage::Format_ARGB32);
    const QRgb fore = qColor(m_fore).rgba(), back = qColor(m_back).rgba();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            tile.setPixel(x, y, (rows[y] >> (7 - x)) & 1 ? fore : back);
    return QBrush(tile);
}

} // namespace Gdiplus
