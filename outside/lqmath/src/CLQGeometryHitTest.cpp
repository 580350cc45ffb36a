/*
 * Decides whether a hit rectangle comes within a tolerance of a drawn shape, or lies inside it
 * when inner is set. Most tests reduce the shape to a chain of points, arcs and ellipses included,
 * and measure the distance from its segments to the rectangle; circles are solved directly and a
 * ready path is left to Qt. Angles are in degrees. A rectangle with a value that is not finite is
 * a miss, and that check comes before its coordinates are used for any distance.
 */
#include <lqmath/CLQGeometryHitTest.h>

#include <lqmath/CLQGeometryObject.h>
#include <lqmath/Geometry2D.h>

#include <Eigen/Dense>

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using Vec = Eigen::Vector2d;

Vec v(LQPointF p) { return Vec(p.X, p.Y); }

// The hit rectangle with its sides in order, since width or height may be negative: X = 10 with
// Width = -4 gives x0 = 6 and x1 = 10. The distance and crossing tests rely on x0 <= x1 and y0 <=
// y1.
struct Box
{
    double x0, y0, x1, y1;
    explicit Box(const LQRectF& r)
        : x0(std::min<double>(r.X, r.X + r.Width)), y0(std::min<double>(r.Y, r.Y + r.Height)),
          x1(std::max<double>(r.X, r.X + r.Width)), y1(std::max<double>(r.Y, r.Y + r.Height))
    {
    }
    // Zero inside and on the edge. For a box from (0, 0) to (10, 10), the point (13, 14) has dx =
    // 3 and dy = 4, so the distance is 5.
    double distance(const Vec& p) const
    {
        const double dx = std::max({x0 - p.x(), 0.0, p.x() - x1});
        const double dy = std::max({y0 - p.y(), 0.0, p.y() - y1});
        return std::hypot(dx, dy);
    }
    Vec centre() const { return Vec((x0 + x1) / 2, (y0 + y1) / 2); }
    // Bit 0 of i picks the X side and bit 1 the Y side, so i from 0 to 3 gives each corner once,
    // but not in order round the box.
    Vec corner(int i) const { return Vec(i & 1 ? x1 : x0, i & 2 ? y1 : y0); }
};

double segmentPointDistance(const Vec& a, const Vec& b, const Vec& p)
{
    const Vec d = b - a;
    const double len2 = d.squaredNorm();
    // Clamping t keeps the nearest point between the ends. A segment of no length would divide by
    // zero, so it is treated as the point a.
    const double t = len2 > 0 ? std::clamp(d.dot(p - a) / len2, 0.0, 1.0) : 0.0;
    return (a + t * d - p).norm();
}

