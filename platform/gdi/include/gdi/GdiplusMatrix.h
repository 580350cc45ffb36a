#pragma once
// The GDI+ affine matrix on QTransform. Both use row vectors ([x y 1] * M), so elements map one to one:
// m11 m12 m21 m22 dx dy. Prepend applies the new operation before the matrix, Append after it.

#include <gdi/gdilayer_export.h>

#include <gdi/GdiplusStartup.h>
#include <gdi/GdiplusTypes.h>

#include <QTransform>

namespace Gdiplus {

enum MatrixOrder
{
    MatrixOrderPrepend = 0,
    MatrixOrderAppend = 1,
};

class GDILAYER_EXPORT Matrix
{
public:
    Matrix() = default;
    Matrix(REAL m11, REAL m12, REAL m21, REAL m22, REAL dx, REAL dy) : m_t(m11, m12, m21, m22, dx, dy) {}
    explicit Matrix(const QTransform& t) : m_t(t) {}

    Matrix* Clone() const { return new Matrix(m_t); }
    Status Reset();
    // Elements in the order m11, m12, m21, m22, dx, dy.
    Status GetElements(REAL* m) const;
    Status Translate(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status Scale(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    // Degrees; positive turns +x towards +y (clockwise on screen).
    Status Rotate(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status RotateAt(REAL angle, const PointF& centre, MatrixOrder order = MatrixOrderPrepend);
    Status Multiply(const Matrix* other, MatrixOrder order = MatrixOrderPrepend);
    // InvalidParameter for a singular matrix, which stays as it was.
    Status Invert();
    BOOL IsInvertible() const { return m_t.isInvertible() ? 1 : 0; }
    BOOL IsIdentity() const { return m_t.isIdentity() ? 1 : 0; }
    Status TransformPoints(PointF* points, INT count = 1) const;
    Status GetLastStatus() const { return m_status; }

    const QTransform& Transform() const { return m_t; }

private:
    Status combine(const QTransform& op, MatrixOrder order);

    QTransform m_t;
    Status m_status = Ok;
};

} // namespace Gdiplus
