/*
 * Turns geometry given by points, rectangles, radii and angles in degrees into figures appended to
 * a caller's GDI+ path. Overloads that take defining points first work out a centre, radius or
 * upright rectangle and then pass it to the overload that draws. The path functions return 1 on
 * success and 0 for input they cannot use, and add to what the path already holds rather than
 * clearing it. The order of the points matters: the ellipse, slot and rectangle code relies on
 * corners that run round the shape, and GetEllipseApexPoints produces the layout that
 * GetEllipsePath reads.
 */
#include <lqmath/CLQGeometryObject.h>

#include <lqmath/Geometry2D.h>

#include "GeometryCore.h"

#include <cmath>
#include <vector>

namespace {

Gdiplus::PointF gp(LQPointF p) { return Gdiplus::PointF(p.X, p.Y); }

// Appends the closed polygon through the points, turned about centre.
int addPolygon(Gdiplus::GraphicsPath& path, std::vector<LQPointF> pts, LQPointF centre, float angle)
{
    if (pts.size() < 2)
        return 0;
    // The points are the function's own copy, so turning them does not disturb the caller's array.
    if (angle != 0)
        RotatePoints(pts.data(), static_cast<int>(pts.size()), centre, angle);
    std::vector<Gdiplus::PointF> g;
    g.reserve(pts.size());
    for (const LQPointF& p : pts)
        g.push_back(gp(p));
    return path.AddPolygon(g.data(), static_cast<INT>(g.size())) == Gdiplus::Ok ? 1 : 0;
}

} // namespace

int CLQGeometryObject::GetLinePath(Gdiplus::GraphicsPath& path, LQPointF a, LQPointF b, float)
{
    // Without a new figure GDI+ would draw a joining line from the end of the last open figure to
    // a.
    path.StartFigure();
    return path.AddLine(gp(a), gp(b)) == Gdiplus::Ok ? 1 : 0;
}

int CLQGeometryObject::GetPolylinePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float)
{
    if (!points || count < 2)
        return 0;
    std::vector<Gdiplus::PointF> g;
    for (int i = 0; i < count; ++i)
        g.push_back(gp(points[i]));
    path.StartFigure();
    return path.AddLines(g.data(), count) == Gdiplus::Ok ? 1 : 0;
}

int CLQGeometryObject::GetPolygonPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count,
                                      float angle, float)
{
    if (!points || count < 2)
        return 0;
    std::vector<LQPointF> pts(points, points + count);
    LQPointF centre = points[0];
    // The centre matters just for a turned polygon. Where the centroid cannot be found, the turn
    // is about the middle between the first and last points.
    if (angle != 0 && !GetPolyCentroid(points, count, centre))
        centre = GetMiddlePoint(points[0], points[count - 1]);
    return addPolygon(path, std::move(pts), centre, angle);
}

int CLQGeometryObject::GetRectPath(Gdiplus::GraphicsPath& path, const LQRectF& r, float angle, float)
{
    // The corners are listed round the rectangle, as a closed polygon needs, and the turn is about
    // its middle.
    const float x0 = r.X, y0 = r.Y, x1 = r.X + r.Width, y1 = r.Y + r.Height;
    return addPolygon(path, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}},
                      LQPointF(x0 + r.Width * 0.5f, y0 + r.Height * 0.5f), angle);
}

int CLQGeometryObject::GetCirclePath(Gdiplus::GraphicsPath& path, const LQRectF& r, float angle, float)
{
    if (angle == 0)
        return path.AddEllipse(r.X, r.Y, r.Width, r.Height) == Gdiplus::Ok ? 1 : 0;
    // The ellipse is built in a path of its own because the transform turns everything in a path,
    // including figures the caller added before. FALSE in AddPath keeps it from being joined to
    // the last open figure.
    Gdiplus::GraphicsPath ellipse;
    if (ellipse.AddEllipse(r.X, r.Y, r.Width, r.Height) != Gdiplus::Ok)
        return 0;
    Gdiplus::Matrix m;
    m.RotateAt(angle, Gdiplus::PointF(r.X + r.Width * 0.5f, r.Y + r.Height * 0.5f));
    ellipse.Transform(&m);
    return path.AddPath(&ellipse, FALSE) == Gdiplus::Ok ? 1 : 0;
}

