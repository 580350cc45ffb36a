/*
 * Finds where lines, circles, arcs, ellipses, rectangles, slots, polylines and polygons meet, and
 * answers related questions about points, slots and tangents. Most shapes become lists of pieces;
 * each piece of one shape is crossed with each of the other as if unbounded, and the results are
 * then cut back to the real extents. Work is done in XY, and resulting points have z = 0. Angles
 * are radians inside, while ellipse angles arrive in degrees. Invalid input and shapes that do not
 * meet both give 0.
 */
#include <lqmath/GeometryIntersect.h>

#include "GeometryCore.h"

#include <lqmath/GeometryConstruct.h>

#include <algorithm>
#include <array>

using namespace lqm;

namespace {

constexpr double kTwoPi = 2.0 * kPi;
// A relative tolerance: a fraction of a segment's length, of a radius or of a full turn, depending
// on where it is used.
constexpr double kOnTolerance = 1e-9;
// Samples of the walk along an ellipse; crossings closer together than one step may be missed.
constexpr int kConicSamples = 2048;

// The way in and out of plane geometry: xy drops z and at sets it to 0.
V2 xy(const LQPoint3D& p) { return {p.X, p.Y}; }
LQPoint3D at(V2 v) { return LQPoint3D(v.x, v.y, 0.0); }

bool isFinite(double v) { return std::isfinite(v); }
bool radiusOK(double r) { return isFinite(r) && r > 0.0; }

// Angle in radians into [0, 2 pi).
double wrap(double a)
{
    // fmod keeps the sign of its argument, so a quarter turn backwards stays at -pi/2 and needs a
    // full turn added to become 3 pi/2.
    a = std::fmod(a, kTwoPi);
    return a < 0.0 ? a + kTwoPi : a;
}

// One piece of a shape's outline.
struct Piece
{
    enum Kind
    {
        Segment, // a-b; infinite: the whole line through them
        Arc,     // about c, radius r, from start by sweep (radians, signed; 2 pi: the full circle)
        Ellipse, // about c, semi-axes r (major) and minor, major axis turned by angle (radians)
    };
    // Only the fields of the piece's kind carry meaning. The default sweep is a full turn, which
    // is why circle sets no angles.
    Kind kind = Segment;
    V2 a, b;
    bool infinite = false;
    V2 c;
    double r = 0.0;
    double start = 0.0, sweep = kTwoPi;
    double minor = 0.0, angle = 0.0;
};

using Pieces = std::vector<Piece>;

Piece segment(V2 a, V2 b, bool infinite = false)
{
    Piece p;
    p.kind = Piece::Segment;
    p.a = a;
    p.b = b;
    p.infinite = infinite;
    return p;
}

Piece circle(V2 c, double r)
{
    Piece p;
    p.kind = Piece::Arc;
    p.c = c;
    p.r = r;
    return p;
}

Piece ellipse(V2 c, double major, double minor, double degrees)
{
    Piece p;
    p.kind = Piece::Ellipse;
    p.c = c;
    p.r = major;
    p.minor = minor;
    p.angle = degrees / kDegPerRad;
    return p;
}

// The arc about c from a1 over a2 to a3; the full circle when a1 and a3 meet.
Piece arc3(V2 c, V2 a1, V2 a2, V2 a3)
{
    // The radius comes from a1 alone; a2 and a3 contribute only their directions from the centre.
    Piece p = circle(c, norm(a1 - c));
    p.start = std::atan2(a1.y - c.y, a1.x - c.x);
    // Both angles are measured counter-clockwise from a1. With the end at 180 and the middle at 90
    // degrees the sweep is 180; with the middle at 270 it lies beyond the end, so the arc runs the
    // other way and the sweep is 180 - 360 = -180.
    const double toEnd = wrap(std::atan2(a3.y - c.y, a3.x - c.x) - p.start);
    const double toMid = wrap(std::atan2(a2.y - c.y, a2.x - c.x) - p.start);
    if (toEnd == 0.0)
        p.sweep = kTwoPi;
    else
        p.sweep = toMid <= toEnd ? toEnd : toEnd - kTwoPi;
    return p;
}

// The crossing routines divide by segment lengths and radii, so zero lengths and radii that are
// not positive must be stopped here.
bool validPiece(const Piece& p)
{
    switch (p.kind) {
    case Piece::Segment:
        return finite(p.a) && finite(p.b) && norm(p.b - p.a) > 0.0;
    case Piece::Arc:
        return finite(p.c) && radiusOK(p.r) && isFinite(p.start) && isFinite(p.sweep);
    case Piece::Ellipse:
        return finite(p.c) && radiusOK(p.r) && radiusOK(p.minor) && isFinite(p.angle);
    }
    return false;
}

bool onSegment(const Piece& s, V2 q)
{
    if (s.infinite)
        return true;
    const V2 d = s.b - s.a;
    // Position along the segment, 0 at a and 1 at b. Only the extent is tested: q is taken to lie
    // on the segment's line already, as crossPieces' candidates do.
    const double t = dot(q - s.a, d) / dot(d, d);
    return t >= -kOnTolerance && t <= 1.0 + kOnTolerance;
}

bool onArcRange(const Piece& p, V2 q)
{
    if (std::fabs(p.sweep) >= kTwoPi)
        return true;
    const double theta = std::atan2(q.y - p.c.y, q.x - p.c.x);
    const double slack = kOnTolerance * kTwoPi;
    // Measured from the start in the arc's own direction, so one comparison serves both signs of
    // sweep.
    const double d = p.sweep > 0.0 ? wrap(theta - p.start) : wrap(p.start - theta);
    // The second test accepts points a hair before the start, whose distance wraps round to almost
    // a full turn.
    return d <= std::fabs(p.sweep) + slack || d >= kTwoPi - slack;
}

bool onPiece(const Piece& p, V2 q)
{
    switch (p.kind) {
    case Piece::Segment:
        return onSegment(p, q);
    case Piece::Arc:
        return onArcRange(p, q);
    case Piece::Ellipse:
        // An ellipse piece is always the whole outline, so a point found on it needs no cutting
        // back.
        return true;
    }
    return false;
}

// Crossings of the infinite lines of two segments.
std::vector<V2> lineLine(const Piece& s, const Piece& t)
{
    // Works on the unbounded lines; the result is empty when a segment gives no line or crossing
    // finds no single point.
    const auto a = lineThrough(s.a, s.b), b = lineThrough(t.a, t.b);
    if (!a || !b)
        return {};
    const auto x = crossing(*a, *b);
    return x ? std::vector<V2>{*x} : std::vector<V2>{};
}

// The unit-circle frame of an ellipse piece (an arc is its circle).
struct Frame
{
    // u and v are the unit directions of the axes, a and b the semi-axes along them.
    V2 c, u, v;
    double a = 1.0, b = 1.0;
    V2 toUnit(V2 p) const
    {
        const V2 d = p - c;
        // Dividing by the semi-axes turns the outline into the unit circle, so a length below 1
        // means inside and above 1 outside. With a = 4, a point 2 along u maps to 0.5.
        return {dot(d, u) / a, dot(d, v) / b};
    }
    V2 point(double t) const { return c + u * (a * std::cos(t)) + v * (b * std::sin(t)); }
};

Frame frameOf(const Piece& p)
{
    Frame f;
    f.c = p.c;
    f.a = p.r;
    // An arc uses its radius for both axes and no rotation, which lets circles share the ellipse
    // code.
    f.b = p.kind == Piece::Ellipse ? p.minor : p.r;
    const double angle = p.kind == Piece::Ellipse ? p.angle : 0.0;
    f.u = {std::cos(angle), std::sin(angle)};
    f.v = perp(f.u);
    return f;
}

// The line with a conic, in the order along a -> b; a touch gives one point.
std::vector<V2> lineConic(V2 a, V2 b, const Piece& conic)
{
    const Frame f = frameOf(conic);
    // The mapping to the unit frame is affine, so a position t along a -> b is the same in both
    // frames. The equation is solved in the frame and t applied to the original points.
    const V2 p = f.toUnit(a), d = f.toUnit(b) - p;
    const double dd = dot(d, d), pd = dot(p, d), pp = dot(p, p);
    if (!(dd > 0.0))
        return {};
    // |p + t d|^2 = 1 about the foot t0 = -pd / dd.
    const double t0 = -pd / dd, h2 = (1.0 - (pp - pd * pd / dd)) / dd;
    // A line that misses only by rounding counts as a touch, and the branch after it then returns
    // the foot point.
    if (h2 < -1e-12 / dd)
        return {};
    const V2 dir = b - a;
    if (h2 <= 0.0)
        return {a + dir * t0};
    const double h = std::sqrt(h2);
    return {a + dir * (t0 - h), a + dir * (t0 + h)};
}

std::vector<V2> circleCircle(V2 c0, double r0, V2 c1, double r1)
{
    const V2 v = c1 - c0;
    const double d = norm(v);
    // No crossing for shared centres, for circles too far apart, or for one inside the other. The
    // 1e-12 margins keep touching circles from being lost to rounding.
    if (!(d > 0.0) || d > (r0 + r1) * (1.0 + 1e-12) || d < std::fabs(r0 - r1) * (1.0 - 1e-12))
        return {};
    // Distance from c0 to the chord that joins the crossings. Two circles of radius 5 with centres
    // 6 apart give 36 / 12 = 3, and half a chord of sqrt(25 - 9) = 4.
    const double along = (d * d + r0 * r0 - r1 * r1) / (2.0 * d);
    const double h2 = r0 * r0 - along * along;
    const V2 u = v * (1.0 / d), base = c0 + u * along;
    // Touching circles leave h2 at or just below 0, so the single contact is returned and the root
    // is never taken of a negative number.
    if (!(h2 > 0.0))
        return {base};
    const double h = std::sqrt(h2);
    return {base + perp(u) * h, base - perp(u) * h};
}

// Two conics: the walk along the first from its parameter 0 finds where the second's equation changes
// sign, refined by bisection to the last bit.
std::vector<V2> conicConic(const Piece& first, const Piece& second)
{
    const Frame f = frameOf(first), g = frameOf(second);
    // Negative inside the second conic, 0 on it, positive outside, so a change of sign between two
    // samples encloses a crossing.
    auto value = [&](double t) {
        const V2 q = g.toUnit(f.point(t));
        return dot(q, q) - 1.0;
    };
    std::vector<V2> out;
    double t0 = 0.0, v0 = value(t0);
    for (int i = 1; i <= kConicSamples; ++i) {
        const double t1 = kTwoPi * i / kConicSamples, v1 = value(t1);
        // A zero exactly on a sample is recorded once, in the step that starts there. The v1 !=
        // 0.0 test below keeps the step before it from recording the same point.
        if (v0 == 0.0) {
            out.push_back(f.point(t0));
        } else if ((v0 < 0.0) != (v1 < 0.0) && v1 != 0.0) {
            double lo = t0, hi = t1, vlo = v0;
            for (int k = 0; k < 100 && lo < hi; ++k) {
                const double mid = 0.5 * (lo + hi);
                // Once lo and hi are neighbouring doubles the midpoint falls on one of them and no
                // progress is possible. The count of 100 is just an upper limit.
                if (mid <= lo || mid >= hi)
                    break;
                const double vm = value(mid);
                // lo keeps the sign it started with, so the change of sign stays between lo and hi
                // throughout.
                if ((vm < 0.0) == (vlo < 0.0)) {
                    lo = mid;
                    vlo = vm;
                } else {
                    hi = mid;
                }
            }
            out.push_back(f.point(0.5 * (lo + hi)));
        }
        t0 = t1;
        v0 = v1;
    }
    return out;
}

std::vector<V2> crossPieces(const Piece& p, const Piece& q)
{
    std::vector<V2> found;
    // A segment is treated by formula against any other kind, as are two arcs. Only pairs with an
    // ellipse and no segment need the sampled walk.
    const bool pSeg = p.kind == Piece::Segment, qSeg = q.kind == Piece::Segment;
    if (pSeg && qSeg)
        found = lineLine(p, q);
    else if (pSeg)
        found = lineConic(p.a, p.b, q);
    else if (qSeg)
        found = lineConic(q.a, q.b, p);
    else if (p.kind == Piece::Arc && q.kind == Piece::Arc)
        found = circleCircle(p.c, p.r, q.c, q.r);
    else
        found = conicConic(p, q);
    std::vector<V2> out;
    // Candidates lie on the unbounded lines and full circles, so each must pass the extent test of
    // both pieces.
    for (V2 x : found)
        if (finite(x) && onPiece(p, x) && onPiece(q, x))
            out.push_back(x);
    return out;
}

// The largest coordinate magnitude or radius, used to scale the tolerance for equal points to the
// size of the drawing.
double extentOf(const Pieces& pieces)
{
    double e = 0.0;
    for (const Piece& p : pieces) {
        for (V2 v : {p.a, p.b, p.c})
            e = std::max({e, std::fabs(v.x), std::fabs(v.y)});
        e = std::max(e, p.r);
    }
    return e;
}

// Every piece of the first (outer) against every piece of the second, distinct points appended.
int crossShapes(const Pieces& a, const Pieces& b, LQPoint3DArray& out)
{
    if (a.empty() || b.empty())
        return 0;
    // One invalid piece rejects the whole pair of shapes before a point is added, so a caller
    // never gets part of the crossings.
    for (const Pieces* s : {&a, &b})
        for (const Piece& p : *s)
            if (!validPiece(p))
                return 0;
    // Coordinates up to 500 give 5e-7, and the tolerance never falls below 1e-9. It merges the two
    // hits of a line that passes through a corner shared by neighbouring sides.
    const double same = 1e-9 * std::max({1.0, extentOf(a), extentOf(b)});
    std::vector<V2> kept;
    for (const Piece& p : a)
        for (const Piece& q : b)
            for (V2 x : crossPieces(p, q)) {
                bool seen = false;
                for (V2 k : kept)
                    seen = seen || norm(k - x) <= same;
                if (!seen)
                    kept.push_back(x);
            }
    // Appends without clearing, and the returned count covers only the points added here. Their
    // order follows the pieces of a, then those of b.
    for (V2 x : kept)
        out.Add(at(x));
    return static_cast<int>(kept.size());
}

Pieces chain(const LQPoint3DArray& points, bool closed)
{
    Pieces pieces;
    const INT_PTR n = points.GetSize();
    // Too few points give no pieces, which crossShapes reports as no crossing. A closed outline
    // needs three points, as two would run along the same segment twice.
    if (n < 2 || (closed && n < 3))
        return pieces;
    for (INT_PTR i = 0; i + 1 < n; ++i)
        pieces.push_back(segment(xy(points[i]), xy(points[i + 1])));
    // Adds the closing side itself. A polygon that repeats its first point at the end therefore
    // gets a side of zero length, which validPiece rejects.
    if (closed)
        pieces.push_back(segment(xy(points[n - 1]), xy(points[0])));
    return pieces;
}

// Joins the first four points in their given order, so they must go round the outline; further
// points are ignored.
Pieces rectangle(const LQPoint3DArray& corners)
{
    Pieces pieces;
    if (corners.GetSize() < 4)
        return pieces;
    for (int i = 0; i < 4; ++i)
        pieces.push_back(segment(xy(corners[i]), xy(corners[(i + 1) % 4])));
    return pieces;
}

struct SlotArcs
{
    // For each end: centre c, arc start a, outermost point b and arc end d.
    V2 c1, a1, b1, d1, c2, a2, b2, d2;
    double r = 0.0;
};

std::optional<SlotArcs> slotArcs(V2 p0, V2 p1, V2 p2, V2 p3)
{
    if (!finite(p0) || !finite(p1) || !finite(p2) || !finite(p3))
        return std::nullopt;
    SlotArcs s;
    // The arcs close the slot from p1 to p2 and from p3 to p0. For (0,0), (10,0), (10,4), (0,4)
    // the centres are (10,2) and (0,2), the radius is 2, and the outermost points are (12,2) and
    // (-2,2).
    s.c1 = (p1 + p2) * 0.5;
    s.c2 = (p3 + p0) * 0.5;
    const double r1 = 0.5 * norm(p2 - p1), r2 = 0.5 * norm(p0 - p3), axis = norm(s.c1 - s.c2);
    if (!(r1 > 0.0) || !(r2 > 0.0) || !(axis > 0.0))
        return std::nullopt;
    // Points from the second centre to the first, hence outwards at c1, while the other end needs
    // the opposite sign.
    const V2 w = (s.c1 - s.c2) * (1.0 / axis);
    // The reported radius is that of the arc from p1 to p2; b2 is placed with the other end's own
    // radius.
    s.r = r1;
    s.a1 = p1;
    s.b1 = s.c1 + w * r1;
    s.d1 = p2;
    s.a2 = p3;
    s.b2 = s.c2 - w * r2;
    s.d2 = p0;
    return s;
}

Pieces slot(const LQPoint3DArray& points)
{
    Pieces pieces;
    if (points.GetSize() < 4)
        return pieces;
    const V2 p0 = xy(points[0]), p1 = xy(points[1]), p2 = xy(points[2]), p3 = xy(points[3]);
    const auto arcs = slotArcs(p0, p1, p2, p3);
    if (!arcs)
        return pieces;
    // Pieces follow the outline, side, arc, side, arc, and the crossings come out in that order
    // too. The outermost point as the middle of each arc makes it bulge away from the slot.
    pieces.push_back(segment(p0, p1));
    pieces.push_back(arc3(arcs->c1, arcs->a1, arcs->b1, arcs->d1));
    pieces.push_back(segment(p2, p3));
    pieces.push_back(arc3(arcs->c2, arcs->a2, arcs->b2, arcs->d2));
    return pieces;
}

Pieces one(const Piece& p) { return Pieces{p}; }
// Marked infinite: the two points give only position and direction, so crossings beyond them
// count.
Pieces line(const LQPoint3D& l0, const LQPoint3D& l1) { return one(segment(xy(l0), xy(l1), true)); }
Pieces circleOf(const LQPoint3D& c, double r) { return one(circle(xy(c), r)); }
Pieces ellipseOf(const LQPoint3D& c, double major, double minor, double angle)
{
    return one(ellipse(xy(c), major, minor, angle));
}

// Up to two points into x1 and x2 (the only point twice); the count, outputs untouched when none.
int twoPoints(const std::vector<V2>& found, LQPoint3D& x1, LQPoint3D& x2)
{
    if (found.empty() || found.size() > 2)
        return 0;
    x1 = at(found.front());
    x2 = at(found.back());
    return static_cast<int>(found.size());
}

} // namespace

