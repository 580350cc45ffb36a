/*
 * Applies integer convolution kernels and square neighbourhood filters to the AOI rectangle of an
 * image and writes the results where the AOI mask is set. The public methods validate their input
 * and end in runKernel (weighted sums), runHood (mean, median, differences) or edgeMagnitude (the
 * larger of two gradient responses). Each of these picks a routine by pixel format, window size
 * and how large the sums can get. Kernels skip pixels whose window would leave the image,
 * neighbourhood filters repeat the edge pixels instead, and edgeMagnitude writes zeros there.
 * Except for float images, rows are handed out in bands that make their own scratch buffers.
 */
#include <lqip/CLQIPConvolution.h>

#include "LQHwyRows.h"
#include "LQIPNeighborhood.h"
#include "LQIPRankKernels.h"
#include "LQIPRowBands.h"
#include "LQIPSelectionNetwork.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace {

using i128 = __int128;

// One nonzero weight and its place in the window, counted from the top-left corner. For output
// pixel (x, y) it reads source pixel (x - width / 2 + col, y - height / 2 + row): in a 3 x 3
// kernel, row 0, col 2 at (10, 10) reads (11, 9).
struct Tap
{
    int row;
    int col;
    int weight;
};

// Everything one convolution needs, built by makeJob. The pointers are borrowed, so the images,
// the mask and the kernel must outlive the job. The kernel is stored row by row, width x height
// values, and a divisor of 0 means no division. makeJob fills the members by position, so their
// order matters.
struct KernelJob
{
    const CLQImageBase* src;
    CLQImageBase* dst;
    const CLQGImage* mask;
    const int* kernel;
    int width, height, divisor, offset;
    // The mask is set at every pixel: rows are written without reading it.
    bool fullMask;
    // Processed pixels: [x0, x1) x [y0, y1).
    int x0, x1, y0, y1;
};

// Zero weights are dropped here, so sparse kernels cost fewer passes. The taps stay in row-by-row
// order, on which the rounding of the float sums depends. An all-zero kernel gives an empty list,
// and the summing routines must then still yield zeros.
std::vector<Tap> nonzeroTaps(const KernelJob& j)
{
    std::vector<Tap> taps;
    for (int r = 0; r < j.height; ++r)
        for (int c = 0; c < j.width; ++c)
            if (j.kernel[r * j.width + c] != 0)
                taps.push_back({r, c, j.kernel[r * j.width + c]});
    return taps;
}

// |sum| / divisor + offset, saturated to [0, maxValue]; the offset may be negative, so 0 bounds it too.
inline long long grayValue(i128 sum, int divisor, int offset, long long maxValue)
{
    // 128 bits are needed because a 32-bit gray value times an int weight comes close to 2^63, so
    // two such taps would overflow 64 bits. With divisor 0, offset 127 and maxValue 255, a sum of
    // -200 becomes 200, then 327, and is written as 255.
    i128 v = sum < 0 ? -sum : sum;
    if (divisor != 0)
        v /= divisor;
    // The offset is added after the truncating division and is not scaled by it: a sum of 50 with
    // divisor 7 and offset 10 gives 7 + 10 = 17.
    v += offset;
    return static_cast<long long>(std::clamp<i128>(v, 0, maxValue));
}

// acc[i] = the weighted sum of the taps for output pixel (x0 + i, y), one pass per tap (vectorisable).
template <class Acc>
void tapSums(const KernelJob& j, const std::vector<Tap>& taps, int y, std::vector<Acc>& acc)
{
    const int n = j.x1 - j.x0;
    // The 16-bit form relies on the caller's bound: the absolute weights times 255 must fit in 16
    // bits, so they may add up to at most 128 (128 x 255 = 32640). That also keeps each single
    // weight within the narrowing cast below.
    if constexpr (std::is_same_v<Acc, int16_t>) {
        // False for the first tap and true afterwards, which tells WeightedBytes16 whether acc
        // already holds sums. This replaces clearing acc first, so the first pass must not see
        // true: acc still holds the previous row.
        bool any = false;
        for (const Tap& t : taps) {
            const BYTE* s = j.src->GetLine(y - j.height / 2 + t.row) + (j.x0 - j.width / 2 + t.col);
            lqip::WeightedBytes16(s, static_cast<int16_t>(t.weight), acc.data(), static_cast<std::size_t>(n),
                                  any);
            any = true;
        }
        // With no taps nothing has written acc, and the sums of the row before would leak into
        // this one.
        if (!any)
            std::fill(acc.begin(), acc.begin() + n, Acc(0));
        return;
    }
    std::fill(acc.begin(), acc.begin() + n, Acc(0));
    for (const Tap& t : taps) {
        const BYTE* s = j.src->GetLine(y - j.height / 2 + t.row) + (j.x0 - j.width / 2 + t.col);
        const Acc w = static_cast<Acc>(t.weight);
        Acc* a = acc.data();
        for (int i = 0; i < n; ++i)
            a[i] = static_cast<Acc>(a[i] + w * s[i]);
    }
}

// The sums of output row y to bytes (through the table when there is one), written where the mask is set.
template <class Acc>
void writeGray8Row(const KernelJob& j, int y, const std::vector<Acc>& acc, const std::vector<BYTE>* lut,
                   std::vector<BYTE>& out)
{
    const int n = j.x1 - j.x0;
    // The table has one entry for each possible |sum|, so the index needs no range check. A 16-bit
    // sum is promoted to int before the minus sign, so negating it cannot overflow.
    if (lut) {
        const BYTE* l = lut->data();
        for (int i = 0; i < n; ++i)
            out[i] = l[acc[i] < 0 ? -acc[i] : acc[i]];
    } else {
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<BYTE>(grayValue(acc[i], j.divisor, j.offset, 255));
    }
    const BYTE* m = j.mask->GetLine(y) + j.x0;
    BYTE* d = j.dst->GetLine(y) + j.x0;
    // Pixels with a zero mask are rewritten with their own value, which turns the test into a
    // select instead of a branch.
    for (int i = 0; i < n; ++i)
        d[i] = m[i] ? out[i] : d[i];
}

// 8-bit gray: one accumulator row per output row, one pass per nonzero weight (vectorisable), then a
// table from |sum| to the byte written.
template <class Acc>
void convolveGray8(const KernelJob& j, const std::vector<Tap>& taps, const std::vector<BYTE>* lut)
{
    const int n = j.x1 - j.x0;
    // acc and out are made inside the lambda, so bands share just the job, the taps and the table,
    // which are read and not changed.
    lqip::ForEachRowBand(j.y0, j.y1, n * static_cast<long long>(taps.size() + 1), [&](int ya, int yb) {
        std::vector<Acc> acc(n);
        std::vector<BYTE> out(n);
        for (int y = ya; y < yb; ++y) {
            tapSums(j, taps, y, acc);
            writeGray8Row(j, y, acc, lut, out);
        }
    });
}

// A kernel that is the product of a column and a row of integers: weight(r, c) = col[r] x row[c].
struct Factors
{
    std::vector<int> col, row;
};

bool factorise(const KernelJob& j, Factors& f)
{
    // The first row with a nonzero weight serves as the pattern for the row factor. An all-zero
    // kernel has none and is turned down.
    int r0 = 0;
    while (r0 < j.height &&
           std::all_of(j.kernel + r0 * j.width, j.kernel + (r0 + 1) * j.width, [](int v) { return v == 0; }))
        ++r0;
    if (r0 == j.height)
        return false;
    // Dividing the pattern by its gcd lets the other rows be multiples of it even when they are
    // smaller. With rows {2, 4, 2} and {1, 2, 1} the pattern becomes {1, 2, 1} and the column
    // factors are 2 and 1; undivided, the second row would need a factor of one half.
    int g = 0;
    for (int c = 0; c < j.width; ++c)
        g = std::gcd(g, j.kernel[r0 * j.width + c]);
    f.row.assign(j.kernel + r0 * j.width, j.kernel + (r0 + 1) * j.width);
    for (int& v : f.row)
        v /= g;
    // The loop ends inside the row because the pattern row has at least one nonzero weight.
    int c0 = 0;
    while (f.row[c0] == 0)
        ++c0;
    f.col.resize(j.height);
    // The factor of each row is read off at column c0 and then checked against the whole row. In
    // kMexicanHat the pattern is {0, 0, -1, -1, -1, 0, 0}; row 1 has -3 at c0, so its factor would
    // be 3, but its second weight is -2 where 3 x 0 is expected, and the kernel is rejected. When
    // false is returned f may be partly filled, so callers must go by the result.
    for (int r = 0; r < j.height; ++r) {
        const int lead = j.kernel[r * j.width + c0];
        if (lead % f.row[c0] != 0)
            return false;
        f.col[r] = lead / f.row[c0];
        // The product is taken in 64 bits because a factor times a row weight that does not match
        // could overflow an int.
        for (int c = 0; c < j.width; ++c)
            if (static_cast<long long>(f.col[r]) * f.row[c] != j.kernel[r * j.width + c])
                return false;
    }
    return true;
}

