/*
 * Stores a path as a list of figures, each a QPainterPath with a closed flag, and builds, measures
 * and walks it in GDI+ terms. Lines and arcs extend the last figure through openFigure, while
 * shapes and text arrive whole through addClosed. The closing edge exists only as the flag:
 * ToQPainterPath adds it for drawing and hit tests, but the point and type queries read the stored
 * elements. The iterator takes the types when built and later reads points from the path itself,
 * so that path must outlive it and stay unchanged meanwhile.
 */
#include <gdi/GdiplusGraphicsPath.h>

#include <gdi/GdiplusFont.h>
#include <gdi/GdiplusPen.h>

#include <QFontMetricsF>
#include <QPainterPathStroker>

#include <cmath>

namespace Gdiplus {

namespace {

QPointF q(const PointF& p) { return QPointF(p.X, p.Y); }

bool finite(const PointF& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// Text outlines are built at this pixel size and scaled to the em size, so sizes need not be integers.
constexpr int kReferencePixels = 256;

} // namespace

Status GraphicsPath::Reset()
{
    // Besides the figures, an earlier failure status and a winding fill mode are dropped too.
    m_figures.clear();
    m_newFigure = true;
    m_fillMode = FillModeAlternate;
    return m_status = Ok;
}

Status GraphicsPath::SetFillMode(FillMode mode)
{
    if (mode != FillModeAlternate && mode != FillModeWinding)
        return fail(InvalidParameter);
    m_fillMode = mode;
    return Ok;
}

// Only marks the break. The figure is created by the next add, so repeated calls leave no empty
// figures behind.
Status GraphicsPath::StartFigure()
{
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::CloseFigure()
{
    // When m_newFigure is set the last figure is already finished, so a CloseFigure right after
    // StartFigure must leave it open.
    if (!m_figures.empty() && !m_newFigure)
        m_figures.back().closed = true;
    m_newFigure = true;
    return Ok;
}

Status GraphicsPath::CloseAllFigures()
{
    for (Figure& f : m_figures)
        f.closed = true;
    m_newFigure = true;
    return Ok;
}

// Returns the path to extend, with its current point at start. If a figure is open elsewhere, a
// line bridges the gap: (0, 0)-(10, 0) followed by (20, 0)-(30, 0) becomes one figure with three
// lines. The reference points into m_figures, so it is good only until another figure is added.
QPainterPath& GraphicsPath::openFigure(const PointF& start)
{
    if (m_newFigure || m_figures.empty()) {
        m_figures.push_back(Figure{});
        m_figures.back().path.moveTo(q(start));
        m_newFigure = false;
    } else if (m_figures.back().path.currentPosition() != q(start)) {
        m_figures.back().path.lineTo(q(start));
    }
    return m_figures.back().path;
}

// Setting m_newFigure keeps a following line from running on from the finished shape.
void GraphicsPath::addClosed(const QPainterPath& p)
{
    m_figures.push_back(Figure{p, true});
    m_newFigure = true;
}

Status GraphicsPath::AddLine(const PointF& a, const PointF& b)
{
    if (!finite(a) || !finite(b))
        return fail(InvalidParameter);
    openFigure(a).lineTo(q(b));
    return Ok;
}

Status GraphicsPath::AddLines(const PointF* points, INT count)
{
    if (!points || count < 1)
        return fail(InvalidParameter);
    // The points are checked before openFigure touches the path, so a rejected array leaves the
    // figures as they were.
    for (INT i = 0; i < count; ++i)
        if (!finite(points[i]))
            return fail(InvalidParameter);
    QPainterPath& p = openFigure(points[0]);
    for (INT i = 1; i < count; ++i)
        p.lineTo(q(points[i]));
    return Ok;
}

Status GraphicsPath::AddArc(const RectF& rect, REAL startAngle, REAL sweepAngle)
{
    // Written as !(x > 0) so that a NaN size is refused along with zero and negative ones.
    if (!std::isfinite(startAngle) || !std::isfinite(sweepAngle) || !(rect.Width > 0) || !(rect.Height > 0))
        return fail(InvalidParameter);
    // Qt counts angles the other way round on screen.
    const QRectF r(rect.X, rect.Y, rect.Width, rect.Height);
    // A scratch path finds the arc's first point, which openFigure needs to join it to an open
    // figure. For the rectangle (0, 0, 100, 100), start 0 and sweep 90 run from (100, 50) to (50,
    // 100).
    QPainterPath start;
    start.arcMoveTo(r, -startAngle);
    const QPointF s = start.currentPosition();
    QPainterPath& p = openFigure(PointF(static_cast<REAL>(s.x()), static_cast<REAL>(s.y())));
    // Sweeps beyond a full turn are cut to one, so 450 draws as 360.
    p.arcTo(r, -startAngle, -std::clamp(sweepAngle, -360.0f, 360.0f));
    return Ok;
}

Status GraphicsPath::AddPolygon(const PointF* points, INT count)
{
    if (!points || count < 2)
        return fail(InvalidParameter);
    // Built apart from m_figures, so a bad point halfway through leaves the path unchanged.
    QPainterPath p;
    for (INT i = 0; i < count; ++i) {
        if (!finite(points[i]))
            return fail(InvalidParameter);
        i == 0 ? p.moveTo(q(points[i])) : p.lineTo(q(points[i]));
    }
    addClosed(p);
    return Ok;
}

Status GraphicsPath::AddRectangle(const RectF& rect)
{
    // The corners are not checked here; AddPolygon refuses non-finite ones.
    const PointF corners[4] = {PointF(rect.X, rect.Y), PointF(rect.X + rect.Width, rect.Y),
                               PointF(rect.X + rect.Width, rect.Y + rect.Height),
                               PointF(rect.X, rect.Y + rect.Height)};
    return AddPolygon(corners, 4);
}

Status GraphicsPath::AddEllipse(const RectF& rect)
{
    if (!std::isfinite(rect.X) || !std::isfinite(rect.Y) || !std::isfinite(rect.Width) ||
        !std::isfinite(rect.Height))
        return fail(InvalidParameter);
    QPainterPath p;
    p.addEllipse(QRectF(rect.X, rect.Y, rect.Width, rect.Height));
    addClosed(p);
    return Ok;
}

Status GraphicsPath::AddString(const WCHAR* text, INT length, const FontFamily* family, INT style,
                               REAL emSize, const RectF& layout, const StringFormat* format)
{
    if (!text || !family || !(emSize > 0) || !std::isfinite(emSize))
        return fail(InvalidParameter);
    // A negative length means that the text ends at its first zero character.
    if (length < 0) {
        length = 0;
        while (text[length])
            ++length;
    }
    const QString all = QString::fromUtf16(text, length);
    QFont font(family->Name());
    font.setPixelSize(kReferencePixels);
    font.setBold(style & FontStyleBold);
    font.setItalic(style & FontStyleItalic);
    font.setUnderline(style & FontStyleUnderline);
    font.setStrikeOut(style & FontStyleStrikeout);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    // Metrics and outlines are taken at the reference size and multiplied by this: an em size of
    // 64, if under the cap, gives 64 / 256 = 0.25.
    const double scale = std::min(emSize, Font::kMaxEmSize) / double(kReferencePixels);
    // Only line feeds break lines. The layout width is used for alignment, not for wrapping or
    // clipping.
    const QStringList lines = all.split(QLatin1Char('\n'));
    const double lineHeight = metrics.lineSpacing() * scale;
    const double total = lineHeight * lines.size();
    const StringFormat* f = format ? format : StringFormat::GenericDefault();
    auto share = [](StringAlignment a) {
        return a == StringAlignmentCenter ? 0.5 : a == StringAlignmentFar ? 1.0 : 0.0;
    };
    const double top = layout.Y + (layout.Height - total) * share(f->GetLineAlignment());
    QPainterPath outline;
    for (int i = 0; i < lines.size(); ++i) {
        const double width = metrics.horizontalAdvance(lines[i]) * scale;
        const double left = layout.X + (layout.Width - width) * share(f->GetAlignment());
        QPainterPath line;
        // addText positions the baseline, so the ascent moves the top of the line to y = 0.
        line.addText(QPointF(0, metrics.ascent()), font, lines[i]);
        // QTransform calls prepend, so points are scaled first and then moved; left and top are
        // already in final units.
        QTransform t;
        t.translate(left, top + i * lineHeight);
        t.scale(scale, scale);
        outline.addPath(t.map(line));
    }
    // The whole text becomes one figure with many subpaths. Blank text adds nothing, and an open
    // figure can then still be extended.
    if (!outline.isEmpty())
        addClosed(outline);
    return Ok;
}

Status GraphicsPath::AddPath(const GraphicsPath* other, BOOL connect)
{
    if (!other)
        return fail(InvalidParameter);
    const std::vector<Figure> figures = other->m_figures; // other may be this path
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Joining needs an open figure on both sides and affects only the first one added. Its
        // opening move turns into a line, so (0, 0)-(10, 0) joined with (20, 0)-(30, 0) is one
        // figure of four points.
        if (i == 0 && connect && !m_newFigure && !m_figures.empty() && !figures[0].closed) {
            QPainterPath& p = m_figures.back().path;
            const QPainterPath& src = figures[0].path;
            for (int e = 0; e < src.elementCount(); ++e) {
                const QPainterPath::Element el = src.elementAt(e);
                if (el.isMoveTo() || el.isLineTo())
                    p.lineTo(el.x, el.y);
                else if (el.isCurveTo() && e + 2 < src.elementCount()) {
                    // A cubic takes up three elements, so the index skips the two used here.
                    p.cubicTo(el, src.elementAt(e + 1), src.elementAt(e + 2));
                    e += 2;
                }
            }
            continue;
        }
        m_figures.push_back(figures[i]);
    }
    // Later lines continue the last added figure if it is open. An empty source leaves the flag
    // alone.
    m_newFigure = figures.empty() ? m_newFigure : figures.back().closed;
    return Ok;
}

Status GraphicsPath::Transform(const Matrix* matrix)
{
    if (!matrix)
        return fail(InvalidParameter);
    for (Figure& f : m_figures)
        f.path = matrix->Transform().map(f.path);
    return Ok;
}

QPainterPath GraphicsPath::ToQPainterPath() const
{
    QPainterPath all;
    all.setFillRule(m_fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const Figure& f : m_figures) {
        QPainterPath p = f.path;
        // Closed on a copy, because closing may add an element and the stored points must still
        // match GetPointCount.
        if (f.closed)
            p.closeSubpath();
        all.addPath(p);
    }
    return all;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const
{
    if (!bounds)
        return InvalidParameter;
    QPainterPath all = ToQPainterPath();
    if (matrix)
        all = matrix->Transform().map(all);
    QRectF r = all.isEmpty() ? QRectF() : all.boundingRect();
    // Half the pen width is added on each side after the matrix, unscaled: a 10 by 10 box with a
    // pen of width 4 reports 14 by 14.
    if (pen && !all.isEmpty()) {
        const double h = pen->GetWidth() / 2.0;
        r.adjust(-h, -h, h, h);
    }
    *bounds = RectF(static_cast<REAL>(r.x()), static_cast<REAL>(r.y()), static_cast<REAL>(r.width()),
                    static_cast<REAL>(r.height()));
    return Ok;
}

INT GraphicsPath::GetPointCount() const
{
    INT n = 0;
    for (const Figure& f : m_figures)
        n += f.path.elementCount();
    return n;
}

Status GraphicsPath::GetPathPoints(PointF* points, INT count) const
{
    // The array must hold every point; a smaller one is refused before anything is written.
    if (!points || count < GetPointCount())
        return InvalidParameter;
    INT k = 0;
    for (const Figure& f : m_figures)
        for (int e = 0; e < f.path.elementCount(); ++e) {
            const QPainterPath::Element el = f.path.elementAt(e);
            points[k++] = PointF(static_cast<REAL>(el.x), static_cast<REAL>(el.y));
        }
    return Ok;
}

Status GraphicsPath::GetPathTypes(BYTE* types, INT count) const
{
    if (!types || count < GetPointCount())
        return InvalidParameter;
    INT k = 0;
    for (const Figure& f : m_figures) {
        const int n = f.path.elementCount();
        for (int e = 0; e < n; ++e) {
            const QPainterPath::Element el = f.path.elementAt(e);
            // The two elements that follow a curve-to are neither move nor line, so all three
            // points of a cubic are typed as Bezier.
            BYTE t = el.isMoveTo()   ? PathPointTypeStart
                     : el.isLineTo() ? PathPointTypeLine
                                     : PathPointTypeBezier;
            // A subpath ends before the next move or at the figure's end.
            const bool last = e + 1 == n || f.path.elementAt(e + 1).isMoveTo();
            // A figure may hold several subpaths, as text does, so each one's last point gets the
            // flag. A triangle gives start, line, and line with close.
            if (last && f.closed)
                t |= PathPointTypeCloseSubpath;
            types[k++] = t;
        }
    }
    return Ok;
}

BOOL GraphicsPath::IsVisible(REAL x, REAL y) const
{
    return ToQPainterPath().contains(QPointF(x, y)) ? 1 : 0;
}

BOOL GraphicsPath::IsOutlineVisible(REAL x, REAL y, const Pen* pen) const
{
    QPainterPathStroker stroker;
    // Pens thinner than one unit are widened to one, which leaves a hairline something to hit.
    stroker.setWidth(pen ? std::max(pen->GetWidth(), 1.0f) : 1.0);
    return stroker.createStroke(ToQPainterPath()).contains(QPointF(x, y)) ? 1 : 0;
}

GraphicsPathIterator::GraphicsPathIterator(const GraphicsPath* path) : m_path(path)
{
    if (!path)
        return;
    m_types.resize(static_cast<std::size_t>(path->GetPointCount()));
    path->GetPathTypes(m_types.data(), static_cast<INT>(m_types.size()));
    // The low three bits hold the point type; the mask drops flags such as the closing one.
    for (std::size_t i = 0; i < m_types.size(); ++i)
        if ((m_types[i] & 0x7) == PathPointTypeStart)
            m_starts.push_back(static_cast<INT>(i));
}

INT GraphicsPathIterator::NextSubpath(INT* start, INT* end, BOOL* isClosed)
{
    if (m_next >= m_starts.size())
        return 0;
    const INT s = m_starts[m_next];
    // A subpath runs up to the point before the next start: starts 0 and 4 among 7 points give
    // 0-3, then 4-6.
    const INT e =
        m_next + 1 < m_starts.size() ? m_starts[m_next + 1] - 1 : static_cast<INT>(m_types.size()) - 1;
    ++m_next;
    if (start)
        *start = s;
    if (end)
        *end = e;
    if (isClosed)
        *isClosed = (m_types[static_cast<std::size_t>(e)] & PathPointTypeCloseSubpath) ? 1 : 0;
    return e - s + 1;
}

INT GraphicsPathIterator::NextSubpath(GraphicsPath* path, BOOL* isClosed)
{
    if (!path)
        return 0;
    // The target is emptied before the source is read, so it must not be the path being iterated.
    path->Reset();
    INT start = 0, end = 0;
    BOOL closed = 0;
    const INT count = m_path ? NextSubpath(&start, &end, &closed) : 0;
    if (!count)
        return 0;
    // Points are numbered across the figures in order; the subpath lies inside one figure.
    QPainterPath copy;
    INT k = 0;
    // k counts the points in the figures before f. With figures of 3 and 5 points and start 3, the
    // first is skipped and the second is copied from its element 0.
    for (const GraphicsPath::Figure& f : m_path->m_figures) {
        const int n = f.path.elementCount();
        if (k + n <= start) {
            k += n;
            continue;
        }
        for (int e = start - k; e <= end - k && e < n; ++e) {
            const QPainterPath::Element el = f.path.elementAt(e);
            if (e == start - k)
                copy.moveTo(el.x, el.y);
            else if (el.isCurveTo() && e + 2 < n) {
                copy.cubicTo(el, f.path.elementAt(e + 1), f.path.elementAt(e + 2));
                e += 2;
            } else
                copy.lineTo(el.x, el.y);
        }
        break;
    }
    path->m_figures.push_back(GraphicsPath::Figure{copy, closed != 0});
    path->m_newFigure = true;
    if (isClosed)
        *isClosed = closed;
    return count;
}

} // namespace Gdiplus
