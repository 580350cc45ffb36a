/*
 * Builds drawing paths for geometry symbols in a square frame, and for the two line pieces that
 * join a pair of points to the edge of a box. Both jobs first build their pieces in local paths
 * and add them to the caller's path only when all of them succeeded, so a result of 0 leaves that
 * path as it was. The overloads that take a centre and a size make a box and pass it on.
 */
#include <gaugeengine/CGESymbol.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>
#include <lqmath/Geometry3D.h>

#include <lqdata/LQPointFArray.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace {

using Gdiplus::GraphicsPath;

// A box that is not square grows to its larger side about its centre.
LQRectF squared(const LQRectF& box)
{
    const float side = std::max(box.Width, box.Height);
    if (box.Width == box.Height)
        return box;
    // A box at (0, 0) that is 4 wide and 10 high becomes one at (-3, 0) with side 10: X is 0 + 2 -
    // 5 and Y is 0 + 5 - 5.
    return LQRectF(box.X + box.Width * 0.5f - side * 0.5f, box.Y + box.Height * 0.5f - side * 0.5f, side,
                   side);
}

// Every side moves in by the given amount, so width and height drop by twice that; more than half
// a side would make them negative.
LQRectF shrunk(const LQRectF& box, float by)
{
    return LQRectF(box.X + by, box.Y + by, box.Width - 2 * by, box.Height - 2 * by);
}

// The symbol's strokes, each a path of its own; false when one cannot be built or the symbol is unknown.
bool buildStrokes(std::vector<GraphicsPath>& strokes, const LQRectF& box, GEGeometrySymbol symbol,
                  float width)
{
    // The box must already be square, because its width alone sets the scale in both directions.
    const float x = box.X;
    const float y = box.Y;
    const float s = box.Width;
    // One grid unit is a sixteenth of the side, so a box of side 16 has units of 1 and the strokes
    // scale with the box.
    const float u = s * 0.0625f;
    // Returns a bool so that the cases can chain strokes with && and stop at the first one that
    // fails.
    const auto line = [&](LQPointF a, LQPointF b) {
        strokes.emplace_back();
        return CLQGeometryObject::GetLinePath(strokes.back(), a, b, width) != 0;
    };
    switch (symbol) {
    case GESYMBOL_DISTANCE: {
        // With side 16 at the origin, a is (13, 3) and b is (3, 13). The diagonal joins them, and
        // two short strokes of 4 units at each end form the arrowheads.
        const LQPointF a(x + s - 3 * u, y + 3 * u);
        const LQPointF b(x + 3 * u, y + s - 3 * u);
        return line(a, b) && line(a, LQPointF(a.X - 4 * u, a.Y)) && line(a, LQPointF(a.X, a.Y + 4 * u)) &&
               line(b, LQPointF(b.X + 4 * u, b.Y)) && line(b, LQPointF(b.X, b.Y - 4 * u));
    }
    case GESYMBOL_PARALLELISM:
        // With side 16 the strokes run from (7, 2) to (2, 14) and from (14, 2) to (9, 14). Both
        // shift left by 5 units, which keeps them parallel.
        return line(LQPointF(x + 7 * u, y + 2 * u), LQPointF(x + 2 * u, y + s - 2 * u)) &&
               line(LQPointF(x + s - 2 * u, y + 2 * u), LQPointF(x + s - 7 * u, y + s - 2 * u));
    case GESYMBOL_PERPENDICULARITY:
        return line(LQPointF(x + 8 * u, y + 3 * u), LQPointF(x + 8 * u, y + s - 3 * u)) &&
               line(LQPointF(x + 3 * u, y + s - 3 * u), LQPointF(x + s - 3 * u, y + s - 3 * u));
    case GESYMBOL_ANGULARITY: {
        const LQPointF points[] = {LQPointF(x + s - 4 * u, y + 3 * u), LQPointF(x + 3 * u, y + s - 3 * u),
                                   LQPointF(x + s - 3 * u, y + s - 3 * u)};
        strokes.emplace_back();
        return CLQGeometryObject::GetPolylinePath(strokes.back(), points, 3, width) != 0;
    }
    case GESYMBOL_CONCENTRICITY:
        // With side 16 the two insets leave concentric boxes of side 12 and 8.
        for (float inset : {2 * u, 4 * u}) {
            strokes.emplace_back();
            if (!CLQGeometryObject::GetCirclePath(strokes.back(), shrunk(box, inset), 0, width))
                return false;
        }
        return true;
    }
    return false;
}

} // namespace

