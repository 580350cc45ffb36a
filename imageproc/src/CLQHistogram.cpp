/*
 * Counts pixel values into a histogram, derives smoothed and difference curves from it, and finds
 * its peaks, its valleys and the bin that best separates them. Loading data goes through Create,
 * which discards the earlier curves and extremes. The difference curves build on each other in the
 * order smoothed, gradient, Laplacian, third difference, with flags recording what is made. The
 * peak search walks the smoothed curve, smooths it further while it has too many maxima, links
 * each extreme to its neighbours, and then merges and filters them. The extreme arrays own their
 * entries.
 */
#include <lqip/CLQHistogram.h>

#include "LQIPAoiSpans.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>
#include <lqdata/LQNumeric.h>

#include <mfc/CRect.h>
#include <win32/FileReplace.h>
#include <win32/LastError.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

// parts[k][v] += the count of byte value v in column k mod 4 of the rectangle: four tables, so that runs
// of equal values do not wait on each other's increment. Row bands count into tables of their own, added
// up at the end: integer counts do not depend on how the rows were split.
void CountBytes(const CLQImageBase& image, int top, int bottom, int left, int right, int (&parts)[4][256])
{
    const int n = right - left;
    std::mutex partsMutex;
    lqip::ForEachRowBand(top, bottom, n, [&](int a, int b) {
        int band[4][256] = {};
        lqip::ForEachRowInMemoryOrder(a, b, [&](int y) {
            const BYTE* p = image.GetLine(y) + left;
            int i = 0;
            // Eight bytes by one load, taken apart by shifts: the loads of the pixels no longer compete
            // with the table's for the load ports. Every byte is counted once whatever its place.
            for (; i + 8 <= n; i += 8) {
                std::uint64_t v;
                // The copy allows a row to start at an address that is not a multiple of eight,
                // where a cast pointer would not be allowed.
                std::memcpy(&v, p + i, sizeof v);
                ++band[0][v & 255];
                ++band[1][(v >> 8) & 255];
                ++band[2][(v >> 16) & 255];
                ++band[3][(v >> 24) & 255];
                ++band[0][(v >> 32) & 255];
                ++band[1][(v >> 40) & 255];
                ++band[2][(v >> 48) & 255];
                ++band[3][v >> 56];
            }
            // With 19 columns two loads cover 16 bytes and the last 3 are counted here. Table 0
            // can take them all because the four tables are summed in the end.
            for (; i < n; ++i)
                ++band[0][p[i]];
        });
        // The bands share parts, so each adds its own table under the lock, once per band instead
        // of once per pixel.
        const std::lock_guard<std::mutex> lock(partsMutex);
        for (int k = 0; k < 4; ++k)
            for (int v = 0; v < 256; ++v)
                parts[k][v] += band[k][v];
    });
}

// Each extra smoothing widens the curve's features; past this many the curve is as flat as it gets and
// a curve that still has too many maxima is taken as it is.
constexpr int kMaxExtraSmoothings = 256;

int* newCurve(int length)
{
    // Zero-filled: some entries of the derived curves are never computed and must read as 0.
    return new int[static_cast<std::size_t>(std::max(length, 1))]();
}

// Callers form the difference in 64 bits and clamp it here: INT_MAX minus -1 gives INT_MAX instead
// of overflowing.
int saturate(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }

} // namespace

CLQHistogram::CLQHistogram(int wrapAround) : m_wrapAround(wrapAround) {}

CLQHistogram::~CLQHistogram() { Clean(); }

// The peak search settings, the bin positions and the last best bin are left as they are.
void CLQHistogram::Clean()
{
    m_length = 0;
    // The reference lets the null reach m_curves itself, so the curve checks fail until the curve
    // is built again and a second Clean deletes nothing twice.
    for (int*& curve : m_curves) {
        delete[] curve;
        curve = nullptr;
    }
    std::fill(std::begin(m_made), std::end(m_made), 0);
    HDArrayRemoveAll(m_maxima);
    HDArrayRemoveAll(m_minima);
    HDArrayRemoveAll(m_validMaxima);
    HDArrayRemoveAll(m_validMinima);
}

