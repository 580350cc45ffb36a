/*
 * Plain value classes with public fields that start at zero and small inline helpers; the
 * operators return new objects and leave their operands alone. A rectangle can be built from a
 * point and a size, so those come first. The asserts at the end turn any change of size, field
 * order or copy behaviour into a build error.
 */
#pragma once
// The GDI+ geometry value structures: INT and REAL points, sizes and rectangles with the GDI+ layouts
// (X, Y, then Width, Height), so element buffers can be handed over without conversion.

#include <gdi/gdilayer_export.h>

#include <win32/Types.h>

#include <type_traits>

namespace Gdiplus {

using REAL = float;

class Size;
class SizeF;

class Point
{
public:
    Point() = default;
    Point(INT x, INT y) : X(x), Y(y) {}
    BOOL Equals(const Point& p) const { return X == p.X && Y == p.Y; }
    Point operator+(const Point& p) const { return Point(X + p.X, Y + p.Y); }
    Point operator-(const Point& p) const { return Point(X - p.X, Y - p.Y); }

    INT X = 0;
    INT Y = 0;
};

class PointF
{
public:
    PointF() = default;
    PointF(REAL x, REAL y) : X(x), Y(y) {}
    // Exact comparison without a tolerance: values that differ by rounding are unequal, and a NaN
    // is not equal even to itself.
    BOOL Equals(const PointF& p) const { return X == p.X && Y == p.Y; }
    PointF operator+(const PointF& p) const { return PointF(X + p.X, Y + p.Y); }
    PointF operator-(const PointF& p) const { return PointF(X - p.X, Y - p.Y); }

    REAL X = 0.0f;
    REAL Y = 0.0f;
};

class Size
{
public:
    Size() = default;
    Size(INT width, INT height) : Width(width), Height(height) {}
    BOOL Equals(const Size& s) const { return Width == s.Width && Height == s.Height; }
    // Both sides must be zero: a size of 0 by 5 is not Empty, whereas a rectangle with those sides
    // has an empty area.
    BOOL Empty() const { return Width == 0 && Height == 0; }

    INT Width = 0;
    INT Height = 0;
};

class SizeF
{
public:
    SizeF() = default;
    SizeF(REAL width, REAL height) : Width(width), Height(height) {}
    BOOL Equals(const SizeF& s) const { return Width == s.Width && Height == s.Height; }
    BOOL Empty() const { return Width == 0.0f && Height == 0.0f; }

    REAL Width = 0.0f;
    REAL Height = 0.0f;
};

// Right and bottom edges (X + Width, Y + Height) lie outside the rectangle.
class Rect
{
public:
    Rect() = default;
    Rect(INT x, INT y, INT width, INT height) : X(x), Y(y), Width(width), Height(height) {}
    Rect(const Point& location, const Size& size)
        : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height)
    {
    }
    INT GetLeft() const { return X; }
    INT GetTop() const { return Y; }
    INT GetRight() const { return X + Width; }
    INT GetBottom() const { return Y + Height; }
    // One side at or below zero is enough, so negative sizes count as empty too.
    BOOL IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    BOOL Equals(const Rect& r) const
    {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }
    // Half-open on both axes: with X 10 and Width 5, x = 14 is inside and 15 is not. A zero or
    // negative side contains no point.
    BOOL Contains(INT x, INT y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }

    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

class RectF
{
public:
    RectF() = default;
    RectF(REAL x, REAL y, REAL width, REAL height) : X(x), Y(y), Width(width), Height(height) {}
    RectF(const PointF& location, const SizeF& size)
        : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height)
    {
    }
    REAL GetLeft() const { return X; }
    REAL GetTop() const { return Y; }
    REAL GetRight() const { return X + Width; }
    REAL GetBottom() const { return Y + Height; }
    // The limit is a small positive number, not zero: a width of 1e-8 already counts as an empty
    // area, as does any negative width.
    BOOL IsEmptyArea() const { return Width <= 1.192092896e-07f || Height <= 1.192092896e-07f; }
    BOOL Equals(const RectF& r) const
    {
        return X == r.X && Y == r.Y && Width == r.Width && Height == r.Height;
    }
    BOOL Contains(REAL x, REAL y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }

    REAL X = 0.0f;
    REAL Y = 0.0f;
    REAL Width = 0.0f;
    REAL Height = 0.0f;
};

static_assert(sizeof(REAL) == 4);
static_assert(sizeof(Point) == 8 && sizeof(PointF) == 8 && sizeof(Size) == 8 && sizeof(SizeF) == 8);
static_assert(sizeof(Rect) == 16 && sizeof(RectF) == 16);
// The constructors do not disturb this, because copying stays implicit. A virtual function, a
// destructor with a body or a hand-written copy constructor would fail here, since arrays of these
// values could no longer be copied as raw bytes.
static_assert(std::is_standard_layout_v<Point> && std::is_trivially_copyable_v<Point>);
static_assert(std::is_standard_layout_v<PointF> && std::is_trivially_copyable_v<PointF>);
static_assert(std::is_standard_layout_v<Size> && std::is_trivially_copyable_v<Size>);
static_assert(std::is_standard_layout_v<SizeF> && std::is_trivially_copyable_v<SizeF>);
static_assert(std::is_standard_layout_v<Rect> && std::is_trivially_copyable_v<Rect>);
static_assert(std::is_standard_layout_v<RectF> && std::is_trivially_copyable_v<RectF>);
// The sizes alone would still pass if two fields of the same type changed places; the offsets pin
// their order.
static_assert(offsetof(Point, Y) == 4 && offsetof(Size, Height) == 4);
static_assert(offsetof(Rect, Y) == 4 && offsetof(Rect, Width) == 8 && offsetof(Rect, Height) == 12);
static_assert(offsetof(RectF, Y) == 4 && offsetof(RectF, Width) == 8 && offsetof(RectF, Height) == 12);

} // namespace Gdiplus