int CGESymbol::GetSymbolPath(GraphicsPath& path, LQRectF& box, GEGeometrySymbol symbol, float width)
{
    // The squared box is a copy; the caller's box is not changed although it comes in by non-const
    // reference.
    const LQRectF square = squared(box);
    GraphicsPath outline;
    if (!CLQGeometryObject::GetRectPath(outline, square, 0, width))
        return 0;
    std::vector<GraphicsPath> strokes;
    // Five is the largest stroke count, reached by the distance symbol, so the vector never has to
    // relocate paths while it grows.
    strokes.reserve(5);
    if (!buildStrokes(strokes, square, symbol, width))
        return 0;
    path.AddPath(&outline, FALSE);
    for (const GraphicsPath& stroke : strokes)
        path.AddPath(&stroke, FALSE);
    return 1;
}

int CGESymbol::GetSymbolPath(GraphicsPath& path, LQPointF centre, float size, GEGeometrySymbol symbol,
                             float width)
{
    LQRectF box(centre.X - size / 2, centre.Y - size / 2, size, size);
    return GetSymbolPath(path, box, symbol, width);
}

int CGESymbol::GetSymbolDIMPath(GraphicsPath& path, LQRectF& box, LQPointF p1, LQPointF p2, float width)
{
    // Two equal points give no direction to intersect with the box.
    if (p1.X == p2.X && p1.Y == p2.Y)
        return 0;
    LQPointFArray corners;
    corners.Add(LQPointF(box.X, box.Y));
    corners.Add(LQPointF(box.X + box.Width, box.Y));
    corners.Add(LQPointF(box.X + box.Width, box.Y + box.Height));
    corners.Add(LQPointF(box.X, box.Y + box.Height));
    LQPointFArray crossings;
    // Past this check crossings holds at least two points, which lets nearest read the first
    // element without a test of its own.
    if (GetIntersectingPointFromRectLine(corners, p1, p2, crossings) < 2)
        return 0;
    const auto nearest = [&](const LQPointF& to) {
        LQPointF best = crossings[0];
        float bestDistance = FLT_MAX;
        for (INT_PTR i = 0; i < crossings.GetSize(); ++i) {
            const float d = GetDistance(to, crossings[i]);
            // The strict comparison keeps the earlier crossing when two are equally far away.
            if (d < bestDistance) {
                bestDistance = d;
                best = crossings[i];
            }
        }
        return best;
    };
    // For a box from (0, 0) to (10, 10) with p1 (-5, 5) and p2 (15, 5), the pieces end at (0, 5)
    // and (10, 5), so nothing is drawn inside the box.
    GraphicsPath first;
    GraphicsPath second;
    if (!CLQGeometryObject::GetLinePath(first, p1, nearest(p1), width) ||
        !CLQGeometryObject::GetLinePath(second, p2, nearest(p2), width))
        return 0;
    path.AddPath(&first, FALSE);
    path.AddPath(&second, FALSE);
    return 1;
}

int CGESymbol::GetSymbolDIMPath(GraphicsPath& path, LQPointF centre, float size, LQPointF p1, LQPointF p2,
                                float width)
{
    LQRectF box(centre.X - size / 2, centre.Y - size / 2, size, size);
    return GetSymbolDIMPath(path, box, p1, p2, width);
}
