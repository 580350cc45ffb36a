#pragma once
// Synthetic edges of known sub-pixel position for the edge-accuracy tests. Header-only: a test that
// includes it links lqData.

#include <testsupport/TestImages.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

namespace lqtest {

// A gray image of an ideal step blurred by a normal kernel of `sigma` pixels: the pixel (x, y), whose
// centre lies at the whole coordinates x, y, holds low + contrast * Phi(d / sigma) plus normal noise of
// sigma `noise` gray levels (seeded), rounded and clamped to 0..255. d(x, y) is the signed distance from
// the edge, positive on the bright side.
inline CLQGImage MakeBlurredEdge(int width, int height, const std::function<double(double, double)>& d,
                                 double sigma, int low, int contrast, double noise = 0, unsigned seed = 1)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
    return MakeGray(width, height, [&](int x, int y) {
        const double phi = 0.5 * std::erfc(-d(x, y) / (sigma * std::sqrt(2.0)));
        const double v = low + contrast * phi + (noise > 0 ? gauss(rng) : 0.0);
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
    });
}

// Signed distance from the straight line through (x0, y0) running at `degrees` from the x axis (image
// coordinates, y down), positive on the side of its normal (-sin, cos): below a line at 0 degrees.
inline std::function<double(double, double)> LineDistance(double x0, double y0, double degrees)
{
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double nx = -std::sin(a), ny = std::cos(a);
    return [=](double x, double y) { return (x - x0) * nx + (y - y0) * ny; };
}

// Signed distance from the circle of radius r about (cx, cy), positive inside.
inline std::function<double(double, double)> CircleDistance(double cx, double cy, double r)
{
    return [=](double x, double y) { return r - std::hypot(x - cx, y - cy); };
}

} // namespace lqtest
