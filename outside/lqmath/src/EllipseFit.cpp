#include "ShapeFit.h"

#include "EllipseDistanceHwy.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lqm {

namespace {

// Root of G(s) = (r0 z0 / (s + r0))^2 + (z1 / (s + 1))^2 - 1 (the robust point-ellipse distance). G falls
// and is convex on the bracket, and either term alone reaches 1 at its own s, so G >= 0 at the larger of
// those two: Newton's steps from there, or from the root found for the point before (`warm`, NaN for
// none; a step from the far side lands short of the root), climb to the root without passing it and stop
// where rounding ends the climb. Bisection remains for the rare case that they stall.
double footRoot(double r0, double z0, double z1, double g, double& warm)
{
    const double n0 = r0 * z0;
    const double low = std::max(z1 - 1.0, n0 - r0);
    const auto value = [&](double s, double& slope) {
        const double i0 = 1.0 / (s + r0), i1 = 1.0 / (s + 1.0);
        const double q0 = n0 * i0 * (n0 * i0), q1 = z1 * i1 * (z1 * i1);
        slope = -2.0 * (q0 * i0 + q1 * i1);
        return q0 + q1 - 1.0;
    };
    double s = low;
    if (warm > low) {
        double slope = 0.0;
        const double v = value(warm, slope);
        s = v >= 0.0 ? warm : std::max(low, warm - v / slope);
    }
    for (int i = 0; i < 64; ++i) {
        double slope = 0.0;
        const double v = value(s, slope);
        const double next = s - v / slope;
        if (!(v > 0.0) || !(next > s)) {
            warm = s;
            return s;
        }
        // Converging quadratically: a step at the last digits leaves nothing for another.
        if (next - s <= 1e-15 * (std::fabs(s) + 1.0)) {
            warm = next;
            return next;
        }
        s = next;
    }
    double s0 = s;
    double s1 = g < 0.0 ? 0.0 : std::hypot(n0, z1) - 1.0;
    for (int i = 0; i < 1200; ++i) {
        s = 0.5 * (s0 + s1);
        if (s == s0 || s == s1)
            break;
        const double ratio0 = n0 / (s + r0), ratio1 = z1 / (s + 1.0);
        const double v = ratio0 * ratio0 + ratio1 * ratio1 - 1.0;
        if (v > 0.0)
            s0 = s;
        else if (v < 0.0)
            s1 = s;
        else
            break;
    }
    warm = s;
    return s;
}

// Nearest point of the axis ellipse (x/e0)^2 + (y/e1)^2 = 1, e0 >= e1, to (y0, y1) with y0, y1 >= 0.
V2 footFirstQuadrant(double e0, double e1, double y0, double y1, double& warm)
{
    if (y1 > 0.0) {
        if (y0 > 0.0) {
            const double z0 = y0 / e0, z1 = y1 / e1, g = z0 * z0 + z1 * z1 - 1.0;
            if (g == 0.0)
                return {y0, y1};
            const double r0 = (e0 / e1) * (e0 / e1);
            const double s = footRoot(r0, z0, z1, g, warm);
            return {r0 * y0 / (s + r0), y1 / (s + 1.0)};
        }
        return {0.0, e1};
    }
    const double numer = e0 * y0, denom = e0 * e0 - e1 * e1;
    if (numer < denom) {
        const double x = numer / denom;
        return {e0 * x, e1 * std::sqrt(std::max(0.0, 1.0 - x * x))};
    }
    return {e0, 0.0};
}

// Foot of (u, v) on the axis ellipse of semi-axes a (x) and b (y), any order of a and b.
V2 foot(double a, double b, double u, double v, double& warm)
{
    V2 f;
    if (a >= b)
        f = footFirstQuadrant(a, b, std::fabs(u), std::fabs(v), warm);
    else {
        const V2 g = footFirstQuadrant(b, a, std::fabs(v), std::fabs(u), warm);
        f = {g.y, g.x};
    }
    return {std::copysign(f.x, u), std::copysign(f.y, v)};
}

struct Params
{
    double xc = 0.0, yc = 0.0, a = 1.0, b = 1.0, t = 0.0; // t radians
};

// The normal equations of the distances: J^T J and J^T d, summed point by point (no n x 5 matrix).
struct NormalEquations
{
    Eigen::Matrix<double, 5, 5> jtj;
    Eigen::Matrix<double, 5, 1> jtd;
};

// One point's terms of the sums, for the points the vector lanes leave: its signed distance (outwards >
// 0) and, at the nearest point, the derivative of the distance by the five parameters, -n . dF/dq with
// the ellipse parameter held.
void addPoint(const Params& q, double ct, double st, V2 p, double& root, EllipseDistanceSums& sums)
{
    const double px = p.x - q.xc, py = p.y - q.yc;
    const double u = ct * px + st * py, v = -st * px + ct * py;
    const V2 f = foot(q.a, q.b, u, v, root);
    V2 n{f.x / (q.a * q.a), f.y / (q.b * q.b)};
    const double nn = std::sqrt(n.x * n.x + n.y * n.y);
    n = nn > 0.0 ? n * (1.0 / nn) : V2{1.0, 0.0};
    const double di = n.x * (u - f.x) + n.y * (v - f.y);
    sums.squares += di * di;
    // Normal in world axes.
    const double wx = ct * n.x - st * n.y, wy = st * n.x + ct * n.y;
    const double cosT = f.x / q.a, sinT = f.y / q.b;
    // dF/dt is F - c turned by 90 degrees: in ellipse axes (-f.y, f.x).
    const double j[5] = {-wx, -wy, -n.x * cosT, -n.y * sinT, -(n.x * -f.y + n.y * f.x)};
    int k = 0;
    for (int r = 0; r < 5; ++r) {
        sums.jd[r] += j[r] * di;
        for (int c = r; c < 5; ++c)
            sums.jj[k++] += j[r] * j[c];
    }
}

// The sum of the squared signed distances and the normal equations of their derivatives. `roots` keeps
// each point's foot root from one call to the next; `rest` is room for the points the lanes leave.
double evaluate(const Params& q, const std::vector<V2>& pts, NormalEquations& ne, std::vector<double>& roots,
                std::vector<std::size_t>& rest)
{
    static_assert(sizeof(V2) == 2 * sizeof(double), "points as interleaved x, y");
    const double ct = std::cos(q.t), st = std::sin(q.t);
    EllipseDistanceSums sums;
    rest.clear();
    AddEllipseDistances(&pts.data()->x, pts.size(), EllipsePose{q.xc, q.yc, q.a, q.b, ct, st}, roots.data(),
                        sums, rest);
    for (std::size_t i : rest)
        addPoint(q, ct, st, pts[i], roots[i], sums);
    int k = 0;
    for (int r = 0; r < 5; ++r) {
        ne.jtd(r) = sums.jd[r];
        for (int c = r; c < 5; ++c, ++k)
            ne.jtj(r, c) = ne.jtj(c, r) = sums.jj[k];
    }
    return sums.squares;
}

// Direct least-squares ellipse (the numerically stable split form of the ellipse-specific conic fit).
std::optional<Params> directEllipse(const std::vector<V2>& q)
{
    // The scatter matrices hold only the 15 moments x^i y^j, i + j <= 4: summed once each.
    double mo[5][5] = {};
    for (V2 p : q) {
        const double x2 = p.x * p.x, xy = p.x * p.y, y2 = p.y * p.y;
        mo[4][0] += x2 * x2;
        mo[3][1] += x2 * xy;
        mo[2][2] += x2 * y2;
        mo[1][3] += xy * y2;
        mo[0][4] += y2 * y2;
        mo[3][0] += x2 * p.x;
        mo[2][1] += x2 * p.y;
        mo[1][2] += xy * p.y;
        mo[0][3] += y2 * p.y;
        mo[2][0] += x2;
        mo[1][1] += xy;
        mo[0][2] += y2;
        mo[1][0] += p.x;
        mo[0][1] += p.y;
    }
    mo[0][0] = static_cast<double>(q.size());
    Eigen::Matrix3d s1, s2, s3;
    s1 << mo[4][0], mo[3][1], mo[2][2], mo[3][1], mo[2][2], mo[1][3], mo[2][2], mo[1][3], mo[0][4];
    s2 << mo[3][0], mo[2][1], mo[2][0], mo[2][1], mo[1][2], mo[1][1], mo[1][2], mo[0][3], mo[0][2];
    s3 << mo[2][0], mo[1][1], mo[1][0], mo[1][1], mo[0][2], mo[0][1], mo[1][0], mo[0][1], mo[0][0];
    const Eigen::FullPivLU<Eigen::Matrix3d> lu(s3);
    if (!lu.isInvertible())
        return std::nullopt;
    const Eigen::Matrix3d t = -lu.solve(s2.transpose());
    const Eigen::Matrix3d m = s1 + s2 * t;
    Eigen::Matrix3d reduced;
    reduced.row(0) = m.row(2) / 2.0;
    reduced.row(1) = -m.row(1);
    reduced.row(2) = m.row(0) / 2.0;
    const Eigen::EigenSolver<Eigen::Matrix3d> solver(reduced);
    if (solver.info() != Eigen::Success)
        return std::nullopt;
    std::optional<Eigen::Vector3d> a1;
    double bestCondition = 0.0;
    for (int k = 0; k < 3; ++k) {
        const Eigen::Vector3d v = solver.eigenvectors().col(k).real();
        const double condition = 4.0 * v(0) * v(2) - v(1) * v(1);
        if (condition > bestCondition) {
            bestCondition = condition;
            a1 = v;
        }
    }
    if (!a1)
        return std::nullopt;
    const Eigen::Vector3d a2 = t * *a1;
    const double A = (*a1)(0), B = (*a1)(1), C = (*a1)(2), D = a2(0), E = a2(1), F = a2(2);
    Eigen::Matrix2d quad;
    quad << A, B / 2.0, B / 2.0, C;
    const Eigen::Vector2d centre = quad.fullPivLu().solve(Eigen::Vector2d(-D / 2.0, -E / 2.0));
    const double f0 = F + (D * centre(0) + E * centre(1)) / 2.0;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> axes(quad);
    const Eigen::Vector2d l = axes.eigenvalues();
    if (!(-f0 / l(0) > 0.0) || !(-f0 / l(1) > 0.0))
        return std::nullopt;
    Params p;
    p.xc = centre(0);
    p.yc = centre(1);
    // The smaller eigenvalue belongs to the longer axis.
    p.a = std::sqrt(-f0 / l(0));
    p.b = std::sqrt(-f0 / l(1));
    const Eigen::Vector2d major = axes.eigenvectors().col(0);
    p.t = std::atan2(major(1), major(0));
    if (!std::isfinite(p.a) || !std::isfinite(p.b) || !std::isfinite(p.xc) || !std::isfinite(p.yc))
        return std::nullopt;
    return p;
}

} // namespace

