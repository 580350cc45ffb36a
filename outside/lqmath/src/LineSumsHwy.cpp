/*
 * Computes sums, centred products, extents and farthest points over packed x, y floats or x, y, z
 * doubles with Highway vectors. The part inside HWY_NAMESPACE is compiled once for each enabled
 * target, and the wrappers at the end, compiled once, call the version picked at run time for the
 * CPU. Each kernel takes whole vectors first, combines its lanes, then finishes the remaining
 * points in a plain loop from the same index.
 */
#include "LineSumsHwy.h"

#include <cstdint>
#include <limits>

#include <hwy/cache_control.h>

#undef HWY_TARGET_INCLUDE
// foreach_target.h includes this name again for each further target, so it has to stay the file's
// own name.
#define HWY_TARGET_INCLUDE "LineSumsHwy.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep
#include <hwy/highway.h>

HWY_BEFORE_NAMESPACE();
namespace lqm {
namespace HWY_NAMESPACE {
namespace hn = hwy::HWY_NAMESPACE;

#if HWY_TARGET == HWY_SCALAR
// One lane: the plain loops below do all the work.
#define LQ_LINE_SUMS_PLAIN 1
#endif

using DF = hn::ScalableTag<float>;
using DD = hn::Repartition<double, DF>;
using VD = hn::Vec<DD>;

// The pairs a vector step takes; more than n where the plain loops do all the work.
HWY_INLINE std::size_t PairLanes(std::size_t n)
{
#ifdef LQ_LINE_SUMS_PLAIN
    // With lanes at n + 1 the test i + lanes <= n fails at i = 0, so the vector loops are skipped
    // and LoadPairs, which sets nothing in this mode, is never reached.
    return n + 1;
#else
    (void)n;
    // Counted in floats, so one step fills two vectors of doubles: 8 float lanes mean 8 pairs, or
    // 16 floats read.
    return hn::Lanes(DF());
#endif
}

// x and y of the lanes' pairs at xy, each as two vectors of doubles (lower and upper lanes).
HWY_INLINE void LoadPairs(const float* xy, VD& x0, VD& x1, VD& y0, VD& y1)
{
#ifndef LQ_LINE_SUMS_PLAIN
    const DF df;
    const DD dd;
    const hn::Half<DF> dh;
    hn::Vec<DF> x, y;
    // Splits x, y, x, y into one vector of x and one of y; widening them before any arithmetic
    // keeps the sums in double precision.
    hn::LoadInterleaved2(df, xy, x, y);
    x0 = hn::PromoteTo(dd, hn::LowerHalf(dh, x));
    x1 = hn::PromoteTo(dd, hn::UpperHalf(dh, x));
    y0 = hn::PromoteTo(dd, hn::LowerHalf(dh, y));
    y1 = hn::PromoteTo(dd, hn::UpperHalf(dh, y));
#else
    (void)xy, (void)x0, (void)x1, (void)y0, (void)y1;
#endif
}

void PairSumsImpl(const float* xy, std::size_t n, double sums[2])
{
    const DD dd;
    const std::size_t lanes = PairLanes(n);
    VD sx0 = hn::Zero(dd), sx1 = sx0, sy0 = sx0, sy1 = sx0;
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        VD x0, x1, y0, y1;
        LoadPairs(xy + 2 * i, x0, x1, y0, y1);
        sx0 = hn::Add(sx0, x0);
        sx1 = hn::Add(sx1, x1);
        sy0 = hn::Add(sy0, y0);
        sy1 = hn::Add(sy1, y1);
    }
    double sx = hn::GetLane(hn::SumOfLanes(dd, hn::Add(sx0, sx1))),
           sy = hn::GetLane(hn::SumOfLanes(dd, hn::Add(sy0, sy1)));
    for (; i < n; ++i) {
        sx += static_cast<double>(xy[2 * i]);
        sy += static_cast<double>(xy[2 * i + 1]);
    }
    sums[0] = sx;
    sums[1] = sy;
}

// The products of centred x and y into their sums.
template <class V> HWY_INLINE void AddProducts(V x, V y, V& xx, V& xy, V& yy)
{
    xx = hn::MulAdd(x, x, xx);
    xy = hn::MulAdd(x, y, xy);
    yy = hn::MulAdd(y, y, yy);
}

// The centre (mx, my) is subtracted before multiplying, which avoids cancelling large products
// later. The sums are not divided by n: (1, 2) and (3, 6) about (2, 4) give 2, 4, 8.
void PairMomentsImpl(const float* xy, std::size_t n, double mx, double my, double out[3])
{
    const DD dd;
    const std::size_t lanes = PairLanes(n);
    const VD vx = hn::Set(dd, mx), vy = hn::Set(dd, my);
    VD a0 = hn::Zero(dd), a1 = a0, b0 = a0, b1 = a0, c0 = a0, c1 = a0;
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        VD x0, x1, y0, y1;
        LoadPairs(xy + 2 * i, x0, x1, y0, y1);
        x0 = hn::Sub(x0, vx);
        x1 = hn::Sub(x1, vx);
        y0 = hn::Sub(y0, vy);
        y1 = hn::Sub(y1, vy);
        AddProducts(x0, y0, a0, b0, c0);
        AddProducts(x1, y1, a1, b1, c1);
    }
    double sxx = hn::GetLane(hn::SumOfLanes(dd, hn::Add(a0, a1))),
           sxy = hn::GetLane(hn::SumOfLanes(dd, hn::Add(b0, b1))),
           syy = hn::GetLane(hn::SumOfLanes(dd, hn::Add(c0, c1)));
    for (; i < n; ++i) {
        const double dx = static_cast<double>(xy[2 * i]) - mx, dy = static_cast<double>(xy[2 * i + 1]) - my;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    out[0] = sxx;
    out[1] = sxy;
    out[2] = syy;
}

// Projects each point on (dx, dy): (3, 4) on (0.6, 0.8) gives 5. lowest and highest are read as
// well as written, so they must hold starting bounds and can be carried over several runs; n = 0
// leaves them as they were.
void PairExtentsImpl(const float* xy, std::size_t n, double dx, double dy, double& lowest, double& highest)
{
    const DD dd;
    const std::size_t lanes = PairLanes(n);
    const VD vx = hn::Set(dd, dx), vy = hn::Set(dd, dy);
    VD lo0 = hn::Set(dd, lowest), lo1 = lo0, hi0 = hn::Set(dd, highest), hi1 = hi0;
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes) {
        VD x0, x1, y0, y1;
        LoadPairs(xy + 2 * i, x0, x1, y0, y1);
        const VD t0 = hn::Add(hn::Mul(x0, vx), hn::Mul(y0, vy));
        const VD t1 = hn::Add(hn::Mul(x1, vx), hn::Mul(y1, vy));
        lo0 = hn::Min(lo0, t0);
        lo1 = hn::Min(lo1, t1);
        hi0 = hn::Max(hi0, t0);
        hi1 = hn::Max(hi1, t1);
    }
    double lo = hn::GetLane(hn::MinOfLanes(dd, hn::Min(lo0, lo1))),
           hi = hn::GetLane(hn::MaxOfLanes(dd, hn::Max(hi0, hi1)));
    for (; i < n; ++i) {
        const double t = static_cast<double>(xy[2 * i]) * dx + static_cast<double>(xy[2 * i + 1]) * dy;
        lo = t < lo ? t : lo;
        hi = t > hi ? t : hi;
    }
    lowest = lo;
    highest = hi;
}