// 8-bit gray with a separable kernel: the column sums of the window once per output row, then the row
// weights across them. Integer sums, so the result equals the tap-by-tap sum.
template <class Acc>
void convolveGray8Separable(const KernelJob& j, const Factors& f, const std::vector<BYTE>* lut)
{
    const int n = j.x1 - j.x0;
    // Output pixel i needs the column sums i to i + width - 1, so the column pass runs width - 1
    // elements beyond the n output pixels.
    const int reach = n + j.width - 1;
    lqip::ForEachRowBand(j.y0, j.y1, n * static_cast<long long>(j.width + j.height), [&](int ya, int yb) {
        // Acc is chosen from the absolute sum of all the weights, and that covers both passes.
        // This sum is the absolute column factors' total times the row factors' total, and the
        // latter is at least 1, so the column sums alone cannot exceed the same bound.
        std::vector<Acc> colSum(reach), acc(n);
        std::vector<BYTE> out(n);
        for (int y = ya; y < yb; ++y) {
            std::fill(colSum.begin(), colSum.end(), Acc(0));
            for (int r = 0; r < j.height; ++r) {
                if (f.col[r] == 0)
                    continue;
                const BYTE* s = j.src->GetLine(y - j.height / 2 + r) + (j.x0 - j.width / 2);
                const Acc w = static_cast<Acc>(f.col[r]);
                Acc* v = colSum.data();
                for (int i = 0; i < reach; ++i)
                    v[i] = static_cast<Acc>(v[i] + w * s[i]);
            }
            std::fill(acc.begin(), acc.end(), Acc(0));
            for (int c = 0; c < j.width; ++c) {
                if (f.row[c] == 0)
                    continue;
                const Acc w = static_cast<Acc>(f.row[c]);
                const Acc* v = colSum.data() + c;
                Acc* a = acc.data();
                for (int i = 0; i < n; ++i)
                    a[i] = static_cast<Acc>(a[i] + w * v[i]);
            }
            writeGray8Row(j, y, acc, lut, out);
        }
    });
}

// log2 of a divisor that divides by a shift (0 and 1: no division), else -1.
int divisorShift(int divisor)
{
    // A divisor of 0 counts as a shift by 0, the same as 1. 16 gives 4, while 9 and the negative
    // divisors give -1, which sends the caller to the table. The sign is tested first so that
    // divisor - 1 cannot overflow.
    if (divisor == 0)
        return 0;
    if (divisor < 0 || (divisor & (divisor - 1)) != 0)
        return -1;
    return std::countr_zero(static_cast<unsigned>(divisor));
}

// The separable 8-bit path with sums in 16 bits, on the vector rows: the column sums, the row weights
// across them, and a division by a power of two written straight into the destination row.
void convolveGray8Separable16(const KernelJob& j, const Factors& f, const std::vector<BYTE>* lut)
{
    const int n = j.x1 - j.x0;
    // As in the 32-bit version, the column sums extend width - 1 elements past the output row.
    const int reach = n + j.width - 1;
    const int shift = divisorShift(j.divisor);
    std::vector<int16_t> rowWeights(f.row.begin(), f.row.end());
    // The 3 x 3 kernels with a shift for a divisor are done here as a whole. A 3 x 3 kernel with
    // divisor 9, such as the average, has shift -1 and goes on to the general loop below.
    if (shift >= 0 && j.width == 3 && j.height == 3) {
        // Both passes in registers, one read of the three rows.
        const std::vector<int16_t> colWeights(f.col.begin(), f.col.end());
        lqip::ForEachRowBand(j.y0, j.y1, n * 6LL, [&](int ya, int yb) {
            lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
                const BYTE* rows[3];
                for (int r = 0; r < 3; ++r)
                    rows[r] = j.src->GetLine(y - 1 + r) + (j.x0 - 1);
                // A null mask stands for a fully set one, so the mask row is neither read nor
                // tested. The same convention is used for the other row calls in this function.
                const BYTE* m = j.fullMask ? nullptr : j.mask->GetLine(y) + j.x0;
                lqip::Separable3x3Row16(rows, colWeights.data(), rowWeights.data(), shift, j.offset, m,
                                        j.dst->GetLine(y) + j.x0, static_cast<std::size_t>(n));
            });
        });
        return;
    }
    lqip::ForEachRowBand(j.y0, j.y1, n * static_cast<long long>(j.width + j.height), [&](int ya, int yb) {
        std::vector<int16_t> colSum(reach), acc(n);
        std::vector<BYTE> out(n);
        // The rows may come in another order than ascending y, so a row must not depend on what
        // the previous one left in colSum or acc. That is why any starts at false for each row.
        lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
            bool any = false;
            for (int r = 0; r < j.height; ++r) {
                if (f.col[r] == 0)
                    continue;
                const BYTE* s = j.src->GetLine(y - j.height / 2 + r) + (j.x0 - j.width / 2);
                lqip::WeightedBytes16(s, static_cast<int16_t>(f.col[r]), colSum.data(),
                                      static_cast<std::size_t>(reach), any);
                any = true;
            }
            // A factorised kernel has a nonzero column factor, so this is a guard: without a pass,
            // colSum would hold the previous row's sums.
            if (!any)
                std::fill(colSum.begin(), colSum.end(), int16_t(0));
            lqip::WeightedTaps16(colSum.data(), rowWeights.data(), j.width, 1, acc.data(),
                                 static_cast<std::size_t>(n));
            // Divisors that are not a power of two go through the table from |sum| to byte. The
            // return leaves the lambda for this row, not the band.
            if (shift < 0) {
                writeGray8Row(j, y, acc, lut, out);
                return;
            }
            const BYTE* m = j.fullMask ? nullptr : j.mask->GetLine(y) + j.x0;
            lqip::AbsShiftToBytes16(acc.data(), static_cast<std::size_t>(n), shift, j.offset, m,
                                    j.dst->GetLine(y) + j.x0);
        });
    });
}

// The other gray formats: an exact wide sum per pixel.
template <class T, class Out>
void convolveGrayWide(const KernelJob& j, const std::vector<Tap>& taps, long long maxValue)
{
    lqip::ForEachRowBand(
        j.y0, j.y1, (j.x1 - j.x0) * static_cast<long long>(taps.size() + 1), [&](int ya, int yb) {
            for (int y = ya; y < yb; ++y) {
                // Here the mask row is indexed by image column x, unlike in the row-wise routines,
                // where the pointer is moved to x0 first.
                const BYTE* m = j.mask->GetLine(y);
                Out* d = reinterpret_cast<Out*>(j.dst->GetLine(y));
                for (int x = j.x0; x < j.x1; ++x) {
                    if (!m[x])
                        continue;
                    i128 sum = 0;
                    for (const Tap& t : taps) {
                        // Pixels are copied in and out with memcpy, so rows need no particular
                        // alignment for T or Out.
                        T v;
                        std::memcpy(&v,
                                    j.src->GetLine(y - j.height / 2 + t.row) +
                                        static_cast<std::size_t>(x - j.width / 2 + t.col) * sizeof(T),
                                    sizeof(T));
                        // One tap of a 32-bit image with a large weight nearly fills 64 bits, so
                        // the value is widened before it is multiplied.
                        sum += static_cast<i128>(v) * t.weight;
                    }
                    const Out o = static_cast<Out>(grayValue(sum, j.divisor, j.offset, maxValue));
                    std::memcpy(d + x, &o, sizeof(Out));
                }
            }
        });
}

// The float path follows the gray rule of absolute value, division, then offset, but in single
// precision and without bands. The taps are added in list order, and changing that order can
// change the last bits of a result.
void convolveFloat(const KernelJob& j, const std::vector<Tap>& taps)
{
    for (int y = j.y0; y < j.y1; ++y) {
        const BYTE* m = j.mask->GetLine(y);
        BYTE* d = j.dst->GetLine(y);
        for (int x = j.x0; x < j.x1; ++x) {
            if (!m[x])
                continue;
            float sum = 0.0f;
            for (const Tap& t : taps) {
                float v;
                std::memcpy(&v,
                            j.src->GetLine(y - j.height / 2 + t.row) +
                                static_cast<std::size_t>(x - j.width / 2 + t.col) * 4,
                            4);
                sum += v * static_cast<float>(t.weight);
            }
            float v = std::fabs(sum);
            if (j.divisor != 0)
                v /= static_cast<float>(j.divisor);
            v += static_cast<float>(j.offset);
            // Just the top is bounded: a negative offset can leave a negative value in the image,
            // where the integer formats would stop at 0.
            v = std::min(v, 65535.0f);
            std::memcpy(d + static_cast<std::size_t>(x) * 4, &v, 4);
        }
    }
}

// Four channels, each its own signed sum, rounded half to even, saturated; no absolute value.
template <class T, class Real>
void convolveChannels4(const KernelJob& j, const std::vector<Tap>& taps, Real maxValue)
{
    lqip::ForEachRowBand(
        j.y0, j.y1, (j.x1 - j.x0) * static_cast<long long>(taps.size() + 1) * 4, [&](int ya, int yb) {
            for (int y = ya; y < yb; ++y) {
                const BYTE* m = j.mask->GetLine(y);
                BYTE* d = j.dst->GetLine(y);
                for (int x = j.x0; x < j.x1; ++x) {
                    if (!m[x])
                        continue;
                    // The signed sums are kept, so a kernel response that is negative in a channel
                    // ends at 0 after the clamp, where a gray image would show its absolute value.
                    // All four channels are treated alike, the fourth included.
                    Real sum[4] = {0, 0, 0, 0};
                    for (const Tap& t : taps) {
                        T px[4];
                        std::memcpy(px,
                                    j.src->GetLine(y - j.height / 2 + t.row) +
                                        static_cast<std::size_t>(x - j.width / 2 + t.col) * sizeof(px),
                                    sizeof(px));
                        for (int c = 0; c < 4; ++c)
                            sum[c] += static_cast<Real>(px[c]) * static_cast<Real>(t.weight);
                    }
                    T out[4];
                    for (int c = 0; c < 4; ++c) {
                        Real v = sum[c];
                        if (j.divisor != 0)
                            v /= static_cast<Real>(j.divisor);
                        // Rounding comes before the offset. With divisor 2, a sum of 5 gives 2.5
                        // and rounds to 2, and a sum of 7 gives 3.5 and rounds to 4, under the
                        // default rounding mode. The clamp after it brings the value into the
                        // range of T before the cast.
                        v = std::nearbyint(v) + static_cast<Real>(j.offset);
                        out[c] = static_cast<T>(std::clamp<Real>(v, 0, maxValue));
                    }
                    std::memcpy(d + static_cast<std::size_t>(x) * sizeof(out), out, sizeof(out));
                }
            }
        });
}

