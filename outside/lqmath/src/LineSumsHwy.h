#pragma once
// Sums over float (x, y) pairs and double (x, y, z) triples for the line fit, on the portable SIMD layer,
// dispatched at run time. Each works in double precision; only the order of the additions differs from a
// plain loop.

#include <cstddef>

namespace lqm {

// sums[0] = sum of x, sums[1] = sum of y over the n pairs at xy.
void PairSums(const float* xy, std::size_t n, double sums[2]);

// out[0..2] = sums of (x - mx)^2, (x - mx)(y - my), (y - my)^2.
void PairMoments(const float* xy, std::size_t n, double mx, double my, double out[3]);

// The least and greatest x dx + y dy (as double products, each rounded like the plain expression) into
// lowest and highest, which keep their values where the pairs do not pass them.
void PairExtents(const float* xy, std::size_t n, double dx, double dy, double& lowest, double& highest);

// Over n points of three doubles (x, y, z), in one pass, with dx = x - shift[0] and dy = y - shift[1]:
// sums[0..4] = sums of dx, dy, dx^2, dx dy, dy^2; zero = the sum of z * 0 (0 unless a coordinate is not
// finite); box = least x, greatest x, least y, greatest y, of the points and the values it holds. Asks the
// memory for the points four blocks of the same length on (never read here).
void TripleBlockSums(const double* xyz, std::size_t n, const double shift[2], double sums[5], double& zero,
                     double box[4]);

// The greatest ((x - mx) dx + (y - my) dy) x sign over the n >= 1 triples (rounded like the plain
// expression) into best, and the first index that gives it into at.
void TripleReach(const double* xyz, std::size_t n, double mx, double my, double dx, double dy, double sign,
                 double& best, std::size_t& at);

} // namespace lqm
