/*
 * Fits a rectangle and a slot to four groups of plane points, one group per side or end. Both fits
 * bring the groups into one shared normalised frame, take a direction from the smaller eigenvector
 * of a scatter matrix, and map the result back at the end, with lengths multiplied by the frame's
 * scale. The rectangle comes out in closed form; the slot uses similar steps only for a start and
 * then refines five parameters by Gauss-Newton steps with halving. An empty group, an undecided
 * direction, coinciding opposite sides or a non-finite result gives no fit.
 */
#include "ShapeFit.h"

#include <Eigen/Dense>

#include <algorithm>

namespace lqm {

namespace {

// All groups normalised together, then split again.
struct Frame
{
    std::array<std::vector<V2>, 4> q;
    Normalised all;

    explicit Frame(const std::array<std::vector<V2>, 4>& groups) : all(joined(groups))
    {
        // One cursor runs through the normalised points, so the split relies on joined() having
        // laid the groups end to end in this same order.
        std::size_t at = 0;
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t i = 0; i < groups[k].size(); ++i)
                q[k].push_back(all.q[at++]);
    }
    V2 back(V2 v) const { return all.back(v); }
    double scale() const { return all.scale; }

    static std::vector<V2> joined(const std::array<std::vector<V2>, 4>& groups)
    {
        std::vector<V2> points;
        for (const auto& g : groups)
            points.insert(points.end(), g.begin(), g.end());
        return points;
    }
};

// Sum of d d' about the group's own mean, so the side's offset drops out and only its direction
// counts. The group must not be empty; a single point gives the zero matrix and has no say in the
// direction.
Eigen::Matrix2d scatter(const std::vector<V2>& g)
{
    V2 m;
    for (V2 p : g)
        m = m + p;
    m = m * (1.0 / static_cast<double>(g.size()));
    Eigen::Matrix2d s = Eigen::Matrix2d::Zero();
    for (V2 p : g) {
        const Eigen::Vector2d d(p.x - m.x, p.y - m.y);
        s += d * d.transpose();
    }
    return s;
}

double meanAlong(const std::vector<V2>& g, V2 axis)
{
    double s = 0.0;
    for (V2 p : g)
        s += dot(p, axis);
    return s / static_cast<double>(g.size());
}

// Normal of the direction fixed by the groups' scatter: the eigenvector of the smaller eigenvalue of m.
std::optional<V2> normalOf(const Eigen::Matrix2d& m)
{
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> solver(m);
    const Eigen::Vector2d l = solver.eigenvalues();
    // Equal eigenvalues leave the direction open. The absolute values matter because a difference
    // of scatters can have negative eigenvalues, and the negated comparison also turns away NaN.
    if (!(l(1) - l(0) > 1e-12 * std::max(1.0, std::fabs(l(0)) + std::fabs(l(1)))))
        return std::nullopt;
    // The solver sorts eigenvalues in increasing order, so column 0 belongs to the smaller one.
    return V2{solver.eigenvectors()(0, 0), solver.eigenvectors()(1, 0)};
}

} // namespace

std::optional<RectangleFit> fitRectangle(const std::array<std::vector<V2>, 4>& sides)
{
    for (const auto& g : sides)
        if (g.empty())
            return std::nullopt;
    const Frame f(sides);
    // Sides 0 and 2 have normal n, sides 1 and 3 normal m = n turned: their squared residuals sum to
    // n'(S0 + S2 - S1 - S3)n + const, least for the smaller eigenvector.
    const std::optional<V2> normal =
        normalOf(scatter(f.q[0]) + scatter(f.q[2]) - scatter(f.q[1]) - scatter(f.q[3]));
    if (!normal)
        return std::nullopt;
    const V2 n = *normal, m{n.y, -n.x};
    std::array<double, 4> c{};
    // For a fixed normal the mean offset is the least-squares one, so no iteration is needed.
    for (std::size_t k = 0; k < 4; ++k)
        c[k] = meanAlong(f.q[k], k % 2 == 0 ? n : m);
    if (!(std::fabs(c[0] - c[2]) > 1e-12) || !(std::fabs(c[1] - c[3]) > 1e-12))
        return std::nullopt;
    RectangleFit r;
    // The reported value is the largest distance of a point from its own side, not the sum of
    // squares that the fit minimises.
    double value = 0.0;
    for (std::size_t k = 0; k < 4; ++k)
        for (V2 p : f.q[k])
            value = std::max(value, std::fabs(dot(p, k % 2 == 0 ? n : m) - c[k]));
    auto corner = [&](double along0, double along1) { return f.back(n * along0 + m * along1); };
    // Corners k and k + 1 share side k. With n = (0, 1), m = (1, 0) and c = {1, 2, -1, -2} they
    // are (-2, 1), (2, 1), (2, -1), (-2, -1) in the frame, and the axis runs from (-2, 0) on side
    // 3 to (2, 0) on side 1.
    r.corners = {corner(c[0], c[3]), corner(c[0], c[1]), corner(c[2], c[1]), corner(c[2], c[3])};
    r.axis0 = (r.corners[3] + r.corners[0]) * 0.5;
    r.axis1 = (r.corners[1] + r.corners[2]) * 0.5;
    r.centre = (r.corners[0] + r.corners[1] + r.corners[2] + r.corners[3]) * 0.25;
    r.value = value * f.scale();
    for (V2 p : r.corners)
        if (!finite(p))
            return std::nullopt;
    return r;
}

