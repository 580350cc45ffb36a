/*
 * Computes signed distances from points to a rotated ellipse several lanes at a time and adds up
 * their squares and the products needed for a least-squares step in centre, semi-axes and
 * rotation. Each batch is turned into the ellipse's frame, FootRoot finds the parameter of the
 * nearest point, and the distance and its derivatives follow from the normal there. Points the
 * vector loop cannot settle are listed in rest for the caller. The implementation is compiled once
 * per instruction set, and AddEllipseDistances picks one at run time.
 */
#include "EllipseDistanceHwy.h"

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this file again under this name for each target, so the name must
// match the file.
#define HWY_TARGET_INCLUDE "EllipseDistanceHwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqm {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

using D = hn::ScalableTag<double>;
using V = hn::Vec<D>;
using M = hn::Mask<D>;

// std::max(a, b) lane by lane: a unless a < b, also where either is NaN.
HWY_INLINE V MaxAsStd(V a, V b) { return hn::IfThenElse(hn::Lt(a, b), b, a); }

// Root of G(s) = (r0 z0 / (s + r0))^2 + (z1 / (s + 1))^2 - 1 by the plain loop's Newton steps: from the
// larger pole bound, or from the point's last root, climbing until rounding ends the climb. `settled`
// comes in set for lanes that need no root and goes out set for every lane whose steps ended.
HWY_INLINE V FootRoot(V r0, V z0, V z1, V warm, M& settled)
{
    const D d;
    const V one = hn::Set(d, 1.0), zero = hn::Zero(d), n0 = hn::Mul(r0, z0);
    const auto value = [&](V s, V& slope) {
        const V i0 = hn::Div(one, hn::Add(s, r0)), i1 = hn::Div(one, hn::Add(s, one));
        const V t0 = hn::Mul(n0, i0), t1 = hn::Mul(z1, i1);
        const V q0 = hn::Mul(t0, t0), q1 = hn::Mul(t1, t1);
        // Negative for s above -1, so G falls there, and it is convex: Newton steps from the left
        // of the root climb without passing it.
        slope = hn::Mul(hn::Set(d, -2.0), hn::Add(hn::Mul(q0, i0), hn::Mul(q1, i1)));
        return hn::Sub(hn::Add(q0, q1), one);
    };
    // At either bound one of the squares is 1, so G is not negative and the root lies at or
    // beyond. With r0 = 4, z0 = 1, z1 = 2, low is 1 and G there is 0.64.
    const V low = MaxAsStd(hn::Sub(z1, one), hn::Sub(n0, r0));
    V s = low;
    const M warmed = hn::Gt(warm, low);
    if (!hn::AllFalse(d, warmed)) {
        V slope;
        const V v = value(warm, slope);
        // A warm start beyond the root has G < 0; by convexity one step brings it back to the left
        // side, and low limits how far.
        const V back = MaxAsStd(low, hn::Sub(warm, hn::Div(v, slope)));
        s = hn::IfThenElse(warmed, hn::IfThenElse(hn::Ge(v, zero), warm, back), low);
    }
    const V tolerance = hn::Set(d, 1e-15);
    V root = s;
    // Lanes still climbing after 64 steps stay unsettled, and the caller's mask sends them to
    // rest.
    for (int k = 0; k < 64 && !hn::AllTrue(d, settled); ++k) {
        V slope;
        const V v = value(s, slope);
        const V next = hn::Sub(s, hn::Div(v, slope));
        // Written as negated comparisons so that a NaN also ends the lane.
        const M stalled = hn::Or(hn::Not(hn::Gt(v, zero)), hn::Not(hn::Gt(next, s)));
        // Only lanes ending in this step take a new root; earlier results stay frozen.
        root = hn::IfThenElse(hn::AndNot(settled, stalled), s, root);
        settled = hn::Or(settled, stalled);
        const M converged = hn::Le(hn::Sub(next, s), hn::Mul(tolerance, hn::Add(hn::Abs(s), one)));
        root = hn::IfThenElse(hn::AndNot(settled, converged), next, root);
        settled = hn::Or(settled, converged);
        s = hn::IfThenElse(settled, s, next);
    }
    return root;
}

