#pragma once
// The circle fits behind GetCircleFromMultiPoints and GetArcFromMultiPoints. Each takes finite points
// that are not collinear (the caller checks) and answers none when it cannot converge.

#include "GeometryCore.h"

#include <optional>
#include <vector>

namespace lqm {

std::optional<Circle2> fitCircle(const std::vector<V2>& points, int method);

std::optional<Circle2> leastSquaresCircle(const std::vector<V2>& points);
std::optional<Circle2> minCircumscribedCircle(const std::vector<V2>& points);
std::optional<Circle2> maxInscribedCircle(const std::vector<V2>& points);
std::optional<Circle2> minZoneCircle(const std::vector<V2>& points);

// Convex hull, counter-clockwise, without collinear vertices.
std::vector<V2> convexHull(std::vector<V2> points);

} // namespace lqm