// Liang-Barsky: does the segment pass through the box?
bool segmentCrossesBox(const Vec& a, const Vec& b, const Box& box)
{
    double t0 = 0, t1 = 1;
    const Vec d = b - a;
    // Each side of the box is the condition p * t <= q on the segment a + t * d. For a box from 0
    // to 10 and a segment from (-5, 5) to (15, 5), the X sides give t = 0.25 and t = 0.75, so the
    // part between them is inside.
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - box.x0, box.x1 - a.x(), a.y() - box.y0, box.y1 - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly beyond it, or the side puts
        // no limit on t.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

double segmentBoxDistance(const Vec& a, const Vec& b, const Box& box)
{
    if (segmentCrossesBox(a, b, box))
        return 0;
    // When segment and box do not meet, the shortest gap touches an end of the segment or a corner
    // of the box, so these six distances are enough.
    double d = std::min(box.distance(a), box.distance(b));
    for (int i = 0; i < 4; ++i)
        d = std::min(d, segmentPointDistance(a, b, box.corner(i)));
    return d;
}

bool finiteRect(const LQRectF& r)
{
    return std::isfinite(r.X) && std::isfinite(r.Y) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

// A single point has no segment and is measured on its own. A closed chain gets one more edge,
// from the last point back to the first through the modulo.
bool nearPolyline(const std::vector<Vec>& pts, bool closed, const Box& box, double tol)
{
    const std::size_t n = pts.size();
    if (n == 1)
        return box.distance(pts[0]) <= tol;
    for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
        if (segmentBoxDistance(pts[i], pts[(i + 1) % n], box) <= tol)
            return true;
    return false;
}

// Even-odd rule: counts the edges crossed by a ray from p towards +x. The strict comparison on one
// side only makes a vertex level with p count once, and it also means the two Y values differ, so
// the division is never by zero.
bool insidePolygon(const std::vector<Vec>& pts, const Vec& p)
{
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
        if ((pts[i].y() > p.y()) != (pts[j].y() > p.y()) &&
            p.x() < (pts[j].x() - pts[i].x()) * (p.y() - pts[i].y()) / (pts[j].y() - pts[i].y()) + pts[i].x())
            in = !in;
    return in;
}

// Points along an arc, close enough that the chords stay within a hundredth of a pixel of it.
std::vector<Vec> arcPoints(const Vec& c, double rx, double ry, double rotDeg, double startDeg,
                           double sweepDeg)
{
    const double r = std::max(std::abs(rx), std::abs(ry));
    const double sweep = std::clamp(sweepDeg, -360.0, 360.0) * std::numbers::pi / 180;
    // A chord over the angle step lies at most r * (1 - cos(step / 2)) from the arc; setting that
    // to 0.01 gives this formula. For r = 100 the step is about 0.0283 radians, or 223 chords for
    // a full turn. Radii up to 0.02 use quarter turns, since the quotient grows without limit near
    // zero.
    const double step = r > 0.02 ? 2 * std::acos(std::max(-1.0, 1 - 0.01 / r)) : std::numbers::pi / 2;
    // Clamped in floating point: a huge radius makes the step 0, a damaged sweep NaN.
    double steps = std::ceil(std::abs(sweep) / step);
    // Written as a negation so that NaN takes this branch too; the cast to int below needs a
    // finite number.
    if (!(steps >= 4.0))
        steps = 4.0;
    const int n = static_cast<int>(std::min(steps, 100000.0));
    const double rot = rotDeg * std::numbers::pi / 180, s = startDeg * std::numbers::pi / 180;
    const double cr = std::cos(rot), sr = std::sin(rot);
    std::vector<Vec> pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = s + sweep * i / n;
        const double x = rx * std::cos(t), y = ry * std::sin(t);
        pts.emplace_back(c.x() + cr * x - sr * y, c.y() + sr * x + cr * y);
    }
    return pts;
}

// Null points or a count of zero or less give an empty list, which the callers report as a miss.
std::vector<Vec> toVecs(const LQPointF* points, int count)
{
    std::vector<Vec> pts;
    for (int i = 0; points && i < count; ++i)
        pts.push_back(v(points[i]));
    return pts;
}

} // namespace

int CLQGeometryHitTest::HitTestPoint(const LQRectF& hit, LQPointF p, float tolerance)
{
    return finiteRect(hit) && Box(hit).distance(v(p)) <= tolerance ? 1 : 0;
}

int CLQGeometryHitTest::HitTestLine(const LQRectF& hit, LQPointF a, LQPointF b, float tolerance)
{
    return finiteRect(hit) && segmentBoxDistance(v(a), v(b), Box(hit)) <= tolerance ? 1 : 0;
}

int CLQGeometryHitTest::HitTestPolyline(const LQRectF& hit, const LQPointF* points, int count,
                                        float tolerance)
{
    const std::vector<Vec> pts = toVecs(points, count);
    return finiteRect(hit) && !pts.empty() && nearPolyline(pts, false, Box(hit), tolerance) ? 1 : 0;
}

int CLQGeometryHitTest::HitTestPolygon(const LQRectF& hit, const LQPointF* points, int count, float tolerance,
                                       int inner)
{
    const std::vector<Vec> pts = toVecs(points, count);
    if (!finiteRect(hit) || pts.empty())
        return 0;
    const Box box(hit);
    if (nearPolyline(pts, true, box, tolerance))
        return 1;
    // Reached when no edge is within the tolerance. With a tolerance of zero or more the outline
    // then does not cut the box, so the box lies wholly inside or wholly outside and its centre
    // can speak for all of it.
    return inner && pts.size() > 2 && insidePolygon(pts, box.centre()) ? 1 : 0;
}

int CLQGeometryHitTest::HitTest(const LQRectF& hit, const Gdiplus::GraphicsPath& path, float tolerance)
{
    if (!finiteRect(hit))
        return 0;
    const double t = std::max(0.0f, tolerance);
    // The rectangle must be normalized first, because adjusting one of negative width by the
    // tolerance would shrink it. Qt also reports a rectangle lying in the area the path encloses,
    // so this test needs no inner flag.
    const QRectF r = QRectF(hit.X, hit.Y, hit.Width, hit.Height).normalized().adjusted(-t, -t, t, t);
    return path.ToQPainterPath().intersects(r) ? 1 : 0;
}

int CLQGeometryHitTest::HitTestRect(const LQRectF& hit, const LQRectF& rect, float tolerance, int inner)
{
    const LQPointF corners[4] = {{rect.X, rect.Y},
                                 {rect.X + rect.Width, rect.Y},
                                 {rect.X + rect.Width, rect.Y + rect.Height},
                                 {rect.X, rect.Y + rect.Height}};
    return HitTestPolygon(hit, corners, 4, tolerance, inner);
}

