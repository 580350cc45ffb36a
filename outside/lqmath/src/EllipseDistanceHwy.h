#pragma once
// The geometric ellipse fit's distance sums on the portable SIMD layer, dispatched at run time. Each
// point's foot comes from the same Newton steps as in the plain loop, a vector of points at a time, so
// that the sums differ from the plain loop's only in the order of the additions.

#include <cstddef>
#include <vector>

namespace lqm {

// The ellipse: centre, semi-axes a (along its own x) and b, and the cosine and sine of its turn.
struct EllipsePose
{
    double xc = 0.0, yc = 0.0, a = 1.0, b = 1.0, ct = 1.0, st = 0.0;
};

// The sum of the squared signed distances and the normal equations of their derivatives by (xc, yc, a,
// b, turn): jj the upper triangle of J^T J row by row, jd = J^T d.
struct EllipseDistanceSums
{
    double squares = 0.0;
    double jj[15] = {};
    double jd[5] = {};
};

// Adds the terms of the points of xy (n interleaved x, y pairs) to sums and keeps their foot roots in
// roots (NaN: none yet), for every point off both axes of the ellipse, off the ellipse itself, whose
// Newton steps settle; the index of each other point goes to rest, for the plain loop.
void AddEllipseDistances(const double* xy, std::size_t n, const EllipsePose& pose, double* roots,
                         EllipseDistanceSums& sums, std::vector<std::size_t>& rest);

} // namespace lqm