// Replaces the curve with a zeroed one even if it exists, so a pointer fetched from m_curves[type]
// before this call is dangling afterwards. The made flag is left to the caller.
void CLQHistogram::CheckHistogram(LQHistType type)
{
    delete[] m_curves[type];
    m_curves[type] = newCurve(m_length);
}

// A negative length returns 0 and leaves the object empty, as the old contents are already gone by
// then.
int CLQHistogram::Create(int length, int wrapAround)
{
    Clean();
    if (length < 0)
        return 0;
    m_length = length;
    m_wrapAround = wrapAround;
    CheckHistogram(LQHT_HISTOGRAM);
    return 1;
}

// Counts the area of interest into 65536 bins for 16-bit images and 256 bins otherwise. Pixels of
// several bytes that are not 16-bit count by their first byte only. An image that is not created
// leaves an all-zero histogram and still gives 1.
int CLQHistogram::SetImage(CLQImage& image)
{
    const int bits = image.GetBitCount();
    Create(bits == 16 ? 65536 : 256, 0);
    if (!image.IsCreated())
        return 1;
    int* hist = m_curves[LQHT_HISTOGRAM];
    const int bytes = image.GetByteCount();
    int parts[4][256] = {};
    lqip::ForEachAoiRect(image, [&](int top, int bottom, int left, int right) {
        if (bits != 16 && bytes == 1) {
            CountBytes(image, top, bottom, left, right, parts);
            return;
        }
        for (int y = top; y < bottom; ++y) {
            const BYTE* row = image.GetLine(y);
            if (bits == 16) {
                for (int x = left; x < right; ++x) {
                    const BYTE* p = row + static_cast<std::ptrdiff_t>(x) * bytes;
                    // The low byte comes first: bytes 0x34, 0x12 count in bin 0x1234.
                    ++hist[p[0] | (p[1] << 8)];
                }
            } else {
                for (int x = left; x < right; ++x)
                    ++hist[row[static_cast<std::ptrdiff_t>(x) * bytes]];
            }
        }
    });
    // The four tables gather the counts of all rectangles and are added to the histogram once,
    // after the last one.
    if (bits != 16 && bytes == 1)
        for (int v = 0; v < 256; ++v)
            hist[v] += parts[0][v] + parts[1][v] + parts[2][v] + parts[3][v];
    return 1;
}

// Counts the given rectangle, clipped to the image, with right and bottom exclusive. A rectangle
// wholly outside leaves the histogram at zero and still gives 1.
int CLQHistogram::SetImage(CLQImage& image, CRect& rect)
{
    const int bits = image.GetBitCount();
    Create(bits == 16 ? 65536 : 256, 0);
    if (!image.IsCreated())
        return 1;
    const int left = std::max<int>(rect.left, 0), top = std::max<int>(rect.top, 0);
    const int right = std::min<int>(rect.right, image.Width()),
              bottom = std::min<int>(rect.bottom, image.Height());
    int* hist = m_curves[LQHT_HISTOGRAM];
    const int bytes = image.GetByteCount();
    for (int y = top; y < bottom; ++y) {
        const BYTE* row = image.GetLine(y);
        for (int x = left; x < right; ++x) {
            const BYTE* p = row + static_cast<std::ptrdiff_t>(x) * bytes;
            ++hist[bits == 16 ? (p[0] | (p[1] << 8)) : p[0]];
        }
    }
    return 1;
}

// Create frees the old curves before the copy, so data must not point into this object's own
// histogram. Null data with a valid length gives an all-zero histogram.
int CLQHistogram::SetHistData(const int* data, int length)
{
    if (!Create(length, 0))
        return 0;
    if (data && length > 0)
        std::memcpy(m_curves[LQHT_HISTOGRAM], data, sizeof(int) * static_cast<std::size_t>(length));
    return 1;
}

// Used by the next peak search: expectedPeaks times surplusFactor is the number of maxima above
// which smoothing goes on, mergeRatio is a share of the histogram length, and depthRatio is a
// share of the deepest peak's density difference.
void CLQHistogram::SetMaximaFindInfo(int expectedPeaks, double surplusFactor, double mergeRatio,
                                     double depthRatio)
{
    m_expectedPeaks = expectedPeaks;
    m_surplusFactor = surplusFactor;
    m_mergeRatio = mergeRatio;
    m_depthRatio = depthRatio;
}

