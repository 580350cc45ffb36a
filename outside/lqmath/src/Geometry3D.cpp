/*
 * Geometry on double points, mainly in the XY plane: distances, displacements, rotations,
 * projections, and the crossings of a line with a four-cornered outline. Rotations take degrees,
 * get their direction from GetUnitDirectionD and share the helper turn, which leaves Z alone;
 * GetLineRAD and GetDisplacementPoint work in radians. The outline search collects its hits in an
 * array, and the single-point overload is built on it.
 */
#include <lqmath/Geometry3D.h>

#include <lqdata/LQNumeric.h>

#include <Eigen/Dense>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Vec = Eigen::Vector2d;

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

Vec toVec(const LQPointD& p) { return Vec(p.X, p.Y); }

// Turns (x, y) about (cx, cy) by the unit direction u.
void turn(double cx, double cy, const LQPointD& u, double& x, double& y)
{
    // Both differences are taken before x is overwritten, since the new y needs the old x.
    const double dx = x - cx, dy = y - cy;
    x = cx + u.X * dx - u.Y * dy;
    y = cy + u.Y * dx + u.X * dy;
}

} // namespace

double GetLineRAD(const LQPointD& a, const LQPointD& b) { return std::atan2(b.Y - a.Y, b.X - a.X); }

double GetDistance(const LQPointD& a, const LQPointD& b) { return (toVec(b) - toVec(a)).norm(); }

double GetDistanceXY(const LQPoint3D& a, const LQPoint3D& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

LQPointD GetDisplacementPoint(const LQPointD& from, double distance, double radians)
{
    return LQPointD(from.X + distance * std::cos(radians), from.Y + distance * std::sin(radians));
}

LQPointD GetUnitDirectionD(double degrees)
{
    const double quarter = degrees / 90.0;
    // With exact table values a turn of (1, 0) by 90 degrees about the origin gives exactly (0,
    // 1).
    if (std::isfinite(quarter) && quarter == std::floor(quarter)) {
        static const std::array<LQPointD, 4> kAxes = {LQPointD(1.0, 0.0), LQPointD(0.0, 1.0),
                                                      LQPointD(-1.0, 0.0), LQPointD(0.0, -1.0)};
        const double k = std::fmod(quarter, 4.0);
        return kAxes[static_cast<std::size_t>(k < 0 ? k + 4.0 : k)];
    }
    const double r = degrees / kDegPerRad;
    return LQPointD(std::cos(r), std::sin(r));
}

void RotatePoint(const LQPointD& centre, const double& degrees, LQPointD& point)
{
    turn(centre.X, centre.Y, GetUnitDirectionD(degrees), point.X, point.Y);
}

void RotatePoint(const LQPoint3D& centre, const double& degrees, LQPoint3D& point)
{
    turn(centre.X, centre.Y, GetUnitDirectionD(degrees), point.X, point.Y);
}

void ProjectOnXY(LQPoint3D& point) { point.Z = 0.0; }

void ProjectOnX(LQPoint3D& point) { point.Y = point.Z = 0.0; }

void ProjectOnY(LQPoint3D& point) { point.X = point.Z = 0.0; }

void ProjectOnZ(LQPoint3D& point) { point.X = point.Y = 0.0; }

int GetIntegerLength(double value) { return lq::IntegerLength(value); }

int GetIntersectingPointFromRectLine(const LQPointFArray& corners, const LQPointF& p1, const LQPointF& p2,
                                     LQPointFArray& out)
{
    // Emptied before any check, so a return of 0 also means an empty array. corners must be a
    // different array, or its points are lost here.
    out.RemoveAll();
    if (corners.GetSize() < 4 || (p1.X == p2.X && p1.Y == p2.Y))
        return 0;
    const Vec a(p1.X, p1.Y);
    const Vec d = Vec(p2.X, p2.Y) - a;
    for (int i = 0; i < 4; ++i) {
        const Vec e0(corners[i].X, corners[i].Y);
        const Vec e1(corners[(i + 1) % 4].X, corners[(i + 1) % 4].Y);
        const Vec e = e1 - e0;
        const double denom = d.x() * e.y() - d.y() * e.x();
        if (denom == 0.0)
            continue; // parallel: an edge on the line is met at its corners by the neighbouring edges
        const Vec w = e0 - a;
        // Position of the hit along the edge, 0 at e0 and 1 at e1. For the line y = 1 and the edge
        // (4, 0)-(4, 2), s = 0.5 and the hit is (4, 1). The line itself is not bounded by p1 and
        // p2.
        const double s = (w.x() * d.y() - w.y() * d.x()) / denom;
        if (s < 0.0 || s > 1.0)
            continue;
        const Vec q = e0 + s * e;
        const LQPointF point(static_cast<float>(q.x()), static_cast<float>(q.y()));
        bool seen = false;
        // A line through a corner meets two edges there; comparing after the cast to float keeps
        // that point from being stored twice.
        for (INT_PTR k = 0; k < out.GetSize(); ++k)
            seen = seen || (out[k].X == point.X && out[k].Y == point.Y);
        if (!seen)
            out.Add(point);
    }
    return static_cast<int>(out.GetSize());
}

int GetIntersectingPointFromRectLine(const LQPointFArray& corners, const LQPointF& p1, const LQPointF& p2,
                                     LQPointF& out)
{
    LQPointFArray points;
    // The count can exceed 1 although only the first hit, in edge order, is handed out.
    const int count = GetIntersectingPointFromRectLine(corners, p1, p2, points);
    if (count > 0)
        out = points[0];
    return count;
}
