// Renders the sample plate of <quendalsamples/SamplePlate.h> into an 8-bit grey PNG:
// QuendalRenderSample <output.png>

#include <quendalsamples/SamplePlate.h>

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

using namespace QuendalSample;

// Signed distance from the point to the plate's material: negative inside it, positive outside (in a hole
// or beyond an edge). Inside the convex outline the edge term is exact; beyond a corner it is close
// enough for the one-pixel ramp that draws the edge.
double materialDistance(double x, double y)
{
    constexpr int n = static_cast<int>(std::size(kPlateCorners));
    double outline = -1e9;
    for (int i = 0; i < n; ++i) {
        const Point a = kPlateCorners[i];
        const Point b = kPlateCorners[(i + 1) % n];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double length = std::hypot(dx, dy);
        // Clockwise on the screen (y down): the inside gives a negative cross product with every edge.
        outline = std::max(outline, ((x - a.x) * dy - (y - a.y) * dx) / length);
    }
    double d = outline;
    for (const Hole& h : kHoles)
        d = std::max(d, h.radius - std::hypot(x - h.centre.x, y - h.centre.y));
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: QuendalRenderSample <output.png>\n";
        return 2;
    }
    cv::Mat image(kHeight, kWidth, CV_32F);
    image.forEach<float>([](float& value, const int* at) {
        // The share of the pixel covered by material, from a one-pixel ramp across the boundary.
        const double cover = std::clamp(0.5 - materialDistance(at[1], at[0]), 0.0, 1.0);
        value = static_cast<float>(kBackgroundGrey + (kPlateGrey - kBackgroundGrey) * cover);
    });
    cv::GaussianBlur(image, image, cv::Size(0, 0), kBlurSigma);
    cv::Mat noise(kHeight, kWidth, CV_32F);
    cv::RNG rng(kNoiseSeed);
    rng.fill(noise, cv::RNG::NORMAL, 0.0, kNoiseSigma);
    image += noise;
    cv::Mat grey;
    image.convertTo(grey, CV_8U);
    if (!cv::imwrite(argv[1], grey)) {
        std::cerr << "QuendalRenderSample: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