void CLQHistogram::GetMaximaFindInfo(int& expectedPeaks, double& surplusFactor, double& mergeRatio,
                                     double& depthRatio) const
{
    expectedPeaks = m_expectedPeaks;
    surplusFactor = m_surplusFactor;
    mergeRatio = m_mergeRatio;
    depthRatio = m_depthRatio;
}

// Turns the arguments into a half-open range in which -1 stands for the respective end. The range
// may come out empty: with length 256, from 300 to -1 becomes 300 to 256 and the callers' loops do
// not run.
void CLQHistogram::readRange(int& from, int& to) const
{
    if (from == -1)
        from = 0;
    if (to == -1)
        to = m_length;
    from = std::max(from, 0);
    to = std::min(to, m_length);
}

// The search starts from 0, so a range without a positive value, possible in the difference
// curves, gives 0 at position from. The first of equal maxima wins.
int CLQHistogram::GetMax(LQHistType type, int* pos, int from, int to) const
{
    readRange(from, to);
    const int* c = m_curves[type];
    int best = 0, at = from;
    for (int i = from; c && i < to; ++i)
        if (c[i] > best) {
            best = c[i];
            at = i;
        }
    if (pos)
        *pos = at;
    return best;
}

// An absent curve or an empty range gives INT_MAX at position from.
int CLQHistogram::GetMin(LQHistType type, int* pos, int from, int to) const
{
    readRange(from, to);
    const int* c = m_curves[type];
    int best = INT_MAX, at = from;
    for (int i = from; c && i < to; ++i)
        if (c[i] < best) {
            best = c[i];
            at = i;
        }
    if (pos)
        *pos = at;
    return best;
}

double CLQHistogram::GetMean(LQHistType type, int from, int to) const
{
    if (m_length == 0 || !m_curves[type])
        return 0.0;
    readRange(from, to);
    long long sum = 0;
    for (int i = from; i < to; ++i)
        sum += m_curves[type][i];
    return static_cast<double>(sum) / m_length;
}

int CLQHistogram::GetMaxPos(int from, int to) const
{
    int pos = 0;
    GetMax(LQHT_HISTOGRAM, &pos, from, to);
    return pos;
}

int CLQHistogram::GetMinPos(int from, int to) const
{
    int pos = 0;
    GetMin(LQHT_HISTOGRAM, &pos, from, to);
    return pos;
}

// Negative entries of the difference curves count as data too. The result is -1 when the curve is
// absent or all zero.
int CLQHistogram::GetLMostDataPos(LQHistType type) const
{
    const int* c = m_curves[type];
    for (int i = 0; c && i < m_length; ++i)
        if (c[i])
            return i;
    return -1;
}

int CLQHistogram::GetRMostDataPos(LQHistType type) const
{
    const int* c = m_curves[type];
    for (int i = m_length - 1; c && i >= 0; --i)
        if (c[i])
            return i;
    return -1;
}

// Runs a moving average of up to 2 * halfWidth + 1 bins over the curve, passes times. Unlike in
// the readers above, to is inclusive here. dst may be the same buffer as src, because the passes
// alternate between dst and a work copy.
int CLQHistogram::SmoothHistogram(int* dst, const int* src, int passes, int halfWidth, int from, int to) const
{
    const int n = m_length;
    if (!dst || !src || n <= 0)
        return 1;
    if (passes <= 0) {
        if (dst != src)
            std::memmove(dst, src, sizeof(int) * static_cast<std::size_t>(n));
        return 1;
    }
    if (to == -1)
        to = n - 1;
    from = std::max(from, 0);
    to = std::min(to, n - 1);
    halfWidth = std::max(halfWidth, 0);

    // Both buffers start as the source so that bins outside [from, to] keep its values whichever
    // buffer the last pass wrote.
    std::vector<int> work(src, src + n);
    if (dst != src)
        std::memcpy(dst, src, sizeof(int) * static_cast<std::size_t>(n));
    // Entry k holds the sum of the first k bins of the range, so a window sum is one subtraction
    // whatever its width. That needs one entry more than there are bins.
    std::vector<long long> prefix(static_cast<std::size_t>(std::max(to - from + 2, 1)));
    int* in = work.data();
    int* out = dst;
    for (int p = 0; p < passes && from <= to; ++p) {
        prefix[0] = 0;
        for (int i = from; i <= to; ++i)
            prefix[i - from + 1] = prefix[i - from] + in[i];
        for (int i = from; i <= to; ++i) {
            const int lo = std::max(i - halfWidth, from);
            const int hi = std::min(i + halfWidth, to);
            const long long sum = prefix[hi - from + 1] - prefix[lo - from];
            // The window is cut at the range ends and divided by the bins it really has, rounding
            // toward zero. With halfWidth 1 the bins 0, 9, 0 become 9 / 2 = 4, 9 / 3 = 3 and 4.
            out[i] = static_cast<int>(sum / (hi - lo + 1));
        }
        std::swap(in, out);
    }
    // `in` is the buffer the last pass wrote.
    if (in != dst)
        std::memcpy(dst, in, sizeof(int) * static_cast<std::size_t>(n));
    return 1;
}

