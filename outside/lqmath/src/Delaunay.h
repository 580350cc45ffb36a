#pragma once
// Delaunay triangulation of plane points on exact orientation and in-circle signs, for the searches that
// need the points' Voronoi diagram (the largest empty circle).

#include "GeometryCore.h"

#include <vector>

namespace lqm {

// Sign of the turn a -> b -> c: > 0 counter-clockwise, 0 collinear; exact for any finite doubles.
int orientation(V2 a, V2 b, V2 c);
// > 0 when d lies inside the circle through the counter-clockwise a, b, c, 0 on it; exact.
int inCircle(V2 a, V2 b, V2 c, V2 d);

struct Delaunay
{
    // Counter-clockwise triangles, three point indices each; half-edge 3t + k runs from corner k of
    // triangle t to corner k + 1.
    std::vector<int> triangles;
    // The opposite half-edge, -1 on the hull.
    std::vector<int> opposite;
    // Hull vertices, counter-clockwise (collinear ones on its sides included).
    std::vector<int> hull;
};

// Exact duplicates are triangulated once (the first of them). False when the points do not span a
// triangle.
bool triangulate(const std::vector<V2>& points, Delaunay& out);

} // namespace lqm