// Adds to sums and appends to rest without clearing either. roots must hold n readable values on
// entry, since they serve as warm starts.
void AddEllipseDistancesImpl(const double* xy, std::size_t n, const EllipsePose& pose, double* roots,
                             EllipseDistanceSums& sums, std::vector<std::size_t>& rest)
{
    const D d;
    const std::size_t lanes = hn::Lanes(d);
    // The foot is found on the axis ellipse whose first axis is the longer one.
    const bool swap = pose.a < pose.b;
    const double e0 = swap ? pose.b : pose.a, e1 = swap ? pose.a : pose.b;
    const V ve0 = hn::Set(d, e0), ve1 = hn::Set(d, e1), r0 = hn::Set(d, (e0 / e1) * (e0 / e1));
    const V xc = hn::Set(d, pose.xc), yc = hn::Set(d, pose.yc), ct = hn::Set(d, pose.ct),
            st = hn::Set(d, pose.st), a = hn::Set(d, pose.a), b = hn::Set(d, pose.b),
            a2 = hn::Set(d, pose.a * pose.a), b2 = hn::Set(d, pose.b * pose.b);
    const V one = hn::Set(d, 1.0), zero = hn::Zero(d);
    V squares = zero, jd[5], jj[15];
    for (V& s : jd)
        s = zero;
    for (V& s : jj)
        s = zero;
    constexpr std::size_t kMaxLanes = 64;
    double handledLanes[kMaxLanes];
    std::size_t i = 0;
    // Vectors wider than the buffer skip this loop, leaving all points to rest.
    for (; lanes <= kMaxLanes && i + lanes <= n; i += lanes) {
        V x, y;
        hn::LoadInterleaved2(d, xy + 2 * i, x, y);
        const V px = hn::Sub(x, xc), py = hn::Sub(y, yc);
        const V u = hn::Add(hn::Mul(ct, px), hn::Mul(st, py));
        const V v = hn::Add(hn::Neg(hn::Mul(st, px)), hn::Mul(ct, py));
        const V au = hn::Abs(u), av = hn::Abs(v);
        const V y0 = swap ? av : au, y1 = swap ? au : av;
        const V z0 = hn::Div(y0, ve0), z1 = hn::Div(y1, ve1);
        const V g = hn::Sub(hn::Add(hn::Mul(z0, z0), hn::Mul(z1, z1)), one);
        // On an axis or on the ellipse the plain loop has its own answers.
        const M special = hn::Not(hn::And(hn::And(hn::Gt(y0, zero), hn::Gt(y1, zero)), hn::Ne(g, zero)));
        M settled = special;
        const V warm = hn::LoadU(d, roots + i);
        const V root = FootRoot(r0, z0, z1, warm, settled);
        const M handled = hn::AndNot(special, settled);
        // Unhandled lanes keep their previous root.
        hn::StoreU(hn::IfThenElse(handled, root, warm), d, roots + i);
        if (!hn::AllTrue(d, handled)) {
            hn::StoreU(hn::IfThenElseZero(handled, one), d, handledLanes);
            for (std::size_t k = 0; k < lanes; ++k)
                if (handledLanes[k] == 0.0)
                    rest.push_back(i + k);
        }
        const V f0 = hn::Div(hn::Mul(r0, y0), hn::Add(root, r0)), f1 = hn::Div(y1, hn::Add(root, one));
        // The foot was found in the first quadrant; the signs of u and v put it back on the
        // point's side, with the axes unswapped.
        const V fu = hn::CopySign(swap ? f1 : f0, u), fv = hn::CopySign(swap ? f0 : f1, v);
        V nx = hn::Div(fu, a2), ny = hn::Div(fv, b2);
        const V inverse = hn::Div(one, hn::Sqrt(hn::Add(hn::Mul(nx, nx), hn::Mul(ny, ny))));
        nx = hn::Mul(nx, inverse);
        ny = hn::Mul(ny, inverse);
        // Positive outside the ellipse and negative inside. Masking keeps NaN from unhandled lanes
        // out of the sums.
        const V di =
            hn::IfThenElseZero(handled, hn::Add(hn::Mul(nx, hn::Sub(u, fu)), hn::Mul(ny, hn::Sub(v, fv))));
        squares = hn::Add(squares, hn::Mul(di, di));
        const V wx = hn::Sub(hn::Mul(ct, nx), hn::Mul(st, ny)),
                wy = hn::Add(hn::Mul(st, nx), hn::Mul(ct, ny));
        // Derivatives of di by xc, yc, a, b and the rotation angle, in that order.
        V j[5] = {
            hn::Neg(wx),
            hn::Neg(wy),
            hn::Neg(hn::Mul(nx, hn::Div(fu, a))),
            hn::Neg(hn::Mul(ny, hn::Div(fv, b))),
            hn::Neg(hn::Add(hn::Mul(nx, hn::Neg(fv)), hn::Mul(ny, fu))),
        };
        // The lanes left to the plain loop may hold anything here.
        for (V& jr : j)
            jr = hn::IfThenElseZero(handled, jr);
        // k runs through the upper triangle row by row: row 0 fills 0 to 4, and entry (1,1) is at
        // 5.
        int k = 0;
        for (int r = 0; r < 5; ++r) {
            jd[r] = hn::Add(jd[r], hn::Mul(j[r], di));
            for (int c = r; c < 5; ++c, ++k)
                jj[k] = hn::Add(jj[k], hn::Mul(j[r], j[c]));
        }
    }
    // The tail shorter than a full vector: with n = 10 and 4 lanes, points 8 and 9 go to rest.
    for (; i < n; ++i)
        rest.push_back(i);
    sums.squares += hn::GetLane(hn::SumOfLanes(d, squares));
    for (int r = 0; r < 5; ++r)
        sums.jd[r] += hn::GetLane(hn::SumOfLanes(d, jd[r]));
    for (int k = 0; k < 15; ++k)
        sums.jj[k] += hn::GetLane(hn::SumOfLanes(d, jj[k]));
}

} // namespace HWY_NAMESPACE
} // namespace lqm
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqm {

HWY_EXPORT(AddEllipseDistancesImpl);

void AddEllipseDistances(const double* xy, std::size_t n, const EllipsePose& pose, double* roots,
                         EllipseDistanceSums& sums, std::vector<std::size_t>& rest)
{
    HWY_DYNAMIC_DISPATCH(AddEllipseDistancesImpl)(xy, n, pose, roots, sums, rest);
}

} // namespace lqm
#endif