LQSize3D GetDifferenceXY(const LQPoint3D& a, const LQPoint3D& b)
{
    return LQSize3D(a.X - b.X, a.Y - b.Y, 0.0);
}

int PtInLine(const LQPoint3D& p, const LQPoint3D& a, const LQPoint3D& b)
{
    const auto l = lineThrough(xy(a), xy(b));
    const V2 q = xy(p);
    if (!l || !finite(q))
        return 0;
    // l->d is a unit vector, so t is a distance along the line, and one tolerance in length units
    // serves both the sideways test and the two ends.
    const double length = norm(xy(b) - xy(a)), t = dot(q - l->p, l->d);
    const double tolerance = kOnTolerance * length;
    return std::fabs(cross(l->d, q - l->p)) <= tolerance && t >= -tolerance && t <= length + tolerance;
}

int PtInArc(const LQPoint3D& c, const LQPoint3D& a1, const LQPoint3D& a2, const LQPoint3D& a3,
            const LQPoint3D& p)
{
    const Piece arc = arc3(xy(c), xy(a1), xy(a2), xy(a3));
    const V2 q = xy(p);
    // a2 and a3 are tested separately because atan2 turns infinite coordinates into ordinary
    // angles, which validPiece would accept.
    if (!validPiece(arc) || !finite(xy(a2)) || !finite(xy(a3)) || !finite(q))
        return 0;
    return std::fabs(norm(q - arc.c) - arc.r) <= kOnTolerance * arc.r && onArcRange(arc, q) ? 1 : 0;
}