int CLQGeometryObject::GetCirclePath(Gdiplus::GraphicsPath& path, LQPointF c, float radius, float factor)
{
    LQRectF r;
    GetCircleRect(r, c, radius);
    return GetCirclePath(path, r, 0, factor);
}

int CLQGeometryObject::GetCrossHairPath(Gdiplus::GraphicsPath& path, LQPointF p, float size, float factor)
{
    // The size is the full length of each line, so a size of 10 reaches 5 to either side of p.
    const float h = size * 0.5f;
    return GetLinePath(path, LQPointF(p.X - h, p.Y), LQPointF(p.X + h, p.Y), factor) &&
           GetLinePath(path, LQPointF(p.X, p.Y - h), LQPointF(p.X, p.Y + h), factor);
}

int CLQGeometryObject::GetCrossHairPath(Gdiplus::GraphicsPath& path, const LQRectF& r, float factor)
{
    const float cx = r.X + r.Width * 0.5f, cy = r.Y + r.Height * 0.5f;
    return GetLinePath(path, LQPointF(r.X, cy), LQPointF(r.X + r.Width, cy), factor) &&
           GetLinePath(path, LQPointF(cx, r.Y), LQPointF(cx, r.Y + r.Height), factor);
}

void CLQGeometryObject::GetCircleRect(LQRectF& rect, LQPointF c, float radius)
{
    rect = LQRectF(c.X - radius, c.Y - radius, 2 * radius, 2 * radius);
}

// Splits a turned rectangle into an upright one of the same size and centre, plus the angle that
// turns it back. Corners (0, 0), (0, 4), (-2, 4), (-2, 0) give w = 4, h = 2, centre (-1, 2), angle
// 90 and the rectangle at (-3, 1). The outputs are left alone when the first side has no length.
int CLQGeometryObject::GetHorizonRect(const LQPointF corners[4], LQRectF& rect, LQPointF& centre,
                                      float& angle)
{
    const float w = GetDistance(corners[0], corners[1]);
    if (!(w > 0))
        return 0;
    const float h = GetDistance(corners[1], corners[2]);
    centre = GetMiddlePoint(corners[0], corners[2]);
    angle = GetLineAngle(corners[0], corners[1]);
    rect = LQRectF(centre.X - w * 0.5f, centre.Y - h * 0.5f, w, h);
    return 1;
}

void CLQGeometryObject::GetEllipseFocusPoints(LQPointF c, float a, float b, float angle, LQPointF& f1,
                                              LQPointF& f2)
{
    // The foci lie on the longer axis.
    const bool major = std::abs(a) >= std::abs(b);
    // The focal distance is the root of the difference of the squares: 5 and 3 give 4. The
    // absolute value lets b be the longer, in which case the direction turns by 90 degrees. With
    // equal axes both foci fall on the centre.
    const float e = std::sqrt(std::abs(a * a - b * b));
    const float dir = major ? angle : angle + 90.0f;
    f1 = GetPointFromCircle(c, e, dir);
    // A negative radius in the same direction gives the point opposite f1.
    f2 = GetPointFromCircle(c, -e, dir);
}

int CLQGeometryObject::GetLinePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count,
                                   float factor)
{
    return GetPolylinePath(path, points, count, factor);
}

// Uses the first four points and ignores the rest; fewer than four is refused.
int CLQGeometryObject::GetRectPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count,
                                   float angle, float factor)
{
    if (!points || count < 4)
        return 0;
    return GetPolygonPath(path, points, 4, angle, factor);
}