namespace {

// Slot parameters: n = (-sin t, cos t), m = (cos t, sin t); straight sides n.p = c0 and n.p = c2, arc
// centres (c0 + c2)/2 n + s1 m and ... + s3 m, radius (c2 - c0)/2.
struct SlotParams
{
    double t = 0.0, c0 = 0.0, c2 = 0.0, s1 = 0.0, s3 = 0.0;
    V2 n() const { return {-std::sin(t), std::cos(t)}; }
    V2 m() const { return {std::cos(t), std::sin(t)}; }
    double r() const { return 0.5 * (c2 - c0); }
    V2 arc(double s) const { return n() * (0.5 * (c0 + c2)) + m() * s; }
};

// Fills one row per point, in group order, where d or jacobian is given. The return value depends
// on d: the sum of squares with it, the largest absolute residual without it.
double slotResiduals(const SlotParams& p, const std::array<std::vector<V2>, 4>& g, Eigen::VectorXd* d,
                     Eigen::MatrixXd* jacobian)
{
    const V2 n = p.n(), m = p.m();
    const double mid = 0.5 * (p.c0 + p.c2), r = p.r();
    double sum = 0.0, largest = 0.0;
    Eigen::Index row = 0;
    for (std::size_t k = 0; k < 4; ++k)
        for (V2 q : g[k]) {
            double e = 0.0;
            Eigen::Matrix<double, 1, 5> j = Eigen::Matrix<double, 1, 5>::Zero();
            if (k % 2 == 0) {
                e = dot(n, q) - (k == 0 ? p.c0 : p.c2);
                // Turning t moves n by -m and m by n, which gives this entry and dt below.
                j(0) = -dot(m, q);
                j(k == 0 ? 1 : 2) = -1.0;
            } else {
                const double s = k == 1 ? p.s1 : p.s3;
                const V2 centre = p.arc(s);
                const V2 v = q - centre;
                const double len = norm(v);
                // A point exactly on the arc centre has no outward direction; the zero vector
                // avoids dividing by zero.
                const V2 w = len > 0.0 ? v * (1.0 / len) : V2{};
                e = len - r;
                const V2 dt = m * -mid + n * s;
                j(0) = -dot(w, dt);
                // c0 acts twice: it shifts the centre by n/2 and shrinks the radius by 1/2. c2
                // shifts the centre alike but grows the radius.
                j(1) = -dot(w, n * 0.5) + 0.5;
                j(2) = -dot(w, n * 0.5) - 0.5;
                j(k == 1 ? 3 : 4) = -dot(w, m);
            }
            sum += e * e;
            largest = std::max(largest, std::fabs(e));
            if (d)
                (*d)(row) = e;
            if (jacobian)
                jacobian->row(row) = j;
            ++row;
        }
    return d ? sum : largest;
}

} // namespace

