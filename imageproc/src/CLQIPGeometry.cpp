#include <lqip/CLQIPGeometry.h>

#include "LQHwyPixels.h"
#include "LQHwyRows.h"
#include "LQHwyTranspose.h"
#include "LQIPResizeRows.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

namespace {

// The image the pixels are read from: the source, or a copy of it when the destination, about to be
// recreated, is the source itself.
const CLQImage* readable(CLQImage* src, CLQImage* dst, std::unique_ptr<CLQImage>& hold)
{
    if (src != dst)
        return src;
    hold = std::make_unique<CLQImage>(*src);
    return hold.get();
}

// These operators write every pixel of the result, so a destination that already has the result's model
// and size is kept (no allocation and zero fill of a frame per call); anything else is made anew.
bool makeResult(CLQImage& dst, const CLQImage& in, int width, int height)
{
    if (&dst != &in && dst.IsCreated() && dst.GetColorModel() == in.GetColorModel() && dst.Width() == width &&
        dst.Height() == height)
        return true;
    return dst.Create(in.GetColorModel(), width, height, 1) != 0;
}

template <int B> inline void copyPixel(BYTE* d, const BYTE* s) { std::memcpy(d, s, B); }

// Calls fn.template operator()<B>() with the pixel size as a constant, so that pixel copies inline.
template <class Fn> void withPixelSize(int bpp, Fn&& fn)
{
    switch (bpp) {
    case 1:
        fn.template operator()<1>();
        break;
    case 2:
        fn.template operator()<2>();
        break;
    case 3:
        fn.template operator()<3>();
        break;
    case 4:
        fn.template operator()<4>();
        break;
    case 6:
        fn.template operator()<6>();
        break;
    case 8:
        fn.template operator()<8>();
        break;
    case 12:
        fn.template operator()<12>();
        break;
    default:
        break;
    }
}

// Quarter turns in square tiles, so that the column-wise reads of the source stay in cache. Pixels of 1 to 4
// or 8 bytes move in whole blocks through the vector transpose; the tiles' ragged edges and the other
// pixel sizes go one pixel at a time.
void quarterTurn(const CLQImage& in, CLQImage& out, bool clockwise)
{
    const int w = in.Width(), h = in.Height();
    const int W = out.Width(), H = out.Height(); // W = h, H = w
    // Locals: the byte stores may alias anything, so the image's row table would be reloaded per pixel.
    std::vector<const BYTE*> srcRows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        srcRows[y] = in.GetLine(y);
    const BYTE* const* rows = srcRows.data();
    withPixelSize(in.GetByteCount(), [&]<int B>() {
        constexpr int T = 64;
        constexpr bool blocks = B == 1 || B == 2 || B == 3 || B == 4 || B == 8;
        constexpr int K = blocks ? lqip::TransposeBlockSide(B) : T;
        static_assert(T % K == 0);
        // Pixels x in [xa, xb) of output row y.
        const auto pixels = [&](int y, int xa, int xb) {
            BYTE* d = out.GetLine(y);
            if (clockwise) {
                // (x, y) = source (y, h - 1 - x)
                const std::size_t sx = static_cast<std::size_t>(y) * B;
                for (int x = xa; x < xb; ++x)
                    copyPixel<B>(d + static_cast<std::size_t>(x) * B, rows[h - 1 - x] + sx);
            } else {
                // (x, y) = source (w - 1 - y, x)
                const std::size_t sx = static_cast<std::size_t>(w - 1 - y) * B;
                for (int x = xa; x < xb; ++x)
                    copyPixel<B>(d + static_cast<std::size_t>(x) * B, rows[x] + sx);
            }
        };
        // The K x K block of output rows [y0, y0 + K) and columns [x0, x0 + K). Source row j of the block is
        // output column x0 + j; clockwise, output row y0 + i is its pixel y0 + i, counter-clockwise output
        // row y0 + K - 1 - i is its pixel w - y0 - K + i, so both turns are one transpose.
        const auto block = [&](int y0, int x0) {
            const BYTE* s[K];
            BYTE* d[K];
            if (clockwise) {
                const std::size_t sx = static_cast<std::size_t>(y0) * B;
                for (int j = 0; j < K; ++j) {
                    s[j] = rows[h - 1 - x0 - j] + sx;
                    d[j] = out.GetLine(y0 + j) + static_cast<std::size_t>(x0) * B;
                }
            } else {
                const std::size_t sx = static_cast<std::size_t>(w - y0 - K) * B;
                for (int j = 0; j < K; ++j) {
                    s[j] = rows[x0 + j] + sx;
                    d[j] = out.GetLine(y0 + K - 1 - j) + static_cast<std::size_t>(x0) * B;
                }
            }
            lqip::TransposeBlock(s, d, B);
        };
        lqip::ForEachRowBand(0, (H + T - 1) / T, static_cast<long long>(W) * T, [&](int ta, int tb) {
            for (int ty = ta * T; ty < std::min(H, tb * T); ty += T) {
                const int yEnd = std::min(H, ty + T);
                const int yBlocks = blocks ? ty + (yEnd - ty) / K * K : ty;
                // Source rows are stored bottom-up: clockwise, ascending output columns read ascending
                // addresses; counter-clockwise, the tiles go right to left for the same.
                const int tiles = (W + T - 1) / T;
                for (int t = 0; t < tiles; ++t) {
                    const int tx = (clockwise ? t : tiles - 1 - t) * T;
                    const int xEnd = std::min(W, tx + T);
                    const int xBlocks = blocks ? tx + (xEnd - tx) / K * K : tx;
                    if constexpr (blocks) {
                        for (int y0 = ty; y0 < yBlocks; y0 += K)
                            for (int x0 = tx; x0 < xBlocks; x0 += K)
                                block(y0, x0);
                    }
                    lqip::ForEachRowInMemoryOrder(
                        ty, yEnd, [&](int y) { pixels(y, y < yBlocks ? xBlocks : tx, xEnd); });
                }
            }
        });
    });
}

void mirrorRows(const CLQImage& in, CLQImage& out, bool flip, bool mirror)
{
    const int w = in.Width(), h = in.Height();
    const int bpp = in.GetByteCount();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * bpp;
    const bool stream = rowBytes * h >= lqip::kStreamStoreBytes;
    lqip::ForEachRowBand(0, h, w, [&](int ya, int yb) {
        lqip::ForEachRowInMemoryOrder(ya, yb, [&](int y) {
            const BYTE* s = in.GetLine(flip ? h - 1 - y : y);
            BYTE* d = out.GetLine(y);
            if (!mirror) {
                if (stream)
                    lqip::CopyBytesStreamed(s, d, rowBytes);
                else
                    std::memcpy(d, s, rowBytes);
                return;
            }
            if (bpp == 1 || bpp == 3 || bpp == 4) {
                lqip::MirrorRow(s, d, static_cast<std::size_t>(w), bpp);
                return;
            }
            withPixelSize(bpp, [&]<int B>() {
                for (int x = 0; x < w; ++x)
                    copyPixel<B>(d + static_cast<std::size_t>(x) * B,
                                 s + static_cast<std::size_t>(w - 1 - x) * B);
            });
        });
        if (stream)
            lqip::FlushStreamedStores();
    });
}

// The nearest-neighbour resize of 8-bit images: every other byte by a pack at exactly half the width,
// else byte shuffles of 16 outputs where the processor has them; a row of the same source row as the one
// before is a copy of it.
// Nearest resizing moves a destination pixel in about a nanosecond: threads from half a megapixel of
// destination on (a camera frame's half size gains by them, a quarter of it does not).
constexpr lqip::RowBandGrain kResizeGrain{1 << 15, 8, 1 << 19};

void resizeGray(const CLQImage& in, CLQImage& out, const std::vector<int>& xs, const std::vector<int>& ys)
{
    const int dw = static_cast<int>(xs.size()), dh = static_cast<int>(ys.size());
    const int* col = xs.data();
    // Exact halving packs the even bytes; any other table gathers by planned shuffles.
    const bool half = lqip::IsHalfTable(col, dw);
    const lqip::GatherPlan plan = half ? lqip::GatherPlan{} : lqip::MakeGatherPlan(col, dw, in.Width());
    lqip::ForEachRowBand(
        0, dh, dw,
        [&](int ya, int yb) {
            for (int y = ya; y < yb; ++y) {
                BYTE* d = out.GetLine(y);
                if (y > ya && ys[y] == ys[y - 1]) {
                    std::memcpy(d, out.GetLine(y - 1), static_cast<std::size_t>(dw));
                    continue;
                }
                const BYTE* s = in.GetLine(ys[y]);
                if (half)
                    lqip::GatherRowHalf(s + col[0], in.Width() - col[0], d, dw);
                else
                    lqip::GatherRowShuffle(s, col, plan, d, dw);
            }
        },
        kResizeGrain);
}

// A reshape of the whole image: bound, a source that survives writing the destination, a destination of
// the result's size (sides swapped for quarter turns), the destination's palette, then the kernel.
template <class SetPaletteFn, class Kernel>
int reshapeWhole(CLQIPGeometry& op, bool swapSides, SetPaletteFn setPalette, Kernel kernel)
{
    if (!op.CheckImage())
        return 0;
    std::unique_ptr<CLQImage> hold;
    const CLQImage* in = readable(op.GetSrcImage(), op.GetDstImage(), hold);
    const int w = swapSides ? in->Height() : in->Width();
    const int h = swapSides ? in->Width() : in->Height();
    if (!makeResult(*op.GetDstImage(), *in, w, h))
        return 0;
    setPalette();
    kernel(*in, *op.GetDstImage());
    return 1;
}

} // namespace

