#include "ConvexHull3.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace lqm {

namespace {

using V3 = Eigen::Vector3d;

struct Face
{
    std::array<int, 3> v;
    V3 n;
    double offset = 0.0;
    bool alive = true;
    // Points not yet added that lie above this face (each point is on one face's list).
    std::vector<int> outside;
};

std::uint64_t edgeKey(int a, int b)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// Incremental hull: each new point replaces the connected region of faces it sees by a fan from the
// region's horizon. Faces are looked up across their edges by directed-edge keys.
class HullBuilder
{
public:
    HullBuilder(const std::vector<V3>& p, double eps) : m_p(p), m_eps(eps) {}

    bool seed(std::array<int, 4>& tetra)
    {
        const int n = static_cast<int>(m_p.size());
        int i0 = 0, i1 = 0;
        for (int i = 1; i < n; ++i) {
            if (m_p[i].x() < m_p[i0].x())
                i0 = i;
            if (m_p[i].x() > m_p[i1].x())
                i1 = i;
        }
        for (int i = 0; i < n; ++i)
            if ((m_p[i] - m_p[i0]).norm() > (m_p[i1] - m_p[i0]).norm())
                i1 = i;
        if ((m_p[i1] - m_p[i0]).norm() <= m_eps)
            return false;
        const V3 d = (m_p[i1] - m_p[i0]).normalized();
        int i2 = -1;
        double best = m_eps;
        for (int i = 0; i < n; ++i) {
            const double s = d.cross(m_p[i] - m_p[i0]).norm();
            if (s > best) {
                best = s;
                i2 = i;
            }
        }
        if (i2 < 0)
            return false;
        const V3 nrm = (m_p[i1] - m_p[i0]).cross(m_p[i2] - m_p[i0]).normalized();
        int i3 = -1;
        best = m_eps;
        for (int i = 0; i < n; ++i) {
            const double s = std::fabs(nrm.dot(m_p[i] - m_p[i0]));
            if (s > best) {
                best = s;
                i3 = i;
            }
        }
        if (i3 < 0)
            return false;
        tetra = {i0, i1, i2, i3};
        if (nrm.dot(m_p[i3] - m_p[i0]) > 0.0)
            std::swap(tetra[1], tetra[2]);
        const int a = tetra[0], b = tetra[1], c = tetra[2], e = tetra[3];
        // a, b, c now run clockwise seen from e, so each face below faces away from the fourth vertex.
        addFace(a, b, c);
        addFace(a, e, b);
        addFace(b, e, c);
        addFace(c, e, a);
        return true;
    }

    // Every point of the list above one of the faces goes onto the first such face's list.
    void assign(const std::vector<int>& points, const std::vector<int>& faces)
    {
        for (int q : points)
            for (int f : faces)
                if (distance(f, q) > m_eps) {
                    m_faces[f].outside.push_back(q);
                    m_pending.push_back(f);
                    break;
                }
    }

    void seedPoints(const std::array<int, 4>& tetra)
    {
        std::vector<int> rest;
        for (int i = 0; i < static_cast<int>(m_p.size()); ++i)
            if (std::find(tetra.begin(), tetra.end(), i) == tetra.end())
                rest.push_back(i);
        const std::vector<int> faces = m_alive;
        assign(rest, faces);
    }

    // Adds the farthest outside point of a face with outside points until none is left.
    void run()
    {
        while (!m_pending.empty()) {
            const int f = m_pending.back();
            m_pending.pop_back();
            if (!m_faces[f].alive || m_faces[f].outside.empty())
                continue;
            int far = m_faces[f].outside.front();
            for (int q : m_faces[f].outside)
                if (distance(f, q) > distance(f, far))
                    far = q;
            add(far, f);
        }
    }

