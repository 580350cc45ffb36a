#include <lqip/CLQIPMorphology.h>

#include "LQHwyMorph.h"
#include "LQIPRankKernels.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// One output row of the n x n minimum (maximum): rows[k] points at the first element the window of the
// row's first pixel reads in window row k. Written straight into d when the mask is set along the row (m
// null: known to be set).
template <class T, bool Max> struct RankRow
{
    std::vector<T> acc, out;
    RankRow(int count, int n, int channels) : acc(count + (n - 1) * channels), out(count) {}
    void operator()(const T* const* rows, int n, int channels, int count, const BYTE* m, T* d)
    {
        if (n == 3)
            run<3>(rows, n, channels, count, m, d);
        else
            run<0>(rows, n, channels, count, m, d);
    }
    template <int N> void run(const T* const* rows, int n, int channels, int count, const BYTE* m, T* d)
    {
        const int pixels = count / channels;
        const bool direct = !m || lqip::AllSet(m, pixels);
        T* o = direct ? d : out.data();
        if constexpr (N == 3 && sizeof(T) == 1) {
            lqip::Rank3x3Bytes(rows[0], rows[1], rows[2], static_cast<std::size_t>(channels), Max, o,
                               static_cast<std::size_t>(count));
        } else {
            lqip::RankColumns<T, Max, N>(rows, n, count + (n - 1) * channels, acc.data());
            lqip::RankShifts<T, Max, N>(acc.data(), n, channels, count, o);
        }
        if (!direct)
            lqip::MaskedCopy<T>(out.data(), m, pixels, channels, d);
    }
};

template <class T> const T* rowOf(const CLQImageBase& img, int y)
{
    return reinterpret_cast<const T*>(img.GetLine(y));
}

// Separable min/max: identical to the n x n scan.
template <class T, bool Max>
void rankRows(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask, bool full,
              int n, int channels)
{
    const int x0 = r.left + n / 2, x1 = r.right - (n - n / 2);
    const int y0 = r.top + n / 2, y1 = r.bottom - (n - n / 2);
    if (x0 >= x1 || y0 >= y1)
        return;
    const int count = (x1 - x0) * channels;
    const std::size_t first = static_cast<std::size_t>(x0 - n / 2) * channels;
    lqip::ForEachRowBand(y0, y1, static_cast<long long>(x1 - x0) * n, [&](int ya, int yb) {
        RankRow<T, Max> row(count, n, channels);
        std::vector<const T*> rows(n);
        lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
            for (int k = 0; k < n; ++k)
                rows[k] = rowOf<T>(src, y - n / 2 + k) + first;
            T* d = reinterpret_cast<T*>(dst.GetLine(y)) + static_cast<std::size_t>(x0) * channels;
            row(rows.data(), n, channels, count, full ? nullptr : mask.GetLine(y) + x0, d);
        });
    });
}

// Calls fn.template operator()<T>(channels) for the formats the filters take; false for the others.
template <class Fn> bool withElement(int format, Fn&& fn)
{
    switch (format) {
    case LQIDF_GRAY8:
        fn.template operator()<uint8_t>(1);
        return true;
    case LQIDF_GRAY16:
        fn.template operator()<uint16_t>(1);
        return true;
    case LQIDF_GRAY32:
        fn.template operator()<uint32_t>(1);
        return true;
    case LQIDF_BGRA32:
        fn.template operator()<uint8_t>(4);
        return true;
    case LQIDF_BGRA64:
        fn.template operator()<uint16_t>(4);
        return true;
    default:
        return false;
    }
}

template <bool Max>
void rank(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask, bool full, int n)
{
    // Rows are written while other bands still read them when the destination is the source.
    std::unique_ptr<CLQImageBase> hold;
    const CLQImageBase* in = &src;
    if (&src == &dst) {
        hold = std::make_unique<CLQImageBase>(src);
        in = hold.get();
    }
    withElement(src.GetDataFormat(),
                [&]<class T>(int channels) { rankRows<T, Max>(*in, dst, r, mask, full, n, channels); });
}