// Points of three doubles (x, y, z).
using VDD = hn::Vec<hn::ScalableTag<double>>;

// sums receives x, y, xx, xy and yy relative to shift and is overwritten, as is zero. box holds
// least x, greatest x, least y and greatest y in unshifted coordinates and is only widened, so it
// must be set before the first call.
void TripleBlockSumsImpl(const double* xyz, std::size_t n, const double shift[2], double sums[5],
                         double& zero, double box[4])
{
    const hn::ScalableTag<double> d;
    const std::size_t lanes = hn::Lanes(d);
    const VDD rx = hn::Set(d, shift[0]), ry = hn::Set(d, shift[1]), none = hn::Zero(d);
    const VDD inf = hn::Set(d, std::numeric_limits<double>::infinity());
    VDD sx = none, sy = none, qxx = none, qxy = none, qyy = none, sz = none;
    VDD lx = inf, hx = hn::Neg(inf), ly = inf, hy = hn::Neg(inf);
    // One pass in memory order, asking for the points four blocks on as it goes: a core's own fetching
    // comes too late to reach the memory's rate. An address only, never read.
    std::uintptr_t ahead = reinterpret_cast<std::uintptr_t>(xyz) + 12 * n * sizeof(double);
    std::size_t i = 0;
    for (; i + lanes <= n; i += lanes, ahead += 3 * lanes * sizeof(double)) {
        // The lead of 12 * n doubles is 9600 bytes for n = 100. It may point past the array, where
        // pointer arithmetic would be undefined, hence the integer; a prefetch is only a hint and
        // does not fault.
        hwy::Prefetch(reinterpret_cast<const double*>(ahead));
        VDD x, y, z;
        hn::LoadInterleaved3(d, xyz + 3 * i, x, y, z);
        // The box must be taken before x and y are shifted below.
        lx = hn::Min(lx, x);
        hx = hn::Max(hx, x);
        ly = hn::Min(ly, y);
        hy = hn::Max(hy, y);
        x = hn::Sub(x, rx);
        y = hn::Sub(y, ry);
        sx = hn::Add(sx, x);
        sy = hn::Add(sy, y);
        AddProducts(x, y, qxx, qxy, qyy);
        // z times zero adds nothing while z is finite, but an infinity or NaN turns the sum into
        // NaN for good, so one value reports a non-finite z without a branch.
        sz = hn::MulAdd(z, none, sz);
    }
    const auto sum = [&](VDD v) { return hn::GetLane(hn::SumOfLanes(d, v)); };
    double t[5] = {sum(sx), sum(sy), sum(qxx), sum(qxy), sum(qyy)}, tz = sum(sz);
    double b[4] = {hn::GetLane(hn::MinOfLanes(d, lx)), hn::GetLane(hn::MaxOfLanes(d, hx)),
                   hn::GetLane(hn::MinOfLanes(d, ly)), hn::GetLane(hn::MaxOfLanes(d, hy))};
    // Even k are minima and odd k maxima; the caller's bounds are merged here, before the tail
    // extends them.
    for (int k = 0; k < 4; ++k)
        b[k] = k % 2 ? (box[k] > b[k] ? box[k] : b[k]) : (box[k] < b[k] ? box[k] : b[k]);
    for (; i < n; ++i) {
        const double x = xyz[3 * i], y = xyz[3 * i + 1], dx = x - shift[0], dy = y - shift[1];
        t[0] += dx;
        t[1] += dy;
        t[2] += dx * dx;
        t[3] += dx * dy;
        t[4] += dy * dy;
        tz += xyz[3 * i + 2] * 0.0;
        b[0] = x < b[0] ? x : b[0];
        b[1] = x > b[1] ? x : b[1];
        b[2] = y < b[2] ? y : b[2];
        b[3] = y > b[3] ? y : b[3];
    }
    for (int k = 0; k < 5; ++k)
        sums[k] = t[k];
    zero = tz;
    for (int k = 0; k < 4; ++k)
        box[k] = b[k];
}

