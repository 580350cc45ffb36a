/*
 * Evens out the list of distances in m_rhos, in place. The usual gap is found from a smoothed
 * histogram and averaged, entries that do not fit a multiple of it are dropped, and missing ones
 * are filled in. When no usable gap emerges the result is 0 and the list is unchanged.
 */
#include <lqip/CLQThetaRho.h>

#include <lqip/CLQHistogram.h>

#include <lqdata/LQNumeric.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

int CLQThetaRho::RefineRhoSameDivision()
{
    const INT_PTR count = m_rhos.GetSize();
    if (count < 3)
        return 0;
    std::vector<int> gaps;
    for (INT_PTR k = 0; k + 1 < count; ++k)
        gaps.push_back(std::abs(m_rhos[k + 1] - m_rhos[k]));
    const int largestGap = *std::max_element(gaps.begin(), gaps.end());

    CLQHistogram hist(0);
    // One bin more than the largest gap, because that gap is itself used as an index.
    hist.Create(largestGap + 1, 0);
    for (int g : gaps)
        hist.AddAt(g, 10);
    hist.SetSmoothed(5, 2);
    int peakPos = 0;
    const int peak = hist.GetMax(LQHT_SMOOTHED, &peakPos);
    hist.SetMaximaFindInfo(100, 1.0, 0.05, 0.05);
    hist.SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING);
    int spacing = peakPos;
    const int strong = lq::Nearest(peak * 0.2);
    // Maxima come in ascending position, so the first strong one wins: with equal peaks at 20 and
    // 40 the spacing is 20, not its double.
    for (const CLQHistDensity* m : *hist.GetMaximaArray())
        if (m->m_density > strong) {
            spacing = m->m_pos;
            break;
        }

    const int tolerance = lq::Nearest(spacing * 0.2);
    double sum = 0.0;
    int used = 0;
    for (int g : gaps)
        if (std::abs(g - spacing) <= tolerance) {
            sum += g;
            ++used;
        }
    if (used == 0)
        return 0;
    const float a = static_cast<float>(sum / used);
    if (a == 0.0f)
        return 0;

    std::vector<int> kept{m_rhos[0]};
    for (INT_PTR k = 1; k < count; ++k) {
        const float d = static_cast<float>(std::abs(m_rhos[k] - kept.back()));
        const float r = std::fmod(d, a);
        // A remainder close to a also counts as a fit. With a = 20, d = 39 leaves 19, only 1
        // short, and is kept; d = 30 leaves 10 and is dropped.
        if (std::min(r, std::fabs(a - r)) < a * 0.2f)
            kept.push_back(m_rhos[k]);
    }

    CArray<int, int> rebuilt;
    for (std::size_t k = 0; k + 1 < kept.size(); ++k) {
        const int u = kept[k], w = kept[k + 1];
        const int n = lq::Nearest((w - u) / a);
        // A gap of 60 with a = 20 adds u, u + 20 and u + 40. The end w is left to the next pair,
        // or to the Add after the loop.
        for (int j = 0; j < n; ++j)
            rebuilt.Add(lq::Nearest(u + j * a));
    }
    rebuilt.Add(kept.back());
    m_rhos.Copy(rebuilt);
    return 1;
}
