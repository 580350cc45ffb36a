/*
 * Builds rectangles from two opposite corners given in any order: the smaller coordinates become
 * the origin and the distances the size, so (5, 8) and (2, 3) give origin (2, 3), width 3, height
 * 5.
 */
#include <lqdata/LQRectFunctions.h>

#include <lqdata/LQNumeric.h>

#include <algorithm>
#include <cmath>

Gdiplus::Rect GetRect(int x1, int y1, int x2, int y2)
{
    // |x1 - x2| in 64 bits so opposite extremes do not overflow before the narrowing.
    const auto span = [](int a, int b) {
        // A distance above INT_MAX wraps: INT_MIN to INT_MAX spans 4294967295 and comes out as -1.
        return static_cast<int>(static_cast<std::uint32_t>(std::llabs(static_cast<long long>(a) - b)));
    };
    return Gdiplus::Rect(std::min(x1, x2), std::min(y1, y2), span(x1, x2), span(y1, y2));
}

Gdiplus::Rect GetRect(const Gdiplus::Point& p1, const Gdiplus::Point& p2)
{
    return GetRect(p1.X, p1.Y, p2.X, p2.Y);
}

Gdiplus::RectF GetRect(float x1, float y1, float x2, float y2)
{
    return Gdiplus::RectF(std::min(x1, x2), std::min(y1, y2), std::fabs(x1 - x2), std::fabs(y1 - y2));
}

Gdiplus::RectF GetRect(const Gdiplus::PointF& p1, const Gdiplus::PointF& p2)
{
    return GetRect(p1.X, p1.Y, p2.X, p2.Y);
}