int CLQGeometryObject::GetCirclePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float,
                                     float factor)
{
    LQPointF c;
    float r = 0;
    if (!points || count < 2)
        return 0;
    // Three or more points define the circle by the first three, exactly two by that pair. The
    // unnamed angle is ignored, since a turned circle looks the same.
    const int ok = count >= 3 ? GetCircleFrom3Points(points[0], points[1], points[2], c, r)
                              : GetCircleFrom2Points(points[0], points[1], c, r);
    return ok ? GetCirclePath(path, c, r, factor) : 0;
}

int CLQGeometryObject::GetArcPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count,
                                  float factor)
{
    LQPointF c;
    float r = 0, s = 0, e = 0, sweep = 0;
    // The count is tested before the points are read; the arc then goes through GetCircleRect
    // because GDI+ takes an arc as a bounding rectangle with start and sweep.
    if (!points || count < 3 || !GetArcFrom3Points(points[0], points[1], points[2], c, r, s, e, sweep))
        return 0;
    LQRectF rect;
    GetCircleRect(rect, c, r);
    return GetArcPath(path, rect, s, sweep, factor);
}

int CLQGeometryObject::GetArcPath(Gdiplus::GraphicsPath& path, const LQRectF& rect, float startAngle,
                                  float sweepAngle, float)
{
    path.StartFigure();
    return path.AddArc(Gdiplus::RectF(rect.X, rect.Y, rect.Width, rect.Height), startAngle, sweepAngle) ==
                   Gdiplus::Ok
               ? 1
               : 0;
}

int CLQGeometryObject::GetEllipsePath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float,
                                      float factor)
{
    if (!points || count < 6)
        return 0;
    LQRectF rect;
    LQPointF c;
    float angle = 0;
    // Expects the layout of GetEllipseApexPoints: points 0 and 1 are the ends of the first axis
    // and 2 to 5 the corners of the surrounding rectangle. From those corners GetHorizonRect finds
    // a width of 2a, a height of 2b and the direction of the first axis.
    if (!GetHorizonRect(points + 2, rect, c, angle))
        return 0;
    return GetCirclePath(path, rect, angle, factor);
}

int CLQGeometryObject::GetSlotPath(Gdiplus::GraphicsPath& path, const LQPointF* points, int count, float,
                                   float)
{
    if (!points || count < 4)
        return 0;
    // The end arcs are centred on the middles of the sides 3-0 and 1-2 and have half the length of
    // side 1-2 as radius, so the slot reaches one radius beyond the four points at each end.
    const LQPointF m0 = GetMiddlePoint(points[3], points[0]), m1 = GetMiddlePoint(points[1], points[2]);
    const float r = GetDistance(points[1], points[2]) * 0.5f;
    float a = 0;
    if (!(r > 0) || !GetIntersectingAngleXAxis(points[0], points[1], a))
        return 0;
    // The ends bulge away from each other, on the side of the rectangle that points[3] lies on.
    const LQPointF across = GetUnitDirection(a + 90.0f);
    const bool positive =
        (points[3].X - points[0].X) * across.X + (points[3].Y - points[0].Y) * across.Y >= 0;
    // The sign makes both arcs bulge outwards whichever way round the corners run. For (0, 0),
    // (10, 0), (10, 4), (0, 4) it is +1: the first arc goes from -90 to 90 about (10, 2) with
    // radius 2, so from (10, 0) through (12, 2) to (10, 4).
    const float side = positive ? 1.0f : -1.0f;
    LQRectF end1, end0;
    GetCircleRect(end1, m1, r);
    GetCircleRect(end0, m0, r);
    path.StartFigure();
    path.AddArc(Gdiplus::RectF(end1.X, end1.Y, end1.Width, end1.Height), a - 90.0f * side, 180.0f * side);
    // Being in the same figure, this arc is joined to the end of the first by a straight line,
    // which forms one long side; CloseFigure draws the other. Starting a figure between the arcs
    // would lose the first.
    path.AddArc(Gdiplus::RectF(end0.X, end0.Y, end0.Width, end0.Height), a + 90.0f * side, 180.0f * side);
    path.CloseFigure();
    return 1;
}

