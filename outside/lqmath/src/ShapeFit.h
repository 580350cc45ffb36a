#pragma once
// The ellipse, rectangle and slot fits behind GeometryFit.h, on plane points. The caller checks that the
// points are finite.

#include "GeometryCore.h"

#include <array>
#include <optional>
#include <vector>

namespace lqm {

struct Ellipse2
{
    V2 c;
    double a = 0.0, b = 0.0; // a >= b
    double angle = 0.0;      // major axis, degrees in [0, 180)
};

std::optional<Ellipse2> fitEllipse(const std::vector<V2>& points);

struct RectangleFit
{
    std::array<V2, 4> corners;
    V2 axis0, axis1;
    V2 centre;
    double value = 0.0;
};

std::optional<RectangleFit> fitRectangle(const std::array<std::vector<V2>, 4>& sides);

struct SlotFit
{
    std::array<V2, 6> points;
    V2 centre;
    double radius = 0.0;
    double value = 0.0;
};

std::optional<SlotFit> fitSlot(const std::array<std::vector<V2>, 4>& groups);

} // namespace lqm
