#pragma once
// The enclosing circle's search for a point outside, on the portable SIMD layer, dispatched at run time.

#include <cstddef>

namespace lqm {

// The first index in [from, to) of the interleaved x, y pairs at xy whose squared distance from (cx, cy),
// (x - cx)^2 + (y - cy)^2 rounded like the plain expression, is not at most limit2; to when there is none.
std::size_t FirstOutside(const double* xy, std::size_t from, std::size_t to, double cx, double cy,
                         double limit2);

} // namespace lqm
