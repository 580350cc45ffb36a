#pragma once
// A Hough search for one circle in an 8-bit grey image: centre and radius in pixels (x right, y down,
// the centre of pixel (0, 0) at (0, 0)).
//
// CalculateHough runs OpenCV's gradient Hough circle search (cv::HoughCircles, HOUGH_GRADIENT) with
// these arguments:
// - aperture: the image is first smoothed by a Gaussian of aperture x aperture pixels (an even value
//   is taken as the next odd one; 1 or less: no smoothing);
// - minRadius: the smallest radius looked for (cv minRadius; 0: none); there is no largest;
// - edgeThreshold: the upper threshold of the Canny edge detector inside the search (cv param1; the
//   lower one is half of it);
// - accumulatorThreshold: the votes a centre needs (cv param2);
// - accumulator resolution 1 (cv dp), centres at least an eighth of the image's smaller side apart.
// The strongest circle (most votes) wins.

#include <lqmath/lqmath_export.h>

#include <lqdata/LQPointF.h>

class CLQGImage;

class LQMATH_EXPORT CLQOptimumCircle
{
public:
    // 1 with the circle found (centre also into `centre` when given), 0 when the image is empty or
    // holds no circle, or an argument is out of range (negative radius, thresholds below 1); the
    // previous circle is kept then.
    int CalculateHough(const CLQGImage& image, int aperture, int minRadius, int edgeThreshold,
                       int accumulatorThreshold, LQPointF* centre);

    LQPointF GetCenter() const { return m_centre; }
    float GetRadius() const { return m_radius; }

private:
    LQPointF m_centre;
    float m_radius = 0.0f;
};