    void add(int pi, int start)
    {
        const V3& p = m_p[pi];
        ++m_stamp;
        std::vector<int> visible{start}, stack{start};
        m_seen[start] = m_stamp;
        while (!stack.empty()) {
            const int f = stack.back();
            stack.pop_back();
            for (int k = 0; k < 3; ++k) {
                const int g = across(f, k);
                if (g < 0 || m_seen[g] == m_stamp)
                    continue;
                if (m_faces[g].n.dot(p) - m_faces[g].offset > m_eps) {
                    m_seen[g] = m_stamp;
                    visible.push_back(g);
                    stack.push_back(g);
                }
            }
        }
        std::vector<std::array<int, 2>> horizon;
        for (int f : visible)
            for (int k = 0; k < 3; ++k) {
                const int g = across(f, k);
                if (g < 0 || m_seen[g] != m_stamp)
                    horizon.push_back({m_faces[f].v[k], m_faces[f].v[(k + 1) % 3]});
            }
        std::vector<int> orphans;
        for (int f : visible) {
            m_faces[f].alive = false;
            for (int q : m_faces[f].outside)
                if (q != pi)
                    orphans.push_back(q);
            m_faces[f].outside.clear();
            for (int k = 0; k < 3; ++k)
                m_edges.erase(edgeKey(m_faces[f].v[k], m_faces[f].v[(k + 1) % 3]));
        }
        std::vector<int> made;
        for (const auto& e : horizon) {
            addFace(e[0], e[1], pi);
            made.push_back(static_cast<int>(m_faces.size()) - 1);
        }
        // A point outside the new hull sees one of the faces just made.
        assign(orphans, made);
    }

    void result(Hull3& hull) const
    {
        hull.points = m_p;
        hull.faces.clear();
        for (const Face& face : m_faces)
            if (face.alive)
                hull.faces.push_back(face.v);
    }

private:
    double distance(int f, int q) const { return m_faces[f].n.dot(m_p[q]) - m_faces[f].offset; }

    int across(int f, int k) const
    {
        const auto it = m_edges.find(edgeKey(m_faces[f].v[(k + 1) % 3], m_faces[f].v[k]));
        return it == m_edges.end() ? -1 : it->second;
    }

    void addFace(int a, int b, int c)
    {
        Face face;
        face.v = {a, b, c};
        const V3 n = (m_p[b] - m_p[a]).cross(m_p[c] - m_p[a]);
        face.n = n.norm() > 0.0 ? V3(n.normalized()) : V3::Zero();
        face.offset = face.n.dot(m_p[a]);
        const int id = static_cast<int>(m_faces.size());
        m_faces.push_back(face);
        m_seen.push_back(0);
        m_alive.push_back(id);
        for (int k = 0; k < 3; ++k)
            m_edges[edgeKey(face.v[k], face.v[(k + 1) % 3])] = id;
    }

    const std::vector<V3>& m_p;
    double m_eps;
    std::vector<Face> m_faces;
    std::vector<int> m_alive;
    std::vector<int> m_pending;
    std::vector<int> m_seen;
    int m_stamp = 0;
    std::unordered_map<std::uint64_t, int> m_edges;
};

struct HullGraph
{
    std::vector<std::vector<int>> neighbours;
    const std::vector<V3>* points = nullptr;

    // The vertex of least n . p, by walking down the hull's edges: on a convex polytope a vertex no
    // neighbour improves is the least of all.
    int lowest(const V3& n, int from) const
    {
        int v = from;
        double value = n.dot((*points)[v]);
        for (bool moved = true; moved;) {
            moved = false;
            for (int w : neighbours[v]) {
                const double x = n.dot((*points)[w]);
                if (x < value) {
                    value = x;
                    v = w;
                    moved = true;
                }
            }
        }
        return v;
    }
};

// True when direction n lies in the normal cone of the edge with face normals fa and fb (the arc from fa
// to fb), within a small angle.
bool inArc(const V3& n, const V3& fa, const V3& fb)
{
    constexpr double tol = 1e-9;
    if (n.dot(fa + fb) <= 0.0)
        return false;
    const V3 axis = fa.cross(fb);
    const double len = axis.norm();
    if (len <= tol)
        return (n - fa).norm() <= tol;
    const V3 u = axis / len;
    return fa.cross(n).dot(u) >= -tol && n.cross(fb).dot(u) >= -tol;
}

struct Edge
{
    int a, b;
    V3 fa, fb;
};

} // namespace

bool buildHull3(const std::vector<V3>& points, Hull3& hull)
{
    if (points.size() < 4)
        return false;
    double scale = 0.0;
    for (const V3& p : points)
        scale = std::max(scale, p.cwiseAbs().maxCoeff());
    const double eps = std::max(scale, 1e-300) * 1e-12;
    HullBuilder builder(points, eps);
    std::array<int, 4> tetra{};
    if (!builder.seed(tetra))
        return false;
    builder.seedPoints(tetra);
    builder.run();
    builder.result(hull);
    return !hull.faces.empty();
}