int CLQHistogram::SmoothHistogram(int* data, int passes, int halfWidth) const
{
    return SmoothHistogram(data, data, passes, halfWidth, 0, m_length - 1);
}

// Starts again from the raw histogram, so it also undoes the extra smoothing a peak search applied
// to this curve. With 0 passes the curve is a plain copy.
int CLQHistogram::SetSmoothed(int passes, int halfWidth)
{
    if (!m_curves[LQHT_HISTOGRAM])
        return 0;
    CheckHistogram(LQHT_SMOOTHED);
    SmoothHistogram(m_curves[LQHT_SMOOTHED], m_curves[LQHT_HISTOGRAM], passes, halfWidth, 0, m_length - 1);
    m_made[LQHT_SMOOTHED] = 1;
    return 1;
}

// Each entry is the step to the next bin. The first and last entries stay 0: the smoothed values
// 2, 5, 9, 4 give 0, 4, -5, 0.
int CLQHistogram::SetGradient(int passes, int halfWidth)
{
    if (!SetSmoothed(passes, halfWidth))
        return 0;
    CheckHistogram(LQHT_GRADIENT);
    const int* s = m_curves[LQHT_SMOOTHED];
    int* g = m_curves[LQHT_GRADIENT];
    for (int i = 1; i <= m_length - 2; ++i)
        g[i] = saturate(static_cast<long long>(s[i + 1]) - s[i]);
    m_made[LQHT_GRADIENT] = 1;
    return 1;
}

// Needs SetGradient first. The gradient is smoothed into a buffer of its own, so the stored
// gradient curve does not change. Smoothing ends at length - 2 because the last gradient entry is
// only a filler zero.
int CLQHistogram::SetLaplacian(int passes, int halfWidth)
{
    if (!m_made[LQHT_GRADIENT])
        return 0;
    CheckHistogram(LQHT_LAPLACIAN);
    std::vector<int> u(static_cast<std::size_t>(std::max(m_length, 1)), 0);
    SmoothHistogram(u.data(), m_curves[LQHT_GRADIENT], passes, halfWidth, 0, m_length - 2);
    int* l = m_curves[LQHT_LAPLACIAN];
    for (int i = 1; i <= m_length - 2; ++i)
        l[i] = saturate(static_cast<long long>(u[i + 1]) - u[i]);
    m_made[LQHT_LAPLACIAN] = 1;
    return 1;
}

// Needs SetLaplacian first. Its first and last entries are fillers and stay out of the smoothing,
// and the loop ends one bin earlier so that both operands come from the smoothed range.
int CLQHistogram::Set3rdDiff(int passes, int halfWidth)
{
    if (!m_made[LQHT_LAPLACIAN])
        return 0;
    CheckHistogram(LQHT_3RDDIFF);
    std::vector<int> v(static_cast<std::size_t>(std::max(m_length, 1)), 0);
    SmoothHistogram(v.data(), m_curves[LQHT_LAPLACIAN], passes, halfWidth, 1, m_length - 2);
    int* t = m_curves[LQHT_3RDDIFF];
    for (int i = 1; i <= m_length - 3; ++i)
        t[i] = saturate(static_cast<long long>(v[i + 1]) - v[i]);
    m_made[LQHT_3RDDIFF] = 1;
    return 1;
}

