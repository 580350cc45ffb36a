/*
 * Turns sets of measured points into best-fitting geometry: a mean point, line, circle, arc,
 * ellipse, rectangle, slot or plane. The public functions are thin entry points for double 3-D and
 * float plane points, and most of them hand over to a shared template that works on XY in double
 * precision. Each fit first rejects too few or non-finite points, then solves, then checks the
 * result, and assigns its outputs only after the last check. A caller therefore gets 1 with
 * outputs set, or 0 with its variables as they were. Lines take their own path, reading the
 * caller's array in place through block-wise moments.
 */
#include <lqmath/GeometryFit.h>

#include "CircleFit.h"
#include "GeometryCore.h"
#include "LineSumsHwy.h"
#include "ShapeFit.h"

#include <Eigen/Dense>

#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>

using namespace lqm;

namespace {

// Tests z as well as X and Y, so a bad height fails even a fit that uses only XY. An empty array
// passes, which is why callers check the number of points separately.
template <class A> bool finitePoints(const A& points)
{
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        const auto& p = points.GetData()[i];
        if (!std::isfinite(static_cast<double>(p.X)) || !std::isfinite(static_cast<double>(p.Y)) ||
            !std::isfinite(zOf(p)))
            return false;
    }
    return true;
}

// The mean and centred second moments of the points' XY in one pass over memory: each block is summed
// about its own mean while it is in the cache (double 3-D points in one pass about the block's first
// point, which bounds the loss to that of a few more additions), and the blocks are merged (the pairwise
// update of Chan, Golub and LeVeque), as accurate as two passes over the whole array. False when a
// coordinate (z included) is not finite.
struct PlanarMoments
{
    V2 mean;
    // Plain sums of products of deviations, not divided by the number of points: x values 0, 2, 4
    // give sxx = 4 + 0 + 4 = 8.
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
};

// Float plane points as x, y pairs for the vector sums; null for any other layout.
template <class P> const float* floatPairs(const P* data)
{
    // The size test rules out padding and the address test proves that Y directly follows X. Only
    // then can point i be read as floats 2i and 2i + 1.
    if constexpr (P::kDimension == 2 && std::is_same_v<std::remove_cv_t<decltype(data->X)>, float> &&
                  sizeof(P) == 2 * sizeof(float)) {
        const float* x = &data->X;
        if (reinterpret_cast<const unsigned char*>(&data->Y) == reinterpret_cast<const unsigned char*>(x + 1))
            return x;
    }
    return nullptr;
}

// Double 3-D points as x, y, z triples for the vector sums; null for any other layout.
template <class P> const double* doubleTriples(const P* data)
{
    // As in floatPairs, size and addresses together prove an unpadded x, y, z order, so point i
    // starts at double 3i.
    if constexpr (P::kDimension == 3 && std::is_same_v<std::remove_cv_t<decltype(data->X)>, double> &&
                  sizeof(P) == 3 * sizeof(double)) {
        const double* x = &data->X;
        if (reinterpret_cast<const unsigned char*>(&data->Y) ==
                reinterpret_cast<const unsigned char*>(x + 1) &&
            reinterpret_cast<const unsigned char*>(&data->Z) == reinterpret_cast<const unsigned char*>(x + 2))
            return x;
    }
    return nullptr;
}

// Points per block. planarMoments and lineFit must cut the array the same way, because box k
// stands for the points from k * kBlock onwards.
constexpr INT_PTR kBlock = 512;

// Least and greatest x and y of one block of points.
struct BlockBox
{
    double x0, x1, y0, y1;
};