// Adds one line through p for each direction, cut off at the rectangle. p may lie outside; a line
// that misses the rectangle is skipped and the result is still 1.
int CLQGeometryObject::GetDiagonalPath(Gdiplus::GraphicsPath& path, LQPointF p, const LQRectF& rect,
                                       const float* directions, int count, float, int)
{
    if (!directions || count < 0)
        return 0;
    const double x0 = rect.X, y0 = rect.Y, x1 = rect.X + rect.Width, y1 = rect.Y + rect.Height;
    for (int i = 0; i < count; ++i) {
        const LQPointF u = GetUnitDirection(directions[i]);
        // The parameter range of the line p + t u inside the rectangle.
        double lo = -1e30, hi = 1e30;
        const double ps[2] = {p.X, p.Y}, us[2] = {u.X, u.Y}, mins[2] = {x0, y0}, maxs[2] = {x1, y1};
        bool inside = true;
        for (int k = 0; k < 2; ++k) {
            // The line runs parallel to this pair of sides, so it must already lie between them;
            // dividing by the zero component would give no usable limits.
            if (us[k] == 0) {
                inside = inside && ps[k] >= mins[k] && ps[k] <= maxs[k];
                continue;
            }
            // Where the line meets the two sides. A negative component reverses their order, hence
            // the swap. For p = (5, 5), u = (1, 0) and a rectangle from 0 to 10, X gives -5 and 5,
            // so the line runs from (0, 5) to (10, 5).
            double a = (mins[k] - ps[k]) / us[k], b = (maxs[k] - ps[k]) / us[k];
            if (a > b)
                std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        }
        if (!inside || lo > hi)
            continue;
        GetLinePath(path, LQPointF(float(p.X + lo * u.X), float(p.Y + lo * u.Y)),
                    LQPointF(float(p.X + hi * u.X), float(p.Y + hi * u.Y)), 1);
    }
    return 1;
}

namespace {

template <class P>
int ellipseApexPoints(P* points, int count, const P& centre, double a, double b, double angle)
{
    const lqm::V2 c = lqm::xyOf(centre);
    // The negated comparisons refuse NaN as well as zero and negative half axes.
    if (!points || count < 6 || !(a > 0.0) || !(b > 0.0) || !std::isfinite(a) || !std::isfinite(b) ||
        !std::isfinite(angle) || !lqm::finite(c) || !std::isfinite(lqm::zOf(centre)))
        return 0;
    const lqm::V2 u = lqm::unitOf(angle), n = lqm::perp(u);
    const lqm::V2 p0 = c - u * a, p1 = c + u * a;
    // The ends of the a axis come first, then the corners in order round the rectangle. For centre
    // (0, 0), a = 2, b = 1, u = (1, 0) and n = (0, 1) that is (-2, 0), (2, 0), (-2, 1), (2, 1),
    // (2, -1), (-2, -1).
    const lqm::V2 all[6] = {p0, p1, p0 + n * b, p1 + n * b, p1 - n * b, p0 - n * b};
    // Finite inputs can still overflow when added, so all six points are checked before the first
    // is written; on failure the caller's array is unchanged.
    for (const lqm::V2& p : all)
        if (!lqm::finite(p))
            return 0;
    for (int i = 0; i < 6; ++i)
        points[i] = lqm::makePoint<P>(all[i], lqm::zOf(centre));
    return 1;
}

} // namespace

int CLQGeometryObject::GetEllipseApexPoints(LQPointD* points, int count, const LQPointD& centre, double a,
                                            double b, double angle)
{
    return ellipseApexPoints(points, count, centre, a, b, angle);
}

int CLQGeometryObject::GetEllipseApexPoints(LQPoint3D* points, int count, const LQPoint3D& centre, double a,
                                            double b, double angle)
{
    return ellipseApexPoints(points, count, centre, a, b, angle);
}