int CLQHistogram::SetAnalysisHistogram(int smoothPasses, int gradientPasses, int laplacianPasses,
                                       int halfWidth)
{
    if (!m_curves[LQHT_HISTOGRAM])
        return 0;
    // Without this reset a later stage could pass its check on the flag of an earlier analysis.
    std::fill(std::begin(m_made), std::end(m_made), 0);
    if (!SetGradient(smoothPasses, halfWidth) || !SetLaplacian(gradientPasses, halfWidth))
        return 0;
    return Set3rdDiff(laplacianPasses, halfWidth);
}

// The third difference is consulted only when the gradient shows no valley at all.
int CLQHistogram::FindBinPosArray(int smoothPasses, int gradientPasses, int laplacianPasses, int halfWidth)
{
    m_binPositions.RemoveAll();
    if (!SetAnalysisHistogram(smoothPasses, gradientPasses, laplacianPasses, halfWidth))
        return 0;
    if (FindBinPosArraybyGradient() == 0)
        FindBinPosArrayby3rdDiff();
    return static_cast<int>(m_binPositions.GetSize());
}

// A valley lies where the gradient turns from negative to positive. Zeros between are skipped,
// which puts the position in the middle of a flat floor: last fall at 10 and first rise at 15 give
// 10 + 6 / 2 = 13.
int CLQHistogram::FindBinPosArraybyGradient()
{
    m_binPositions.RemoveAll();
    const int* g = m_curves[LQHT_GRADIENT];
    int falling = 0, start = 0;
    for (int i = 0; g && i <= m_length - 2; ++i) {
        if (g[i] < 0) {
            falling = 1;
            start = i;
        } else if (g[i] > 0) {
            if (falling)
                m_binPositions.Add(static_cast<UINT>(start + (i - start + 1) / 2));
            falling = 0;
        }
    }
    return static_cast<int>(m_binPositions.GetSize());
}

// Marks where the third difference turns from positive to negative, which is a peak of the
// smoothed Laplacian. This finds a bend in the histogram even where it has no real valley.
int CLQHistogram::FindBinPosArrayby3rdDiff()
{
    m_binPositions.RemoveAll();
    const int* t = m_curves[LQHT_3RDDIFF];
    int rising = 0, start = 0;
    for (int i = 1; t && i <= m_length - 3; ++i) {
        if (t[i] > 0) {
            rising = 1;
            start = i;
        } else if (t[i] < 0) {
            if (rising)
                m_binPositions.Add(static_cast<UINT>(start + (i - start + 1) / 2));
            rising = 0;
        }
    }
    return static_cast<int>(m_binPositions.GetSize());
}

// An extreme is recorded where the sign of the difference changes, at the middle of its plateau:
// 1, 4, 4, 4, 2 gives a maximum at bin 2. Without wrap-around the end bins cannot be extremes, as
// no sign change surrounds them. Entries of an earlier search are deleted, so pointers to them
// become invalid.
int CLQHistogram::SearchMaximaMinima()
{
    HDArrayRemoveAll(m_maxima);
    HDArrayRemoveAll(m_minima);
    const int n = m_length;
    const int* s = m_curves[LQHT_SMOOTHED];
    if (n < 2 || !s)
        return 0;

    const auto contains = [](const CLQHistDensityArray& array, int pos) {
        for (const CLQHistDensity* d : array)
            if (d->m_pos == pos)
                return true;
        return false;
    };
    int last = 0;  // sign of the last nonzero difference, 0 before the first
    int start = 0; // first bin of the current plateau
    // On a ring nearly two rounds are walked, so that an extreme passed before the first known
    // slope, or a plateau across bin 0, is met again with its slope known.
    const int steps = m_wrapAround ? 2 * n - 1 : n - 1;
    for (int step = 0; step < steps; ++step) {
        const int i = (step + 1) % n;
        const int j = step % n;
        const long long d = static_cast<long long>(s[i]) - s[j];
        if (d == 0)
            continue;
        if ((d < 0 && last > 0) || (d > 0 && last < 0)) {
            int pos;
            if (start <= j) {
                pos = start + (j - start) / 2;
            } else {
                // The plateau runs across the end of the ring: with n 10, start 8 and j 1 it
                // covers bins 8, 9, 0, 1 and its middle is 8 + 3 / 2 = 9.
                pos = start + (n - start + j) / 2;
                if (pos >= n)
                    pos -= n;
            }
            CLQHistDensityArray& array = d < 0 ? m_maxima : m_minima;
            // On a ring the walk has come round once a position repeats.
            if (contains(array, pos))
                break;
            array.Add(new CLQHistDensity(pos, s[pos]));
        }
        last = d > 0 ? 1 : -1;
        start = i;
    }
    return static_cast<int>(m_maxima.GetSize());
}