// 32-bit colour whose sums fit 16 bits: every partial sum is an integer that float holds exactly, so the
// integer sums, separable where the kernel factorises, equal the float ones; then the same float division
// and rounding, on the vector rows.
void convolveBgra32Sums16(const KernelJob& j, const std::vector<Tap>& taps)
{
    // All lengths here count bytes, four to a pixel. Channels stay interleaved because the same
    // weight applies to each of them, and the neighbouring pixel's value of a channel is 4
    // elements away.
    const int n = (j.x1 - j.x0) * 4;
    Factors f;
    // Splitting pays when there are more taps than the two factors have weights. The size tests
    // come first so that factorise is run just for kernels that can gain from it.
    const bool separable = j.width > 1 && j.height > 1 &&
                           taps.size() > static_cast<std::size_t>(j.width + j.height) && factorise(j, f);
    const int reach = n + (j.width - 1) * 4;
    // If factorise failed, f.row may hold a rejected pattern or nothing. That does no harm, as
    // rowWeights is read in the separable branch alone.
    std::vector<int16_t> rowWeights(f.row.begin(), f.row.end());
    lqip::ForEachRowBand(
        j.y0, j.y1, (j.x1 - j.x0) * static_cast<long long>(taps.size() + 1) * 4, [&](int ya, int yb) {
            std::vector<int16_t> colSum(separable ? reach : 0), acc(n);
            std::vector<BYTE> out(n);
            lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
                // Start of window row r for the first output pixel, that is, the window's leftmost
                // column. Tap columns are added to it as multiples of 4 bytes.
                const auto rowOf = [&](int r) {
                    return j.src->GetLine(y - j.height / 2 + r) +
                           static_cast<std::size_t>(j.x0 - j.width / 2) * 4;
                };
                bool any = false;
                if (separable) {
                    for (int r = 0; r < j.height; ++r) {
                        if (f.col[r] == 0)
                            continue;
                        lqip::WeightedBytes16(rowOf(r), static_cast<int16_t>(f.col[r]), colSum.data(),
                                              static_cast<std::size_t>(reach), any);
                        any = true;
                    }
                    if (!any)
                        std::fill(colSum.begin(), colSum.end(), int16_t(0));
                    // The stride of 4 makes each row weight step from pixel to pixel within one
                    // channel; a stride of 1 would mix the channels.
                    lqip::WeightedTaps16(colSum.data(), rowWeights.data(), j.width, 4, acc.data(),
                                         static_cast<std::size_t>(n));
                } else {
                    for (const Tap& t : taps) {
                        lqip::WeightedBytes16(rowOf(t.row) + static_cast<std::size_t>(t.col) * 4,
                                              static_cast<int16_t>(t.weight), acc.data(),
                                              static_cast<std::size_t>(n), any);
                        any = true;
                    }
                    if (!any)
                        std::fill(acc.begin(), acc.end(), int16_t(0));
                }
                BYTE* d = j.dst->GetLine(y) + static_cast<std::size_t>(j.x0) * 4;
                if (j.fullMask) {
                    lqip::RoundDivideToBytes16(acc.data(), static_cast<std::size_t>(n), j.divisor, j.offset,
                                               d);
                    return;
                }
                // The rounding routine has no mask argument, so under a partial mask the row goes
                // to a buffer and the selected pixels are copied whole, four bytes each.
                lqip::RoundDivideToBytes16(acc.data(), static_cast<std::size_t>(n), j.divisor, j.offset,
                                           out.data());
                const BYTE* m = j.mask->GetLine(y);
                for (int x = 0; x < j.x1 - j.x0; ++x)
                    if (m[j.x0 + x])
                        std::memcpy(d + static_cast<std::size_t>(x) * 4, out.data() + x * 4, 4);
            });
        });
}

// 32-bit colour as rows of interleaved bytes: the same float sums, tap by tap in the same order, over
// whole rows, so that the passes vectorise.
void convolveBgra32(const KernelJob& j, const std::vector<Tap>& taps)
{
    const int n = (j.x1 - j.x0) * 4;
    double absWeights = 0;
    for (const Tap& t : taps)
        absWeights += std::fabs(static_cast<double>(t.weight));
    // Bound on the size of any channel's value after the division. It decides whether the
    // add-and-subtract rounding further down is valid.
    const double largest =
        255.0 * absWeights / (j.divisor != 0 ? std::fabs(static_cast<double>(j.divisor)) : 1.0);
    // Without a divisor the limit is reached when the absolute weights add up to 16449 (16449 x
    // 255 = 4194495, over 2^22 = 4194304). Such kernels take the pixel-by-pixel version, which
    // rounds with nearbyint.
    if (largest >= (1 << 22)) {
        convolveChannels4<uint8_t, float>(j, taps, 255.0f);
        return;
    }
    // Absolute weights of up to 128 in total keep the sums within 16 bits; from 129 on (32895) the
    // float rows below are used. The bound is on the undivided sums, because the division comes
    // last.
    if (255.0 * absWeights <= INT16_MAX) {
        convolveBgra32Sums16(j, taps);
        return;
    }
    const float divisor = static_cast<float>(j.divisor), offset = static_cast<float>(j.offset);
    lqip::ForEachRowBand(
        j.y0, j.y1, (j.x1 - j.x0) * static_cast<long long>(taps.size() + 1) * 4, [&](int ya, int yb) {
            std::vector<float> acc(n);
            std::vector<BYTE> out(n);
            for (int y = ya; y < yb; ++y) {
                std::fill(acc.begin(), acc.end(), 0.0f);
                // One pass per tap over the whole row, in the same tap order as convolveChannels4,
                // so both give each channel the same sequence of float additions.
                for (const Tap& t : taps) {
                    const BYTE* s = j.src->GetLine(y - j.height / 2 + t.row) +
                                    static_cast<std::size_t>(j.x0 - j.width / 2 + t.col) * 4;
                    const float w = static_cast<float>(t.weight);
                    float* a = acc.data();
                    for (int i = 0; i < n; ++i)
                        a[i] += static_cast<float>(s[i]) * w;
                }
                // Below 2^22, adding and removing 1.5 x 2^23 rounds half to even.
                constexpr float kRound = 12582912.0f;
                // The constant moves any value below 2^22 in size into the range 2^23 to 2^24,
                // where neighbouring floats are 1 apart, so the addition itself rounds to an
                // integer. This must not be compiled with options that let floating-point terms be
                // regrouped, or the pair cancels out and no rounding is left.
                for (int i = 0; i < n; ++i) {
                    float v = acc[i];
                    if (j.divisor != 0)
                        v /= divisor;
                    v = (v + kRound) - kRound;
                    v += offset;
                    // The clamp must come before the cast, since converting a float outside the
                    // range of a byte is undefined.
                    out[i] = static_cast<BYTE>(std::clamp(v, 0.0f, 255.0f));
                }
                const BYTE* m = j.mask->GetLine(y);
                BYTE* d = j.dst->GetLine(y) + static_cast<std::size_t>(j.x0) * 4;
                for (int x = 0; x < j.x1 - j.x0; ++x)
                    if (m[j.x0 + x])
                        std::memcpy(d + static_cast<std::size_t>(x) * 4, out.data() + x * 4, 4);
            }
        });
}

// These two kernels double as the pattern that gaussianSize looks for, so changing a weight here
// changes both the filter and what the special routine is used for. Their weights add up to 16 and
// 52, the divisors listed for them in kPredefinedKernels.
constexpr int kGauss3[] = {1, 2, 1, 2, 4, 2, 1, 2, 1};
constexpr int kGauss5[] = {0, 1, 2, 1, 0, 1, 3, 4, 3, 1, 2, 4, 8, 4, 2, 1, 3, 4, 3, 1, 0, 1, 2, 1, 0};

// 3 or 5 for the Gaussian weights, whose symmetry GaussianRow16 uses; 0 for any other kernel.
int gaussianSize(const KernelJob& j)
{
    // The kernel is recognised by its weights, so a caller's own kernel with the same numbers
    // takes the fast path too. The sizes are compared first; otherwise std::equal could read past
    // the end of a smaller kernel.
    const auto is = [&](std::span<const int> k, int size) {
        return j.width == size && j.height == size && std::equal(k.begin(), k.end(), j.kernel);
    };
    return is(kGauss3, 3) ? 3 : is(kGauss5, 5) ? 5 : 0;
}