// With triples, the blocks' boxes go to boxes, one a block.
template <class P>
bool planarMoments(const P* data, INT_PTR n, PlanarMoments& m, std::vector<BlockBox>* boxes = nullptr)
{
    // At most one of the two is non-null, as they ask for different dimensions. When both are null
    // the scalar loops do the work.
    const float* pairs = floatPairs(data);
    const double* triples = doubleTriples(data);
    // Four sums of each kind, so that no loop waits on one running sum.
    constexpr int kWays = 4;
    // poison collects values multiplied by 0: a finite value adds 0, while infinity or NaN adds
    // NaN, which no later addition can remove. This replaces a test and branch for every point.
    double count = 0.0, poison = 0.0;
    // One block of k points of mean (mx, my) and centred sums bxx, bxy, byy into the whole.
    const auto merge = [&](double mx, double my, double k, double bxx, double bxy, double byy) {
        // The w term adds the spread between the two means. Merging x = {0, 2} with {4, 6}: means
        // 1 and 5, own sums 2 and 2, dx = 4, w = 2 * 2 / 4 = 1, so sxx = 2 + 2 + 16 = 20 and the
        // mean becomes 1 + 4 * 0.5 = 3. For the first block count is 0, so w is 0 and the block is
        // taken over as it is.
        const double total = count + k, dx = mx - m.mean.x, dy = my - m.mean.y, w = count * k / total;
        m.sxx += bxx + dx * dx * w;
        m.sxy += bxy + dx * dy * w;
        m.syy += byy + dy * dy * w;
        m.mean = m.mean + V2{dx, dy} * (k / total);
        count = total;
    };
    for (INT_PTR b = 0; b < n; b += kBlock) {
        const INT_PTR e = std::min(n, b + kBlock);
        double sx[kWays] = {}, sy[kWays] = {}, zero[kWays] = {};
        // With pairs the vector sums cover the whole block, so i starts at its end and the scalar
        // loops below do nothing.
        INT_PTR i = pairs ? e : b;
        if (pairs) {
            double sums[2];
            PairSums(pairs + 2 * b, static_cast<std::size_t>(e - b), sums);
            sx[0] = sums[0];
            sy[0] = sums[1];
        } else if (triples) {
            constexpr double inf = std::numeric_limits<double>::infinity();
            const double* block = triples + 3 * b;
            // Sums about a nearby point stay small, so squares of coordinates far from the origin
            // do not swallow the digits that the spread needs.
            const double shift[2] = {block[0], block[1]};
            double sums[5], box[4] = {inf, -inf, inf, -inf};
            TripleBlockSums(block, static_cast<std::size_t>(e - b), shift, sums, zero[0], box);
            // Pushed in block order, one for each pass of the loop, so that the index in boxes is
            // the block number lineFit expects.
            if (boxes)
                boxes->push_back({box[0], box[1], box[2], box[3]});
            const double k = static_cast<double>(e - b), ox = sums[0] / k, oy = sums[1] / k;
            // A coordinate that is not finite leaves its block's sums infinite or NaN.
            poison += zero[0] + ox * 0.0 + oy * 0.0;
            // Moves the second moments from the shift to the block mean. For x = 10, 12, 14 and
            // shift 10 the sums are 6 and 0 + 4 + 16 = 20, ox is 2, and 20 - 6 * 2 = 8 is the sum
            // about the mean 12.
            merge(shift[0] + ox, shift[1] + oy, k, sums[2] - sums[0] * ox, sums[3] - sums[0] * oy,
                  sums[4] - sums[1] * oy);
            continue;
        }
        for (; i + kWays <= e; i += kWays)
            for (int w = 0; w < kWays; ++w) {
                const double x = static_cast<double>(data[i + w].X), y = static_cast<double>(data[i + w].Y);
                sx[w] += x;
                sy[w] += y;
                // 0 for a finite z, NaN for any other (x and y show in their sums).
                if constexpr (P::kDimension == 3)
                    zero[w] += static_cast<double>(data[i + w].Z) * 0.0;
            }
        // The up to three points left over from the groups of four go into the first running sum.
        for (; i < e; ++i) {
            const double x = static_cast<double>(data[i].X), y = static_cast<double>(data[i].Y);
            sx[0] += x;
            sy[0] += y;
            if constexpr (P::kDimension == 3)
                zero[0] += static_cast<double>(data[i].Z) * 0.0;
        }
        const double k = static_cast<double>(e - b);
        const double mx = ((sx[0] + sx[1]) + (sx[2] + sx[3])) / k,
                     my = ((sy[0] + sy[1]) + (sy[2] + sy[3])) / k;
        // A coordinate that is not finite leaves its block's sum infinite or NaN.
        poison += (zero[0] + zero[1]) + (zero[2] + zero[3]) + mx * 0.0 + my * 0.0;
        // Second pass over the same block, now about its own mean. It has to follow the complete
        // first pass, as mx and my are not known before.
        double bxx[kWays] = {}, bxy[kWays] = {}, byy[kWays] = {};
        i = pairs ? e : b;
        if (pairs) {
            double sums[3];
            PairMoments(pairs + 2 * b, static_cast<std::size_t>(e - b), mx, my, sums);
            bxx[0] = sums[0];
            bxy[0] = sums[1];
            byy[0] = sums[2];
        }
        for (; i + kWays <= e; i += kWays)
            for (int w = 0; w < kWays; ++w) {
                const double dx = static_cast<double>(data[i + w].X) - mx;
                const double dy = static_cast<double>(data[i + w].Y) - my;
                bxx[w] += dx * dx;
                bxy[w] += dx * dy;
                byy[w] += dy * dy;
            }
        for (; i < e; ++i) {
            const double dx = static_cast<double>(data[i].X) - mx, dy = static_cast<double>(data[i].Y) - my;
            bxx[0] += dx * dx;
            bxy[0] += dx * dy;
            byy[0] += dy * dy;
        }
        merge(mx, my, k, (bxx[0] + bxx[1]) + (bxx[2] + bxx[3]), (bxy[0] + bxy[1]) + (bxy[2] + bxy[3]),
              (byy[0] + byy[1]) + (byy[2] + byy[3]));
    }
    // NaN compares unequal to 0, so a single bad coordinate in any block gives false. So does a
    // block sum that overflows to infinity although its coordinates are finite.
    return poison == 0.0;
}