int GetLinesFromRectangle(const LQPoint3DArray& corners, LQPoint3DArray& lines)
{
    const Pieces edges = rectangle(corners);
    if (edges.empty())
        return 0;
    // Every edge is checked before lines is cleared, so a failure keeps the old content. Success
    // gives eight points, two for each edge.
    for (const Piece& e : edges)
        if (!validPiece(e))
            return 0;
    lines.RemoveAll();
    for (const Piece& e : edges) {
        lines.Add(at(e.a));
        lines.Add(at(e.b));
    }
    return 1;
}

int GetLinesFromSlot(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2, const LQPoint3D& p3,
                     LQPoint3D& a0, LQPoint3D& a1, LQPoint3D& b0, LQPoint3D& b1)
{
    // The straight sides run p0 to p1 and p2 to p3, and neither may have zero length.
    if (!validPiece(segment(xy(p0), xy(p1))) || !validPiece(segment(xy(p2), xy(p3))))
        return 0;
    a0 = at(xy(p0));
    a1 = at(xy(p1));
    b0 = at(xy(p2));
    b1 = at(xy(p3));
    return 1;
}

int GetArcsFromSlot(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2, const LQPoint3D& p3,
                    LQPoint3D& c1, LQPoint3D& a1, LQPoint3D& b1, LQPoint3D& d1, LQPoint3D& c2, LQPoint3D& a2,
                    LQPoint3D& b2, LQPoint3D& d2, double& r)
{
    const auto s = slotArcs(xy(p0), xy(p1), xy(p2), xy(p3));
    // slotArcs already requires real ends and distinct centres; the sides are checked too, so arcs
    // are only given for an outline with four proper pieces.
    if (!s || !validPiece(segment(xy(p0), xy(p1))) || !validPiece(segment(xy(p2), xy(p3))))
        return 0;
    c1 = at(s->c1);
    a1 = at(s->a1);
    b1 = at(s->b1);
    d1 = at(s->d1);
    c2 = at(s->c2);
    a2 = at(s->a2);
    b2 = at(s->b2);
    d2 = at(s->d2);
    r = s->r;
    return 1;
}