// The Gaussian on gray (|sum| / divisor truncated) or 32-bit colour (each channel's sum / divisor rounded
// half to even), the same integers as the tap-by-tap sums; the divisor is not negative.
void convolveGaussian(const KernelJob& j, int size, int bpp)
{
    const int n = (j.x1 - j.x0) * bpp;
    const int reach = size / 2;
    lqip::ForEachRowBand(j.y0, j.y1, n * 4LL, [&](int ya, int yb) {
        // The buffer is needed just for colour under a partial mask; in the other cases the row is
        // written straight into the destination.
        std::vector<BYTE> out(bpp == 4 && !j.fullMask ? n : 0);
        lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
            const BYTE* rows[5];
            // Entry k is the window row k, starting at the leftmost column needed by the first
            // output pixel. makeJob keeps y - reach and x0 - reach inside the image, so no padding
            // is made here.
            for (int k = 0; k < size; ++k)
                rows[k] = j.src->GetLine(y - reach + k) + static_cast<std::size_t>(j.x0 - reach) * bpp;
            BYTE* d = j.dst->GetLine(y) + static_cast<std::size_t>(j.x0) * bpp;
            // Gray hands its mask to the row routine. Colour passes a null mask and is masked
            // afterwards, a pixel at a time, because the mask has one byte per pixel and the row
            // has four.
            if (bpp == 1) {
                lqip::GaussianRow16(rows, size, 1, j.divisor, j.offset, false,
                                    j.fullMask ? nullptr : j.mask->GetLine(y) + j.x0, d,
                                    static_cast<std::size_t>(n));
                return;
            }
            BYTE* o = j.fullMask ? d : out.data();
            lqip::GaussianRow16(rows, size, 4, j.divisor, j.offset, true, nullptr, o,
                                static_cast<std::size_t>(n));
            if (j.fullMask)
                return;
            const BYTE* m = j.mask->GetLine(y);
            for (int x = 0; x < j.x1 - j.x0; ++x)
                if (m[j.x0 + x])
                    std::memcpy(d + static_cast<std::size_t>(x) * 4, o + x * 4, 4);
        });
    });
}

// Picks the cheapest routine that gives the exact result: the Gaussian special case first, then by
// format, and for 8-bit gray by the largest possible sum. A format without a case leaves the
// destination untouched, and so does a rectangle too small for the kernel.
void runKernel(const KernelJob& j)
{
    if (j.x0 >= j.x1 || j.y0 >= j.y1)
        return;
    // The Gaussian rows take just divisors from 0 to 32767. A Gaussian kernel with any other
    // divisor, or on another format, goes through the general dispatch below.
    if (const int size = gaussianSize(j); size != 0 && j.divisor >= 0 && j.divisor <= INT16_MAX) {
        if (j.src->GetDataFormat() == LQIDF_GRAY8) {
            convolveGaussian(j, size, 1);
            return;
        }
        if (j.src->GetDataFormat() == LQIDF_BGRA32) {
            convolveGaussian(j, size, 4);
            return;
        }
    }
    const std::vector<Tap> taps = nonzeroTaps(j);
    switch (j.src->GetDataFormat()) {
    case LQIDF_GRAY8: {
        // The absolute weights times 255 bound every sum and every partial sum of bytes, whatever
        // the order of the taps. This one number selects the accumulator width and whether a table
        // is built. For kSharpen it is 23 x 255 = 5865.
        long long absWeights = 0;
        for (const Tap& t : taps)
            absWeights += std::llabs(static_cast<long long>(t.weight));
        const long long maxAbs = absWeights * 255;
        if (maxAbs > INT32_MAX) {
            convolveGrayWide<BYTE, BYTE>(j, taps, 255);
            break;
        }
        std::vector<BYTE> lut;
        // The table maps each |sum| to its byte once, so the row loop does no division. kSharpen
        // needs 5866 entries. Above 2^20 no table is built, and writeGray8Row computes each byte
        // with grayValue.
        if (maxAbs <= (1 << 20)) {
            lut.resize(static_cast<std::size_t>(maxAbs) + 1);
            for (long long v = 0; v <= maxAbs; ++v)
                lut[v] = static_cast<BYTE>(grayValue(v, j.divisor, j.offset, 255));
        }
        const std::vector<BYTE>* table = lut.empty() ? nullptr : &lut;
        // Worth it when the kernel has more taps than its two factors together (3x3 Gaussian: 9 to 6).
        Factors f;
        if (j.width > 1 && j.height > 1 && taps.size() > static_cast<std::size_t>(j.width + j.height) &&
            factorise(j, f)) {
            // The 16-bit routine uses the table when the divisor is not a power of two. INT16_MAX
            // lies below the table limit, so the table exists whenever this branch is taken.
            if (maxAbs <= INT16_MAX)
                convolveGray8Separable16(j, f, table);
            else
                convolveGray8Separable<int32_t>(j, f, table);
            break;
        }
        if (maxAbs <= INT16_MAX)
            convolveGray8<int16_t>(j, taps, table);
        else
            convolveGray8<int32_t>(j, taps, table);
        break;
    }
    case LQIDF_GRAY16:
        convolveGrayWide<uint16_t, uint16_t>(j, taps, 65535);
        break;
    // 32-bit gray saturates at 65535, the same top as 16-bit gray, and not at the largest 32-bit
    // value.
    case LQIDF_GRAY32:
        convolveGrayWide<uint32_t, uint32_t>(j, taps, 65535);
        break;
    case LQIDF_FLOAT32:
        convolveFloat(j, taps);
        break;
    case LQIDF_BGRA32:
        convolveBgra32(j, taps);
        break;
    case LQIDF_BGRA64:
        convolveChannels4<uint16_t, double>(j, taps, 65535.0);
        break;
    default:
        break;
    }
}

// Limits the rectangle to the pixels the kernel can process. fullMask starts as false, so a caller
// that knows the mask is full must set it afterwards; false is correct in any case, just slower.
KernelJob makeJob(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask,
                  const int* kernel, int width, int height, int divisor, int offset)
{
    KernelJob j{&src, &dst, &mask, kernel, width, height, divisor, offset, false, 0, 0, 0, 0};
    // On the left the limit is the image edge, so a rectangle starting at 5 is processed from 5
    // and reads column 4. On the right it is the rectangle's own edge: for width 3 and a rectangle
    // from 0 to 10, x0 is 1 and x1 is 10 - 2 = 8, so columns 1 to 7 are written. The rows follow
    // the same rule. The result may be empty, which runKernel checks.
    j.x0 = std::max<int>(r.left, width / 2);
    j.x1 = r.right - (width - width / 2);
    j.y0 = std::max<int>(r.top, height / 2);
    j.y1 = r.bottom - (height - height / 2);
    return j;
}

// ---- neighbourhood filters ----

enum class Hood
{
    Mean,
    Median,
    // Mean of the absolute differences between the window's values and its centre.
    Diff,
    // Largest absolute difference between a window value and the centre.
    DiffMax,
    // Range of the window: its maximum less its minimum.
    DiffMinMax
};

// Per-channel filters on interleaved bytes: element i of a padded row belongs to the channel i % bpp, and
// the window column c is element i + c * bpp.
struct RowCtx
{
    // Rows padded on both sides, so that every window column of every output pixel can be read
    // without an edge test. Element 0 is the leftmost window column of the first output pixel.
    const lqip::PaddedBand* band;
    int y;     // output row
    int n;     // window size
    int bpp;   // bytes per pixel
    int count; // bytes of the output row
};

template <int N> void meanRow(const RowCtx& c, std::vector<uint32_t>& col, BYTE* out)
{
    // A positive N fixes the window size at compile time, which makes the division one by a
    // constant; 0 takes the size from the context. The vertical sums are made once and then added
    // across, so a pixel costs 2n additions instead of n x n.
    const int n = N > 0 ? N : c.n;
    const int reach = c.count + (n - 1) * c.bpp;
    std::fill(col.begin(), col.begin() + reach, 0u);
    for (int r = 0; r < n; ++r) {
        const BYTE* s = c.band->Row(c.y - n / 2 + r);
        for (int i = 0; i < reach; ++i)
            col[i] += s[i];
    }
    // The 32-bit sum holds 255 x n x n for n up to 4104. The division truncates.
    const uint32_t area = static_cast<uint32_t>(n) * static_cast<uint32_t>(n);
    for (int i = 0; i < c.count; ++i) {
        uint32_t s = 0;
        for (int k = 0; k < n; ++k)
            s += col[i + k * c.bpp];
        out[i] = static_cast<BYTE>(N > 0 ? s / (N * N) : s / area);
    }
}

// 16-bit sums for the common small windows: exact (255 x 25 fits) and twice as wide per vector.
template <int N> void meanRowSmall(const RowCtx& c, BYTE* out)
{
    const BYTE* rows[N];
    for (int r = 0; r < N; ++r)
        rows[r] = c.band->Row(c.y - N / 2 + r);
    lqip::BoxMeanRow16(rows, N, static_cast<std::size_t>(c.bpp), out, static_cast<std::size_t>(c.count));
}

