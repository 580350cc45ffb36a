#include "CircleFit.h"

#include "Delaunay.h"
#include "EnclosingCircleHwy.h"
#include "SmallSimplex.h"

#include <lqmath/GeometryFit.h>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>

namespace lqm {

namespace {

// Circle x^2 + y^2 + D x + E y + F = 0; its radius squared D^2/4 + E^2/4 - F. Keeping D, E, F as the
// parameters leaves nearly straight arcs (huge radius, F of order 1) well conditioned.
struct Algebraic
{
    double D = 0.0, E = 0.0, F = 0.0;
    V2 centre() const { return {-D / 2.0, -E / 2.0}; }
    double radius2() const { return D * D / 4.0 + E * E / 4.0 - F; }
};

// Geometric residual |p - c| - r computed as (|p|^2 + D x + E y + F) / (|p - c| + r): no cancellation
// between two huge lengths.
double residual(const Algebraic& a, double r, V2 p, double* rho = nullptr)
{
    const double distance = norm(p - a.centre());
    if (rho)
        *rho = distance;
    return (dot(p, p) + a.D * p.x + a.E * p.y + a.F) / (distance + r);
}

double cost(const Algebraic& a, const std::vector<V2>& q)
{
    const double r2 = a.radius2();
    if (!(r2 > 0.0) || !std::isfinite(r2))
        return std::numeric_limits<double>::infinity();
    const double r = std::sqrt(r2);
    double s = 0.0;
    for (V2 p : q) {
        const double d = residual(a, r, p);
        s += d * d;
    }
    return s;
}

std::optional<Algebraic> algebraicStart(const std::vector<V2>& q)
{
    const Eigen::Index n = static_cast<Eigen::Index>(q.size());
    Eigen::MatrixXd m(n, 3);
    Eigen::VectorXd rhs(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const V2 p = q[static_cast<std::size_t>(i)];
        m(i, 0) = p.x;
        m(i, 1) = p.y;
        m(i, 2) = 1.0;
        rhs(i) = -dot(p, p);
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(m);
    if (qr.rank() < 3)
        return std::nullopt;
    const Eigen::Vector3d x = qr.solve(rhs);
    Algebraic a{x(0), x(1), x(2)};
    if (!(a.radius2() > 0.0) || !std::isfinite(a.radius2()))
        return std::nullopt;
    return a;
}

} // namespace

std::optional<Circle2> leastSquaresCircle(const std::vector<V2>& points)
{
    const Normalised nd(points);
    const std::vector<V2>& q = nd.q;
    std::optional<Algebraic> start = algebraicStart(q);
    if (!start)
        return std::nullopt;
    Algebraic a = *start;
    double current = cost(a, q);
    const Eigen::Index n = static_cast<Eigen::Index>(q.size());
    Eigen::MatrixXd jacobian(n, 3);
    Eigen::VectorXd d(n);
    for (int iteration = 0; iteration < 100 && current > 0.0; ++iteration) {
        const double r = std::sqrt(a.radius2());
        const V2 c = a.centre();
        for (Eigen::Index i = 0; i < n; ++i) {
            const V2 p = q[static_cast<std::size_t>(i)];
            double rho = 0.0;
            const double di = residual(a, r, p, &rho);
            d(i) = di;
            // d/dD of |p - c| - r is ((x - a)/rho + a/r) / 2, written without cancellation.
            jacobian(i, 0) = (p.x + c.x * di / r) / (2.0 * rho);
            jacobian(i, 1) = (p.y + c.y * di / r) / (2.0 * rho);
            jacobian(i, 2) = 1.0 / (2.0 * r);
        }
        const Eigen::Vector3d step = jacobian.colPivHouseholderQr().solve(-d);
        if (!step.allFinite())
            break;
        double t = 1.0;
        bool improved = false;
        const double size = std::max({std::fabs(a.D), std::fabs(a.E), std::fabs(a.F), 1.0});
        // Close to the optimum the cost no longer tells a full step from rounding: take it.
        const bool near = step.cwiseAbs().maxCoeff() <= 1e-6 * size;
        for (int halving = 0; halving < 40; ++halving, t *= 0.5) {
            const Algebraic trial{a.D + t * step(0), a.E + t * step(1), a.F + t * step(2)};
            const double c2 = cost(trial, q);
            if (c2 < current || (near && c2 <= current * (1.0 + 1e-12))) {
                a = trial;
                current = c2;
                improved = true;
                break;
            }
        }
        if (!improved || t * step.cwiseAbs().maxCoeff() <= 1e-15 * size)
            break;
    }
    const Circle2 circle = nd.back({a.centre(), std::sqrt(a.radius2())});
    if (!finite(circle.c) || !std::isfinite(circle.r) || !(circle.r > 0.0))
        return std::nullopt;
    return circle;
}

namespace {

// The points are near unit size here: plain roots, no overflow-safe hypot.
double length(V2 v) { return std::sqrt(dot(v, v)); }

Circle2 circleOn2(V2 a, V2 b) { return {(a + b) * 0.5, length(b - a) * 0.5}; }

// A circle with the square of the distance that still counts as inside: its radius and a relative 1e-14.
struct Enclosing
{
    Circle2 c;
    double limit2 = 0.0;
    Enclosing(const Circle2& circle) : c(circle)
    {
        const double limit = c.r * (1.0 + 1e-14) + 1e-300;
        limit2 = limit * limit;
    }
};

// Inside, by squared lengths: no square root per point.
bool holds(const Enclosing& e, V2 p)
{
    const V2 d = p - e.c.c;
    return dot(d, d) <= e.limit2;
}

// The circle through three points, as circleThrough decides, by squared lengths.
std::optional<Circle2> through3(V2 a, V2 b, V2 c)
{
    const V2 u = b - a, v = c - a;
    const double d = 2.0 * cross(u, v);
    const double uu = dot(u, u), vv = dot(v, v), ww = dot(c - b, c - b);
    const double extent2 = std::max({uu, vv, ww});
    if (!(extent2 > 0.0) || !(std::fabs(d) > 1e-24 * extent2) || uu == 0.0 || vv == 0.0 || ww == 0.0)
        return std::nullopt;
    const V2 o{(v.y * uu - u.y * vv) / d, (u.x * vv - v.x * uu) / d};
    const Circle2 circle{a + o, length(o)};
    if (!finite(circle.c) || !std::isfinite(circle.r))
        return std::nullopt;
    return circle;
}

Circle2 circleOn3(V2 a, V2 b, V2 c)
{
    if (std::optional<Circle2> circle = through3(a, b, c))
        return *circle;
    // Collinear: the circle on the farthest pair.
    Circle2 best = circleOn2(a, b);
    for (const Circle2& other : {circleOn2(a, c), circleOn2(b, c)})
        if (other.r > best.r)
            best = other;
    return best;
}

// The randomised incremental construction over q, which the caller has put in random order.
Circle2 incrementalCircle(const std::vector<V2>& q)
{
    static_assert(sizeof(V2) == 2 * sizeof(double), "points as interleaved x, y");
    const double* xy = &q.data()->x;
    const std::size_t n = q.size();
    // The first point from `from` on that the current circle leaves out, a vector of points at a time.
    Enclosing c(Circle2{q[0], 0.0});
    const auto outside = [&](std::size_t from, std::size_t to) {
        return FirstOutside(xy, from, to, c.c.c.x, c.c.c.y, c.limit2);
    };
    for (std::size_t i = outside(1, n); i < n; i = outside(i + 1, n)) {
        c = Enclosing(Circle2{q[i], 0.0});
        for (std::size_t j = outside(0, i); j < i; j = outside(j + 1, i)) {
            c = Enclosing(circleOn2(q[i], q[j]));
            for (std::size_t k = outside(0, j); k < j; k = outside(k + 1, j))
                c = Enclosing(circleOn3(q[i], q[j], q[k]));
        }
    }
    return c.c;
}

// 64-bit steps of a fixed sequence (splitmix64): the same sample on every run and platform.
struct SplitMix
{
    std::uint64_t state;
    std::uint64_t operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // By the high half of a product: no division a draw.
    std::size_t below(std::size_t n)
    {
        return static_cast<std::size_t>((static_cast<unsigned __int128>((*this)()) * n) >> 64);
    }
};

void shuffleSmall(std::vector<V2>& v, SplitMix& random)
{
    for (std::size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[random.below(i)]);
}

} // namespace

// The smallest circle is that of a random sample, by the incremental construction, grown by the points
// left outside it until none is (Clarkson's sampling): a few linear scans instead of a shuffle of the
// whole set, whose random accesses cost more than the rest. The circle is unique, so the answer does not
// depend on the order of the points.
std::optional<Circle2> minCircumscribedCircle(const std::vector<V2>& points)
{
    // Moved to the box's centre and scaled by a power of two (exact), so that squares neither overflow
    // nor lose the digits of far-off points.
    V2 lo = points[0], hi = points[0];
    for (V2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const V2 mid = (lo + hi) * 0.5;
    const double extent = std::max(hi.x - lo.x, hi.y - lo.y);
    const double scale = extent > 0.0 && std::isfinite(extent) ? std::exp2(std::ilogb(extent)) : 1.0;
    const double inverse = 1.0 / scale;
    // Moved on the fly: a copy of a million points costs more than the scans.
    const auto moved = [&](V2 p) { return (p - mid) * inverse; };
    const auto back = [&](const Circle2& c) { return Circle2{mid + c.c * scale, c.r * scale}; };
    SplitMix random{12345u};
    const std::size_t n = points.size();
    const std::size_t first = std::min<std::size_t>(n, 1024);
    std::vector<V2> sample;
    sample.reserve(first);
    for (std::size_t i = 0; i < first; ++i)
        sample.push_back(moved(points[first == n ? i : random.below(n)]));
    std::vector<V2> outside;
    for (int round = 0; round < 64; ++round) {
        shuffleSmall(sample, random);
        const Enclosing c(incrementalCircle(sample));
        outside.clear();
        for (V2 p : points)
            if (!holds(c, moved(p)))
                outside.push_back(moved(p));
        if (outside.empty())
            return back(c.c);
        sample.insert(sample.end(), outside.begin(), outside.end());
    }
    // Rounding kept pushing points out: the whole set in random order.
    std::vector<V2> q(n);
    for (std::size_t i = 0; i < n; ++i)
        q[i] = moved(points[i]);
    shuffleSmall(q, random);
    return back(incrementalCircle(q));
}

std::vector<V2> convexHull(std::vector<V2> points)
{
    std::sort(points.begin(), points.end(),
              [](V2 a, V2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3)
        return points;
    std::vector<V2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 1] - hull[k - 2], points[i] - hull[k - 2]) <= 0.0)
            --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 1] - hull[k - 2], points[i - 1] - hull[k - 2]) <= 0.0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    return hull;
}