int CLQIPGeometry::Flip()
{
    return reshapeWhole(
        *this, false, [this] { SetPalette(); },
        [](const CLQImage& in, CLQImage& out) { mirrorRows(in, out, true, false); });
}

int CLQIPGeometry::Mirror()
{
    return reshapeWhole(
        *this, false, [this] { SetPalette(); },
        [](const CLQImage& in, CLQImage& out) { mirrorRows(in, out, false, true); });
}

int CLQIPGeometry::FlipMirror() { return Rotate180(); }

int CLQIPGeometry::Rotate180()
{
    return reshapeWhole(
        *this, false, [this] { SetPalette(); },
        [](const CLQImage& in, CLQImage& out) { mirrorRows(in, out, true, true); });
}

int CLQIPGeometry::Rotate90CW()
{
    return reshapeWhole(
        *this, true, [this] { SetPalette(); },
        [](const CLQImage& in, CLQImage& out) { quarterTurn(in, out, true); });
}

int CLQIPGeometry::Rotate90CCW()
{
    return reshapeWhole(
        *this, true, [this] { SetPalette(); },
        [](const CLQImage& in, CLQImage& out) { quarterTurn(in, out, false); });
}

int CLQIPGeometry::Rotate(double degrees, LQIPInterpolation interpolation)
{
    if (interpolation != LQIPI_NEARESTNEIGHBOR)
        return 0;
    return Rotate_NearestNeighbor(degrees);
}