int GetIntersectingPointFromEllipseLine(const LQPoint3D& c, double major, double minor, double angle,
                                        const LQPoint3D& l0, const LQPoint3D& l1, LQPoint3D& x1,
                                        LQPoint3D& x2)
{
    const Piece e = ellipse(xy(c), major, minor, angle);
    const Piece l = segment(xy(l0), xy(l1), true);
    if (!validPiece(e) || !validPiece(l))
        return 0;
    // The line is unbounded, and the points come in the order in which it is travelled from l0 to
    // l1.
    return twoPoints(lineConic(l.a, l.b, e), x1, x2);
}

int GetIntersectingPointFromTwoCircle(const LQPoint3D& c0, double r0, const LQPoint3D& c1, double r1,
                                      LQPoint3D& x1, LQPoint3D& x2)
{
    if (!validPiece(circle(xy(c0), r0)) || !validPiece(circle(xy(c1), r1)))
        return 0;
    return twoPoints(circleCircle(xy(c0), r0, xy(c1), r1), x1, x2);
}

int GetIntersectingPointFromArcLine(const LQPoint3D& c, double r, const LQPoint3D& a1, const LQPoint3D& a2,
                                    const LQPoint3D& a3, const LQPoint3D& l0, const LQPoint3D& l1,
                                    LQPoint3D& x1, LQPoint3D& x2)
{
    Piece arc = arc3(xy(c), xy(a1), xy(a2), xy(a3));
    // The given r replaces the distance to a1 that arc3 used, so the three points only fix the
    // angles and need not lie exactly on the circle.
    arc.r = r;
    const Piece l = segment(xy(l0), xy(l1), true);
    if (!validPiece(arc) || !validPiece(l) || !finite(xy(a2)) || !finite(xy(a3)))
        return 0;
    // Filtering keeps the order along the line. If only one crossing lies on the arc, x1 and x2
    // both receive it and the result is 1.
    std::vector<V2> kept;
    for (V2 x : lineConic(l.a, l.b, arc))
        if (onArcRange(arc, x))
            kept.push_back(x);
    return twoPoints(kept, x1, x2);
}

