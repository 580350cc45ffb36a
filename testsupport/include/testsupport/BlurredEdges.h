#pragma once
// Synthetic grey images of edges as a camera sees them: an ideal edge blurred by a normal kernel of
// sigma `blur` pixels, `contrast` grey levels from dark to bright, plus normally distributed noise of
// sigma `noise` drawn from a seeded generator. Pixel (x, y) is sampled at its centre (x, y). Header-only:
// a test that includes it links lqData.

#include <testsupport/TestImages.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace lqtest {

struct EdgeLook
{
    double blur = 1.0;
    double contrast = 200.0;
    double noise = 2.0;
    double dark = 28.0;
    unsigned seed = 1;
};

// Dark spots (disks of grey `dark`) painted over the image after the edge and before the noise.
struct DarkSpot
{
    double x = 0.0;
    double y = 0.0;
    double radius = 1.5;
};

// A signed distance from the edge (positive on the bright side) to the image.
inline CLQGImage MakeBlurredEdge(int width, int height, const EdgeLook& look,
                                 const std::function<double(double, double)>& signedDistance,
                                 const std::vector<DarkSpot>& spots = {})
{
    std::mt19937 rng(look.seed);
    std::normal_distribution<double> noise(0.0, look.noise > 0.0 ? look.noise : 1.0);
    return MakeGray(width, height, [&](int x, int y) {
        const double d = signedDistance(x, y);
        // The normal kernel across a straight edge gives the normal distribution function.
        double v = look.dark + look.contrast * 0.5 * std::erfc(-d / (look.blur * std::sqrt(2.0)));
        for (const DarkSpot& s : spots)
            if (std::hypot(x - s.x, y - s.y) <= s.radius)
                v = look.dark;
        if (look.noise > 0.0)
            v += noise(rng);
        return static_cast<int>(std::clamp(std::lround(v), 0L, 255L));
    });
}

// A bright disk of radius r about (cx, cy) on a dark ground.
inline CLQGImage MakeBlurredDisk(int width, int height, double cx, double cy, double r, const EdgeLook& look,
                                 const std::vector<DarkSpot>& spots = {})
{
    return MakeBlurredEdge(
        width, height, look, [=](double x, double y) { return r - std::hypot(x - cx, y - cy); }, spots);
}

// A straight edge through (px, py) whose bright side lies left of the direction `degrees` (image
// angles: from +x towards +y).
inline CLQGImage MakeBlurredLine(int width, int height, double px, double py, double degrees,
                                 const EdgeLook& look, const std::vector<DarkSpot>& spots = {})
{
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double nx = std::sin(a), ny = -std::cos(a);
    return MakeBlurredEdge(
        width, height, look, [=](double x, double y) { return (x - px) * nx + (y - py) * ny; }, spots);
}

} // namespace lqtest
