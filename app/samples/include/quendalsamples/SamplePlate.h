#pragma once
// The program's sample image, a machined plate seen in transmitted light: a dark plate with straight
// edges (a chamfered, slightly turned rectangle) and through holes on a bright background, blurred as a
// lens would and with sensor noise. This table is the plate's true geometry: the build renders the image
// from it, and tests measure the image against it. Pixel centres lie at integer coordinates, x to the
// right and y down from the top-left pixel.

#include <cstdint>

namespace QuendalSample {

constexpr int kWidth = 2592;
constexpr int kHeight = 1944;
// Grey levels of the background and of the plate before blur and noise.
constexpr double kBackgroundGrey = 205.0;
constexpr double kPlateGrey = 55.0;
// Gaussian blur (standard deviation in pixels) and noise (standard deviation in grey levels).
constexpr double kBlurSigma = 1.2;
constexpr double kNoiseSigma = 2.5;
constexpr std::uint64_t kNoiseSeed = 20261228;

struct Point
{
    double x;
    double y;
};

// The plate's outline, a convex polygon, clockwise on the screen.
constexpr Point kPlateCorners[] = {
    {309.114, 220.630}, {2168.196, 279.054}, {2323.092, 444.001}, {2282.886, 1723.370}, {263.883, 1659.920},
};

struct Hole
{
    Point centre;
    double radius;
};

constexpr Hole kHoles[] = {
    {{700.25, 620.40}, 150.0},   {{1296.60, 640.15}, 95.5},   {{1850.35, 700.80}, 170.25},
    {{640.80, 1300.55}, 60.75},  {{1250.45, 1290.30}, 210.0}, {{1880.10, 1380.65}, 120.4},
    {{1000.00, 1000.00}, 40.25},
};

// The image file in the program's "Samples/" folder.
constexpr char kFileName[] = "Plate.png";

} // namespace QuendalSample
