/*
 * Keeps a pen's colour, width, dashes and caps, and converts them to a QPen for stroking. Custom
 * caps are clones owned by the pen, so copying a pen clones them again; ToQPen leaves them out and
 * DrawPath draws them itself. A setter that refuses its input keeps the old value and sets
 * m_status, which later successful setters do not clear.
 */
#include <gdi/GdiplusPen.h>

#include <QColor>

#include <cmath>

namespace Gdiplus {

namespace {

std::unique_ptr<CustomLineCap> copyOf(const CustomLineCap* cap)
{
    return cap ? std::unique_ptr<CustomLineCap>(cap->Clone()) : nullptr;
}

} // namespace

Pen::Pen(const Color& color, REAL width) : m_color(color)
{
    if (SetWidth(width) != Ok)
        m_status = InvalidParameter;
}

Pen::Pen(const Pen& other)
    : m_color(other.m_color), m_width(other.m_width), m_dashStyle(other.m_dashStyle), m_dash(other.m_dash),
      m_startCap(other.m_startCap), m_endCap(other.m_endCap),
      m_customStart(copyOf(other.m_customStart.get())), m_customEnd(copyOf(other.m_customEnd.get())),
      m_status(other.m_status)
{
}

Pen& Pen::operator=(const Pen& other)
{
    if (this != &other) {
        // All copying happens before the first swap, so an exception while cloning a cap leaves
        // this pen intact. The old caps are freed along with the local copy.
        Pen copy(other);
        std::swap(m_color, copy.m_color);
        std::swap(m_width, copy.m_width);
        std::swap(m_dashStyle, copy.m_dashStyle);
        std::swap(m_dash, copy.m_dash);
        std::swap(m_startCap, copy.m_startCap);
        std::swap(m_endCap, copy.m_endCap);
        std::swap(m_customStart, copy.m_customStart);
        std::swap(m_customEnd, copy.m_customEnd);
        std::swap(m_status, copy.m_status);
    }
    return *this;
}

Pen::~Pen() = default;

Status Pen::SetColor(const Color& color)
{
    m_color = color;
    return Ok;
}

Status Pen::GetColor(Color* color) const
{
    if (!color)
        return InvalidParameter;
    *color = m_color;
    return Ok;
}

Status Pen::SetWidth(REAL width)
{
    if (!std::isfinite(width) || width < 0)
        return m_status = InvalidParameter;
    m_width = width;
    return Ok;
}

Status Pen::SetDashStyle(DashStyle style)
{
    // The preset patterns of GDI+, in pen widths.
    switch (style) {
    case DashStyleSolid:
        m_dash.clear();
        break;
    case DashStyleDash:
        m_dash = {3, 1};
        break;
    case DashStyleDot:
        m_dash = {1, 1};
        break;
    case DashStyleDashDot:
        m_dash = {3, 1, 1, 1};
        break;
    case DashStyleDashDotDot:
        m_dash = {3, 1, 1, 1, 1, 1};
        break;
    case DashStyleCustom:
        // Keeps whatever pattern is there, even one from a preset: after DashStyleDash it stays
        // {3, 1}, and after solid it becomes {1, 1}.
        if (m_dash.empty())
            m_dash = {1, 1};
        break;
    default:
        return m_status = InvalidParameter;
    }
    m_dashStyle = style;
    return Ok;
}

Status Pen::SetDashPattern(const REAL* pattern, INT count)
{
    if (!pattern || count <= 0 || count > 1024)
        return m_status = InvalidParameter;
    std::vector<REAL> dash(pattern, pattern + count);
    // Checked on a local copy, so a refused pattern leaves the old one in force. The negated test
    // also catches NaN.
    for (REAL d : dash)
        if (!(d > 0) || !std::isfinite(d))
            return m_status = InvalidParameter;
    m_dash = std::move(dash);
    m_dashStyle = DashStyleCustom;
    return Ok;
}

Status Pen::GetDashPattern(REAL* pattern, INT count) const
{
    if (!pattern || count < GetDashPatternCount())
        return InvalidParameter;
    std::copy(m_dash.begin(), m_dash.end(), pattern);
    return Ok;
}

Status Pen::SetStartCap(LineCap cap)
{
    m_startCap = cap;
    // DrawPath draws a custom cap whenever one is present, so choosing a plain cap has to remove
    // it.
    m_customStart.reset();
    return Ok;
}

Status Pen::SetEndCap(LineCap cap)
{
    m_endCap = cap;
    m_customEnd.reset();
    return Ok;
}

Status Pen::SetCustomStartCap(const CustomLineCap* cap)
{
    if (!cap)
        return m_status = InvalidParameter;
    // The pen holds its own clone and never keeps the caller's pointer.
    m_customStart = copyOf(cap);
    m_startCap = LineCapCustom;
    return Ok;
}

Status Pen::SetCustomEndCap(const CustomLineCap* cap)
{
    if (!cap)
        return m_status = InvalidParameter;
    m_customEnd = copyOf(cap);
    m_endCap = LineCapCustom;
    return Ok;
}

QPen Pen::ToQPen() const
{
    QPen pen(QColor(m_color.GetR(), m_color.GetG(), m_color.GetB(), m_color.GetA()));
    // Width 0 gives a cosmetic QPen, drawn one pixel wide whatever the transform.
    pen.setWidthF(m_width);
    // Qt has one cap for both ends; round or square only when both ends ask for it.
    Qt::PenCapStyle cap = Qt::FlatCap;
    if (m_startCap == m_endCap && m_startCap == LineCapRound)
        cap = Qt::RoundCap;
    else if (m_startCap == m_endCap && m_startCap == LineCapSquare)
        cap = Qt::SquareCap;
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    // An empty pattern means a solid line. Qt measures dashes in pen widths just as m_dash does,
    // so the numbers pass unscaled.
    if (!m_dash.empty()) {
        QList<qreal> dashes;
        for (REAL d : m_dash)
            dashes.append(d);
        // Qt expects dash and gap pairs, so an odd pattern repeats its last entry: {2, 1, 3}
        // becomes {2, 1, 3, 3}.
        if (dashes.size() % 2)
            dashes.append(dashes.back());
        pen.setDashPattern(dashes);
    }
    return pen;
}

} // namespace Gdiplus