// Opening (closing) of a source without an area-of-interest region, in one pass: the first step over the
// whole image is what a zero-filled temporary would hold (its result inside, 0 around it), made a few rows
// at a time as the second step needs them, so no frame-sized temporary is filled, written and read back.
template <class T, bool FirstMax>
void twoStepRows(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask, bool full,
                 int n, int channels)
{
    const int w = src.Width(), h = src.Height();
    const int x0 = r.left + n / 2, x1 = r.right - (n - n / 2);
    const int y0 = r.top + n / 2, y1 = r.bottom - (n - n / 2);
    if (x0 >= x1 || y0 >= y1)
        return;
    // The first step's range: the whole image shrunk the same way.
    const int ax0 = n / 2, ax1 = w - (n - n / 2), ay0 = n / 2, ay1 = h - (n - n / 2);
    const std::size_t rowElems = static_cast<std::size_t>(w) * channels;
    const int count = (x1 - x0) * channels;
    const int firstCount = std::max(0, ax1 - ax0) * channels;
    const std::size_t first = static_cast<std::size_t>(x0 - n / 2) * channels;
    lqip::ForEachRowBand(y0, y1, static_cast<long long>(x1 - x0) * n * 2, [&](int ya, int yb) {
        std::vector<T> ring(rowElems * n);
        RankRow<T, FirstMax> step1(std::max(firstCount, 1), n, channels);
        RankRow<T, !FirstMax> step2(count, n, channels);
        std::vector<const T*> rows(n);
        auto tempRow = [&](int t) { return ring.data() + rowElems * static_cast<std::size_t>(t % n); };
        auto makeTempRow = [&](int t) {
            T* row = tempRow(t);
            if (t < ay0 || t >= ay1 || firstCount == 0) {
                std::fill(row, row + rowElems, T(0));
                return;
            }
            std::fill(row, row + static_cast<std::size_t>(ax0) * channels, T(0));
            std::fill(row + static_cast<std::size_t>(ax1) * channels, row + rowElems, T(0));
            for (int k = 0; k < n; ++k)
                rows[k] = rowOf<T>(src, t - n / 2 + k);
            step1(rows.data(), n, channels, firstCount, nullptr,
                  row + static_cast<std::size_t>(ax0) * channels);
        };
        // Rows from the last up: images store their last row first, so the reads and writes ascend.
        int next = yb - 1 - n / 2 + n - 1; // the next temporary row to make
        for (int y = yb - 1; y >= ya; --y) {
            for (; next >= y - n / 2; --next)
                makeTempRow(next);
            for (int k = 0; k < n; ++k)
                rows[k] = tempRow(y - n / 2 + k) + first;
            T* d = reinterpret_cast<T*>(dst.GetLine(y)) + static_cast<std::size_t>(x0) * channels;
            step2(rows.data(), n, channels, count, full ? nullptr : mask.GetLine(y) + x0, d);
        }
    });
}

// One thinning sub-step: marks the deletable foreground pixels, returns whether any was marked.
bool markStep(const CLQImageBase& img, std::vector<BYTE>& marks, int width, const CRect& r, bool first)
{
    bool any = false;
    for (int y = r.top; y < r.bottom; ++y) {
        const BYTE* up = img.GetLine(y - 1);
        const BYTE* mid = img.GetLine(y);
        const BYTE* down = img.GetLine(y + 1);
        BYTE* mk = marks.data() + static_cast<std::size_t>(y) * width;
        for (int x = r.left; x < r.right; ++x) {
            if (!mid[x])
                continue;
            // N, NE, E, SE, S, SW, W, NW
            const int p[8] = {up[x] != 0,   up[x + 1] != 0,   mid[x + 1] != 0, down[x + 1] != 0,
                              down[x] != 0, down[x - 1] != 0, mid[x - 1] != 0, up[x - 1] != 0};
            const int count = p[0] + p[1] + p[2] + p[3] + p[4] + p[5] + p[6] + p[7];
            if (count < 2 || count > 6)
                continue;
            int changes = 0;
            for (int i = 0; i < 8; ++i)
                changes += !p[i] && p[(i + 1) % 8];
            if (changes != 1)
                continue;
            const int N = p[0], E = p[2], S = p[4], W = p[6];
            const bool ok = first ? (N * E * W == 0 && N * S * W == 0) : (N * E * S == 0 && E * S * W == 0);
            if (ok) {
                mk[x] = 255;
                any = true;
            }
        }
    }
    return any;
}