// Fits by total least squares in XY: the line runs through the mean along the direction of
// greatest spread, so steep and vertical lines need no special case. The moments give mean and
// direction, and a second look at the points finds the two ends.
template <class A, class P> int lineFit(const A& points, P& start, P& end, CLQDoubleArray* deviations)
{
    // Read in place: a copy of a million points costs more than the fit.
    const INT_PTR n = points.GetSize();
    const auto* data = points.GetData();
    PlanarMoments mo;
    std::vector<BlockBox> boxes;
    if (n < 2 || !planarMoments(data, n, mo, &boxes))
        return 0;
    const V2 mean = mo.mean;
    // Zero spread means that the points coincide and have no direction. Written as a negated
    // comparison so that NaN is refused too.
    if (!(mo.sxx + mo.syy > 0.0))
        return 0;
    // Direction of the larger principal axis, pointing from the first point towards the last.
    const double angle = 0.5 * std::atan2(2.0 * mo.sxy, mo.sxx - mo.syy);
    V2 dir{std::cos(angle), std::sin(angle)};
    const V2 first = xyOf(data[0]), last = xyOf(data[n - 1]);
    // Makes start lie at the first point's end of the line. When first and last point coincide the
    // product is 0 and the direction stays as computed.
    if (dot(last - first, dir) < 0.0)
        dir = dir * -1.0;
    // The ends are the outermost projections, so that the line covers its points in any order; plane
    // points need only the two values, 3-D points also the z of the points that give them.
    INT_PTR low = 0, high = 0;
    // Opposite infinities, so that the first projection replaces both limits.
    double tLow = std::numeric_limits<double>::infinity(), tHigh = -tLow;
    if constexpr (P::kDimension == 3) {
        const auto along = [&](INT_PTR i) { return dot(xyOf(data[i]) - mean, dir); };
        // Rounded up to count a partly filled last block: 1025 points give (1025 + 511) / 512 = 3
        // blocks.
        const INT_PTR blocks = (n + kBlock - 1) / kBlock;
        // Only double triples fill the boxes. For another 3-D layout the count differs and the
        // plain scan below takes over.
        if (static_cast<INT_PTR>(boxes.size()) == blocks) {
            // Each end is searched only in the blocks whose box reaches at least as far as the best point
            // found so far, first in the block that reaches furthest: points in their order along the
            // line leave a block or two at each end. The box corner bounds its points' values even
            // rounded, as rounding keeps order; ties go to the first point, as in one scan.
            const auto end = [&](double sign, INT_PTR& at, double& best) {
                const auto reach = [&](const BlockBox& b) {
                    // Picks the box corner that lies furthest along sign * dir. With dir.x = 0.6
                    // and sign = -1 the test is false and x0, the least x, is taken.
                    const double x = (dir.x >= 0.0) == (sign > 0.0) ? b.x1 : b.x0;
                    const double y = (dir.y >= 0.0) == (sign > 0.0) ? b.y1 : b.y0;
                    return sign * dot(V2{x, y} - mean, dir);
                };
                // Starting in the block of greatest reach sets top high at once, which lets the
                // loop below skip the most blocks.
                INT_PTR first = 0;
                for (INT_PTR k = 1; k < blocks; ++k)
                    if (reach(boxes[static_cast<std::size_t>(k)]) >
                        reach(boxes[static_cast<std::size_t>(first)]))
                        first = k;
                double top = -std::numeric_limits<double>::infinity();
                const double* triples = doubleTriples(data);
                const auto scan = [&](INT_PTR k) {
                    const INT_PTR b = k * kBlock, e = std::min(n, b + kBlock);
                    if (triples) {
                        double t = 0.0;
                        std::size_t i = 0;
                        TripleReach(triples + 3 * b, static_cast<std::size_t>(e - b), mean.x, mean.y, dir.x,
                                    dir.y, sign, t, i);
                        // Blocks are not visited in index order, so a tie must compare indices
                        // explicitly to keep the first point. The choice matters because that
                        // point supplies the z of the end.
                        if (t > top || (t == top && b + static_cast<INT_PTR>(i) < at))
                            at = b + static_cast<INT_PTR>(i), top = t;
                        return;
                    }
                    for (INT_PTR i = b; i < e; ++i) {
                        const double t = sign * along(i);
                        if (t > top || (t == top && i < at))
                            at = i, top = t;
                    }
                };
                // One past the last index, so that a real point wins a tie against it.
                at = n;
                scan(first);
                // The comparison includes equality: a block that only just reaches top may hold an
                // equal value at a lower index.
                for (INT_PTR k = 0; k < blocks; ++k)
                    if (k != first && reach(boxes[static_cast<std::size_t>(k)]) >= top)
                        scan(k);
                best = sign * top;
            };
            end(-1.0, low, tLow);
            end(1.0, high, tHigh);
        } else {
            // Visited in index order, so strict comparisons are enough to keep the first of equal
            // points.
            for (INT_PTR i = 0; i < n; ++i) {
                const double t = along(i);
                if (t < tLow)
                    low = i, tLow = t;
                if (t > tHigh)
                    high = i, tHigh = t;
            }
        }
    } else {
        // Four independent pairs of limits, so that the comparisons in one group of four do not
        // wait for each other. They are combined after the loops.
        double lo[4] = {tLow, tLow, tLow, tLow}, hi[4] = {tHigh, tHigh, tHigh, tHigh};
        INT_PTR i = 0;
        // Along the direction from the origin; the mean's own share comes off the two ends.
        const auto along = [&](INT_PTR k) {
            return static_cast<double>(data[k].X) * dir.x + static_cast<double>(data[k].Y) * dir.y;
        };
        if (const float* pairs = floatPairs(data)) {
            PairExtents(pairs, static_cast<std::size_t>(n), dir.x, dir.y, lo[0], hi[0]);
            i = n;
        }
        for (; i + 4 <= n; i += 4)
            for (int w = 0; w < 4; ++w) {
                const double t = along(i + w);
                lo[w] = t < lo[w] ? t : lo[w];
                hi[w] = t > hi[w] ? t : hi[w];
            }
        for (; i < n; ++i) {
            const double t = along(i);
            lo[0] = t < lo[0] ? t : lo[0];
            hi[0] = t > hi[0] ? t : hi[0];
        }
        // Projections were taken from the origin to save a subtraction per point. Since dot(p -
        // mean, dir) = dot(p, dir) - dot(mean, dir), one correction at each end gives the same
        // measure as the 3-D branch.
        const double origin = dot(mean, dir);
        tLow = std::min(std::min(lo[0], lo[1]), std::min(lo[2], lo[3])) - origin;
        tHigh = std::max(std::max(hi[0], hi[1]), std::max(hi[2], hi[3])) - origin;
    }
    const V2 a = mean + dir * tLow, b = mean + dir * tHigh;
    // Must come before the first assignment: moments that overflowed would otherwise reach the
    // caller as a line.
    if (!finite(a) || !finite(b))
        return 0;
    // Each end lies on the fitted line in XY but carries the z of its outermost point. For plane
    // points low and high are still 0, as their branch does not track indices.
    start = makePoint<P>(a, zOf(data[low]));
    end = makePoint<P>(b, zOf(data[high]));
    if (deviations) {
        deviations->RemoveAll();
        deviations->SetSize(n);
        double* out = deviations->GetData();
        // Signed distance from the line, one for each point in input order, so points on opposite
        // sides have opposite signs.
        for (INT_PTR i = 0; i < n; ++i)
            out[i] = dot(xyOf(data[i]) - mean, perp(dir));
    }
    return 1;
}

