/*
 * Adds no data to RECT, so a CRect can go wherever a RECT pointer is expected. The rectangle
 * functions forward to the global ones of the same name, called with :: because the member hides
 * them. The compound operators change the rectangle in place; +, -, & and | return a new one.
 * Construction does not sort the edges, so Width and Height can be negative until NormalizeRect is
 * called.
 */
#pragma once
// The framework's rectangle: a RECT (right and bottom exclusive) with the window system's rectangle
// functions as members. Empty means right <= left or bottom <= top.

#include <mfc/CPoint.h>
#include <mfc/CSize.h>

#include <win32/Rect.h>
#include <win32/Types.h>

#include <utility>

class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rc) : RECT(rc) {}
    // A null pointer gives the rectangle 0, 0, 0, 0.
    CRect(const RECT* rc) : RECT(rc ? *rc : RECT{0, 0, 0, 0}) {}
    CRect(POINT topLeft, SIZE size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}
    CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division cuts towards zero, so odd sums round differently by sign: edges 0 and 3
    // give 1, edges -3 and 0 give -1.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: 5, 5, 5, 5 is empty but not null.
    BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    BOOL PtInRect(POINT p) const { return ::PtInRect(this, p); }
    BOOL EqualRect(const RECT* rc) const { return ::EqualRect(this, rc); }

    void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
    void SetRectEmpty() { ::SetRectEmpty(this); }
    void CopyRect(const RECT* rc) { ::CopyRect(this, rc); }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT p) { ::OffsetRect(this, p.x, p.y); }
    void OffsetRect(SIZE s) { ::OffsetRect(this, s.cx, s.cy); }
    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    void InflateRect(SIZE s) { ::InflateRect(this, s.cx, s.cy); }
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
    void DeflateRect(SIZE s) { ::InflateRect(this, -s.cx, -s.cy); }
    // Negating each amount moves the edges inwards: 0, 0, 10, 10 deflated by 1, 2, 3, 4 becomes 1,
    // 2, 7, 6.
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect()
    {
        // Each axis is tested on its own, so 10, 0, 0, 5 becomes 0, 0, 10, 5 with top and bottom
        // untouched.
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    BOOL IntersectRect(const RECT* a, const RECT* b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(const RECT* a, const RECT* b) { return ::UnionRect(this, a, b); }
    BOOL SubtractRect(const RECT* a, const RECT* b) { return ::SubtractRect(this, a, b); }

    BOOL operator==(const RECT& rc) const { return ::EqualRect(this, &rc); }
    BOOL operator!=(const RECT& rc) const { return !::EqualRect(this, &rc); }
    // The exact-type pair, so that CRect == CRect does not also match its reversed form (C++20).
    BOOL operator==(const CRect& rc) const { return ::EqualRect(this, &rc); }
    BOOL operator!=(const CRect& rc) const { return !::EqualRect(this, &rc); }
    void operator+=(POINT p) { OffsetRect(p); }
    void operator-=(POINT p) { OffsetRect(-p.x, -p.y); }
    // This rectangle is both target and first source, so ::IntersectRect must read its input
    // before it writes the result.
    void operator&=(const RECT& rc) { ::IntersectRect(this, this, &rc); }
    void operator|=(const RECT& rc) { ::UnionRect(this, this, &rc); }
    CRect operator+(POINT p) const
    {
        CRect r(*this);
        r.OffsetRect(p);
        return r;
    }
    CRect operator-(POINT p) const
    {
        CRect r(*this);
        r.OffsetRect(-p.x, -p.y);
        return r;
    }
    CRect operator&(const RECT& rc) const
    {
        CRect r;
        ::IntersectRect(&r, this, &rc);
        return r;
    }
    CRect operator|(const RECT& rc) const
    {
        CRect r;
        ::UnionRect(&r, this, &rc);
        return r;
    }
};

// A data member or virtual function added to CRect would change its size and stop the build here.
static_assert(sizeof(CRect) == sizeof(RECT));