void deleteMarked(CLQImageBase& img, std::vector<BYTE>& marks, int width, const CRect& r)
{
    for (int y = r.top; y < r.bottom; ++y) {
        BYTE* d = img.GetLine(y);
        BYTE* mk = marks.data() + static_cast<std::size_t>(y) * width;
        for (int x = r.left; x < r.right; ++x)
            if (mk[x]) {
                d[x] = 0;
                mk[x] = 0;
            }
    }
}

} // namespace

int CLQIPMorphology::Thinning()
{
    if (!CheckImage())
        return 0;
    CLQImage* src = GetSrcImage();
    CLQImage* dst = GetDstImage();
    if (src->GetDataFormat() != LQIDF_GRAY8)
        return 0;
    const int w = src->Width(), h = src->Height();
    if (dst != src)
        for (int y = 0; y < h; ++y)
            std::memcpy(dst->GetLine(y), src->GetLine(y), w);
    CRect r = *GetAOIRect();
    if (r.IsRectEmpty())
        return 1;
    // Edges of the image become background, so that every pixel examined has eight neighbours.
    if (r.left == 0) {
        for (int y = 0; y < h; ++y)
            dst->GetLine(y)[0] = 0;
        r.left = 1;
    }
    if (r.right == w) {
        for (int y = 0; y < h; ++y)
            dst->GetLine(y)[w - 1] = 0;
        r.right = w - 1;
    }
    if (r.top == 0) {
        std::memset(dst->GetLine(0), 0, w);
        r.top = 1;
    }
    if (r.bottom == h) {
        std::memset(dst->GetLine(h - 1), 0, w);
        r.bottom = h - 1;
    }
    std::vector<BYTE> marks(static_cast<std::size_t>(w) * h, 0);
    while (markStep(*dst, marks, w, r, true)) {
        deleteMarked(*dst, marks, w, r);
        markStep(*dst, marks, w, r, false);
        deleteMarked(*dst, marks, w, r);
    }
    return 1;
}

int CLQIPMorphology::Erode(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    rank<false>(*GetSrcImage(), *GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n);
    return 1;
}

int CLQIPMorphology::Dilate(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    rank<true>(*GetSrcImage(), *GetDstImage(), *GetAOIRect(), *GetAOIImage(), IsAOIFull(), n);
    return 1;
}

namespace {

// The first step runs on a temporary operator bound to the source alone (its own AOI, a zero-filled
// destination); the second reads that result under the AOI of the calling operator.
template <bool FirstMax> int twoSteps(CLQIPBase& self, int n)
{
    if (!self.CheckImage() || n < 1)
        return 0;
    CLQImage* src = self.GetSrcImage();
    if (src->IsCreated() && !src->GetAOIRegion()) {
        // The temporary's AOI would be the whole image with every mask byte set: one pass does both steps.
        std::unique_ptr<CLQImageBase> hold;
        const CLQImageBase* in = src;
        if (src == self.GetDstImage()) {
            hold = std::make_unique<CLQImageBase>(*src);
            in = hold.get();
        }
        const CRect& r = *self.GetAOIRect();
        const CLQGImage& mask = *self.GetAOIImage();
        const bool full = self.IsAOIFull();
        CLQImageBase& dst = *self.GetDstImage();
        withElement(src->GetDataFormat(), [&]<class T>(int channels) {
            twoStepRows<T, FirstMax>(*in, dst, r, mask, full, n, channels);
        });
        return 1;
    }
    CLQImage temp;
    CLQIPMorphology first;
    if (!first.SetImage(&temp, src, nullptr, nullptr))
        return 0;
    if (!(FirstMax ? first.Dilate(n) : first.Erode(n)))
        return 0;
    rank<!FirstMax>(temp, *self.GetDstImage(), *self.GetAOIRect(), *self.GetAOIImage(), self.IsAOIFull(), n);
    return 1;
}

} // namespace

int CLQIPMorphology::Open(int n) { return twoSteps<false>(*this, n); }

int CLQIPMorphology::Close(int n) { return twoSteps<true>(*this, n); }
