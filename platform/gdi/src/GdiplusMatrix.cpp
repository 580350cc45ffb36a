/*
 * Offers GDI+ matrix operations on top of a QTransform. Translate, Scale, Rotate, RotateAt and
 * Multiply hand a transform to combine, which places it before or after the current one. Changing
 * calls record their result in m_status, while GetElements and TransformPoints only return theirs.
 */
#include <gdi/GdiplusMatrix.h>

namespace Gdiplus {

// With a translation by (10, 0) held, prepending a scale by 2 takes x = 1 to 12, and appending it
// takes x = 1 to 22.
Status Matrix::combine(const QTransform& op, MatrixOrder order)
{
    // QTransform a * b applies a first, as GDI+ prepending does.
    m_t = order == MatrixOrderPrepend ? op * m_t : m_t * op;
    return m_status = Ok;
}

Status Matrix::Reset()
{
    m_t.reset();
    return m_status = Ok;
}

Status Matrix::GetElements(REAL* m) const
{
    if (!m)
        return InvalidParameter;
    const qreal e[6] = {m_t.m11(), m_t.m12(), m_t.m21(), m_t.m22(), m_t.dx(), m_t.dy()};
    for (int i = 0; i < 6; ++i)
        m[i] = static_cast<REAL>(e[i]);
    return Ok;
}

Status Matrix::Translate(REAL dx, REAL dy, MatrixOrder order)
{
    return combine(QTransform::fromTranslate(dx, dy), order);
}

Status Matrix::Scale(REAL sx, REAL sy, MatrixOrder order)
{
    return combine(QTransform::fromScale(sx, sy), order);
}

Status Matrix::Rotate(REAL angle, MatrixOrder order)
{
    QTransform r;
    r.rotate(angle);
    return combine(r, order);
}

Status Matrix::RotateAt(REAL angle, const PointF& centre, MatrixOrder order)
{
    // Each call prepends, so the last one acts first: centre to origin, turn, move back. Turning
    // (11, 0) by 90 about (10, 0) gives (10, 1).
    QTransform r;
    r.translate(centre.X, centre.Y);
    r.rotate(angle);
    r.translate(-centre.X, -centre.Y);
    return combine(r, order);
}

Status Matrix::Multiply(const Matrix* other, MatrixOrder order)
{
    if (!other)
        return m_status = InvalidParameter;
    return combine(other->m_t, order);
}

Status Matrix::Invert()
{
    bool invertible = false;
    const QTransform inverse = m_t.inverted(&invertible);
    // A singular matrix is refused and left as it was.
    if (!invertible)
        return m_status = InvalidParameter;
    m_t = inverse;
    return m_status = Ok;
}

Status Matrix::TransformPoints(PointF* points, INT count) const
{
    if (!points || count < 0)
        return InvalidParameter;
    for (INT i = 0; i < count; ++i) {
        const QPointF q = m_t.map(QPointF(points[i].X, points[i].Y));
        points[i] = PointF(static_cast<REAL>(q.x()), static_cast<REAL>(q.y()));
    }
    return Ok;
}

} // namespace Gdiplus