int GetTangentLinesFromCirclePoint(const LQPoint3D& c, double r, const LQPoint3D& p, LQPoint3D& t1,
                                   LQPoint3D& t2)
{
    const V2 cc = xy(c), pp = xy(p);
    if (!finite(cc) || !finite(pp) || !radiusOK(r))
        return 0;
    const double d = norm(pp - cc);
    // A point on the circle has one tangent, which touches at the point itself. The margin must be
    // tested before d < r, or rounding could turn such a point into one inside.
    if (std::fabs(d - r) <= kOnTolerance * r) {
        t1 = t2 = at(pp);
        return 1;
    }
    if (d < r)
        return 0;
    // Seen from the centre the contacts lie acos(r / d) either side of the direction to p.
    const V2 u = (pp - cc) * (1.0 / d);
    // d exceeds r here, so the root is real. The factored form keeps digits when the point is
    // close to the circle. For r = 3 and d = 5: cosA = 0.6, sinA = sqrt(0.4 * 1.6) = 0.8.
    const double cosA = r / d, sinA = std::sqrt((1.0 - cosA) * (1.0 + cosA));
    const V2 right = cc + V2{u.x * cosA - u.y * sinA, u.y * cosA + u.x * sinA} * r;
    const V2 left = cc + V2{u.x * cosA + u.y * sinA, u.y * cosA - u.x * sinA} * r;
    // "Left of p -> c" is the side of +perp(c - p) = -perp(u).
    const bool leftFirst = dot(left - cc, perp(u * -1.0)) > 0.0;
    // The contact to the left when looking from p to c comes first. For radius 3 about the origin
    // and p = (5, 0), t1 is (1.8, -2.4) and t2 is (1.8, 2.4).
    t1 = at(leftFirst ? left : right);
    t2 = at(leftFirst ? right : left);
    return 2;
}

