/*
 * Represents a region as a painter path plus a flag for the infinite one. An infinite region also
 * carries a huge square as its path, so that subtraction has an outline to cut from. Intersect and
 * Union use the flag for shortcuts, while Exclude, Xor and Complement work on the paths and clear
 * it.
 */
#include <gdi/GdiplusRegion.h>

#include <QPolygon>
#include <QRegion>

namespace Gdiplus {

namespace {

// GDI+ reports an infinite region as this square.
const QRectF kInfinite(-4194304.0, -4194304.0, 8388608.0, 8388608.0);

QPainterPath rectPath(const QRectF& r)
{
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    // Zero or negative sizes give an empty path.
    if (!r.isEmpty())
        p.addRect(r.normalized());
    return p;
}

} // namespace

Region::Region() : m_path(rectPath(kInfinite)), m_infinite(true) {}

Region::Region(const QRectF& rect) : m_path(rectPath(rect)) {}

Region::Region(const QPainterPath& path) : m_path(path) {}

void Region::MakeInfinite()
{
    m_path = rectPath(kInfinite);
    m_infinite = true;
}

void Region::MakeEmpty()
{
    m_path = QPainterPath();
    m_infinite = false;
}

void Region::Intersect(const Region& other)
{
    // An infinite region changes nothing in an intersection; if this one is infinite, the result
    // is simply the other.
    if (other.m_infinite)
        return;
    if (m_infinite) {
        *this = other;
        return;
    }
    m_path = m_path.intersected(other.m_path);
}

void Region::Union(const Region& other)
{
    if (m_infinite)
        return;
    if (other.m_infinite) {
        MakeInfinite();
        return;
    }
    m_path = m_path.united(other.m_path);
}

void Region::Exclude(const Region& other)
{
    // Cutting from an infinite region leaves the square with a hole, which counts as finite from
    // then on.
    m_path = m_path.subtracted(other.m_path);
    m_infinite = false;
}

void Region::Xor(const Region& other)
{
    // Both differences are taken before m_path is overwritten, since each needs the old outline.
    const QPainterPath a = m_path.subtracted(other.m_path);
    const QPainterPath b = other.m_path.subtracted(m_path);
    m_path = a.united(b);
    m_infinite = false;
}

void Region::Complement(const Region& other)
{
    m_path = other.m_path.subtracted(m_path);
    m_infinite = false;
}

BOOL Region::IsEmpty() const { return !m_infinite && m_path.boundingRect().isEmpty() ? 1 : 0; }

BOOL Region::IsVisible(float x, float y) const
{
    if (m_infinite)
        return kInfinite.contains(x, y) ? 1 : 0;
    return m_path.contains(QPointF(x, y)) ? 1 : 0;
}

QRectF Region::GetBounds() const
{
    if (m_infinite)
        return kInfinite;
    return m_path.boundingRect();
}

std::vector<QRect> Region::GetRegionScans() const
{
    std::vector<QRect> out;
    if (IsEmpty())
        return out;
    if (m_infinite) {
        out.push_back(kInfinite.toRect());
        return out;
    }
    // Corners are rounded to whole pixels, and QRegion splits the shape into rectangles. Passing
    // the fill rule on keeps holes as the path defines them.
    const QRegion region(m_path.toFillPolygon().toPolygon(), m_path.fillRule());
    out.assign(region.begin(), region.end());
    return out;
}

BOOL Region::Equals(const Region& other) const
{
    // An infinite region equals only another infinite one, even if a finite path covers the same
    // square.
    if (m_infinite || other.m_infinite)
        return m_infinite == other.m_infinite ? 1 : 0;
    // Regions are equal when the parts found in just one of them enclose no area, however their
    // outlines were built.
    const QPainterPath diff = m_path.subtracted(other.m_path).united(other.m_path.subtracted(m_path));
    return diff.boundingRect().isEmpty() ? 1 : 0;
}

} // namespace Gdiplus