namespace {

// static_cast<int>(v) for v in (-1, INT_MAX), without the x87 conversion and its control word switches:
// through the nearest double, one down when that rounded up onto the next integer.
inline int truncIndex(long double v)
{
    if (v < 0.0L)
        return 0;
    int i = static_cast<int>(static_cast<double>(v));
    if (i > v)
        --i;
    return i;
}

// The double sum of two rounded long double terms lies within 1e-12 of their long double sum for
// coordinates below 2^30; away from whole numbers both truncate, and compare with whole bounds, alike.
constexpr double kNearWhole = 1e-7;

// For v in int range: trunc(v) in `t`, and whether v is no closer than kNearWhole to a whole number, that
// is |v - t| in (kNearWhole, 1 - kNearWhole), tested without branches as ||v - t| - 1/2| < 1/2 - kNearWhole
// (the rounding of that form moves the bound by far less than the margin of the double path).
inline bool clearOfWholeInRange(double v, int& t)
{
    t = static_cast<int>(v);
    return std::fabs(std::fabs(v - t) - 0.5) < 0.5 - kNearWhole;
}

// The same for any v: false outside int range.
inline bool clearOfWhole(double v, int& t) { return v > -1e9 && v < 1e9 && clearOfWholeInRange(v, t); }

// Columns [begin, end).
struct Span
{
    int begin, end;
    Span Meet(Span o) const { return {std::max(begin, o.begin), std::min(end, o.end)}; }
};

// The columns X of [first, last) with lo < a + slope X < hi, for a coordinate that moves by `slope` per
// column; the bounds carry margins far above the rounding of the terms.
inline Span colSpan(double a, double slope, double lo, double hi, int first, int last)
{
    if (std::fabs(slope) < 1e-12)
        return a > lo && a < hi ? Span{first, last} : Span{first, first};
    double x0 = (lo - a) / slope, x1 = (hi - a) / slope;
    if (x0 > x1)
        std::swap(x0, x1);
    // Strictly inside (x0, x1): from the next whole column after x0 to the last one before x1.
    const double b = std::clamp(std::floor(x0) + 1.0, static_cast<double>(first), static_cast<double>(last));
    const double e = std::clamp(std::ceil(x1), static_cast<double>(first), static_cast<double>(last));
    return {static_cast<int>(b), std::max(static_cast<int>(b), static_cast<int>(e))};
}

} // namespace