int GetIntersectingPointFromRectLine(const LQPoint3DArray& corners, const LQPoint3D& p1, const LQPoint3D& p2,
                                     LQPoint3DArray& out)
{
    // Empties out even when nothing is found. The other functions that call crossShapes append to
    // what the array already holds.
    out.RemoveAll();
    return crossShapes(rectangle(corners), line(p1, p2), out);
}

int GetIntersectingPointFromSlotLine(const LQPoint3DArray& slotPoints, const LQPoint3D& l0,
                                     const LQPoint3D& l1, LQPoint3DArray& out)
{
    return crossShapes(slot(slotPoints), line(l0, l1), out);
}

int GetIntersectingPointFromPolylineLine(const LQPoint3DArray& polyline, const LQPoint3D& l0,
                                         const LQPoint3D& l1, LQPoint3DArray& out)
{
    return crossShapes(chain(polyline, false), line(l0, l1), out);
}

int GetIntersectingPointFromPolygonLine(const LQPoint3DArray& polygon, const LQPoint3D& l0,
                                        const LQPoint3D& l1, LQPoint3DArray& out)
{
    // The closing side takes part, so a line can meet a polygon between its last and first point,
    // which the polyline form does not report.
    return crossShapes(chain(polygon, true), line(l0, l1), out);
}

