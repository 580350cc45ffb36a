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

// Over n points of three doubles (x, y, z): sums[0..1] = sums of x and y; zero = the sum of z * 0 (0 unless
// a z is not finite); box = least x, greatest x, least y, greatest y, of the points and the values it holds.
void TripleSums(const double* xyz, std::size_t n, double sums[2], double& zero, double box[4]);

// out[0..2] = sums of (x - mx)^2, (x - mx)(y - my), (y - my)^2 over the triples.
void TripleMoments(const double* xyz, std::size_t n, double mx, double my, double out[3]);

// The greatest ((x - mx) dx + (y - my) dy) x sign over the n >= 1 triples (rounded like the plain
// expression) into best, and the first index that gives it into at.
void TripleReach(const double* xyz, std::size_t n, double mx, double my, double dx, double dy, double sign,
                 double& best, std::size_t& at);

} // namespace lqm