// Finds the point farthest along (dx, dy) from (mx, my), or farthest the other way when sign is
// -1; best is the value after multiplying by sign. On equal values the lowest index wins. With n =
// 0, best is minus infinity and at is 0.
void TripleReachImpl(const double* xyz, std::size_t n, double mx, double my, double dx, double dy,
                     double sign, double& best, std::size_t& at)
{
    const hn::ScalableTag<double> d;
    const std::size_t lanes = hn::Lanes(d);
    const VDD vmx = hn::Set(d, mx), vmy = hn::Set(d, my), vdx = hn::Set(d, dx), vdy = hn::Set(d, dy),
              vs = hn::Set(d, sign), step = hn::Set(d, static_cast<double>(lanes));
    const VDD none = hn::Set(d, -std::numeric_limits<double>::infinity());
    // Each lane keeps its greatest value and the first index that gave it.
    VDD top = none, index = hn::Zero(d), here = hn::Iota(d, 0.0);
    std::size_t i = 0;
    // here counts point indices as doubles, exact up to 2^53: with 4 lanes 0 1 2 3, then 4 5 6 7.
    for (; i + lanes <= n; i += lanes, here = hn::Add(here, step)) {
        VDD x, y, z;
        hn::LoadInterleaved3(d, xyz + 3 * i, x, y, z);
        const VDD t = hn::Mul(hn::Add(hn::Mul(hn::Sub(x, vmx), vdx), hn::Mul(hn::Sub(y, vmy), vdy)), vs);
        // Strictly greater, so a lane keeps its earlier index on a tie.
        const auto higher = hn::Gt(t, top);
        top = hn::IfThenElse(higher, t, top);
        index = hn::IfThenElse(higher, here, index);
    }
    double b = hn::GetLane(hn::MaxOfLanes(d, top));
    // Lanes below the maximum get infinity, so the minimum picks the earliest index: a maximum
    // reached at 6 in one lane and 9 in another gives 6.
    const VDD candidates = hn::IfThenElse(hn::Eq(top, hn::Set(d, b)), index,
                                          hn::Set(d, std::numeric_limits<double>::infinity()));
    const double first = hn::GetLane(hn::MinOfLanes(d, candidates));
    // n marks that no point was taken yet, so the first tail point is then accepted whatever its
    // value.
    std::size_t a = i > 0 ? static_cast<std::size_t>(first) : n;
    for (; i < n; ++i) {
        const double t = ((xyz[3 * i] - mx) * dx + (xyz[3 * i + 1] - my) * dy) * sign;
        if (t > b || a == n)
            b = t, a = i;
    }
    best = b;
    at = a;
}

