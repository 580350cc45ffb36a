/*
 * Fits a straight line through points by drawing them into a small raster and running a Hough line
 * detection on it. Each overload ends in fitWith, which settles trivial input, lets RasterFit map
 * points to cells and detect, then hands the first record to a callback that sets the end points
 * in point units. Double and 3D points go through float copies of X and Y. The result is 0 for
 * input that cannot be drawn, -1 when no line is detected, 1 for exactly two points and 2 for a
 * detected line.
 */
#include <lqip/LQLineBestFitHT.h>

#include <lqip/CLQIPHoughTransform.h>

#include <lqdata/CLQGImage.h>
#include <lqdata/LQNumeric.h>

#include <lqmath/Geometry2D.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The points drawn into a raster with the Hough detection run on it; raster cell = (x - minX) * scale.
struct RasterFit
{
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float scale = 1; // cells per unit
    float cell = 1;  // units per cell
    CLQGImage raster;
    // Gets the address of `raster` in run, so both live in one object, and fitWith keeps that
    // object until the end points are set.
    CLQIPHoughTransform hough;

    explicit RasterFit(int angleBins) : hough(angleBins) {}

    // 2 when a line was found, else the result the fit reports.
    int run(const LQPointF* points, int count, int maxRasterSize, float unitsPerPixel)
    {
        // Needs at least one point; fitWith has already turned away null and counts below 3. A
        // non-finite first point is caught by the first round of the loop.
        minX = maxX = points[0].X;
        minY = maxY = points[0].Y;
        for (int i = 0; i < count; ++i) {
            const LQPointF& p = points[i];
            if (!std::isfinite(p.X) || !std::isfinite(p.Y))
                return 0;
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // values.
        if (!(unitsPerPixel > 0.0f) || !std::isfinite(unitsPerPixel))
            return 0;
        const float inv = 1.0f / unitsPerPixel;
        const float spanX = (maxX - minX) * inv;
        const float spanY = (maxY - minY) * inv;
        const float longest = spanX > spanY ? spanX : spanY;
        // Zero means that all points coincide and give no direction; infinity or NaN means that
        // the span or its division by unitsPerPixel overflowed.
        if (longest == 0.0f || !std::isfinite(longest))
            return 0;
        // With unitsPerPixel 0.5, a longest span of 1000 units is 2000 pixels; for maxRasterSize
        // 500, k is 0.25, scale 2 * 0.25 = 0.5 and cell 2, so the points spread over 500 cells.
        float k = static_cast<float>(maxRasterSize) / longest;
        if (k > 1.0f)
            k = 1.0f; // shrink a wide spread, never enlarge
        // Reached with a zero or negative maxRasterSize, which would make scale useless and the
        // division for `cell` invalid.
        if (!(k > 0.0f))
            return 0;
        scale = inv * k;
        cell = 1.0f / scale;

        // w and h are the highest cell indices, hence the + 1 for the raster size: a span of 500
        // cells takes 501 columns, and points on a horizontal line still get one row.
        const int w = lq::Nearest(spanX * k);
        const int h = lq::Nearest(spanY * k);
        if (!raster.Create(w + 1, h + 1, 1))
            return 0;
        for (int i = 0; i < count; ++i) {
            // Float rounding may put the farthest point half a cell past the span.
            const int x = std::clamp(lq::Nearest((points[i].X - minX) * scale), 0, w);
            const int y = std::clamp(lq::Nearest((points[i].Y - minY) * scale), 0, h);
            // Points that fall into the same cell write the same value, so duplicates and dense
            // clusters give a cell no extra weight.
            raster.SetAt(x, y, 100);
        }

        hough.SetImage(&raster, 0, nullptr, nullptr);
        if (!hough.DetectLine())
            return -1;
        const CLQThetaRhoArray& records = *hough.GetThetaRhoArray();
        // The callbacks read the first record and its first points without a check of their own,
        // so result 2 must guarantee both.
        if (records.GetSize() == 0 || records[0]->m_firstPoints.GetSize() == 0)
            return -1;
        return 2;
    }

    // Inverse of the raster mapping, up to the rounding to whole cells: with cell 2 and minX 10,
    // raster x 40 becomes 90.
    LQPointF toUnits(const LQPointF& p) const { return LQPointF(p.X * cell + minX, p.Y * cell + minY); }
};

// Fits a line through `points`; `ends(fit, record)` sets the end points from the raster's strongest line.
template <class EndsFn>
int fitWith(LQPointF& first, LQPointF& second, const LQPointF* points, int count, int angleBins,
            int maxRasterSize, float unitsPerPixel, EndsFn ends)
{
    // Order matters: two points already define the line and are returned as given, before any
    // check of their values, the raster size or unitsPerPixel.
    if (!points || count < 2)
        return 0;
    if (count == 2) {
        first = points[0];
        second = points[1];
        return 1;
    }
    RasterFit fit(angleBins);
    const int result = fit.run(points, count, maxRasterSize, unitsPerPixel);
    if (result != 2)
        return result;
    ends(fit, *(*fit.hough.GetThetaRhoArray())[0]);
    return 2;
}

// Ends the line where the points end: each point is projected onto the detected line, and the
// outermost feet become `first` and `second`. All points take part, including those far from the
// line.
int fitBase(LQPointF& first, LQPointF& second, const LQPointF* points, int count, int angleBins,
            int maxRasterSize, float unitsPerPixel)
{
    return fitWith(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel,
                   [&](RasterFit& fit, const CLQThetaRho& record) {
                       const LQPointF a = fit.toUnits(record.m_firstPoints[0]);
                       const LQPointF b = fit.toUnits(record.m_secondPoints[0]);
                       // On a vertical line all feet share one X, so they are ordered by Y
                       // instead.
                       const bool vertical = a.X == b.X;
                       // Seeds for the search, deliberately swapped: `first` starts at the maximum
                       // and moves down, `second` at the minimum and moves up. Feet at X 2, 7 and
                       // 5 leave 2 in `first` and 7 in `second`.
                       first = LQPointF(fit.maxX, fit.maxY);
                       second = LQPointF(fit.minX, fit.minY);
                       for (int i = 0; i < count; ++i) {
                           LQPointF foot;
                           GetPerpendicularPoint(a, b, points[i], foot);
                           const float along = vertical ? foot.Y : foot.X;
                           if (along < (vertical ? first.Y : first.X))
                               first = foot;
                           if (along > (vertical ? second.Y : second.X))
                               second = foot;
                       }
                   });
}

// Ends the line at `rect` instead of at the outermost points. With exactly two points fitWith
// returns them directly and `rect` plays no part.
int fitRect(LQPointF& first, LQPointF& second, const LQPointF* points, int count, LQRectF rect, int angleBins,
            int maxRasterSize, float unitsPerPixel)
{
    return fitWith(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel,
                   [&](RasterFit& fit, const CLQThetaRho& record) {
                       const float theta = fit.hough.t2T(record.m_theta);
                       // The raster's line x' cos + y' sin = rho with x' = (x - minX) / cell, taken into
                       // point units.
                       const float rho = fit.hough.r2R(record.m_rhos[0]) * fit.cell +
                                         fit.minX * std::cos(theta) + fit.minY * std::sin(theta);
                       // Theta needs no conversion because cells are equally large in X and Y. For
                       // theta 0, a rho of 40 cells, cell 2 and minX 10, the line is x = 90.
                       LQF_GetBoundLine(first, second, theta, rho, rect);
                   });
}

// An empty result stands for null or a non-positive count; fitConverted passes it on as null,
// which fitWith answers with 0.
template <class P> std::vector<LQPointF> toFloat(const P* points, int count)
{
    std::vector<LQPointF> out;
    if (points && count > 0) {
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            out.emplace_back(static_cast<float>(points[i].X), static_cast<float>(points[i].Y));
    }
    return out;
}

// The fit is two-dimensional, so a 3D end point gets Z = 0.
template <class P> P fromFloat(const LQPointF& p)
{
    using E = typename P::LQValueElement;
    if constexpr (P::kDimension == 3)
        return P(static_cast<E>(p.X), static_cast<E>(p.Y), E(0));
    else
        return P(static_cast<E>(p.X), static_cast<E>(p.Y));
}

// Runs `fitFloat(first, second, points)` on float copies of `points` and converts the end points back.
template <class P, class FitFn>
int fitConverted(P& first, P& second, const P* points, int count, FitFn fitFloat)
{
    // Also keeps full double precision and the Z of 3D points, both of which the float copies
    // drop.
    if (points && count == 2) {
        // Returned as given, without the detour through float.
        first = points[0];
        second = points[1];
        return 1;
    }
    const std::vector<LQPointF> pts = toFloat(points, count);
    LQPointF f, s;
    const int result = fitFloat(f, s, pts.empty() ? nullptr : pts.data());
    // Assigned whatever the result is; only result 2 means that f and s hold a fitted line here.
    first = fromFloat<P>(f);
    second = fromFloat<P>(s);
    return result;
}

template <class P, class U>
int fitAny(P& first, P& second, const P* points, int count, int angleBins, int maxRasterSize, U unitsPerPixel)
{
    return fitConverted(first, second, points, count, [&](LQPointF& f, LQPointF& s, const LQPointF* pts) {
        return fitBase(f, s, pts, count, angleBins, maxRasterSize, static_cast<float>(unitsPerPixel));
    });
}

template <class P, class U>
int fitAnyRect(P& first, P& second, const P* points, int count, LQRectF rect, int angleBins,
               int maxRasterSize, U unitsPerPixel)
{
    return fitConverted(first, second, points, count, [&](LQPointF& f, LQPointF& s, const LQPointF* pts) {
        return fitRect(f, s, pts, count, rect, angleBins, maxRasterSize, static_cast<float>(unitsPerPixel));
    });
}

} // namespace