// Stops at the first entry not before pos, so the array must be in ascending order of position.
// Before the first entry a ring continues with the last one; otherwise the result is null.
CLQHistDensity* CLQHistogram::HDArrayGetPrev(CLQHistDensityArray& array, int pos) const
{
    CLQHistDensity* found = nullptr;
    for (CLQHistDensity* d : array) {
        if (d->m_pos >= pos)
            break;
        found = d;
    }
    if (!found && m_wrapAround && array.GetSize() > 0)
        found = array[array.GetSize() - 1];
    return found;
}

CLQHistDensity* CLQHistogram::HDArrayGetNext(CLQHistDensityArray& array, int pos) const
{
    CLQHistDensity* found = nullptr;
    for (INT_PTR k = array.GetSize() - 1; k >= 0; --k) {
        if (array[k]->m_pos <= pos)
            break;
        found = array[k];
    }
    if (!found && m_wrapAround && array.GetSize() > 0)
        found = array[0];
    return found;
}

// Uses the smoothed curve if it is already made, else smooths once. Extra smoothing works on the
// stored curve in place, so gradients derived earlier no longer belong to it. The result is 1 even
// if no maximum is found.
int CLQHistogram::SetMaximaMinima(int key, LQSortDirection dir)
{
    if (!m_made[LQHT_SMOOTHED] && !SetSmoothed(1, 1))
        return 0;
    int* s = m_curves[LQHT_SMOOTHED];
    // With 2 expected peaks and a surplus factor of 1.5, smoothing goes on while more than 3
    // maxima remain.
    const int limit = lq::Nearest(m_expectedPeaks * m_surplusFactor);
    int found = SearchMaximaMinima();
    std::vector<int> before;
    for (int extra = 0; found > limit && extra < kMaxExtraSmoothings; ++extra) {
        before.assign(s, s + m_length);
        SmoothHistogram(s, s, 2, 3, 0, m_length - 1);
        if (std::equal(before.begin(), before.end(), s))
            break; // a fixed point: more smoothing changes nothing
        found = SearchMaximaMinima();
    }

    const auto link = [](CLQHistDensity* d, const CLQHistDensity* prev, const CLQHistDensity* next) {
        if (prev) {
            d->m_prevPos = prev->m_pos;
            d->m_prevDensity = prev->m_density;
        }
        if (next) {
            d->m_nextPos = next->m_pos;
            d->m_nextDensity = next->m_density;
        }
    };
    // Linking has to come before SearchValidMaximaMinima, which may sort the maxima into another
    // order and copies the links into its own entries.
    for (CLQHistDensity* d : m_maxima)
        link(d, GetPrevMinima(d->m_pos), GetNextMinima(d->m_pos));
    for (CLQHistDensity* d : m_minima)
        link(d, GetPrevMaxima(d->m_pos), GetNextMaxima(d->m_pos));

    SearchValidMaximaMinima(key, dir);
    return 1;
}

int CLQHistogram::SortMaximaArray(int key, LQSortDirection dir)
{
    HDArraySort(m_maxima, key, dir);
    return 1;
}

int CLQHistogram::SortValidMaximaArray(int key, LQSortDirection dir)
{
    HDArraySort(m_validMaxima, key, dir);
    return 1;
}

