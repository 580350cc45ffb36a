/*
 * Triangulates plane points incrementally, with geometric decisions resting on two sign tests,
 * orientation and inCircle. Each test first evaluates its determinant in plain doubles and falls
 * back to expansion arithmetic when the result is too small to trust. triangulate sorts the point
 * indices, drops repeated coordinates and hands the rest to a Builder. Its run picks a seed
 * triangle, orders the points by distance from the seed's centre and adds them one by one, while
 * legalize flips edges after each new triangle. The hull is kept as a linked ring of point indices
 * that must stay in step with the half-edge arrays.
 */
#include "Delaunay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace lqm {

namespace {

// Exact sums of doubles (Shewchuk's expansions): components nonoverlapping, increasing in magnitude,
// without zeros. Used only where the double determinant cannot tell its sign.
using Expansion = std::vector<double>;

// s is the rounded sum and e the rounding error, so s + e equals a + b exactly, whichever operand
// is larger. With a = 1 and b = 2^-60, s is 1, bv is 0 and e recovers 2^-60. The order of
// operations matters: algebraic simplification by the compiler would turn e into zero.
void twoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bv = s - a, av = s - bv;
    e = (a - av) + (b - bv);
}

// Carries b upward from the smallest component, keeping the rounding error of each step as an
// output component. Zeros are dropped, so an exact zero ends up as an empty expansion, which
// signOf relies on.
Expansion grow(const Expansion& e, double b)
{
    Expansion h;
    h.reserve(e.size() + 1);
    double q = b;
    for (double x : e) {
        double s = 0.0, error = 0.0;
        twoSum(q, x, s, error);
        if (error != 0.0)
            h.push_back(error);
        q = s;
    }
    if (q != 0.0)
        h.push_back(q);
    return h;
}

Expansion sum(Expansion e, const Expansion& f)
{
    for (double x : f)
        e = grow(e, x);
    return e;
}

Expansion negated(Expansion e)
{
    for (double& x : e)
        x = -x;
    return e;
}

Expansion product(const Expansion& a, const Expansion& b)
{
    Expansion acc;
    for (double x : a)
        for (double y : b) {
            // p and the fma residue together are the exact x * y, as long as nothing overflows or
            // underflows.
            const double p = x * y;
            acc = grow(grow(acc, std::fma(x, y, -p)), p);
        }
    return acc;
}

Expansion difference(double a, double b)
{
    double s = 0.0, e = 0.0;
    twoSum(a, -b, s, e);
    return grow(e != 0.0 ? Expansion{e} : Expansion{}, s);
}

// Components do not overlap, so the last and largest outweighs the rest together and fixes the
// sign.
int signOf(const Expansion& e) { return e.empty() ? 0 : (e.back() > 0.0 ? 1 : -1); }

int signOf(double d) { return d > 0.0 ? 1 : (d < 0.0 ? -1 : 0); }

} // namespace

int orientation(V2 a, V2 b, V2 c)
{
    const double l = (b.x - a.x) * (c.y - a.y), r = (b.y - a.y) * (c.x - a.x);
    // The comparison below is strict, so a zero determinant also reaches the exact path. For
    // (0,0), (1,1), (2,2) both products are 2, det is 0, and the exact sum comes out empty, giving
    // 0.
    const double det = l - r;
    // Well above the rounding of the two products and the differences.
    if (std::fabs(det) > 1e-15 * (std::fabs(l) + std::fabs(r)))
        return signOf(det);
    return signOf(sum(product(difference(b.x, a.x), difference(c.y, a.y)),
                      negated(product(difference(b.y, a.y), difference(c.x, a.x)))));
}