std::optional<SlotFit> fitSlot(const std::array<std::vector<V2>, 4>& groups)
{
    std::size_t count = 0;
    for (const auto& g : groups) {
        if (g.empty())
            return std::nullopt;
        count += g.size();
    }
    // Five parameters need at least five points.
    if (count < 5)
        return std::nullopt;
    const Frame f(groups);
    const std::optional<V2> normal = normalOf(scatter(f.q[0]) + scatter(f.q[2]));
    if (!normal)
        return std::nullopt;
    SlotParams p;
    p.t = std::atan2(-normal->x, normal->y);
    p.c0 = meanAlong(f.q[0], p.n());
    p.c2 = meanAlong(f.q[2], p.n());
    // Half a turn flips n, so the offsets change sign: c0 = 3, c2 = 1 become -3 and -1, and the
    // radius is +1. This has to come before anything is measured along m, which flips too.
    if (p.c2 < p.c0) {
        p.t += kPi;
        p.c0 = -p.c0;
        p.c2 = -p.c2;
    }
    if (!(p.c2 - p.c0 > 1e-12))
        return std::nullopt;
    double sidesAlong = 0.0;
    for (std::size_t k : {0u, 2u})
        sidesAlong += meanAlong(f.q[k], p.m()) * static_cast<double>(f.q[k].size());
    sidesAlong /= static_cast<double>(f.q[0].size() + f.q[2].size());
    // Each arc centre starts on the centre line, a radius in from its points towards the sides' middle.
    for (std::size_t k : {1u, 3u}) {
        double s = 0.0;
        for (V2 q : f.q[k]) {
            const double along = dot(q, p.m()), across = dot(q, p.n()) - 0.5 * (p.c0 + p.c2);
            // Half the chord at this distance from the centre line, clamped for points beyond the
            // radius. With radius 5, across 3 and along -10, h is 4 and the centre starts at -6 if
            // the sides' middle is at 0.
            const double h = std::sqrt(std::max(0.0, p.r() * p.r() - across * across));
            s += along < sidesAlong ? along + h : along - h;
        }
        (k == 1 ? p.s1 : p.s3) = s / static_cast<double>(f.q[k].size());
    }
    const Eigen::Index rows = static_cast<Eigen::Index>(count);
    Eigen::VectorXd d(rows);
    Eigen::MatrixXd jacobian(rows, 5);
    double current = slotResiduals(p, f.q, &d, &jacobian);
    for (int iteration = 0; iteration < 100 && current > 0.0; ++iteration) {
        // Least-squares solution of the linearised residuals.
        const Eigen::Matrix<double, 5, 1> step = jacobian.colPivHouseholderQr().solve(-d);
        if (!step.allFinite())
            break;
        double t = 1.0;
        bool improved = false;
        // Only a strict decrease is accepted, so the sum never rises and a NaN trial is passed
        // over. On success the break keeps t at the accepted fraction for the stop test below.
        for (int halving = 0; halving < 40; ++halving, t *= 0.5) {
            const SlotParams trial{p.t + t * step(0), p.c0 + t * step(1), p.c2 + t * step(2),
                                   p.s1 + t * step(3), p.s3 + t * step(4)};
            Eigen::VectorXd dt(rows);
            const double c2 = slotResiduals(trial, f.q, &dt, nullptr);
            if (c2 < current) {
                p = trial;
                improved = true;
                break;
            }
        }
        if (!improved)
            break;
        current = slotResiduals(p, f.q, &d, &jacobian);
        if (t * step.cwiseAbs().maxCoeff() <= 1e-15)
            break;
    }
    // The refinement puts no bound on c0 and c2, so the radius is checked again.
    if (!(p.r() > 0.0))
        return std::nullopt;
    SlotFit s;
    const V2 n = p.n(), m = p.m();
    const V2 c1 = p.arc(p.s1), c3 = p.arc(p.s3);
    // Points 0 and 1 end the side at c0, points 2 and 3 the side at c2, going round the slot; the
    // two arc centres follow.
    s.points = {f.back(n * p.c0 + m * p.s1),
                f.back(n * p.c0 + m * p.s3),
                f.back(n * p.c2 + m * p.s3),
                f.back(n * p.c2 + m * p.s1),
                f.back(c1),
                f.back(c3)};
    s.centre = f.back((c1 + c3) * 0.5);
    s.radius = p.r() * f.scale();
    s.value = slotResiduals(p, f.q, nullptr, nullptr) * f.scale();
    for (V2 q : s.points)
        if (!finite(q))
            return std::nullopt;
    if (!std::isfinite(s.radius) || !std::isfinite(s.value))
        return std::nullopt;
    return s;
}

} // namespace lqm
