#pragma once
// The framework's extent: a SIZE with arithmetic. No invariant; negative extents are allowed.

#include <win32/Types.h>

class CPoint;

class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx_, int cy_) : SIZE{cx_, cy_} {}
    CSize(SIZE s) : SIZE(s) {}
    CSize(POINT p) : SIZE{p.x, p.y} {}

    BOOL operator==(SIZE s) const { return cx == s.cx && cy == s.cy; }
    BOOL operator!=(SIZE s) const { return !(*this == s); }
    // The exact-type pair, so that CSize == CSize does not also match its reversed form (C++20).
    BOOL operator==(const CSize& s) const { return cx == s.cx && cy == s.cy; }
    BOOL operator!=(const CSize& s) const { return !(*this == s); }
    void operator+=(SIZE s)
    {
        cx += s.cx;
        cy += s.cy;
    }
    void operator-=(SIZE s)
    {
        cx -= s.cx;
        cy -= s.cy;
    }
    CSize operator+(SIZE s) const { return CSize(cx + s.cx, cy + s.cy); }
    CSize operator-(SIZE s) const { return CSize(cx - s.cx, cy - s.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

static_assert(sizeof(CSize) == sizeof(SIZE));