int inCircle(V2 a, V2 b, V2 c, V2 d)
{
    const double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x,
                 cdy = c.y - d.y;
    // With d moved to the origin, each point's squared length is weighted by the cross product of
    // the other two. For a = (1,0), b = (0,1), c = (-1,0) and d = (0,0), det is 1 + 0 + 1 = 2, so
    // d is inside. A clockwise a, b, c would reverse the sign.
    const double bc = bdx * cdy - cdx * bdy, ca = cdx * ady - adx * cdy, ab = adx * bdy - bdx * ady;
    const double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
    const double det = al * bc + bl * ca + cl * ab;
    // The same terms with absolute values give the scale against which rounding in det is judged.
    const double permanent = (std::fabs(bdx * cdy) + std::fabs(cdx * bdy)) * al +
                             (std::fabs(cdx * ady) + std::fabs(adx * cdy)) * bl +
                             (std::fabs(adx * bdy) + std::fabs(bdx * ady)) * cl;
    if (std::fabs(det) > 1e-14 * permanent)
        return signOf(det);
    // Starts again from the original coordinates, because adx and its siblings may already have
    // lost bits.
    const Expansion ex = difference(a.x, d.x), ey = difference(a.y, d.y), fx = difference(b.x, d.x),
                    fy = difference(b.y, d.y), gx = difference(c.x, d.x), gy = difference(c.y, d.y);
    auto cross2 = [](const Expansion& ux, const Expansion& uy, const Expansion& vx, const Expansion& vy) {
        return sum(product(ux, vy), negated(product(vx, uy)));
    };
    auto lift = [](const Expansion& x, const Expansion& y) { return sum(product(x, x), product(y, y)); };
    return signOf(
        sum(sum(product(lift(ex, ey), cross2(fx, fy, gx, gy)), product(lift(fx, fy), cross2(gx, gy, ex, ey))),
            product(lift(gx, gy), cross2(ex, ey, fx, fy))));
}

namespace {

// Sweep-hull construction: points join in order of their distance from the seed triangle's
// circumcentre, so each new one lies outside the hull so far; it is joined to the hull sides it sees
// and the new triangles are flipped until every edge is locally Delaunay.
class Builder
{
public:
    explicit Builder(const std::vector<V2>& p) : m_p(p) {}

    bool run(std::vector<int> ids, Delaunay& out);

private:
    // Held by reference, so the points must outlive the builder.
    const std::vector<V2>& m_p;
    // Both are indexed by half-edge: m_tri[h] is the point where h starts, m_opposite[h] its twin
    // or -1.
    std::vector<int> m_tri, m_opposite;
    // The first three are indexed by point. m_next and m_prev form the counter-clockwise hull
    // ring, m_hullTri[i] is the half-edge from i to next(i), and next(i) == i marks a point that
    // has left the hull. m_hash maps direction buckets to hull points and may hold stale ones.
    std::vector<int> m_next, m_prev, m_hullTri, m_hash;
    std::vector<int> m_stack;
    int m_hullStart = 0;
    V2 m_centre;

    void link(int a, int b)
    {
        m_opposite[static_cast<std::size_t>(a)] = b;
        if (b != -1)
            m_opposite[static_cast<std::size_t>(b)] = a;
    }

    int addTriangle(int i0, int i1, int i2, int a, int b, int c)
    {
        const int t = static_cast<int>(m_tri.size());
        m_tri.insert(m_tri.end(), {i0, i1, i2});
        m_opposite.insert(m_opposite.end(), {-1, -1, -1});
        link(t, a);
        link(t + 1, b);
        link(t + 2, c);
        return t;
    }

    int hashKey(V2 p) const
    {
        const V2 d = p - m_centre;
        const double s = std::fabs(d.x) + std::fabs(d.y);
        const double k = s > 0.0 ? d.x / s : 0.0;
        // A pseudo-angle in [0, 1) that grows counter-clockwise, like the hull.
        const double angle = (d.y > 0.0 ? 3.0 - k : 1.0 + k) / 4.0;
        const int size = static_cast<int>(m_hash.size());
        // Rounding can bring the angle up to 1: an offset of (-1, 1e-20) gives k = -1 and (3 + 1)
        // / 4 = 1, which would index one past the last bucket.
        return std::clamp(static_cast<int>(angle * size), 0, size - 1);
    }

    const V2& at(int i) const { return m_p[static_cast<std::size_t>(i)]; }
    int& tri(int h) { return m_tri[static_cast<std::size_t>(h)]; }
    int opposite(int h) const { return m_opposite[static_cast<std::size_t>(h)]; }
    int& next(int i) { return m_next[static_cast<std::size_t>(i)]; }
    int& prev(int i) { return m_prev[static_cast<std::size_t>(i)]; }
    int& hullTri(int i) { return m_hullTri[static_cast<std::size_t>(i)]; }

