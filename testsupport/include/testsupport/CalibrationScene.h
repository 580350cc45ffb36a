#pragma once
// A workpiece under a camera whose truth is known, for the calibration tests: stage micrometer ticks,
// dot grids, discs and rings on the workpiece (in workpiece units, Y up), seen through a lens of a
// known pixel size (X and Y apart), a camera turned against the stage, a lens whose optical axis is
// shifted, the stage at a known position, with optional blur and noise. Header-only: a test that
// includes it links lqData.
//
// The stage position is the workpiece point under the image centre for an unshifted lens, so a
// feature moves in the image opposite to the stage. A workpiece vector v appears in the image (Y up)
// turned by -degrees and divided by the pixel size; the image Y grows downwards.

#include <testsupport/TestImages.h>

#include <lqdata/LQPointD.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace lqtest {

class CalibrationScene
{
public:
    int width = 640;
    int height = 480;
    double uppX = 0.5; // workpiece units per pixel along the image X axis
    double uppY = 0.5;
    double degrees = 0; // the camera turned against the stage, counter-clockwise with Y up
    LQPointD lensShift; // workpiece offset of the lens' optical axis from the stage position
    LQPointD stage;     // stage position, workpiece units
    double sigma = 0.7; // blur of every edge, pixels
    double noise = 0;   // normal noise, gray levels
    unsigned seed = 1;
    int low = 40;
    int contrast = 160;
    int supersample = 4; // samples a pixel side for the thin marks (ticks, dots)

    LQPointD Centre() const { return LQPointD(width / 2.0, height / 2.0); }

    // The image pixel (Y down) that shows the workpiece point.
    LQPointD PixelOf(LQPointD w) const
    {
        const double qx = w.X - stage.X - lensShift.X, qy = w.Y - stage.Y - lensShift.Y;
        const double t = -degrees * kPi / 180.0;
        const double cx = (std::cos(t) * qx - std::sin(t) * qy) / uppX;
        const double cy = (std::sin(t) * qx + std::cos(t) * qy) / uppY;
        const LQPointD c = Centre();
        return LQPointD(c.X + cx, c.Y - cy);
    }
    // The workpiece point an image pixel shows.
    LQPointD WorkpieceOf(LQPointD p) const
    {
        const LQPointD c = Centre();
        const double cx = (p.X - c.X) * uppX, cy = (c.Y - p.Y) * uppY;
        const double t = degrees * kPi / 180.0;
        return LQPointD(stage.X + lensShift.X + std::cos(t) * cx - std::sin(t) * cy,
                        stage.Y + lensShift.Y + std::sin(t) * cx + std::cos(t) * cy);
    }

    // A bright disc of that diameter about the workpiece point (an ellipse where the pixels are not
    // square), blurred by sigma pixels across its edge.
    CLQGImage Disc(LQPointD centre, double diameter) const { return Rings(centre, {0.0, diameter / 2}); }
    // A bright ring between the two radii.
    CLQGImage Ring(LQPointD centre, double inner, double outer) const
    {
        return Rings(centre, {inner, outer});
    }

    // A stage micrometer: `count` ticks `pitch` apart from `origin` along the workpiece direction
    // `along` (degrees), each a bright bar `tickLength` long and `tickWidth` wide across that direction.
    CLQGImage Ticks(LQPointD origin, double pitch, int count, double along, double tickLength,
                    double tickWidth) const
    {
        const double a = along * kPi / 180.0;
        const double ux = std::cos(a), uy = std::sin(a);
        return Covered([=](LQPointD w) {
            const double s = (w.X - origin.X) * ux + (w.Y - origin.Y) * uy;
            const double n = -(w.X - origin.X) * uy + (w.Y - origin.Y) * ux;
            if (std::fabs(n) > tickLength / 2)
                return false;
            const double k = std::round(s / pitch);
            return k >= 0 && k < count && std::fabs(s - k * pitch) <= tickWidth / 2;
        });
    }
    // The workpiece point of tick k.
    static LQPointD Tick(LQPointD origin, double pitch, double along, int k)
    {
        const double a = along * kPi / 180.0;
        return LQPointD(origin.X + k * pitch * std::cos(a), origin.Y + k * pitch * std::sin(a));
    }

    // Dots of that diameter on a grid of columns x rows, `pitch` apart, the first at `origin`.
    CLQGImage DotGrid(LQPointD origin, double pitch, int columns, int rows, double diameter) const
    {
        return Covered([=](LQPointD w) {
            const double i = std::round((w.X - origin.X) / pitch), j = std::round((w.Y - origin.Y) / pitch);
            if (i < 0 || j < 0 || i >= columns || j >= rows)
                return false;
            return std::hypot(w.X - origin.X - i * pitch, w.Y - origin.Y - j * pitch) <= diameter / 2;
        });
    }

private:
    static constexpr double kPi = 3.14159265358979323846;

    // Workpiece units per pixel step along the workpiece direction u: how far one pixel reaches.
    double Reach(double ux, double uy) const
    {
        // The image (Y up) direction of u, then its length in pixels of one workpiece unit.
        const double t = -degrees * kPi / 180.0;
        const double cx = (std::cos(t) * ux - std::sin(t) * uy) / uppX;
        const double cy = (std::sin(t) * ux + std::cos(t) * uy) / uppY;
        return 1.0 / std::hypot(cx, cy);
    }

    // Bright between radii[0] and radii[1] about the centre; the signed distance to the nearer edge is
    // turned into pixels along the radius, so the edge itself lies exactly on the circle.
    CLQGImage Rings(LQPointD centre, std::vector<double> radii) const
    {
        std::mt19937 rng(seed);
        std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
        return MakeGray(width, height, [&](int x, int y) {
            const LQPointD w = WorkpieceOf(LQPointD(x, y));
            const double dx = w.X - centre.X, dy = w.Y - centre.Y;
            const double r = std::hypot(dx, dy);
            const double reach = r > 0 ? Reach(dx / r, dy / r) : std::min(uppX, uppY);
            double d = (radii[1] - r) / reach;
            if (radii[0] > 0)
                d = std::min(d, (r - radii[0]) / reach);
            const double phi = 0.5 * std::erfc(-d / (sigma * std::sqrt(2.0)));
            const double v = low + contrast * phi + (noise > 0 ? gauss(rng) : 0.0);
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
        });
    }

    // The share of each pixel's samples inside the mark, bright on dark, plus noise.
    CLQGImage Covered(const std::function<bool(LQPointD)>& inside) const
    {
        std::mt19937 rng(seed);
        std::normal_distribution<double> gauss(0.0, noise > 0 ? noise : 1.0);
        const int n = std::max(1, supersample);
        return MakeGray(width, height, [&](int x, int y) {
            int hits = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    hits += inside(WorkpieceOf(LQPointD(x - 0.5 + (i + 0.5) / n, y - 0.5 + (j + 0.5) / n)));
            const double v = low + contrast * double(hits) / (n * n) + (noise > 0 ? gauss(rng) : 0.0);
            return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
        });
    }
};

} // namespace lqtest
