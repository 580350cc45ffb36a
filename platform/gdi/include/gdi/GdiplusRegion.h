#pragma once
// The GDI+ region: an area in float pixel coordinates built from rectangles and outlines and combined with
// the set operations. A default region is infinite, as in GDI+. Outlines are kept as a QPainterPath; the
// scan rectangles cover the pixels the region fills (rectangles with integer corners map exactly).

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <vector>

namespace Gdiplus {

class GDILAYER_EXPORT Region
{
public:
    Region(); // infinite
    explicit Region(const QRectF& rect);
    explicit Region(const QPainterPath& path);
    Region(const Region& other) = default;
    Region& operator=(const Region& other) = default;
    ~Region() = default;

    Region* Clone() const { return new Region(*this); }

    void MakeInfinite();
    void MakeEmpty();
    void Intersect(const Region& other);
    void Intersect(const QRectF& rect) { Intersect(Region(rect)); }
    void Union(const Region& other);
    void Union(const QRectF& rect) { Union(Region(rect)); }
    void Exclude(const Region& other);
    void Exclude(const QRectF& rect) { Exclude(Region(rect)); }
    void Xor(const Region& other);
    // This region becomes other minus this region.
    void Complement(const Region& other);

    BOOL IsEmpty() const;
    BOOL IsInfinite() const { return m_infinite ? 1 : 0; }
    // Containment of a point, without a graphics context.
    BOOL IsVisible(float x, float y) const;
    // Smallest rectangle holding the region (the GDI+ infinite extent for an infinite region).
    QRectF GetBounds() const;
    // Pixel rectangles, sorted top to bottom, that together cover the filled pixels.
    std::vector<QRect> GetRegionScans() const;
    BOOL Equals(const Region& other) const;

    const QPainterPath& Path() const { return m_path; }

private:
    QPainterPath m_path;
    bool m_infinite = false;
};

} // namespace Gdiplus