int GetIntersectingPointFromCircleEllipse(const LQPoint3D& c, double r, const LQPoint3D& e, double major,
                                          double minor, double angle, LQPoint3DArray& out)
{
    // A circle with an ellipse goes through the sampled walk. It runs along the circle
    // counter-clockwise from angle 0, which also sets the order of the points.
    return crossShapes(circleOf(c, r), ellipseOf(e, major, minor, angle), out);
}

int GetIntersectingPointFromCircleRect(const LQPoint3D& c, double r, const LQPoint3DArray& rect,
                                       LQPoint3DArray& out)
{
    // The circle is a single piece, so the points are ordered by the side of the rectangle they
    // lie on.
    return crossShapes(circleOf(c, r), rectangle(rect), out);
}

int GetIntersectingPointFromCircleSlot(const LQPoint3D& c, double r, const LQPoint3DArray& slotPoints,
                                       LQPoint3DArray& out)
{
    return crossShapes(circleOf(c, r), slot(slotPoints), out);
}

int GetIntersectingPointFromCirclePolyline(const LQPoint3D& c, double r, const LQPoint3DArray& polyline,
                                           LQPoint3DArray& out)
{
    return crossShapes(circleOf(c, r), chain(polyline, false), out);
}

int GetIntersectingPointFromCirclePolygon(const LQPoint3D& c, double r, const LQPoint3DArray& polygon,
                                          LQPoint3DArray& out)
{
    return crossShapes(circleOf(c, r), chain(polygon, true), out);
}