// Only the pointers move, so the entries stay valid. Entries with equal keys end in no particular
// order. After a sort by density the array no longer suits HDArrayGetPrev and HDArrayGetNext,
// which expect ascending positions.
void CLQHistogram::HDArraySort(CLQHistDensityArray& array, int key, LQSortDirection dir)
{
    std::vector<CLQHistDensity*> items(array.begin(), array.end());
    const bool descending = dir != LQSORT_ASCENDING;
    std::sort(items.begin(), items.end(),
              [key, descending](const CLQHistDensity* a, const CLQHistDensity* b) {
                  const int va = key == LQHSK_DENSITY ? a->m_density : a->m_pos;
                  const int vb = key == LQHSK_DENSITY ? b->m_density : b->m_pos;
                  return descending ? va > vb : va < vb;
              });
    for (std::size_t k = 0; k < items.size(); ++k)
        array[static_cast<INT_PTR>(k)] = items[k];
}

int CLQHistogram::HDArrayRemoveAt(CLQHistDensityArray& array, int index)
{
    if (index < 0 || index >= array.GetSize())
        return 0;
    delete array[index];
    array.RemoveAt(index);
    return 1;
}

void CLQHistogram::HDArrayRemoveAll(CLQHistDensityArray& array)
{
    for (CLQHistDensity* d : array)
        delete d;
    array.RemoveAll();
}

// Reduces the maxima to the significant ones: close neighbours are merged, shallow peaks dropped,
// and the valleys between the survivors searched anew. When there are no more maxima than
// expected, all extremes are copied as they are. The valid arrays hold copies, so both sets can be
// deleted independently.
int CLQHistogram::SearchValidMaximaMinima(int key, LQSortDirection dir)
{
    HDArrayRemoveAll(m_validMaxima);
    HDArrayRemoveAll(m_validMinima);
    if (m_maxima.GetSize() == 0)
        return 0;
    HDArraySort(m_maxima, key, dir);

    if (m_maxima.GetSize() <= m_expectedPeaks) {
        for (const CLQHistDensity* d : m_maxima)
            m_validMaxima.Add(new CLQHistDensity(*d));
        for (const CLQHistDensity* d : m_minima)
            m_validMinima.Add(new CLQHistDensity(*d));
        return static_cast<int>(m_validMaxima.GetSize());
    }

    const int n = m_length;
    // Truncated: 256 bins with a ratio of 0.05 give 12, and maxima 12 or fewer bins apart are
    // merged.
    const int mergeDistance = static_cast<int>(n * m_mergeRatio);
    const INT_PTR count = m_maxima.GetSize();
    CLQHistDensity* current = nullptr;
    for (INT_PTR k = 0; k < count; ++k) {
        const CLQHistDensity* m = m_maxima[k];
        if (k == 0 && !m_wrapAround) {
            current = new CLQHistDensity(*m);
            m_validMaxima.Add(current);
            continue;
        }
        // The distance is taken to the preceding maximum, not to the group's peak, so groups can
        // chain: with a merge distance of 12, peaks at 100, 110 and 120 become one.
        const CLQHistDensity* pred = m_maxima[k == 0 ? count - 1 : k - 1];
        int distance = std::abs(m->m_pos - pred->m_pos);
        // The shorter way round counts: on a ring of 360 bins, 350 and 10 are 20 apart, not 340.
        if (m_wrapAround)
            distance = std::min(distance, n - distance);
        if (distance > mergeDistance) {
            current = new CLQHistDensity(*m);
            m_validMaxima.Add(current);
            continue;
        }
        // Reached only by the first maximum on a ring when it lies close to the last one; no group
        // is open yet, so it starts one.
        if (!current) {
            current = new CLQHistDensity(*m);
            m_validMaxima.Add(current);
        }
        if (m->m_density > current->m_density) {
            current->m_pos = m->m_pos;
            current->m_density = m->m_density;
        }
        // The group keeps the link before its first member and takes the link after its latest
        // one, so it ends up between the valleys on its two sides.
        current->m_nextPos = m->m_nextPos;
        current->m_nextDensity = m->m_nextDensity;
    }

    int deepest = 0;
    for (const CLQHistDensity* d : m_validMaxima)
        deepest = std::max(deepest, d->GetDensityDiff());
    const int threshold = lq::Nearest(deepest * m_depthRatio);
    // Runs backwards because a removal shifts the entries behind it. Entry 0 is not tested and
    // stays whatever its depth.
    for (INT_PTR k = m_validMaxima.GetSize() - 1; k >= 1; --k)
        if (m_validMaxima[k]->GetDensityDiff() < threshold)
            HDArrayRemoveAt(m_validMaxima, static_cast<int>(k));
    if (m_validMaxima.GetSize() == 0)
        return 0;

    // Between each pair of adjacent valid maxima the lowest smoothed bin becomes a valley, the
    // first one if several are equal. This relies on ascending positions, the order FindBestBinPos
    // asks for.
    const int* s = m_curves[LQHT_SMOOTHED];
    for (INT_PTR k = 1; k < m_validMaxima.GetSize(); ++k) {
        const CLQHistDensity* a = m_validMaxima[k - 1];
        const CLQHistDensity* b = m_validMaxima[k];
        const int from = a->m_pos <= -1 ? 0 : a->m_pos;
        const int to = (b->m_pos == -1 || b->m_pos > n) ? n : b->m_pos;
        int value = INT_MAX, at = from;
        for (int i = from; i < to; ++i)
            if (s[i] < value) {
                value = s[i];
                at = i;
            }
        auto* valley = new CLQHistDensity(at, value);
        valley->m_prevPos = a->m_pos;
        valley->m_prevDensity = a->m_density;
        valley->m_nextPos = b->m_pos;
        valley->m_nextDensity = b->m_density;
        m_validMinima.Add(valley);
    }
    return static_cast<int>(m_validMaxima.GetSize());
}