// Takes the extremes down the columns into lo and hi, then across n neighbouring columns into mn
// and mx, which is enough because the minimum of column minima is the window's minimum. lo and hi
// need the full padded length, mn and mx just the output row.
void minMaxRow(const RowCtx& c, std::vector<BYTE>& lo, std::vector<BYTE>& hi, BYTE* mn, BYTE* mx)
{
    const int n = c.n;
    const int reach = c.count + (n - 1) * c.bpp;
    const BYTE* s0 = c.band->Row(c.y - n / 2);
    std::memcpy(lo.data(), s0, reach);
    std::memcpy(hi.data(), s0, reach);
    for (int r = 1; r < n; ++r) {
        const BYTE* s = c.band->Row(c.y - n / 2 + r);
        BYTE* l = lo.data();
        BYTE* h = hi.data();
        for (int i = 0; i < reach; ++i) {
            l[i] = std::min(l[i], s[i]);
            h[i] = std::max(h[i], s[i]);
        }
    }
    std::memcpy(mn, lo.data(), c.count);
    std::memcpy(mx, hi.data(), c.count);
    for (int k = 1; k < n; ++k) {
        const BYTE* l = lo.data() + k * c.bpp;
        const BYTE* h = hi.data() + k * c.bpp;
        for (int i = 0; i < c.count; ++i) {
            mn[i] = std::min(mn[i], l[i]);
            mx[i] = std::max(mx[i], h[i]);
        }
    }
}

// The centre itself is part of the window and adds 0, yet it counts in the divisor. For n = 3 with
// a centre of 10 and eight neighbours of 19, the sum is 8 x 9 = 72 and the result 72 / 9 = 8.
void diffRow(const RowCtx& c, std::vector<uint32_t>& acc, BYTE* out)
{
    const int n = c.n;
    const BYTE* centre = c.band->Row(c.y) + (n / 2) * c.bpp;
    std::fill(acc.begin(), acc.begin() + c.count, 0u);
    for (int r = 0; r < n; ++r) {
        const BYTE* s = c.band->Row(c.y - n / 2 + r);
        for (int k = 0; k < n; ++k) {
            const BYTE* p = s + k * c.bpp;
            for (int i = 0; i < c.count; ++i)
                acc[i] += static_cast<uint32_t>(std::abs(p[i] - centre[i]));
        }
    }
    const uint32_t area = static_cast<uint32_t>(n) * static_cast<uint32_t>(n);
    for (int i = 0; i < c.count; ++i)
        out[i] = static_cast<BYTE>(acc[i] / area);
}

// Middle of nine values per element, by the usual 19-exchange selection network (min/max only).
void median3Gray(const RowCtx& c, BYTE* out)
{
    lqip::Median9Row(c.band->Row(c.y - 1), c.band->Row(c.y), c.band->Row(c.y + 1), out,
                     static_cast<std::size_t>(c.count));
}

void median5Gray(const RowCtx& c, BYTE* out)
{
    const BYTE* rows[5] = {c.band->Row(c.y - 2), c.band->Row(c.y - 1), c.band->Row(c.y), c.band->Row(c.y + 1),
                           c.band->Row(c.y + 2)};
    lqip::Median25Row(rows, out, static_cast<std::size_t>(c.count));
}

// Sorts just far enough to place the middle value, per pixel. runHood uses it for windows of 1, 2,
// or 8 and more. For an even n the middle is the upper one of the two: n = 2 takes index 2 of the
// four sorted values.
void medianGray(const RowCtx& c, std::vector<BYTE>& win, BYTE* out)
{
    const int n = c.n;
    const int mid = n * n / 2;
    for (int i = 0; i < c.count; ++i) {
        int k = 0;
        for (int r = 0; r < n; ++r) {
            const BYTE* s = c.band->Row(c.y - n / 2 + r) + i;
            for (int q = 0; q < n; ++q)
                win[k++] = s[q];
        }
        std::nth_element(win.begin(), win.begin() + mid, win.begin() + k);
        out[i] = win[mid];
    }
}

// Windows up to this many values take the selection network; larger ones nth_element per pixel.
constexpr int kNetworkArea = 49;
// Pixels carried through one run of the network, 64 bytes per slot in both cases (64 bytes or 32
// keys of 16 bits). runHood sizes its buffers with the same constants.
constexpr int kGrayLanes = 64;
constexpr int kKeyLanes = 32;

// The middle value by the selection network, kGrayLanes pixels of the row at a time.
void medianGrayNetwork(const RowCtx& c, const lqip::SelectionNetwork& net, std::vector<BYTE>& buffer,
                       BYTE* out)
{
    const int n = c.n;
    // The buffer is n x n slots of kGrayLanes bytes. Slot k holds window value k for a run of
    // adjacent pixels, so one min/max step serves all of them.
    auto* slots = reinterpret_cast<BYTE(*)[kGrayLanes]>(buffer.data());
    for (int i0 = 0; i0 < c.count; i0 += kGrayLanes) {
        // A row of 100 bytes is done as 64 and then 36. The lanes beyond the last 36 keep old
        // contents, which pass through the network but are not copied out.
        const std::size_t lanes = static_cast<std::size_t>(std::min(kGrayLanes, c.count - i0));
        int k = 0;
        for (int r = 0; r < n; ++r) {
            const BYTE* s = c.band->Row(c.y - n / 2 + r) + i0;
            for (int q = 0; q < n; ++q, ++k)
                std::memcpy(slots[k], s + q, lanes);
        }
        std::memcpy(out + i0, lqip::ApplySelectionNetwork<BYTE, kGrayLanes>(net, slots), lanes);
    }
}

// The rows come one after the other: ask for the next one (`pixels` from column x) now, while this one is
// worked on, so that its pass does not wait on memory.
void prefetchNextRow(const CLQImageBase& src, int y, int& lastFilled, int x, int pixels)
{
    // Extends the step between the last two filled rows, so it works in both directions: 10 then
    // 11 gives 12, and 10 then 9 gives 8. After a jump the guess is off once, which costs no more
    // than a useless prefetch, as the row is clamped to the image.
    const int next = std::clamp(2 * y - lastFilled, 0, src.Height() - 1);
    lastFilled = y;
    const BYTE* n = src.GetLine(next) + static_cast<std::ptrdiff_t>(x) * src.GetByteCount();
    const std::size_t bytes = static_cast<std::size_t>(pixels) * src.GetByteCount();
    for (std::size_t i = 0; i < bytes; i += 64)
        __builtin_prefetch(n + i);
}

// Luminance x 64 of the band's rows (the window index goes in the low bits of the sort keys), held like
// the band's own rows: those of one window. Made from the source rows.
class LumaRows
{
public:
    LumaRows(const CLQImageBase& src, const lqip::PaddedBand& band, int firstColumn, int first, int slots)
        : m_src(&src), m_cols(band.Cols()), m_x0(firstColumn), m_first(first), m_slots(slots),
          m_rows(static_cast<std::size_t>(m_cols) * slots),
          m_rowOf(static_cast<std::size_t>(slots), first - 1)
    {
    }
    // The rows form a ring: row y lives in slot (y - m_first) % m_slots and is made on first use.
    // With as many slots as window rows, the rows of one window never evict each other, and moving
    // on by one row fills one new row. The pointer stays valid until a row sharing its slot is
    // asked for. y must not be below m_first, or the slot would be negative.
    const uint16_t* Row(int y) const
    {
        const int slot = (y - m_first) % m_slots;
        uint16_t* d = m_rows.data() + static_cast<std::size_t>(m_cols) * slot;
        if (m_rowOf[slot] != y) {
            Fill(y, d);
            m_rowOf[slot] = y;
        }
        return d;
    }

private:
    // Columns outside the image repeat the luminance of the edge pixel, as the band repeats the pixel.
    void Fill(int y, uint16_t* d) const
    {
        const int w = m_src->Width(), bpp = m_src->GetByteCount();
        // Columns 0 to inA - 1 lie left of the image and those from inB on lie right of it. With
        // m_x0 = -2, 104 columns and an image 100 wide, inA is 2 and inB is 102.
        const int inA = std::clamp(-m_x0, 0, m_cols);
        const int inB = std::clamp(w - m_x0, inA, m_cols);
        const BYTE* s = m_src->GetLine(std::clamp(y, 0, m_src->Height() - 1));
        // The last argument, 6, is the shift that scales the luminance by 64 and leaves the low
        // six bits free for the window index.
        lqip::LumaRow16(s + static_cast<std::size_t>(m_x0 + inA) * bpp, d + inA,
                        static_cast<std::size_t>(inB - inA), bpp, 6);
        uint16_t first = 0, last = 0;
        if (inA > 0)
            lqip::LumaRow16(s, &first, 1, bpp, 6);
        if (inB < m_cols)
            lqip::LumaRow16(s + static_cast<std::size_t>(w - 1) * bpp, &last, 1, bpp, 6);
        std::fill(d, d + inA, first);
        std::fill(d + inB, d + m_cols, last);
        prefetchNextRow(*m_src, y, m_lastFilled, m_x0 + inA, inB - inA);
    }

    // m_cols must stay declared before m_rows, whose size is computed from it. Row is const but
    // fills the mutable cache, so one object must not be used by two threads at once; runHood
    // makes one per band.
    const CLQImageBase* m_src;
    int m_cols;
    int m_x0;
    int m_first;
    int m_slots;
    mutable std::vector<uint16_t> m_rows;
    mutable std::vector<int> m_rowOf;
    mutable int m_lastFilled = 0;
};