// Checks a point after its conversion to the output type: a centre that is finite in double can
// exceed the range of float and become infinite.
template <class P> bool finiteOut(const P& p)
{
    return std::isfinite(static_cast<double>(p.X)) && std::isfinite(static_cast<double>(p.Y));
}

std::optional<Circle2> circleOf(const std::vector<V2>& q, int method)
{
    // Two points or a straight row of them fix no finite circle, so they are turned away before
    // the solver, for circles and arcs alike.
    if (q.size() < 3 || !allFinite(q) || collinear(q))
        return std::nullopt;
    return fitCircle(q, method);
}

// Positive outside the circle, negative inside: a point 5.1 from the centre of a circle of radius
// 5 gives 0.1. A null array means that the caller does not want them.
void radialDeviations(const std::vector<V2>& q, const Circle2& c, CLQDoubleArray* deviations)
{
    if (!deviations)
        return;
    deviations->RemoveAll();
    for (V2 p : q)
        deviations->Add(norm(p - c.c) - c.r);
}

// Fits in double and narrows at the end. Radius and centre are tested in the caller's type before
// either is assigned, so a float caller never receives an infinite radius.
template <class A, class P, class R>
int circleFit(const A& points, P& centre, R& radius, int method, CLQDoubleArray* deviations)
{
    if (!finitePoints(points))
        return 0;
    const std::vector<V2> q = xyOfArray(points);
    const std::optional<Circle2> c = circleOf(q, method);
    if (!c || !std::isfinite(static_cast<R>(c->r)))
        return 0;
    const P fitted = makePoint<P>(c->c);
    if (!finiteOut(fitted))
        return 0;
    centre = fitted;
    radius = static_cast<R>(c->r);
    radialDeviations(q, *c, deviations);
    return 1;
}