namespace {

struct Spread
{
    double inner = 0.0, outer = 0.0;
};

Spread spreadAt(const std::vector<V2>& q, V2 c)
{
    Spread s{std::numeric_limits<double>::infinity(), 0.0};
    for (V2 p : q) {
        const double d = norm(p - c);
        s.inner = std::min(s.inner, d);
        s.outer = std::max(s.outer, d);
    }
    return s;
}

// Sequential linear programming: at the centre c the distances are linearised, d_i(c + s) ~ d_i - u_i.s,
// and the linear program over a trust box |s| <= delta is solved on a growing set of rows (the rows that
// the last solution breaks are added until it breaks none). The program's variables are s = s+ - s-
// and the two radii, shifted so that x = 0 is feasible.
V2 minZoneCentre(const std::vector<V2>& q, V2 start)
{
    V2 c = start;
    Spread current = spreadAt(q, c);
    double delta = 0.1;
    const std::size_t n = q.size();
    std::vector<double> d(n);
    std::vector<V2> u(n);
    const int variables = 6;
    for (int iteration = 0; iteration < 200 && delta > 1e-15; ++iteration) {
        for (std::size_t i = 0; i < n; ++i) {
            const V2 v = q[i] - c;
            d[i] = norm(v);
            u[i] = d[i] > 0.0 ? v * (1.0 / d[i]) : V2{};
        }
        const double high = current.outer + 1.0, low = current.inner - 1.0;
        // Row kinds: 0 inner (r <= d_i - u_i.s), 1 outer (d_i - u_i.s <= R).
        auto row = [&](int kind, std::size_t i, std::vector<double>& a) -> double {
            a.assign(static_cast<std::size_t>(variables), 0.0);
            if (kind == 0) {
                a[0] = u[i].x, a[1] = -u[i].x, a[2] = u[i].y, a[3] = -u[i].y, a[4] = 1.0;
                return d[i] - low;
            }
            a[0] = -u[i].x, a[1] = u[i].x, a[2] = -u[i].y, a[3] = u[i].y, a[5] = 1.0;
            return high - d[i];
        };
        std::vector<std::pair<int, std::size_t>> active;
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return d[a] < d[b]; });
        for (std::size_t k = 0; k < std::min<std::size_t>(6, n); ++k) {
            active.emplace_back(0, order[k]);
            active.emplace_back(1, order[n - 1 - k]);
        }
        std::vector<double> objective(static_cast<std::size_t>(variables), 0.0);
        objective[4] = 1.0;
        objective[5] = 1.0;
        std::optional<std::vector<double>> x;
        std::vector<double> a;
        for (int round = 0; round < 100; ++round) {
            SmallSimplex lp(variables);
            for (int j = 0; j < 4; ++j) {
                std::vector<double> box(static_cast<std::size_t>(variables), 0.0);
                box[static_cast<std::size_t>(j)] = 1.0;
                lp.AddRow(box, delta);
            }
            for (const auto& [kind, i] : active) {
                const double b = row(kind, i, a);
                lp.AddRow(a, b);
            }
            x = lp.Maximise(objective);
            if (!x)
                break;
            // Add the rows that the solution breaks most, a few of each kind.
            std::vector<std::pair<double, std::pair<int, std::size_t>>> broken;
            for (int kind = 0; kind < 2; ++kind) {
                std::vector<std::pair<double, std::pair<int, std::size_t>>> ofKind;
                for (std::size_t i = 0; i < n; ++i) {
                    const double b = row(kind, i, a);
                    double lhs = 0.0;
                    for (int j = 0; j < variables; ++j)
                        lhs += a[static_cast<std::size_t>(j)] * (*x)[static_cast<std::size_t>(j)];
                    if (lhs > b + 1e-13 * (1.0 + std::fabs(b)))
                        ofKind.push_back({lhs - b, {kind, i}});
                }
                std::sort(ofKind.begin(), ofKind.end(),
                          [](const auto& l, const auto& r) { return l.first > r.first; });
                for (std::size_t k = 0; k < std::min<std::size_t>(4, ofKind.size()); ++k)
                    broken.push_back(ofKind[k]);
            }
            if (broken.empty())
                break;
            for (const auto& b : broken)
                active.push_back(b.second);
        }
        // A program that does not settle ends the search at the best centre so far.
        if (!x)
            break;
        const V2 s{(*x)[0] - (*x)[1], (*x)[2] - (*x)[3]};
        const double length = std::max(std::fabs(s.x), std::fabs(s.y));
        if (length <= 1e-15)
            break;
        const V2 trial = c + s;
        const Spread next = spreadAt(q, trial);
        if (next.outer - next.inner < current.outer - current.inner) {
            c = trial;
            current = next;
            delta = std::max(delta, 2.0 * length);
        } else {
            delta = 0.25 * length;
        }
    }
    return c;
}