// The band's rows as planes for the 3 x 3 colour median: the channels and the luma of each pixel
// (lqip::SplitPixels), held like the band's own rows and made from the source rows in place.
class PlaneRows
{
public:
    // Each plane's length is rounded up to a multiple of 64 (100 columns take 128 bytes), and the
    // buffer has 64 spare bytes so that its start can be moved up to an aligned address. Every row
    // therefore starts aligned as well. The initialisers build on each other, so the order of the
    // members matters.
    PlaneRows(const CLQImageBase& src, int firstColumn, int cols, int first)
        : m_src(&src), m_cols(cols), m_x0(firstColumn), m_first(first), m_planes(src.GetByteCount() + 1),
          m_stride((static_cast<std::size_t>(cols) + kAlign - 1) / kAlign * kAlign),
          m_rows(m_stride * m_planes * kSlots + kAlign),
          // Planes start on cache lines: fewer of the kernel's loads span two.
          m_base(m_rows.data() + (kAlign - reinterpret_cast<std::uintptr_t>(m_rows.data()) % kAlign) % kAlign)
    {
        // first - 1 is a row that is never asked for, so every slot counts as empty at the start.
        m_rowOf.fill(first - 1);
    }
    PlaneRows(const PlaneRows&) = delete; // m_base points into m_rows
    PlaneRows& operator=(const PlaneRows&) = delete;
    // The planes of row y: plane p at [p].
    std::array<const BYTE*, 5> Row(int y) const
    {
        // Three slots suit a window of exactly three rows. A taller window would overwrite planes
        // that are still in use.
        const int slot = (y - m_first) % kSlots;
        BYTE* d[5] = {};
        for (int p = 0; p < m_planes; ++p)
            d[p] = m_base + m_stride * static_cast<std::size_t>(slot * m_planes + p);
        if (m_rowOf[slot] != y) {
            Fill(y, d);
            m_rowOf[slot] = y;
        }
        // For 24-bit images there are four planes and the fifth pointer is null.
        return {d[0], d[1], d[2], d[3], d[4]};
    }

private:
    static constexpr int kSlots = 3;
    static constexpr std::size_t kAlign = 64;
    // Columns outside the image repeat the edge pixel, as the band does.
    void Fill(int y, BYTE* const* d) const
    {
        const int w = m_src->Width(), bpp = m_src->GetByteCount();
        const int inA = std::clamp(-m_x0, 0, m_cols);
        const int inB = std::clamp(w - m_x0, inA, m_cols);
        const BYTE* s = m_src->GetLine(std::clamp(y, 0, m_src->Height() - 1));
        BYTE* at[5];
        for (int p = 0; p < m_planes; ++p)
            at[p] = d[p] + inA;
        lqip::SplitPixels(s + static_cast<std::size_t>(m_x0 + inA) * bpp, at,
                          static_cast<std::size_t>(inB - inA), bpp);
        // The edge pixel's planes, split on their own: the row may hold no column of the image.
        const auto repeat = [&](const BYTE* pixel, int from, int to) {
            if (from >= to)
                return;
            BYTE one[5];
            BYTE* at1[5] = {one, one + 1, one + 2, one + 3, one + 4};
            lqip::SplitPixels(pixel, at1, 1, bpp);
            for (int p = 0; p < m_planes; ++p)
                std::fill(d[p] + from, d[p] + to, one[p]);
        };
        repeat(s, 0, inA);
        repeat(s + static_cast<std::size_t>(w - 1) * bpp, inB, m_cols);
        prefetchNextRow(*m_src, y, m_lastFilled, m_x0 + inA, inB - inA);
    }

    const CLQImageBase* m_src;
    int m_cols;
    int m_x0;
    int m_first;
    int m_planes;
    std::size_t m_stride;
    std::vector<BYTE> m_rows;
    BYTE* m_base; // the rows' cache-aligned start, written through by Row
    mutable std::array<int, kSlots> m_rowOf{};
    mutable int m_lastFilled = 0;
};

// The 3 x 3 colour median of one row from the planes of its three window rows.
void medianColour3(const RowCtx& c, const PlaneRows& planeRows, BYTE* out)
{
    // Ordered by window row and then by plane, with bpp + 1 planes per row. 24-bit pixels fill 12
    // of the 15 entries.
    const BYTE* planes[15];
    const int per = c.bpp + 1;
    for (int r = 0; r < 3; ++r) {
        const std::array<const BYTE*, 5> row = planeRows.Row(c.y - 1 + r);
        std::copy(row.begin(), row.begin() + per, planes + r * per);
    }
    lqip::Median9ColourRow(planes, c.bpp, out, static_cast<std::size_t>(c.count / c.bpp));
}

// out pixel x = the pixel at at[pk[x]] + x; 24-bit pixels go four bytes at a time, the next pixel
// overwriting the fourth (a window pixel before the last column has a byte after it in the row).
template <int Bpp>
void gatherPixels(const BYTE* const* at, const BYTE* __restrict pk, int pixels, BYTE* __restrict out)
{
    // A store through a byte pointer may alias almost anything, the caller's pointer table
    // included. The local copy cannot be reached by out, so its entries need not be loaded again
    // for each pixel.
    const BYTE* a[25];
    std::copy(at, at + 25, a);
    int x = 0;
    for (; x + 1 < pixels; ++x)
        std::memcpy(out + static_cast<std::size_t>(x) * Bpp, a[pk[x]] + static_cast<std::size_t>(x) * Bpp, 4);
    // The last pixel is copied with its exact size: a four-byte store of a 24-bit pixel would
    // write one byte past the end of the output row.
    if (x < pixels)
        std::memcpy(out + static_cast<std::size_t>(x) * Bpp, a[pk[x]] + static_cast<std::size_t>(x) * Bpp,
                    Bpp);
}

// Colour median: the pixel of middle luminance; equal luminances keep the window order (row by row), as
// a stable sort would.
void medianColour(const RowCtx& c, const LumaRows& lumaRows, std::vector<uint64_t>& keys,
                  const lqip::SelectionNetwork* net, std::vector<uint16_t>& keyBuffer,
                  std::vector<BYTE>& picks, BYTE* out)
{
    const int n = c.n;
    const int area = n * n;
    const int mid = area / 2;
    const int pixels = c.count / c.bpp;
    if (n == 5) {
        // Keys luminance x 64 + window index are distinct, so the middle key names one pixel; the rows
        // hold the luminance already times 64, and a key is at most 255 x 64 + 24, so 16 bits hold it.
        const uint16_t* l[5];
        const BYTE* rows[5];
        // All five pointers are held at once, which needs the cache to have five slots; runHood
        // gives it n.
        for (int r = 0; r < n; ++r)
            l[r] = lumaRows.Row(c.y - n / 2 + r);
        picks.resize(static_cast<std::size_t>(pixels));
        lqip::Median25Picks16(l, picks.data(), static_cast<std::size_t>(pixels));
        for (int r = 0; r < n; ++r)
            rows[r] = c.band->Row(c.y - n / 2 + r);
        // Where each window index's pixel starts for output pixel 0.
        const BYTE* at[25] = {};
        // With these starts, the pixel picked by index k for output pixel x is found at at[k] + x
        // * bpp. Index 7, for instance, is row 1, column 2 of the window.
        for (int k = 0; k < n * n; ++k)
            at[k] = rows[k / n] + static_cast<std::size_t>(k % n) * c.bpp;
        const BYTE* pk = picks.data();
        if (c.bpp == 4)
            gatherPixels<4>(at, pk, pixels, out);
        else
            gatherPixels<3>(at, pk, pixels, out);
        return;
    }
    if (net && !net->steps.empty()) {
        // Keys luminance x 64 + window index (below 64): distinct, 16 bits, ordered as a stable sort.
        auto* slots = reinterpret_cast<uint16_t(*)[kKeyLanes]>(keyBuffer.data());
        for (int x0 = 0; x0 < pixels; x0 += kKeyLanes) {
            const int lanes = std::min(kKeyLanes, pixels - x0);
            int k = 0;
            for (int r = 0; r < n; ++r) {
                const uint16_t* l = lumaRows.Row(c.y - n / 2 + r) + x0;
                // The luminance is a multiple of 64, so or-ing in k keeps both parts intact. The
                // largest key for a 7 x 7 window is 255 x 64 + 48 = 16368.
                for (int q = 0; q < n; ++q, ++k)
                    for (int i = 0; i < lanes; ++i)
                        slots[k][i] = static_cast<uint16_t>(l[i + q] | k);
            }
            const uint16_t* picks = lqip::ApplySelectionNetwork<uint16_t, kKeyLanes>(*net, slots);
            for (int i = 0; i < lanes; ++i) {
                // The low six bits give back the window index. For n = 7 an index of 17 means row
                // 2, column 3.
                const int pick = picks[i] & 63;
                const BYTE* s =
                    c.band->Row(c.y - n / 2 + pick / n) + static_cast<std::size_t>(x0 + i + pick % n) * c.bpp;
                std::memcpy(out + static_cast<std::size_t>(x0 + i) * c.bpp, s, c.bpp);
            }
        }
        return;
    }
    // For windows without a network the index can exceed 63, so the key has 64 bits: the plain
    // luminance on top, the window index in the low 32. The index again breaks ties in window
    // order.
    for (int x = 0; x < pixels; ++x) {
        int k = 0;
        for (int r = 0; r < n; ++r) {
            const uint16_t* l = lumaRows.Row(c.y - n / 2 + r) + x;
            for (int q = 0; q < n; ++q, ++k)
                keys[k] = (static_cast<uint64_t>(l[q] >> 6) << 32) | static_cast<uint32_t>(k);
        }
        std::nth_element(keys.begin(), keys.begin() + mid, keys.begin() + area);
        const int pick = static_cast<int>(keys[mid] & 0xffffffffu);
        const BYTE* s = c.band->Row(c.y - n / 2 + pick / n) + static_cast<std::size_t>(x + pick % n) * c.bpp;
        std::memcpy(out + static_cast<std::size_t>(x) * c.bpp, s, c.bpp);
    }
}

