/*
 * Keeps one Qt region per object and gives it GDI region semantics. The create methods and
 * CombineRgn replace the held region and mark it created; DeleteObject empties it and clears that
 * mark, after which it can be created again. Rectangles go in and come out with exclusive right
 * and bottom edges, and results are classed by how many rectangles the region holds.
 */
#include <gdi/CRgn.h>

#include <QPolygon>

#include <algorithm>

namespace {

// Edges may come in either order. (10, 0, 2, 5) becomes left 2, width 8, so columns 2 to 9 are
// covered and the right edge is not.
QRect fromEdges(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    m_region = QRegion(fromEdges(left, top, right, bottom));
    m_created = true;
    return 1;
}

BOOL CRgn::CreateRectRgnIndirect(const RECT* rect)
{
    if (!rect)
        return 0;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom)
{
    m_region = QRegion(fromEdges(left, top, right, bottom), QRegion::Ellipse);
    m_created = true;
    return 1;
}

// Fewer than three points fail and leave the old region untouched. A fill mode other than WINDING
// counts as ALTERNATE, which leaves the centre of a five-pointed star empty.
BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 3)
        return 0;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(points[i].x, points[i].y);
    // ALTERNATE is 1, WINDING 2.
    m_region = QRegion(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    m_created = true;
    return 1;
}

// Either source may be this object, since the result is built before it is assigned. An unknown
// mode returns before anything changes.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!a || (mode != RGN_COPY && !b))
        return ERROR;
    switch (mode) {
    case RGN_AND:
        m_region = a->m_region.intersected(b->m_region);
        break;
    case RGN_OR:
        m_region = a->m_region.united(b->m_region);
        break;
    case RGN_XOR:
        m_region = a->m_region.xored(b->m_region);
        break;
    case RGN_DIFF:
        m_region = a->m_region.subtracted(b->m_region);
        break;
    case RGN_COPY:
        m_region = a->m_region;
        break;
    default:
        return ERROR;
    }
    m_created = true;
    return type();
}

int CRgn::GetRgnBox(RECT* rect) const
{
    if (!rect || !m_created)
        return ERROR;
    const QRect r = m_region.boundingRect();
    if (m_region.isEmpty())
        *rect = RECT{0, 0, 0, 0};
    else
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return type();
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_region.contains(QPoint(x, y)) ? 1 : 0; }

BOOL CRgn::DeleteObject()
{
    if (!m_created)
        return 0;
    m_region = QRegion();
    m_created = false;
    return 1;
}

std::vector<RECT> CRgn::GetRects() const
{
    std::vector<RECT> out;
    for (const QRect& r : m_region)
        out.push_back(RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
    return out;
}

// One rectangle is simple; an L shape needs two and is complex.
int CRgn::type() const
{
    if (m_region.isEmpty())
        return NULLREGION;
    return m_region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
