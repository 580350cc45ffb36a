/*
 * Solves the program on one dense tableau: the slack variables form the first basis, so the start
 * is x = 0, and each pivot swaps one variable in and one out until no objective entry is negative.
 * Maximising 3x + 2y with x + y <= 4 and x <= 2 brings in x at 2, then y at 2, and returns (2, 2).
 */
#include "SmallSimplex.h"

#include <algorithm>
#include <cmath>

namespace lqm {

// A negative b is raised to 0, which keeps x = 0 feasible. The row needs a coefficient for each
// variable.
void SmallSimplex::AddRow(const std::vector<double>& a, double b)
{
    m_a.push_back(a);
    m_b.push_back(std::max(b, 0.0));
}

std::optional<std::vector<double>> SmallSimplex::Maximise(const std::vector<double>& c) const
{
    const int m = Rows(), n = m_n, cols = n + m + 1;
    constexpr double kEps = 1e-13;
    // Tableau rows 0..m-1 the constraints with slacks, row m the negated objective.
    std::vector<double> t(static_cast<std::size_t>((m + 1) * cols), 0.0);
    auto at = [&](int r, int col) -> double& { return t[static_cast<std::size_t>(r * cols + col)]; };
    std::vector<int> basis(static_cast<std::size_t>(m));
    for (int r = 0; r < m; ++r) {
        for (int j = 0; j < n; ++j)
            at(r, j) = m_a[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)];
        at(r, n + r) = 1.0;
        at(r, cols - 1) = m_b[static_cast<std::size_t>(r)];
        basis[static_cast<std::size_t>(r)] = n + r;
    }
    for (int j = 0; j < n; ++j)
        at(m, j) = -c[static_cast<std::size_t>(j)];

    const int limit = 50 * (m + n) + 100;
    for (int step = 0; step < limit; ++step) {
        int enter = -1;
        // The lowest eligible index enters, and ties below go to the lowest basis index; together
        // these are Bland's rule.
        for (int j = 0; j < n + m; ++j)
            if (at(m, j) < -kEps) {
                enter = j;
                break;
            }
        if (enter < 0) {
            // Variables outside the basis are zero; the others stand in the last column.
            std::vector<double> x(static_cast<std::size_t>(n), 0.0);
            for (int r = 0; r < m; ++r)
                if (basis[static_cast<std::size_t>(r)] < n)
                    x[static_cast<std::size_t>(basis[static_cast<std::size_t>(r)])] = at(r, cols - 1);
            return x;
        }
        int leave = -1;
        double best = 0.0;
        for (int r = 0; r < m; ++r) {
            const double a = at(r, enter);
            if (a > kEps) {
                const double ratio = at(r, cols - 1) / a;
                if (leave < 0 || ratio < best - kEps ||
                    (ratio <= best + kEps &&
                     basis[static_cast<std::size_t>(r)] < basis[static_cast<std::size_t>(leave)])) {
                    leave = r;
                    best = ratio;
                }
            }
        }
        // Nothing limits the entering variable, so the objective is unbounded.
        if (leave < 0)
            return std::nullopt;
        // Copied first, because the division overwrites this entry.
        const double pivot = at(leave, enter);
        for (int j = 0; j < cols; ++j)
            at(leave, j) /= pivot;
        for (int r = 0; r <= m; ++r) {
            if (r == leave)
                continue;
            const double f = at(r, enter);
            if (f != 0.0)
                for (int j = 0; j < cols; ++j)
                    at(r, j) -= f * at(leave, j);
        }
        basis[static_cast<std::size_t>(leave)] = enter;
    }
    return std::nullopt;
}

} // namespace lqm