std::optional<Ellipse2> fitEllipse(const std::vector<V2>& points)
{
    const Normalised nd(points);
    const std::vector<V2>& q = nd.q;
    std::optional<Params> start = directEllipse(q);
    if (!start)
        return std::nullopt;
    Params p = *start;
    NormalEquations ne, trialNe;
    std::vector<double> roots(q.size(), std::numeric_limits<double>::quiet_NaN());
    std::vector<std::size_t> rest;
    double current = evaluate(p, q, ne, roots, rest);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 500 && current > 0.0 && lambda < 1e16; ++iteration) {
        const Eigen::Matrix<double, 5, 5>& jtj = ne.jtj;
        const Eigen::Matrix<double, 5, 1>& jtd = ne.jtd;
        Eigen::Matrix<double, 5, 5> damped = jtj;
        for (int k = 0; k < 5; ++k)
            damped(k, k) += lambda * std::max(jtj(k, k), 1e-300);
        const Eigen::Matrix<double, 5, 1> step = damped.ldlt().solve(-jtd);
        if (!step.allFinite())
            break;
        const Params trial{p.xc + step(0), p.yc + step(1), p.a + step(2), p.b + step(3), p.t + step(4)};
        const double size = std::max({std::fabs(p.a), std::fabs(p.b), 1.0});
        if (!(trial.a > 0.0) || !(trial.b > 0.0)) {
            lambda *= 10.0;
            continue;
        }
        // The trial's normal equations come with its cost: an accepted step needs no second pass.
        const double next = evaluate(trial, q, trialNe, roots, rest);
        // Close to the optimum the cost no longer tells a good step from rounding: take it.
        const bool near = step.cwiseAbs().maxCoeff() <= 1e-6 * size;
        if (next < current || (near && next <= current * (1.0 + 1e-12))) {
            // Steps shrink by orders of magnitude here: one at 1e-12 leaves nothing the digits show.
            const bool tiny = step.cwiseAbs().maxCoeff() <= 1e-12 * size;
            p = trial;
            current = next;
            ne = trialNe;
            lambda = std::max(lambda / 10.0, 1e-12);
            if (tiny)
                break;
        } else {
            lambda *= 10.0;
        }
    }
    Ellipse2 e;
    e.c = nd.back(V2{p.xc, p.yc});
    e.a = p.a * nd.scale;
    e.b = p.b * nd.scale;
    double degrees = p.t * kDegPerRad;
    if (e.b > e.a) {
        std::swap(e.a, e.b);
        degrees += 90.0;
    }
    degrees = std::fmod(degrees, 180.0);
    if (degrees < 0.0)
        degrees += 180.0;
    e.angle = degrees >= 180.0 ? 0.0 : degrees;
    if (!finite(e.c) || !std::isfinite(e.a) || !std::isfinite(e.b) || !(e.b > 0.0))
        return std::nullopt;
    return e;
}

} // namespace lqm