// Fits the full circle, then derives the arc from the order of the points. They must run along the
// arc, with less than half a turn between neighbours, because each step is taken the short way
// round.
template <class A, class P, class R>
int arcFit(const A& points, P& centre, R& radius, P& start, R& startAngle, P& end, R& endAngle, R& sweep,
           int method, CLQDoubleArray* deviations)
{
    if (!finitePoints(points))
        return 0;
    const std::vector<V2> q = xyOfArray(points);
    const std::optional<Circle2> c = circleOf(q, method);
    if (!c || !std::isfinite(static_cast<R>(c->r)))
        return 0;
    // The travel: the sum of the turns between neighbouring points, each the short way round.
    double travel = 0.0;
    // The sign of the sum tells the direction of travel and its size tells a closed run from a
    // standstill, neither of which the two end angles can show. Points at 0, 90, 180 and 270
    // degrees add up to 270.
    for (std::size_t i = 1; i < q.size(); ++i)
        travel += std::atan2(cross(q[i - 1] - c->c, q[i] - c->c), dot(q[i - 1] - c->c, q[i] - c->c));
    travel *= kDegPerRad;
    const double a0 = angleOf(q.front() - c->c), a1 = angleOf(q.back() - c->c);
    // The size of the sweep comes from the end angles and only its sign from travel. From 350 to
    // 20 degrees with positive travel, -330 normalizes to 30; the same arc run backwards gives
    // -30.
    double s = travel >= 0.0 ? normalizeDegrees(a1 - a0) : -normalizeDegrees(a0 - a1);
    // Equal end angles are ambiguous: travel beyond half a turn means the points went all the way
    // round, anything less means no sweep.
    if (s == 0.0 && std::fabs(travel) > 180.0)
        s = travel > 0.0 ? 360.0 : -360.0;
    // The ends are put on the fitted circle in the directions of the first and last point, so they
    // need not equal the measured points.
    const P fitted = makePoint<P>(c->c), first = makePoint<P>(c->c + unitOf(a0) * c->r),
            last = makePoint<P>(c->c + unitOf(a1) * c->r);
    if (!finiteOut(fitted) || !finiteOut(first) || !finiteOut(last))
        return 0;
    centre = fitted;
    radius = static_cast<R>(c->r);
    start = first;
    end = last;
    startAngle = static_cast<R>(a0);
    endAngle = static_cast<R>(a1);
    sweep = static_cast<R>(s);
    radialDeviations(q, *c, deviations);
    return 1;
}