#undef LQ_LINE_SUMS_PLAIN

} // namespace HWY_NAMESPACE
} // namespace lqm
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace lqm {

// Each export builds the table of per-target versions that HWY_DYNAMIC_DISPATCH looks up, so a new
// kernel needs a line here and a wrapper below.
HWY_EXPORT(PairSumsImpl);
HWY_EXPORT(PairMomentsImpl);
HWY_EXPORT(PairExtentsImpl);
HWY_EXPORT(TripleBlockSumsImpl);
HWY_EXPORT(TripleReachImpl);

void PairSums(const float* xy, std::size_t n, double sums[2])
{
    HWY_DYNAMIC_DISPATCH(PairSumsImpl)(xy, n, sums);
}

void PairMoments(const float* xy, std::size_t n, double mx, double my, double out[3])
{
    HWY_DYNAMIC_DISPATCH(PairMomentsImpl)(xy, n, mx, my, out);
}

void PairExtents(const float* xy, std::size_t n, double dx, double dy, double& lowest, double& highest)
{
    HWY_DYNAMIC_DISPATCH(PairExtentsImpl)(xy, n, dx, dy, lowest, highest);
}

void TripleBlockSums(const double* xyz, std::size_t n, const double shift[2], double sums[5], double& zero,
                     double box[4])
{
    HWY_DYNAMIC_DISPATCH(TripleBlockSumsImpl)(xyz, n, shift, sums, zero, box);
}

void TripleReach(const double* xyz, std::size_t n, double mx, double my, double dx, double dy, double sign,
                 double& best, std::size_t& at)
{
    HWY_DYNAMIC_DISPATCH(TripleReachImpl)(xyz, n, mx, my, dx, dy, sign, best, at);
}

} // namespace lqm
#endif