int CLQGeometryHitTest::HitTestRectangle(const LQRectF& hit, const LQPointF corners[4], float tolerance,
                                         int inner)
{
    return HitTestPolygon(hit, corners, 4, tolerance, inner);
}

int CLQGeometryHitTest::HitTestCircle(const LQRectF& hit, LQPointF centre, float radius, float tolerance,
                                      int inner)
{
    if (!finiteRect(hit) || !std::isfinite(radius))
        return 0;
    const Box box(hit);
    const Vec c = v(centre);
    const double near = box.distance(c);
    double far = 0;
    for (int i = 0; i < 4; ++i)
        far = std::max(far, (box.corner(i) - c).norm());
    const double r = std::abs(radius);
    // The distances from the circle's centre to points of the box run from near to far, so the
    // circle meets the box when r lies in that range. A box from (3, 0) to (4, 1) and a centre at
    // (0, 0) give 3 to about 4.12: r = 3.5 hits, r = 5 does not.
    if (near - tolerance <= r && r <= far + tolerance)
        return 1;
    return inner && (box.centre() - c).norm() < r ? 1 : 0;
}

int CLQGeometryHitTest::HitTestCircle(const LQRectF& hit, LQPointF p0, LQPointF p1, float tolerance,
                                      int inner)
{
    LQPointF c;
    float r = 0;
    return GetCircleFrom2Points(p0, p1, c, r) ? HitTestCircle(hit, c, r, tolerance, inner) : 0;
}

int CLQGeometryHitTest::HitTestCircle(const LQRectF& hit, LQPointF p0, LQPointF p1, LQPointF p2,
                                      float tolerance, int inner)
{
    LQPointF c;
    float r = 0;
    return GetCircleFrom3Points(p0, p1, p2, c, r) ? HitTestCircle(hit, c, r, tolerance, inner) : 0;
}

int CLQGeometryHitTest::HitTestArc(const LQRectF& hit, LQPointF centre, float radius, float startAngle,
                                   float sweepAngle, float tolerance)
{
    if (!finiteRect(hit) || !std::isfinite(radius) || !std::isfinite(startAngle) ||
        !std::isfinite(sweepAngle))
        return 0;
    // The chain is left open, so the straight line between the ends of the arc is not part of the
    // shape.
    return nearPolyline(arcPoints(v(centre), radius, radius, 0, startAngle, sweepAngle), false, Box(hit),
                        tolerance)
               ? 1
               : 0;
}

int CLQGeometryHitTest::HitTestArc(const LQRectF& hit, LQPointF p0, LQPointF p1, LQPointF p2, float tolerance)
{
    LQPointF c;
    float r = 0, s = 0, e = 0, sweep = 0;
    if (!GetArcFrom3Points(p0, p1, p2, c, r, s, e, sweep))
        return 0;
    // The end angle e is not needed: start and sweep fix the arc, and the sign of the sweep gives
    // its direction.
    return HitTestArc(hit, c, r, s, sweep, tolerance);
}

int CLQGeometryHitTest::HitTestEllipse(const LQRectF& hit, LQPointF centre, float a, float b, float angle,
                                       float tolerance, int inner)
{
    if (!finiteRect(hit) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(angle))
        return 0;
    const std::vector<Vec> pts = arcPoints(v(centre), a, b, angle, 0, 360);
    const Box box(hit);
    // The full sweep already ends where it began, so the closing edge has practically no length
    // and does no harm.
    if (nearPolyline(pts, true, box, tolerance))
        return 1;
    return inner && insidePolygon(pts, box.centre()) ? 1 : 0;
}

int CLQGeometryHitTest::HitTestSlot(const LQRectF& hit, const LQPointF corners[4], float tolerance, int inner)
{
    if (!finiteRect(hit) || !corners)
        return 0;
    // The outline CLQGeometryObject::GetSlotPath builds.
    Gdiplus::GraphicsPath path;
    if (!CLQGeometryObject::GetSlotPath(path, corners, 4, 0, 1))
        return 0;
    // The arcs are flattened to a polygon, so the same outline and inside tests serve as for the
    // ellipse.
    const QPolygonF outline = path.ToQPainterPath().toFillPolygon();
    std::vector<Vec> pts;
    for (const QPointF& p : outline)
        pts.emplace_back(p.x(), p.y());
    if (pts.size() < 3)
        return 0;
    const Box box(hit);
    if (nearPolyline(pts, true, box, tolerance))
        return 1;
    return inner && insidePolygon(pts, box.centre()) ? 1 : 0;
}