double hullWidth(const Hull3& hull)
{
    const std::vector<V3>& p = hull.points;
    HullGraph graph;
    graph.points = &p;
    graph.neighbours.resize(p.size());
    std::unordered_map<std::uint64_t, int> faceOfEdge;
    std::vector<V3> normals;
    for (const auto& f : hull.faces) {
        const int id = static_cast<int>(normals.size());
        const V3 n = (p[f[1]] - p[f[0]]).cross(p[f[2]] - p[f[0]]);
        normals.push_back(n.norm() > 0.0 ? V3(n.normalized()) : V3::Zero());
        for (int k = 0; k < 3; ++k) {
            graph.neighbours[f[k]].push_back(f[(k + 1) % 3]);
            faceOfEdge[edgeKey(f[k], f[(k + 1) % 3])] = id;
        }
    }
    double width = std::numeric_limits<double>::infinity();
    // Faces against their farthest vertex.
    int low = hull.faces.front()[0];
    for (std::size_t i = 0; i < hull.faces.size(); ++i) {
        const V3& n = normals[i];
        if (n.isZero())
            continue;
        low = graph.lowest(n, low);
        width = std::min(width, n.dot(p[hull.faces[i][0]]) - n.dot(p[low]));
    }
    // Edges against edges: only antipodal pairs (the direction across both lies in one edge's normal cone
    // and its opposite in the other's) can set the width. Candidates come from a grid over the unit
    // sphere in which every edge's normal cone is registered.
    std::vector<Edge> edges;
    for (const auto& [key, f] : faceOfEdge) {
        const int a = static_cast<int>(key >> 32), b = static_cast<int>(key & 0xffffffffu);
        if (a >= b)
            continue;
        const auto back = faceOfEdge.find(edgeKey(b, a));
        if (back == faceOfEdge.end())
            continue;
        edges.push_back({a, b, normals[f], normals[back->second]});
    }
    const int grid = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(edges.size())) / 2.0));
    const double cell = 2.0 / grid;
    auto cellOf = [&](const V3& u) {
        std::int64_t key = 0;
        for (int k = 0; k < 3; ++k)
            key = key * (grid + 2) + std::clamp(static_cast<int>((u[k] + 1.0) / cell), 0, grid - 1) + 1;
        return key;
    };
    // Samples along the arc from fa to fb, closer than half a cell.
    auto arcSamples = [&](const V3& fa, const V3& fb, std::vector<V3>& out) {
        out.clear();
        const double angle = std::acos(std::clamp(fa.dot(fb), -1.0, 1.0));
        const int steps = std::max(1, static_cast<int>(std::ceil(angle / (0.5 * cell))));
        for (int s = 0; s <= steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const V3 u = fa * (1.0 - t) + fb * t;
            if (u.norm() > 0.0)
                out.push_back(u.normalized());
        }
    };
    std::unordered_map<std::int64_t, std::vector<int>> cells;
    std::vector<V3> samples;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        arcSamples(edges[i].fa, edges[i].fb, samples);
        for (const V3& u : samples) {
            std::vector<int>& list = cells[cellOf(u)];
            if (list.empty() || list.back() != static_cast<int>(i))
                list.push_back(static_cast<int>(i));
        }
    }
    std::vector<int> seen(edges.size(), -1);
    std::vector<std::int64_t> probes;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const Edge& e = edges[i];
        arcSamples(-e.fa, -e.fb, samples);
        probes.clear();
        for (const V3& u : samples) {
            const V3 c = u.array() + 1.0;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dz = -1; dz <= 1; ++dz)
                        probes.push_back(cellOf((c + V3(dx, dy, dz) * cell).array() - 1.0));
        }
        std::sort(probes.begin(), probes.end());
        probes.erase(std::unique(probes.begin(), probes.end()), probes.end());
        const V3 de = p[e.b] - p[e.a];
        for (std::int64_t key : probes) {
            const auto it = cells.find(key);
            if (it == cells.end())
                continue;
            for (int j : it->second) {
                if (j <= static_cast<int>(i) || seen[j] == static_cast<int>(i))
                    continue;
                seen[j] = static_cast<int>(i);
                const Edge& g = edges[j];
                const V3 dg = p[g.b] - p[g.a];
                V3 n = de.cross(dg);
                if (n.norm() <= 1e-12 * de.norm() * dg.norm())
                    continue;
                n.normalize();
                if (!inArc(n, e.fa, e.fb))
                    n = -n;
                if (!inArc(n, e.fa, e.fb) || !inArc(-n, g.fa, g.fb))
                    continue;
                // The full width along n: an upper bound that is exact for an antipodal pair.
                const int lo = graph.lowest(n, g.a), hi = graph.lowest(-n, e.a);
                width = std::min(width, n.dot(p[hi]) - n.dot(p[lo]));
            }
        }
    }
    return std::max(0.0, width);
}

} // namespace lqm