template <class A> std::array<std::vector<V2>, 4> groupsOf(const A& g0, const A& g1, const A& g2, const A& g3)
{
    return {xyOfArray(g0), xyOfArray(g1), xyOfArray(g2), xyOfArray(g3)};
}

// Empty groups pass here; rectangleFit and slotFit ask for a minimum size of group 0 only and
// leave the rest to the solver.
template <class A> bool finiteGroups(const A& g0, const A& g1, const A& g2, const A& g3)
{
    return finitePoints(g0) && finitePoints(g1) && finitePoints(g2) && finitePoints(g3);
}

// The groups hold the points of the sides in order. Group 0 needs two points here, and a solver
// that finds no rectangle leaves the outputs alone.
template <class A, class P, class R>
int rectangleFit(const A& g0, const A& g1, const A& g2, const A& g3, P& centre, A& points, R& value)
{
    if (!finiteGroups(g0, g1, g2, g3) || g0.GetSize() < 2)
        return 0;
    const std::optional<RectangleFit> r = fitRectangle(groupsOf(g0, g1, g2, g3));
    if (!r)
        return 0;
    // Appends the corners, then the two axis points, without clearing, so points already in the
    // array stay in front.
    for (V2 c : r->corners)
        points.Add(makePoint<P>(c));
    points.Add(makePoint<P>(r->axis0));
    points.Add(makePoint<P>(r->axis1));
    centre = makePoint<P>(r->centre);
    value = static_cast<R>(r->value);
    return 1;
}

// Like rectangleFit, with groups that alternate between straight side and arc. The radius is
// tested after narrowing, before the first point is appended.
template <class A, class P, class R>
int slotFit(const A& g0, const A& g1, const A& g2, const A& g3, P& centre, A& points, R& radius, R& value)
{
    if (!finiteGroups(g0, g1, g2, g3) || g0.GetSize() < 2)
        return 0;
    const std::optional<SlotFit> s = fitSlot(groupsOf(g0, g1, g2, g3));
    if (!s || !std::isfinite(static_cast<R>(s->radius)))
        return 0;
    for (V2 p : s->points)
        points.Add(makePoint<P>(p));
    centre = makePoint<P>(s->centre);
    radius = static_cast<R>(s->radius);
    value = static_cast<R>(s->value);
    return 1;
}

// Points 0 and 1 in group 0, then one point in each other group.
template <class A, class P>
std::array<A, 4> groupsOf5(const P& p0, const P& p1, const P& p2, const P& p3, const P& p4)
{
    // Two points in group 0 are just what the size check in rectangleFit and slotFit requires.
    std::array<A, 4> g;
    g[0].Add(p0);
    g[0].Add(p1);
    g[1].Add(p2);
    g[2].Add(p3);
    g[3].Add(p4);
    return g;
}

} // namespace

int GetPointFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& point)
{
    const INT_PTR n = points.GetSize();
    if (n < 1 || !finitePoints(points))
        return 0;
    // Summed in long double, which loses less to rounding over many points where that type is
    // wider than double.
    long double x = 0, y = 0, z = 0;
    for (INT_PTR i = 0; i < n; ++i) {
        x += points[i].X;
        y += points[i].Y;
        z += points[i].Z;
    }
    const LQPoint3D mean(static_cast<double>(x / n), static_cast<double>(y / n), static_cast<double>(z / n));
    // Finite coordinates can still give a mean out of range for double, so the result is tested as
    // well.
    if (!std::isfinite(mean.X) || !std::isfinite(mean.Y) || !std::isfinite(mean.Z))
        return 0;
    point = mean;
    return 1;
}

// The fit itself uses only XY; the z of start and end comes from the points that project furthest
// out.
int GetLineFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& start, LQPoint3D& end,
                           CLQDoubleArray* deviations, int /*method*/)
{
    return lineFit(points, start, end, deviations);
}