int CLQIPGeometry::Rotate_NearestNeighbor(double degrees)
{
    if (!CheckImage() || !std::isfinite(degrees))
        return 0;
    CLQImage* src = GetSrcImage();
    CLQImage* dst = GetDstImage();
    if (degrees == 0.0) {
        if (dst != src)
            *dst = *src;
        return 1;
    }
    // fmod first: a huge angle would take forever to bring into range by steps of 360.
    double angle = std::fmod(degrees, 360.0);
    while (angle >= 360.0)
        angle -= 360.0;
    while (angle < 0.0)
        angle += 360.0;
    const double t = angle * std::numbers::pi * (1.0 / 180.0);
    const double c = std::cos(t), s = std::sin(t);
    const int w = src->Width(), h = src->Height();
    const int W = static_cast<int>(w * std::fabs(c) + h * std::fabs(s));
    const int H = static_cast<int>(w * std::fabs(s) + h * std::fabs(c));
    std::unique_ptr<CLQImage> hold;
    const CLQImage* in = readable(src, dst, hold);
    if (W < 1 || H < 1 || !dst->Create(in->GetColorModel(), W, H, 1))
        return 0;
    SetPalette();
    const int cx = w / 2, cy = h / 2, dx = (W - w) / 2, dy = (H - h) / 2;
    const long double lc = c, ls = s;
    // Extended precision: at quarter turns cos is a tiny residue, and in double the sum rounds up onto
    // the next whole pixel (2 - 1e-16 becomes 2), shifting the picture. The terms of the column are made
    // once: fx = (cx + c (x - cx)) + s (y - cy) and fy = (cy + c (y - cy)) - s (x - cx), the same
    // operations in the same order as per pixel.
    // Each pixel is computed in double first; only one near a whole number takes the exact sum.
    std::vector<long double> colX(static_cast<std::size_t>(W)), colY(static_cast<std::size_t>(W));
    std::vector<double> colXd(static_cast<std::size_t>(W)), colYd(static_cast<std::size_t>(W));
    for (int X = 0; X < W; ++X) {
        const int x = X - dx;
        colX[X] = cx + lc * (x - cx);
        colY[X] = ls * (x - cx);
        colXd[X] = static_cast<double>(colX[X]);
        colYd[X] = static_cast<double>(colY[X]);
    }
    std::vector<const BYTE*> srcRows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        srcRows[y] = in->GetLine(y);
    withPixelSize(in->GetByteCount(), [&]<int B>() {
        lqip::ForEachRowBand(0, H, W, [&](int ya, int yb) {
            // Tiles of the result: the source pixels of a tile lie along a short slanted band that stays in
            // the caches, where whole rows would walk across the source once per row.
            constexpr int kTileRows = 32, kTileCols = 256;
            // Locals: the byte stores may alias anything, so members and vector internals would be
            // reloaded per pixel.
            const BYTE* const* rows = srcRows.data();
            const double* cxd = colXd.data();
            const double* cyd = colYd.data();
            for (int Y1 = yb; Y1 > ya; Y1 -= kTileRows) {
                const int Y0 = std::max(ya, Y1 - kTileRows);
                for (int X0 = 0; X0 < W; X0 += kTileCols) {
                    const int X1 = std::min(W, X0 + kTileCols);
                    lqip::ForEachRowInMemoryOrder(Y0, Y1, [&](int Y) {
                        BYTE* d = dst->GetLine(Y);
                        const int y = Y - dy;
                        const long double rowX = ls * (y - cy), rowY = cy + lc * (y - cy);
                        const double rowXd = static_cast<double>(rowX), rowYd = static_cast<double>(rowY);
                        // Columns whose source lies half a pixel inside the picture need no range test,
                        // those half a pixel beyond it are left as they are (zero); only the few between
                        // take every test.
                        const double ax = cxd[0] + rowXd, ay = rowYd - cyd[0];
                        const Span inner = colSpan(ax, c, -0.5, w - 0.5, X0, X1)
                                               .Meet(colSpan(ay, -s, -0.5, h - 0.5, X0, X1));
                        const Span outer = colSpan(ax, c, -1.5, w + 0.5, X0, X1)
                                               .Meet(colSpan(ay, -s, -1.5, h + 0.5, X0, X1));
                        const auto checked = [&](int X) {
                            int tx, ty;
                            const double fxd = cxd[X] + rowXd, fyd = rowYd - cyd[X];
                            if (clearOfWhole(fxd, tx) && clearOfWhole(fyd, ty)) {
                                if (fxd > -1.0 && fxd < w && fyd > -1.0 && fyd < h)
                                    copyPixel<B>(d + static_cast<std::size_t>(X) * B,
                                                 rows[ty] + static_cast<std::size_t>(tx) * B);
                                return;
                            }
                            const long double fx = colX[X] + rowX;
                            const long double fy = rowY - colY[X];
                            // Range test before the conversion: trunc towards zero keeps (-1, 0) at column 0.
                            if (!(fx > -1.0L && fx < w && fy > -1.0L && fy < h))
                                return;
                            const int xs = truncIndex(fx), ys = truncIndex(fy);
                            if (xs < w && ys < h)
                                copyPixel<B>(d + static_cast<std::size_t>(X) * B,
                                             in->GetLine(ys) + static_cast<std::size_t>(xs) * B);
                        };
                        if (inner.begin >= inner.end) {
                            for (int X = outer.begin; X < outer.end; ++X)
                                checked(X);
                            return;
                        }
                        for (int X = outer.begin; X < inner.begin; ++X)
                            checked(X);
                        for (int X = inner.begin; X < inner.end; ++X) {
                            // Inside the picture both coordinates are in range: one branch per pixel.
                            int tx, ty;
                            const double fxd = cxd[X] + rowXd, fyd = rowYd - cyd[X];
                            const bool clearX = clearOfWholeInRange(fxd, tx);
                            const bool clearY = clearOfWholeInRange(fyd, ty);
                            if (clearX & clearY)
                                copyPixel<B>(d + static_cast<std::size_t>(X) * B,
                                             rows[ty] + static_cast<std::size_t>(tx) * B);
                            else
                                checked(X);
                        }
                        for (int X = inner.end; X < outer.end; ++X)
                            checked(X);
                    });
                }
            }
        });
    });
    return 1;
}

