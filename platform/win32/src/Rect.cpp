/*
 * Integer rectangle arithmetic on caller-owned RECTs, with no state kept between calls. Rectangles
 * are half-open: right and bottom lie just outside. IsRectEmpty defines emptiness for the
 * combining functions, and SubtractRect builds on IntersectRect. Those functions zero the
 * destination and return FALSE when nothing is left, but a null pointer returns FALSE with the
 * destination untouched.
 */
#include <win32/Rect.h>

#include <algorithm>

BOOL SetRect(LPRECT rc, int left, int top, int right, int bottom)
{
    if (!rc)
        return FALSE;
    *rc = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(LPRECT rc) { return SetRect(rc, 0, 0, 0, 0); }

BOOL CopyRect(LPRECT dst, const RECT* src)
{
    if (!dst || !src)
        return FALSE;
    *dst = *src;
    return TRUE;
}

// Inverted edges count as empty too, since SetRect stores its arguments unsorted.
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->right <= rc->left || rc->bottom <= rc->top; }

BOOL EqualRect(const RECT* a, const RECT* b)
{
    if (!a || !b)
        return FALSE;
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rc, POINT pt)
{
    return rc && pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}

BOOL OffsetRect(LPRECT rc, int dx, int dy)
{
    if (!rc)
        return FALSE;
    rc->left += dx;
    rc->right += dx;
    rc->top += dy;
    rc->bottom += dy;
    return TRUE;
}

BOOL InflateRect(LPRECT rc, int dx, int dy)
{
    if (!rc)
        return FALSE;
    rc->left -= dx;
    rc->right += dx;
    rc->top -= dy;
    rc->bottom += dy;
    return TRUE;
}

BOOL IntersectRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    // Built in a local before dst is written, so dst may be a or b. Rectangles that only touch,
    // such as 0..5 and 5..9, give left = right = 5, hence empty.
    const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                 std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(a) || IsRectEmpty(b) || IsRectEmpty(&r)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    const bool aEmpty = IsRectEmpty(a);
    const bool bEmpty = IsRectEmpty(b);
    if (aEmpty && bEmpty) {
        SetRectEmpty(dst);
        return FALSE;
    }
    // An empty rectangle must not stretch the result: {0,0,0,0} with {5,5,9,9} gives {5,5,9,9}.
    if (aEmpty || bEmpty) {
        *dst = aEmpty ? *b : *a;
        return TRUE;
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

BOOL SubtractRect(LPRECT dst, const RECT* a, const RECT* b)
{
    if (!dst || !a || !b)
        return FALSE;
    if (IsRectEmpty(a)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    RECT result = *a;
    RECT cut;
    if (IntersectRect(&cut, a, b)) {
        if (EqualRect(&cut, a)) {
            SetRectEmpty(dst);
            return FALSE;
        }
        // Only a cut spanning the full height or width from one edge leaves a rectangle.
        if (cut.top == a->top && cut.bottom == a->bottom) {
            // With a = {0,0,10,10} and b = {6,-5,20,20}, cut is {6,0,10,10}, so right becomes 6. A
            // middle band touching neither side leaves a whole.
            if (cut.left == a->left)
                result.left = cut.right;
            else if (cut.right == a->right)
                result.right = cut.left;
        } else if (cut.left == a->left && cut.right == a->right) {
            if (cut.top == a->top)
                result.top = cut.bottom;
            else if (cut.bottom == a->bottom)
                result.bottom = cut.top;
        }
    }
    *dst = result;
    return TRUE;
}