// Returns 1 without writing anything for formats other than 8-bit gray, 24-bit and 32-bit colour,
// and for an empty rectangle. n must be at least 1, which the public methods check.
int runHood(CLQImage* srcImage, CLQImage* dstImage, const CRect& rect, const CLQGImage& mask, bool fullMask,
            int n, Hood kind)
{
    const int format = srcImage->GetDataFormat();
    if (format != LQIDF_GRAY8 && format != LQIDF_BGR24 && format != LQIDF_BGRA32)
        return 1;
    if (rect.IsRectEmpty())
        return 1;
    // hold must live as long as src, since StableSource may leave in it the image that src refers
    // to. Windows read rows above and below, so a source sharing its pixels with the destination
    // would feed filtered values back in.
    std::unique_ptr<CLQImageBase> hold;
    const CLQImageBase& src = lqip::StableSource(*srcImage, *dstImage, hold);
    const int bpp = src.GetByteCount();
    // For an even n the window has one more row and column before the pixel than after it: 2 and 1
    // for n = 4.
    const int before = n / 2, after = n - 1 - n / 2;
    const int count = rect.Width() * bpp;
    const int x0 = rect.left;

    // Limited to windows of 4 x 4 up to 7 x 7. kNetworkArea must stay at or below 64, because the
    // colour keys have six bits for the window index. The sizes 3 and 5 are sent to routines of
    // their own in the switch below.
    const bool network = kind == Hood::Median && n > 3 && n * n <= kNetworkArea;
    const lqip::SelectionNetwork net =
        network ? lqip::MakeSelectionNetwork(n * n, n * n / 2) : lqip::SelectionNetwork{};
    lqip::ForEachRowBand(
        rect.top, rect.bottom, static_cast<long long>(rect.Width()) * n, [&](int ya, int yb) {
            // All scratch memory and both row caches belong to the band. The caches change while
            // they are read, so sharing them between bands would mix up their rows.
            std::vector<BYTE> grayLanes(network ? static_cast<std::size_t>(n) * n * kGrayLanes : 0);
            std::vector<uint16_t> keyLanes(network ? static_cast<std::size_t>(n) * n * kKeyLanes : 0);
            const lqip::PaddedBand band(src, rect, ya, before, after);
            const int reach = count + (n - 1) * bpp;
            std::vector<BYTE> out(count), out2(count), lo(reach), hi(reach),
                win(static_cast<std::size_t>(n) * n);
            std::vector<uint32_t> acc32(reach);
            std::vector<uint64_t> keys(static_cast<std::size_t>(n) * n);
            std::vector<BYTE> picks;
            const bool colourMedian = kind == Hood::Median && bpp > 1;
            const bool colourMedian3 = colourMedian && n == 3;
            // The cache starts at ya - before, the first row any window of this band touches. When
            // the filter is not a colour median of another size than 3, the object goes unused and
            // is given a single slot.
            const LumaRows lumaRows(src, band, x0 - before, ya - before,
                                    colourMedian && !colourMedian3 ? n : 1);
            std::optional<PlaneRows> planeRows;
            if (colourMedian3)
                planeRows.emplace(src, x0 - before, band.Cols(), ya - before);
            lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
                const RowCtx c{&band, y, n, bpp, count};
                BYTE* d = dstImage->GetLine(y) + static_cast<std::size_t>(x0) * bpp;
                // Under a full mask the row goes straight into the destination; the 5 x 5 colour median
                // gathers pixel by pixel into the cached row first, which is faster than scattered stores
                // into fresh memory.
                BYTE* o = fullMask && !(colourMedian && n != 3) ? d : out.data();
                switch (kind) {
                case Hood::Mean:
                    if (n == 3)
                        meanRowSmall<3>(c, o);
                    else if (n == 5)
                        meanRowSmall<5>(c, o);
                    else
                        meanRow<0>(c, acc32, o);
                    break;
                case Hood::Median:
                    if (colourMedian3)
                        medianColour3(c, *planeRows, o);
                    else if (colourMedian)
                        medianColour(c, lumaRows, keys, network ? &net : nullptr, keyLanes, picks, o);
                    else if (n == 3)
                        median3Gray(c, o);
                    else if (n == 5)
                        median5Gray(c, o);
                    else if (network)
                        medianGrayNetwork(c, net, grayLanes, o);
                    else
                        medianGray(c, win, o);
                    break;
                case Hood::Diff:
                    diffRow(c, acc32, o);
                    break;
                // After minMaxRow, o holds the minima and out2 the maxima. The centre is part of
                // the window, so neither difference is negative. With a minimum of 90, a centre of
                // 100 and a maximum of 130 the result is max(30, 10) = 30. The centre is read from
                // the band, as o may be the destination row itself.
                case Hood::DiffMax: {
                    minMaxRow(c, lo, hi, o, out2.data());
                    const BYTE* centre = band.Row(y) + before * bpp;
                    for (int i = 0; i < count; ++i)
                        o[i] = std::max<BYTE>(out2[i] - centre[i], centre[i] - o[i]);
                    break;
                }
                case Hood::DiffMinMax:
                    minMaxRow(c, lo, hi, o, out2.data());
                    for (int i = 0; i < count; ++i)
                        o[i] = static_cast<BYTE>(out2[i] - o[i]);
                    break;
                }
                // The fourth byte of a 32-bit pixel is not a colour channel: only the median keeps it.
                if (bpp == 4 && kind != Hood::Median)
                    for (int i = 3; i < count; i += 4)
                        o[i] = 0;
                // A copy is needed just where the row was built in the buffer, as for the colour
                // medians other than 3 x 3.
                if (fullMask) {
                    if (o != d)
                        std::memcpy(d, o, count);
                    return;
                }
                const BYTE* m = mask.GetLine(y) + x0;
                // Gray can select byte by byte because mask and pixels line up one to one. Colour
                // copies the whole row if its mask is full and single pixels otherwise.
                if (bpp == 1) {
                    for (int i = 0; i < count; ++i)
                        d[i] = m[i] ? o[i] : d[i];
                } else if (lqip::AllSet(m, rect.Width())) {
                    std::memcpy(d, o, count);
                } else {
                    for (int x = 0; x < rect.Width(); ++x)
                        if (m[x])
                            std::memcpy(d + static_cast<std::size_t>(x) * bpp, o + x * bpp, bpp);
                }
            });
        });
    return 1;
}