int CLQIPGeometry::Resize(CSize size, int keepAspect, LQIPInterpolation interpolation)
{
    if (interpolation != LQIPI_NEARESTNEIGHBOR)
        return 0;
    return Resize_NearestNeighbor(size, keepAspect);
}

int CLQIPGeometry::Resize(double factor, LQIPInterpolation)
{
    if (!CheckImage())
        return 0;
    const CRect& r = *GetAOIRect();
    const double w = std::round(r.Width() * factor), h = std::round(r.Height() * factor);
    if (!(w >= 1.0 && h >= 1.0 && w <= 1e9 && h <= 1e9))
        return 0;
    return Resize_NearestNeighbor(CSize(static_cast<int>(w), static_cast<int>(h)), 0);
}

int CLQIPGeometry::Resize_NearestNeighbor(CSize size, int keepAspect)
{
    if (!CheckImage())
        return 0;
    CLQImage* src = GetSrcImage();
    CLQImage* dst = GetDstImage();
    const CRect r = *GetAOIRect();
    if (r.IsRectEmpty())
        return 0;
    double W = size.cx, H = size.cy;
    if (keepAspect) {
        const double w = src->Width(), h = src->Height();
        if (w > h)
            H = std::round(h / w * size.cx);
        else
            W = std::round(w / h * size.cy);
    }
    if (!(W >= 1.0 && H >= 1.0 && W <= 1e9 && H <= 1e9))
        return 0;
    const int dw = static_cast<int>(W), dh = static_cast<int>(H);
    // Source positions advance by one step per column (row) from the AOI's corner; the clamp only guards
    // against the sum creeping past the last pixel by rounding.
    std::vector<int> xs(dw), ys(dh);
    const double stepX = static_cast<double>(r.Width()) / dw, stepY = static_cast<double>(r.Height()) / dh;
    double p = r.left;
    for (int i = 0; i < dw; ++i, p += stepX)
        xs[i] = std::clamp(static_cast<int>(std::floor(p)), static_cast<int>(r.left),
                           static_cast<int>(r.right) - 1);
    p = r.top;
    for (int i = 0; i < dh; ++i, p += stepY)
        ys[i] = std::clamp(static_cast<int>(std::floor(p)), static_cast<int>(r.top),
                           static_cast<int>(r.bottom) - 1);

    std::unique_ptr<CLQImage> hold;
    const CLQImage* in = readable(src, dst, hold);
    if (!makeResult(*dst, *in, dw, dh))
        return 0;
    SetPalette();
    if (in->GetByteCount() == 1) {
        resizeGray(*in, *dst, xs, ys);
        return 1;
    }
    withPixelSize(in->GetByteCount(), [&]<int B>() {
        lqip::ForEachRowBand(
            0, dh, dw,
            [&](int ya, int yb) {
                for (int y = ya; y < yb; ++y) {
                    BYTE* d = dst->GetLine(y);
                    if (y > ya && ys[y] == ys[y - 1]) {
                        std::memcpy(d, dst->GetLine(y - 1), static_cast<std::size_t>(dw) * B);
                        continue;
                    }
                    // Locals: the byte stores may alias anything, so members and vector internals would
                    // be reloaded per pixel.
                    const BYTE* s = in->GetLine(ys[y]);
                    const int* col = xs.data();
                    const int n = dw;
                    for (int x = 0; x < n; ++x)
                        copyPixel<B>(d + static_cast<std::size_t>(x) * B,
                                     s + static_cast<std::size_t>(col[x]) * B);
                }
            },
            kResizeGrain);
    });
    return 1;
}

int CLQIPGeometry::Resize8b(BYTE**, BYTE**, CRect, CRect, LQIPInterpolation) { return 0; }
int CLQIPGeometry::Resize8b3(BYTE**, BYTE**, CRect, CRect, LQIPInterpolation) { return 0; }
int CLQIPGeometry::Resize16b(WORD**, WORD**, CRect, CRect, LQIPInterpolation) { return 0; }
int CLQIPGeometry::Resize32b4(DWORD**, DWORD**, CRect, CRect, LQIPInterpolation) { return 0; }
int CLQIPGeometry::Resize32bf(float**, float**, CRect, CRect, LQIPInterpolation) { return 0; }
int CLQIPGeometry::Resize64b4(uint64_t**, uint64_t**, CRect, CRect, LQIPInterpolation) { return 0; }