int GetIntersectingPointFromTwoEllipse(const LQPoint3D& c1, double major1, double minor1, double angle1,
                                       const LQPoint3D& c2, double major2, double minor2, double angle2,
                                       LQPoint3DArray& out)
{
    // The walk follows the first ellipse from the end of its major axis, so exchanging the two
    // ellipses can change the order of the points.
    return crossShapes(ellipseOf(c1, major1, minor1, angle1), ellipseOf(c2, major2, minor2, angle2), out);
}

int GetIntersectingPointFromEllipseRect(const LQPoint3D& c, double major, double minor, double angle,
                                        const LQPoint3DArray& rect, LQPoint3DArray& out)
{
    return crossShapes(ellipseOf(c, major, minor, angle), rectangle(rect), out);
}

int GetIntersectingPointFromEllipseSlot(const LQPoint3D& c, double major, double minor, double angle,
                                        const LQPoint3DArray& slotPoints, LQPoint3DArray& out)
{
    // The slot's straight sides are solved by formula, and its arcs are found by walking the
    // ellipse and cutting the crossings back to each arc's range.
    return crossShapes(ellipseOf(c, major, minor, angle), slot(slotPoints), out);
}

int GetIntersectingPointFromEllipsePolyline(const LQPoint3D& c, double major, double minor, double angle,
                                            const LQPoint3DArray& polyline, LQPoint3DArray& out)
{
    return crossShapes(ellipseOf(c, major, minor, angle), chain(polyline, false), out);
}

int GetIntersectingPointFromEllipsePolygon(const LQPoint3D& c, double major, double minor, double angle,
                                           const LQPoint3DArray& polygon, LQPoint3DArray& out)
{
    return crossShapes(ellipseOf(c, major, minor, angle), chain(polygon, true), out);
}

int GetIntersectingPointFromTwoPolylines(const LQPoint3DArray& a, const LQPoint3DArray& b,
                                         LQPoint3DArray& out)
{
    // Ordered along a first: crossings on an earlier segment of a precede those on a later one,
    // whatever their place on b.
    return crossShapes(chain(a, false), chain(b, false), out);
}

int GetIntersectingPointFromPolylinePolygon(const LQPoint3DArray& polyline, const LQPoint3DArray& polygon,
                                            LQPoint3DArray& out)
{
    return crossShapes(chain(polyline, false), chain(polygon, true), out);
}

int GetIntersectingPointFromTwoPolygons(const LQPoint3DArray& a, const LQPoint3DArray& b, LQPoint3DArray& out)
{
    // Where the polygons cross at a corner, up to four pairs of sides report the same point, and
    // crossShapes keeps it once.
    return crossShapes(chain(a, true), chain(b, true), out);
}