// The two weights cancel on flat areas, leaving the offset of 127 from the table below. On gray
// images the absolute value is taken before the offset, so slopes in either direction come out
// brighter than 127; on colour images the sign is kept.
constexpr int kEmboss[] = {0, 0, -1, 0, 0, 0, 1, 0, 0};
// The weights add up to 16, the divisor in the table, so flat areas keep their value. The same
// holds for kSharpen with 15 - 8 = 7.
constexpr int kSmooth[] = {1, 1, 1, 1, 8, 1, 1, 1, 1};
constexpr int kSharpen[] = {-1, -1, -1, -1, 15, -1, -1, -1, -1};
constexpr int kOnes3[] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int kOnes5[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr int kLaplace3[] = {-1, -1, -1, -1, 8, -1, -1, -1, -1};
constexpr int kLaplace5[] = {0, -1, -1, -1, 0, -1, -1, 3, -1, -1, -1, 3, 4,
                             3, -1, -1, -1, 3, -1, -1, 0, -1, -1, -1, 0};
constexpr int kLaplace5N[] = {0, 1, 1, 1, 0, 1, 1, -3, 1, 1, 1, -3, -4, -3, 1, 1, 1, -3, 1, 1, 0, 1, 1, 1, 0};
// The N kernels are the negated Laplacians. On gray images the absolute value makes both versions
// give the same result; on colour images they differ, because negative sums become 0.
constexpr int kLaplace3N[] = {1, 1, 1, 1, -8, 1, 1, 1, 1};
// With a 2 x 2 kernel the window covers the pixel and its neighbours above and to the left, as
// width / 2 is 1.
constexpr int kRoberts1[] = {0, 1, -1, 0};
constexpr int kRoberts2[] = {1, 0, 0, -1};
constexpr int kDiagonal[] = {0, 1, 0, 1, 0, -1, 0, -1, 0};
constexpr int kPrewittH[] = {1, 1, 1, 0, 0, 0, -1, -1, -1};
constexpr int kPrewittV[] = {-1, 0, 1, -1, 0, 1, -1, 0, 1};
constexpr int kDiagonal2[] = {0, 2, 0, 2, 0, -2, 0, -2, 0};
constexpr int kSobelH[] = {1, 2, 1, 0, 0, 0, -1, -2, -1};
constexpr int kSobelV[] = {-1, 0, 1, -2, 0, 2, -1, 0, 1};
constexpr int kLaplace4[] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
// The weights add up to 0. Their absolute values total 112, and 112 x 255 = 28560 still fits
// 16-bit sums.
constexpr int kMexicanHat[] = {0,  0, -1, -1, -1, 0,  0,  0,  -2, -3, -3, -3, -2, 0, -1, -3, 5,
                               5,  5, -3, -1, -1, -3, 5,  16, 5,  -3, -1, -1, -3, 5, 5,  5,  -3,
                               -1, 0, -2, -3, -3, -3, -2, 0,  0,  0,  -1, -1, -1, 0, 0};

// The predefined kernels of Convolution(LQIPFilter): they differ only in these numbers.
struct PredefinedKernel
{
    LQIPFilter filter;
    std::span<const int> kernel;
    int size;
    int divisor;
    int offset;
};

constexpr PredefinedKernel kPredefinedKernels[] = {
    {LQIPF_EMBOSS, kEmboss, 3, 0, 127},       {LQIPF_GAUSSIAN3, kGauss3, 3, 16, 0},
    {LQIPF_GAUSSIAN5, kGauss5, 5, 52, 0},     {LQIPF_SMOOTH, kSmooth, 3, 16, 0},
    {LQIPF_SHARPEN, kSharpen, 3, 7, 0},       {LQIPF_AVERAGE3, kOnes3, 3, 9, 0},
    {LQIPF_AVERAGE5, kOnes5, 5, 25, 0},       {LQIPF_LAPLACE3, kLaplace3, 3, 0, 0},
    {LQIPF_LAPLACE5, kLaplace5, 5, 2, 0},     {LQIPF_LAPLACE3N, kLaplace3N, 3, 0, 0},
    {LQIPF_LAPLACE5N, kLaplace5N, 5, 2, 0},   {LQIPF_ROBERTS1, kRoberts1, 2, 0, 0},
    {LQIPF_ROBERTS2, kRoberts2, 2, 0, 0},     {LQIPF_DIAGONAL, kDiagonal, 3, 0, 0},
    {LQIPF_PREWITTH, kPrewittH, 3, 0, 0},     {LQIPF_PREWITTV, kPrewittV, 3, 0, 0},
    {LQIPF_DIAGONAL2, kDiagonal2, 3, 0, 0},   {LQIPF_SOBELH, kSobelH, 3, 0, 0},
    {LQIPF_SOBELV, kSobelV, 3, 0, 0},         {LQIPF_LAPLACE4, kLaplace4, 3, 0, 0},
    {LQIPF_MEXICANHAT, kMexicanHat, 7, 0, 0},
};

// Checked at compile time, since the convolution reads size x size weights through a bare pointer
// and a list that is too short would be read past its end.
constexpr bool kernelsAreSquare()
{
    for (const PredefinedKernel& k : kPredefinedKernels)
        if (k.kernel.size() != static_cast<std::size_t>(k.size) * k.size)
            return false;
    return true;
}
static_assert(kernelsAreSquare());

} // namespace

// Returns 0 for a failed image check, a null kernel or a size below 1, and 1 otherwise, also when
// the format or the rectangle left nothing to do. Pixels too close to the border for the kernel
// keep whatever the destination held.
int CLQIPConvolution::Convolution(const int* kernel, int width, int height, int divisor, int offset)
{
    if (!CheckImage() || !kernel || width < 1 || height < 1)
        return 0;
    CLQImage* src = GetSrcImage();
    CLQImage* dst = GetDstImage();
    std::unique_ptr<CLQImageBase> hold;
    const CLQImageBase& in = lqip::StableSource(*src, *dst, hold);
    KernelJob job = makeJob(in, *dst, *GetAOIRect(), *GetAOIImage(), kernel, width, height, divisor, offset);
    // Set here because makeJob leaves it false. It lets the row routines skip the mask.
    job.fullMask = IsAOIFull();
    runKernel(job);
    return 1;
}

int CLQIPConvolution::Convolution(const int* kernel, int size, int divisor, int offset)
{
    return Convolution(kernel, size, size, divisor, offset);
}

// Looks in the table first and then among the filters that are not a single kernel, which run with
// a 3 x 3 window. An unknown code returns 0.
int CLQIPConvolution::Convolution(LQIPFilter code)
{
    for (const PredefinedKernel& k : kPredefinedKernels)
        if (k.filter == code)
            return Convolution(k.kernel.data(), k.size, k.divisor, k.offset);
    switch (code) {
    case LQIPF_ROBERTS:
        return Roberts();
    // Not the same as LQIPF_AVERAGE3: Mean repeats the edge pixels and fills the whole rectangle,
    // and on 32-bit images it writes 0 to the fourth byte, whereas the kernel leaves the border
    // alone and averages all four channels.
    case LQIPF_MEAN:
        return Mean(3);
    case LQIPF_MEDIAN:
        return Median(3);
    case LQIPF_DIFF:
        return Diff(3);
    case LQIPF_DIFFMAX:
        return DiffMax(3);
    case LQIPF_DIFFMINMAX:
        return DiffMinMax(3);
    default:
        return 0;
    }
}

namespace {

// The larger of the two responses min(|sum|, 255) over the whole rectangle, in one pass: where either
// convolution would not write (outside its processed area, or the mask is 0) both responses are 0.
int edgeMagnitude(CLQImage* src, CLQImage* dst, const CRect& rect, const CLQGImage& mask, const int* k1,
                  const int* k2, int size)
{
    if (src->GetDataFormat() != LQIDF_GRAY8)
        return 0; // the two responses of other formats are never combined, so they are not computed
    if (rect.IsRectEmpty())
        return 1;
    std::unique_ptr<CLQImageBase> hold;
    const CLQImageBase& in = lqip::StableSource(*src, *dst, hold);
    // Both kernels have the same size, so ja and jb cover the same pixels and the limits of ja
    // serve for both.
    const KernelJob ja = makeJob(in, *dst, rect, mask, k1, size, size, 0, 0);
    const KernelJob jb = makeJob(in, *dst, rect, mask, k2, size, size, 0, 0);
    const std::vector<Tap> ta = nonzeroTaps(ja), tb = nonzeroTaps(jb);
    // x1 is raised to x0 if the rectangle is too narrow for the kernel, so the width is never
    // negative. The rows then take the branch that clears them completely.
    const int x0 = std::max<int>(ja.x0, rect.left), x1 = std::max(x0, ja.x1);
    lqip::ForEachRowBand(rect.top, rect.bottom,
                         static_cast<long long>(rect.Width()) * (ta.size() + tb.size()), [&](int ya, int yb) {
                             std::vector<int16_t> a(std::max(1, x1 - x0)), b(a.size());
                             lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
                                 BYTE* d = dst->GetLine(y);
                                 // Rows the kernel cannot process are set to 0 over the whole
                                 // width of the rectangle, whatever the mask says.
                                 if (y < ja.y0 || y >= ja.y1 || x0 >= x1) {
                                     std::memset(d + rect.left, 0, static_cast<std::size_t>(rect.Width()));
                                     return;
                                 }
                                 // Clears the columns on either side of the processed part. For
                                 // Sobel on a rectangle from 0 to 10 these are column 0 and
                                 // columns 8 and 9.
                                 std::memset(d + rect.left, 0, static_cast<std::size_t>(x0 - rect.left));
                                 std::memset(d + x1, 0, static_cast<std::size_t>(rect.right - x1));
                                 // 16-bit sums are enough for the kernels passed in: the Sobel
                                 // weights of one sign add up to 4, so |sum| stays within 4 x 255
                                 // = 1020.
                                 tapSums(ja, ta, y, a);
                                 tapSums(jb, tb, y, b);
                                 lqip::AbsMaxToBytes16(a.data(), b.data(), mask.GetLine(y) + x0, d + x0,
                                                       static_cast<std::size_t>(x1 - x0));
                             });
                         });
    return 1;
}

} // namespace

// Combines the differences along the two diagonals of a 2 x 2 window. It returns 0 for any format
// but 8-bit gray.
int CLQIPConvolution::Roberts()
{
    if (!CheckImage())
        return 0;
    return edgeMagnitude(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), kRoberts1, kRoberts2,
                         2);
}

// Combines the horizontal and the vertical Sobel kernel. The filter codes reach just the single
// directions, so the combined result has to be asked for through this method. It has the same
// format limit as Roberts.
int CLQIPConvolution::Sobel()
{
    if (!CheckImage())
        return 0;
    return edgeMagnitude(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), kSobelH, kSobelV, 3);
}

// n is the side of the square window, and even sizes are accepted. A result of 1 does not prove
// that pixels were written, since runHood also returns it for formats it does not handle. This
// holds for the four methods below as well.
int CLQIPConvolution::Mean(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    return runHood(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n, Hood::Mean);
}

// On colour images whole pixels are chosen by their luminance, so no colour appears that was not
// in the window, and the fourth byte travels with its pixel.
int CLQIPConvolution::Median(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    return runHood(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n, Hood::Median);
}

// Averages over the window, so a single outlier counts for little; DiffMax reports the outlier
// itself. All three difference filters write 0 to the fourth byte of 32-bit pixels.
int CLQIPConvolution::Diff(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    return runHood(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n, Hood::Diff);
}

int CLQIPConvolution::DiffMax(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    return runHood(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n,
                   Hood::DiffMax);
}

// The centre has no special role here, unlike in Diff and DiffMax, so the result is at least as
// large as that of DiffMax for the same window.
int CLQIPConvolution::DiffMinMax(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    return runHood(GetSrcImage(), GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n,
                   Hood::DiffMinMax);
}
