#pragma once
// Dense simplex for the small linear programs of the circle zone fits: maximise c.x subject to A x <= b,
// x >= 0, with b >= 0 (so x = 0 is feasible). Bland's rule, so it never cycles.

#include <optional>
#include <vector>

namespace lqm {

class SmallSimplex
{
public:
    explicit SmallSimplex(int variables) : m_n(variables) {}
    void AddRow(const std::vector<double>& a, double b);
    // x at the optimum; none when the program is unbounded or does not settle.
    std::optional<std::vector<double>> Maximise(const std::vector<double>& c) const;
    int Rows() const { return static_cast<int>(m_b.size()); }

private:
    int m_n;
    std::vector<std::vector<double>> m_a;
    std::vector<double> m_b;
};

} // namespace lqm