// Sums and deviations are kept in double even for float points; only the two ends are narrowed.
int GetLineFromMultiPoints(const LQPointFArray& points, LQPointF& start, LQPointF& end,
                           CLQDoubleArray* deviations, int /*method*/)
{
    return lineFit(points, start, end, deviations);
}

int GetCircleFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre, double& radius, int method,
                             CLQDoubleArray* deviations)
{
    return circleFit(points, centre, radius, method, deviations);
}

int GetCircleFromMultiPoints(const LQPointFArray& points, LQPointF& centre, float& radius, int method,
                             CLQDoubleArray* deviations)
{
    return circleFit(points, centre, radius, method, deviations);
}

// startAngle, endAngle and sweepAngle are in degrees. A negative sweep means that the points run
// towards decreasing angles.
int GetArcFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre, double& radius, LQPoint3D& start,
                          double& startAngle, LQPoint3D& end, double& endAngle, double& sweepAngle,
                          int method, CLQDoubleArray* deviations)
{
    return arcFit(points, centre, radius, start, startAngle, end, endAngle, sweepAngle, method, deviations);
}

int GetArcFromMultiPoints(const LQPointFArray& points, LQPointF& centre, float& radius, LQPointF& start,
                          float& startAngle, LQPointF& end, float& endAngle, float& sweepAngle, int method,
                          CLQDoubleArray* deviations)
{
    return arcFit(points, centre, radius, start, startAngle, end, endAngle, sweepAngle, method, deviations);
}

int GetEllipseFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centre, LQPoint3D& focus1,
                              LQPoint3D& focus2, double& a, double& b, double& angle)
{
    // An ellipse has five free parameters, so six points are the least that leave something to
    // average.
    if (points.GetSize() < 6 || !finitePoints(points))
        return 0;
    const std::vector<V2> q = xyOfArray(points);
    if (collinear(q))
        return 0;
    const std::optional<Ellipse2> e = fitEllipse(q);
    if (!e)
        return 0;
    // Distance from centre to focus, sqrt(a * a - b * b), in factored form to keep digits when a
    // and b are nearly equal. For a = 5, b = 3 it is sqrt(2 * 8) = 4. The lower bound of 0 keeps
    // the root real if b exceeds a.
    const double f = std::sqrt(std::max(0.0, (e->a - e->b) * (e->a + e->b)));
    const V2 u = unitOf(e->angle);
    centre = makePoint<LQPoint3D>(e->c);
    focus1 = makePoint<LQPoint3D>(e->c - u * f);
    focus2 = makePoint<LQPoint3D>(e->c + u * f);
    a = e->a;
    b = e->b;
    angle = e->angle;
    return 1;
}

int GetRectangleFromMultiPoints(const LQPoint3DArray& side0, const LQPoint3DArray& side1,
                                const LQPoint3DArray& side2, const LQPoint3DArray& side3, LQPoint3D& centre,
                                LQPoint3DArray& points, double& value)
{
    return rectangleFit(side0, side1, side2, side3, centre, points, value);
}

int GetRectangleFromMultiPoints(const LQPointFArray& side0, const LQPointFArray& side1,
                                const LQPointFArray& side2, const LQPointFArray& side3, LQPointF& centre,
                                LQPointFArray& points, float& value)
{
    return rectangleFit(side0, side1, side2, side3, centre, points, value);
}

// p0 and p1 lie on the first side and fix its direction; p2, p3 and p4 each touch one of the
// following sides in turn.
int GetRectangleFrom5Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2,
                            const LQPoint3D& p3, const LQPoint3D& p4, LQPoint3D& centre,
                            LQPoint3DArray& points, double& value)
{
    const auto g = groupsOf5<LQPoint3DArray>(p0, p1, p2, p3, p4);
    return rectangleFit(g[0], g[1], g[2], g[3], centre, points, value);
}

int GetRectangleFrom5Points(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2, const LQPointF& p3,
                            const LQPointF& p4, LQPointF& centre, LQPointFArray& points, float& value)
{
    const auto g = groupsOf5<LQPointFArray>(p0, p1, p2, p3, p4);
    return rectangleFit(g[0], g[1], g[2], g[3], centre, points, value);
}

int GetSlotFromMultiPoints(const LQPoint3DArray& side0, const LQPoint3DArray& arc1,
                           const LQPoint3DArray& side2, const LQPoint3DArray& arc3, LQPoint3D& centre,
                           LQPoint3DArray& points, double& radius, double& value)
{
    return slotFit(side0, arc1, side2, arc3, centre, points, radius, value);
}

