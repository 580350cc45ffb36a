#include "CLQIPMorphology.h"

#include "LQIPRowBands.h"

#include <CLQGImage.h>
#include <CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Separable min/max: the n rows of the window are reduced element by element into one row, then n
// shifted reads of that row; identical to the n x n scan, and each pass vectorises.
template <class T, bool Max>
void rankRows(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask, int n,
              int channels)
{
    const int x0 = r.left + n / 2, x1 = r.right - (n - n / 2);
    const int y0 = r.top + n / 2, y1 = r.bottom - (n - n / 2);
    if (x0 >= x1 || y0 >= y1)
        return;
    const int count = (x1 - x0) * channels;       // output elements of a row
    const int reach = count + (n - 1) * channels; // elements the window rows cover
    const std::size_t first = static_cast<std::size_t>(x0 - n / 2) * channels;
    lqip::ForEachRowBand(y0, y1, static_cast<long long>(x1 - x0) * n, [&](int ya, int yb) {
        std::vector<T> acc(reach), out(count);
        for (int y = ya; y < yb; ++y) {
            const T* s0 = reinterpret_cast<const T*>(src.GetLine(y - n / 2)) + first;
            std::memcpy(acc.data(), s0, sizeof(T) * reach);
            for (int k = 1; k < n; ++k) {
                const T* s = reinterpret_cast<const T*>(src.GetLine(y - n / 2 + k)) + first;
                T* a = acc.data();
                for (int i = 0; i < reach; ++i)
                    a[i] = Max ? std::max(a[i], s[i]) : std::min(a[i], s[i]);
            }
            std::memcpy(out.data(), acc.data(), sizeof(T) * count);
            for (int k = 1; k < n; ++k) {
                const T* a = acc.data() + k * channels;
                T* o = out.data();
                for (int i = 0; i < count; ++i)
                    o[i] = Max ? std::max(o[i], a[i]) : std::min(o[i], a[i]);
            }
            const BYTE* m = mask.GetLine(y) + x0;
            T* d = reinterpret_cast<T*>(dst.GetLine(y)) + static_cast<std::size_t>(x0) * channels;
            if (channels == 1) {
                for (int i = 0; i < count; ++i)
                    d[i] = m[i] ? out[i] : d[i];
            } else {
                for (int x = 0; x < x1 - x0; ++x)
                    if (m[x])
                        std::memcpy(d + static_cast<std::size_t>(x) * channels, out.data() + x * channels,
                                    sizeof(T) * channels);
            }
        }
    });
}

template <bool Max>
void rank(const CLQImageBase& src, CLQImageBase& dst, const CRect& r, const CLQGImage& mask, int n)
{
    // Rows are written while other bands still read them when the destination is the source.
    std::unique_ptr<CLQImageBase> hold;
    const CLQImageBase* in = &src;
    if (&src == &dst) {
        hold = std::make_unique<CLQImageBase>(src);
        in = hold.get();
    }
    switch (src.GetDataFormat()) {
    case LQIDF_GRAY8:
        rankRows<uint8_t, Max>(*in, dst, r, mask, n, 1);
        break;
    case LQIDF_GRAY16:
        rankRows<uint16_t, Max>(*in, dst, r, mask, n, 1);
        break;
    case LQIDF_GRAY32:
        rankRows<uint32_t, Max>(*in, dst, r, mask, n, 1);
        break;
    case LQIDF_BGRA32:
        rankRows<uint8_t, Max>(*in, dst, r, mask, n, 4);
        break;
    case LQIDF_BGRA64:
        rankRows<uint16_t, Max>(*in, dst, r, mask, n, 4);
        break;
    default:
        break;
    }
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
    rank<false>(*GetSrcImage(), *GetDstImage(), *GetAOIRect(), *GetAOIImage(), n);
    return 1;
}

int CLQIPMorphology::Dilate(int n)
{
    if (!CheckImage() || n < 1)
        return 0;
    rank<true>(*GetSrcImage(), *GetDstImage(), *GetAOIRect(), *GetAOIImage(), n);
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
    CLQImage temp;
    CLQIPMorphology first;
    if (!first.SetImage(&temp, src, nullptr, nullptr))
        return 0;
    if (!(FirstMax ? first.Dilate(n) : first.Erode(n)))
        return 0;
    rank<!FirstMax>(temp, *self.GetDstImage(), *self.GetAOIRect(), *self.GetAOIImage(), n);
    return 1;
}

} // namespace

int CLQIPMorphology::Open(int n) { return twoSteps<false>(*this, n); }

int CLQIPMorphology::Close(int n) { return twoSteps<true>(*this, n); }
