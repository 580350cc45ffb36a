/*
 * Copies the image into an 8-bit matrix, blurs it if asked, and keeps the strongest circle of
 * OpenCV's gradient Hough transform as the object's centre and radius.
 */
#include <lqmath/CLQOptimumCircle.h>

#include <lqdata/CLQGImage.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

int CLQOptimumCircle::CalculateHough(const CLQGImage& image, int aperture, int minRadius, int edgeThreshold,
                                     int accumulatorThreshold, LQPointF* centre)
{
    const int width = image.Width(), height = image.Height();
    if (width < 1 || height < 1 || minRadius < 0 || edgeThreshold < 1 || accumulatorThreshold < 1)
        return 0;
    cv::Mat gray(height, width, CV_8UC1);
    // Row by row, so the source's line pitch may differ from its width.
    for (int y = 0; y < height; ++y)
        std::memcpy(gray.ptr(y), image.GetLine(y), static_cast<std::size_t>(width));
    if (aperture > 1) {
        // GaussianBlur takes only odd kernel sizes: an aperture of 4 becomes 5.
        const int k = aperture % 2 ? aperture : aperture + 1;
        cv::GaussianBlur(gray, gray, cv::Size(k, k), 0.0);
    }
    std::vector<cv::Vec3f> circles;
    try {
        // Centres lie at least an eighth of the shorter side apart, 60 pixels for 640 x 480; the
        // final 0 sets no explicit maximum radius.
        cv::HoughCircles(gray, circles, cv::HOUGH_GRADIENT, 1.0, std::max(1, std::min(width, height) / 8),
                         edgeThreshold, accumulatorThreshold, minRadius, 0);
    } catch (const cv::Exception&) {
        return 0;
    }
    // OpenCV lists the circles by their votes, strongest first.
    if (circles.empty() || !std::isfinite(circles[0][0]) || !std::isfinite(circles[0][1]) ||
        !(circles[0][2] > 0.0f))
        return 0;
    // Reached only on success: a return of 0 leaves both members and *centre unchanged.
    m_centre = LQPointF(circles[0][0], circles[0][1]);
    m_radius = circles[0][2];
    if (centre)
        *centre = m_centre;
    return 1;
}
