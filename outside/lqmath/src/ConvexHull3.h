#pragma once
// The convex hull of 3-D points as outward triangles, and the minimum width of the points (the least
// distance of two parallel planes holding them all) from its antipodal face-vertex and edge-edge pairs.

#include <Eigen/Core>

#include <array>
#include <vector>

namespace lqm {

struct Hull3
{
    std::vector<Eigen::Vector3d> points;
    // Vertex indices into points, counter-clockwise seen from outside.
    std::vector<std::array<int, 3>> faces;
};

// False when the points span no volume (fewer than four, or all within round-off of one plane).
bool buildHull3(const std::vector<Eigen::Vector3d>& points, Hull3& hull);
// The minimum width of the hull's points; the hull must come from buildHull3.
double hullWidth(const Hull3& hull);

} // namespace lqm