// Inside or on the counter-clockwise convex polygon h (no collinear vertices, three at least).
bool insideConvex(const std::vector<V2>& h, V2 x)
{
    const V2 o = h.front();
    if (cross(h[1] - o, x - o) < 0.0 || cross(h.back() - o, x - o) > 0.0)
        return false;
    std::size_t lo = 1, hi = h.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        (cross(h[mid] - o, x - o) >= 0.0 ? lo : hi) = mid;
    }
    return cross(h[hi] - h[lo], x - h[lo]) >= 0.0;
}

} // namespace

std::optional<Circle2> maxInscribedCircle(const std::vector<V2>& points)
{
    const Normalised nd(points);
    const std::vector<V2>& q = nd.q;
    Delaunay dt;
    const std::vector<V2> hull = convexHull(q);
    if (hull.size() < 3 || !triangulate(q, dt))
        return std::nullopt;
    // The nearest-point distance is largest, over the hull, at a Voronoi vertex inside it or where a
    // Voronoi edge crosses a hull side.
    V2 best;
    double bestR = -1.0;
    auto consider = [&](V2 c, double r) {
        if (r > bestR && std::isfinite(r))
            best = c, bestR = r;
    };
    auto at = [&](int i) { return q[static_cast<std::size_t>(i)]; };
    for (std::size_t t = 0; t + 2 < dt.triangles.size(); t += 3) {
        const V2 a = at(dt.triangles[t]), b = at(dt.triangles[t + 1]), c = at(dt.triangles[t + 2]);
        if (const std::optional<Circle2> circle = circleThrough(a, b, c);
            circle && insideConvex(hull, circle->c))
            consider(circle->c, std::min({norm(a - circle->c), norm(b - circle->c), norm(c - circle->c)}));
    }
    // Voronoi neighbours are the triangulation's neighbours.
    std::vector<std::vector<int>> neighbours(q.size());
    for (std::size_t h = 0; h < dt.triangles.size(); ++h) {
        const int o = dt.opposite[h];
        if (o != -1 && static_cast<std::size_t>(o) < h)
            continue;
        const int from = dt.triangles[h], to = dt.triangles[h - h % 3 + (h + 1) % 3];
        neighbours[static_cast<std::size_t>(from)].push_back(to);
        neighbours[static_cast<std::size_t>(to)].push_back(from);
    }
    // Walk each hull side through the cells it crosses; the nearest point's projection on the side only
    // grows, so the walk ends.
    for (std::size_t k = 0; k < dt.hull.size(); ++k) {
        const int u = dt.hull[k], v = dt.hull[(k + 1) % dt.hull.size()];
        const V2 a = at(u), d = at(v) - a;
        int current = u;
        double t = 0.0;
        for (;;) {
            int next = -1;
            double tNext = std::numeric_limits<double>::infinity(), lead = 0.0;
            const V2 pc = at(current);
            for (int w : neighbours[static_cast<std::size_t>(current)]) {
                const double g = dot(d, at(w) - pc);
                if (!(g > 0.0))
                    continue;
                const double tw = std::max(t, (dot(a - at(w), a - at(w)) - dot(a - pc, a - pc)) / (2.0 * g));
                // Of bisectors crossed at one place, the next cell is that of the point furthest on.
                if (tw < tNext || (tw == tNext && dot(d, at(w)) > lead))
                    next = w, tNext = tw, lead = dot(d, at(w));
            }
            if (next == -1 || !(tNext < 1.0))
                break;
            const V2 x = a + d * tNext;
            consider(x, std::min(norm(x - pc), norm(x - at(next))));
            current = next;
            t = tNext;
        }
    }
    if (!(bestR > 0.0))
        return std::nullopt;
    // The radius the points allow at that centre, so that rounding never lets a point inside.
    const double r = spreadAt(q, best).inner;
    if (!(r > 0.0))
        return std::nullopt;
    return nd.back({best, r});
}

std::optional<Circle2> minZoneCircle(const std::vector<V2>& points)
{
    const Normalised nd(points);
    V2 start;
    if (std::optional<Circle2> ls = leastSquaresCircle(nd.q))
        start = ls->c;
    const V2 c = minZoneCentre(nd.q, start);
    const Spread s = spreadAt(nd.q, c);
    const double r = 0.5 * (s.inner + s.outer);
    if (!(r > 0.0))
        return std::nullopt;
    return nd.back({c, r});
}

std::optional<Circle2> fitCircle(const std::vector<V2>& points, int method)
{
    switch (method) {
    case LQOC_MAX_INSCRIBED:
        return maxInscribedCircle(points);
    case LQOC_MIN_CIRCUMSCRIBED:
        return minCircumscribedCircle(points);
    case LQOC_MIN_ZONE:
        return minZoneCircle(points);
    default:
        return leastSquaresCircle(points);
    }
}

} // namespace lqm