// Float points need no conversion and go to the fit without a copy.
int LQF_GetLineBestFitHT(LQPointF& first, LQPointF& second, const LQPointF* points, int count, int angleBins,
                         int maxRasterSize, float unitsPerPixel)
{
    return fitBase(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPointD& first, LQPointD& second, const LQPointD* points, int count, int angleBins,
                         int maxRasterSize, double unitsPerPixel)
{
    return fitAny(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel);
}

// Z is ignored in the fit: points that differ only in Z land in the same raster cell.
int LQF_GetLineBestFitHT(LQPoint3F& first, LQPoint3F& second, const LQPoint3F* points, int count,
                         int angleBins, int maxRasterSize, float unitsPerPixel)
{
    return fitAny(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPoint3D& first, LQPoint3D& second, const LQPoint3D* points, int count,
                         int angleBins, int maxRasterSize, double unitsPerPixel)
{
    return fitAny(first, second, points, count, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPointF& first, LQPointF& second, const LQPointF* points, int count, LQRectF rect,
                         int angleBins, int maxRasterSize, float unitsPerPixel)
{
    return fitRect(first, second, points, count, rect, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPointD& first, LQPointD& second, const LQPointD* points, int count, LQRectF rect,
                         int angleBins, int maxRasterSize, double unitsPerPixel)
{
    return fitAnyRect(first, second, points, count, rect, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPoint3F& first, LQPoint3F& second, const LQPoint3F* points, int count,
                         LQRectF rect, int angleBins, int maxRasterSize, float unitsPerPixel)
{
    return fitAnyRect(first, second, points, count, rect, angleBins, maxRasterSize, unitsPerPixel);
}

int LQF_GetLineBestFitHT(LQPoint3D& first, LQPoint3D& second, const LQPoint3D* points, int count,
                         LQRectF rect, int angleBins, int maxRasterSize, double unitsPerPixel)
{
    return fitAnyRect(first, second, points, count, rect, angleBins, maxRasterSize, unitsPerPixel);
}