    // Flips half-edge a (whose triangle's third corner is the new point) and the edges it exposes until
    // all are locally Delaunay; answers the half-edge from the new point that ends the chain.
    int legalize(int a);
};

int Builder::legalize(int a)
{
    int ar = 0;
    m_stack.clear();
    for (;;) {
        const int b = opposite(a);
        const int a0 = a - a % 3;
        // Here a runs pr to pl and ar runs from the new point p0 to pr; across the edge, bl runs
        // from the far corner p1 to pl.
        ar = a0 + (a + 2) % 3;
        if (b == -1) {
            if (m_stack.empty())
                break;
            a = m_stack.back();
            m_stack.pop_back();
            continue;
        }
        const int b0 = b - b % 3;
        const int al = a0 + (a + 1) % 3, bl = b0 + (b + 2) % 3;
        const int p0 = tri(ar), pr = tri(a), pl = tri(al), p1 = tri(bl);
        // Strictly inside only: flipping cocircular points as well could swap the same diagonal
        // back and forth forever.
        if (inCircle(at(p0), at(pr), at(pl), at(p1)) > 0) {
            tri(a) = p1;
            tri(b) = p0;
            const int hbl = opposite(bl);
            if (hbl == -1) {
                // The far side of the pair was on the hull: its half-edge id moved to a.
                int e = m_hullStart;
                do {
                    if (hullTri(e) == bl) {
                        hullTri(e) = a;
                        break;
                    }
                    e = prev(e);
                } while (e != m_hullStart);
            }
            link(a, hbl);
            // Must read ar's old twin before the next line overwrites it.
            link(b, opposite(ar));
            link(ar, bl);
            // The flip exposes two outer edges. a now runs p1 to pl and is tested next; the one
            // from pr to p1 waits on the stack.
            m_stack.push_back(b0 + (b + 1) % 3);
        } else {
            if (m_stack.empty())
                break;
            a = m_stack.back();
            m_stack.pop_back();
        }
    }
    // The bottom stack entry starts at the same point as the original a, so the last edge tested
    // does too. ar therefore runs from the new point to that start, which run stores as the new
    // point's hull half-edge.
    return ar;
}

bool Builder::run(std::vector<int> ids, Delaunay& out)
{
    const std::size_t n = m_p.size();
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (int i : ids) {
        minX = std::min(minX, at(i).x), maxX = std::max(maxX, at(i).x);
        minY = std::min(minY, at(i).y), maxY = std::max(maxY, at(i).y);
    }
    const V2 middle{0.5 * (minX + maxX), 0.5 * (minY + maxY)};
    auto nearest = [&](V2 to, int skip) {
        int best = -1;
        double bestD = std::numeric_limits<double>::infinity();
        for (int i : ids) {
            const double d = dot(at(i) - to, at(i) - to);
            if (i != skip && d < bestD)
                best = i, bestD = d;
        }
        return best;
    };
    const int i0 = nearest(middle, -1);
    int i1 = nearest(at(i0), i0);
    int i2 = -1;
    double smallest = std::numeric_limits<double>::infinity();
    for (int i : ids) {
        if (i == i0 || i == i1 || orientation(at(i0), at(i1), at(i)) == 0)
            continue;
        const std::optional<Circle2> c = circleThrough(at(i0), at(i1), at(i));
        // A circle that cannot be computed counts as the largest finite radius, so its point is
        // used only when nothing better turns up.
        const double r = c ? c->r : std::numeric_limits<double>::max();
        if (i2 == -1 || r < smallest)
            i2 = i, smallest = r;
    }
    if (i2 == -1)
        return false;
    // Makes the seed counter-clockwise, which the hull ring and the signs of both tests depend on.
    if (orientation(at(i0), at(i1), at(i2)) < 0)
        std::swap(i1, i2);
    const std::optional<Circle2> seed = circleThrough(at(i0), at(i1), at(i2));
    m_centre = seed ? seed->c : (at(i0) + at(i1) + at(i2)) * (1.0 / 3.0);

    std::vector<double> distance(n, 0.0);
    for (int i : ids)
        distance[static_cast<std::size_t>(i)] = dot(at(i) - m_centre, at(i) - m_centre);
    std::sort(ids.begin(), ids.end(), [&](int a, int b) {
        return distance[static_cast<std::size_t>(a)] < distance[static_cast<std::size_t>(b)];
    });

    m_next.assign(n, -1);
    m_prev.assign(n, -1);
    m_hullTri.assign(n, -1);
    m_hash.assign(static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(ids.size())))), -1);
    m_hullStart = i0;
    next(i0) = prev(i2) = i1;
    next(i1) = prev(i0) = i2;
    next(i2) = prev(i1) = i0;
    hullTri(i0) = 0;
    hullTri(i1) = 1;
    hullTri(i2) = 2;
    for (int i : {i0, i1, i2})
        m_hash[static_cast<std::size_t>(hashKey(at(i)))] = i;
    // m points give at most 2m - 5 triangles, hence fewer than 6m half-edges.
    m_tri.reserve(6 * ids.size());
    m_opposite.reserve(6 * ids.size());
    addTriangle(i0, i1, i2, -1, -1, -1);

    for (int i : ids) {
        if (i == i0 || i == i1 || i == i2)
            continue;
        const V2 p = at(i);
        int start = 0;
        const int key = hashKey(p), size = static_cast<int>(m_hash.size());
        for (int j = 0; j < size; ++j) {
            start = m_hash[static_cast<std::size_t>((key + j) % size)];
            // Skips empty buckets and points already off the hull.
            if (start != -1 && start != next(start))
                break;
        }
        start = prev(start);
        // The first hull side that sees the point strictly; none only for a point that rounding put
        // on the hull so far, which is left out.
        int e = start;
        // A side sees p when p lies strictly to its right. For the side (0,0) to (1,0) and p =
        // (0.5,-1) the sign is negative, so the loop stops there; a collinear p gives 0 and is
        // passed over, which avoids a flat triangle.
        while (orientation(at(e), at(next(e)), p) >= 0) {
            e = next(e);
            if (e == start) {
                e = -1;
                break;
            }
        }
        if (e == -1)
            continue;
        int t = addTriangle(e, i, next(e), -1, -1, hullTri(e));
        hullTri(i) = legalize(t + 2);
        hullTri(e) = t;
        int forward = next(e);
        // Walks forward while further sides see p, filling each with a triangle that shares the
        // edge from i to forward. forward then loses both its hull sides.
        for (int q = next(forward); orientation(at(forward), at(q), p) < 0; q = next(forward)) {
            t = addTriangle(forward, i, q, hullTri(i), -1, hullTri(forward));
            hullTri(i) = legalize(t + 2);
            next(forward) = forward; // off the hull
            forward = q;
        }
        // If the very first side tested was visible, sides before it may be too, so the walk also
        // goes backward. The result of legalize is not needed here, since t keeps running from q
        // to i.
        if (e == start) {
            for (int q = prev(e); orientation(at(q), at(e), p) < 0; q = prev(e)) {
                t = addTriangle(q, i, e, -1, hullTri(e), hullTri(q));
                legalize(t + 2);
                hullTri(q) = t;
                next(e) = e;
                e = q;
            }
        }
        m_hullStart = prev(i) = e;
        next(e) = prev(forward) = i;
        next(i) = forward;
        m_hash[static_cast<std::size_t>(hashKey(p))] = i;
        m_hash[static_cast<std::size_t>(hashKey(at(e)))] = e;
    }

    out.triangles = std::move(m_tri);
    out.opposite = std::move(m_opposite);
    out.hull.clear();
    int e = m_hullStart;
    do {
        out.hull.push_back(e);
        // The size limit in the condition below ends the walk even if the ring does not return to
        // its start.
        e = next(e);
    } while (e != m_hullStart && out.hull.size() <= n);
    return true;
}

} // namespace

// On false, out is left as it was.
bool triangulate(const std::vector<V2>& points, Delaunay& out)
{
    std::vector<int> ids(points.size());
    std::iota(ids.begin(), ids.end(), 0);
    auto before = [&](int a, int b) {
        const V2 p = points[static_cast<std::size_t>(a)], q = points[static_cast<std::size_t>(b)];
        // Equal coordinates are ordered by index, so unique keeps the lowest index of each group.
        return p.x < q.x || (p.x == q.x && (p.y < q.y || (p.y == q.y && a < b)));
    };
    std::sort(ids.begin(), ids.end(), before);
    ids.erase(std::unique(ids.begin(), ids.end(),
                          [&](int a, int b) {
                              const V2 p = points[static_cast<std::size_t>(a)],
                                       q = points[static_cast<std::size_t>(b)];
                              return p.x == q.x && p.y == q.y;
                          }),
              ids.end());
    if (ids.size() < 3 || !allFinite(points))
        return false;
    return Builder(points).run(std::move(ids), out);
}

} // namespace lqm