int GetSlotFromMultiPoints(const LQPointFArray& side0, const LQPointFArray& arc1, const LQPointFArray& side2,
                           const LQPointFArray& arc3, LQPointF& centre, LQPointFArray& points, float& radius,
                           float& value)
{
    return slotFit(side0, arc1, side2, arc3, centre, points, radius, value);
}

// p0 and p1 lie on one straight side, p2 on the arc after it, p3 on the opposite side and p4 on
// the remaining arc.
int GetSlotFrom5Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2, const LQPoint3D& p3,
                       const LQPoint3D& p4, LQPoint3D& centre, LQPoint3DArray& points, double& radius,
                       double& value)
{
    const auto g = groupsOf5<LQPoint3DArray>(p0, p1, p2, p3, p4);
    return slotFit(g[0], g[1], g[2], g[3], centre, points, radius, value);
}

int GetSlotFrom5Points(const LQPointF& p0, const LQPointF& p1, const LQPointF& p2, const LQPointF& p3,
                       const LQPointF& p4, LQPointF& centre, LQPointFArray& points, float& radius,
                       float& value)
{
    const auto g = groupsOf5<LQPointFArray>(p0, p1, p2, p3, p4);
    return slotFit(g[0], g[1], g[2], g[3], centre, points, radius, value);
}

int GetCircleFrom3Points(const LQPoint3D& p0, const LQPoint3D& p1, const LQPoint3D& p2, LQPoint3D& centre,
                         double& radius)
{
    const std::optional<Circle2> c = circleThrough(xyOf(p0), xyOf(p1), xyOf(p2));
    if (!c)
        return 0;
    centre = makePoint<LQPoint3D>(c->c);
    radius = c->r;
    return 1;
}

// Least-squares plane through the centroid. Its normal is the direction in which the centred
// points spread least, the last right singular vector, so vertical planes need no special case.
int GetPlaneFromMultiPoints(const LQPoint3DArray& points, LQPoint3D& centroid, LQPoint3D& normal,
                            double& flatness)
{
    const INT_PTR n = points.GetSize();
    if (n < 3 || !finitePoints(points))
        return 0;
    Eigen::Vector3d mean = Eigen::Vector3d::Zero();
    for (INT_PTR i = 0; i < n; ++i)
        mean += Eigen::Vector3d(points[i].X, points[i].Y, points[i].Z);
    mean /= static_cast<double>(n);
    Eigen::MatrixX3d centred(n, 3);
    for (INT_PTR i = 0; i < n; ++i)
        centred.row(static_cast<Eigen::Index>(i)) =
            Eigen::Vector3d(points[i].X, points[i].Y, points[i].Z) - mean;
    // Decomposes the centred coordinates themselves rather than their products, which would square
    // the ratio of large to small spread and lose thin ones. At least three rows are needed for V
    // to have its third column.
    const Eigen::JacobiSVD<Eigen::MatrixX3d> svd(centred, Eigen::ComputeThinV);
    const Eigen::Vector3d s = svd.singularValues();
    // Collinear (or coincident) points leave the second singular value at round-off.
    if (!(s(0) > 0.0) || !(s(1) > 1e-12 * s(0)))
        return 0;
    Eigen::Vector3d nv = svd.matrixV().col(2);
    // A normal and its opposite describe the same plane. This settles on z positive, then x, then
    // y where the ones before are 0, so that the result does not depend on the sign the
    // decomposition happens to give.
    if (nv(2) < 0.0 || (nv(2) == 0.0 && (nv(0) < 0.0 || (nv(0) == 0.0 && nv(1) < 0.0))))
        nv = -nv;
    const Eigen::VectorXd distances = centred * nv;
    // Peak to valley along the normal: distances from -0.2 to 0.3 give a flatness of 0.5.
    const double pv = distances.maxCoeff() - distances.minCoeff();
    if (!mean.allFinite() || !nv.allFinite() || !std::isfinite(pv))
        return 0;
    centroid = LQPoint3D(mean(0), mean(1), mean(2));
    normal = LQPoint3D(nv(0), nv(1), nv(2));
    flatness = pv;
    return 1;
}