// Takes the minimum with the greatest density difference, from the valid minima if there are some,
// else from all of them. The maxima on its two sides are kept as bounds.
int CLQHistogram::SearchBestBinPosFromMinima()
{
    const int n = m_length;
    const CLQHistDensityArray& candidates = m_validMinima.GetSize() > 0 ? m_validMinima : m_minima;
    if (candidates.GetSize() > 0) {
        const CLQHistDensity* best = candidates[0];
        for (const CLQHistDensity* d : candidates)
            if (d->GetDensityDiff() > best->GetDensityDiff())
                best = d;
        m_bestBinPos = best->m_pos;
        m_bestPrevMaxPos = std::max(best->m_prevPos, 0);
        m_bestNextMaxPos = std::min(best->m_nextPos, n);
        return m_bestBinPos;
    }
    // Without a minimum the lowest bin from 1 to at most 253 is taken. The bounds then lie a tenth
    // of the length to each side: with 256 bins and best 100, they are 74 and 126.
    const int* s = m_curves[LQHT_SMOOTHED];
    int best = 1, value = INT_MAX;
    const int end = std::min(n, 254);
    for (int i = 1; s && i < end; ++i)
        if (s[i] < value) {
            value = s[i];
            best = i;
        }
    const int w = lq::Nearest(n * 0.1);
    m_bestBinPos = best;
    m_bestPrevMaxPos = std::max(best - w, 0);
    m_bestNextMaxPos = std::min(best + w, n);
    return m_bestBinPos;
}

int CLQHistogram::FindBestBinPos()
{
    if (!SetMaximaMinima(LQHSK_POSITION, LQSORT_ASCENDING))
        return -1;
    return SearchBestBinPosFromMinima();
}

int CLQHistogram::FindBestBinPos(CLQImage& image)
{
    SetImage(image);
    return FindBestBinPos();
}

// The result is moved into low to high: a best bin of 20 with limits 50 and 200 gives 50. The -1
// of a failed search is passed on before the limits could hide it.
int CLQHistogram::FindLocalBestBinPos(CLQImage& image, CRect& rect, int low, int high)
{
    SetImage(image, rect);
    const int best = FindBestBinPos();
    if (best < 0)
        return -1;
    return std::min(std::max(best, low), high);
}

// Writes one value per line in bin order. The longest int takes 11 characters, so with the line
// end it fits the buffer.
int CLQHistogram::SaveHistogram(LQHistType type, const char* path) const
{
    const int* c = m_curves[type];
    if (!c || !path)
        return 0;
    QByteArray text;
    text.reserve(m_length * 8);
    char line[24];
    for (int i = 0; i < m_length; ++i) {
        const int len = std::snprintf(line, sizeof line, "%d\r\n", c[i]);
        text.append(line, len);
    }
    const std::string_view bytes(text.constData(), static_cast<std::size_t>(text.size()));
    return win32::ReplaceFile(path, bytes) == ERROR_SUCCESS ? 1 : 0;
}
