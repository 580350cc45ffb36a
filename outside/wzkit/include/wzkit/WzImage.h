#pragma once
// Canvas, resampling and quarter turns of the image kit. Images are cv::Mat: 8-bit grey (CV_8UC1), 16-bit
// (CV_16UC1), float (CV_32FC1) and the 4-byte canvas (CV_8UC4) whose bytes are blue, green, red and a
// coverage byte: 0 empty, anything else covered.

#include <wzkit/wzkit_export.h>

#include <opencv2/core.hpp>

// Zoom levels 5 to 8 scale by 0.125, 0.25, 0.5 and 1; any other level gives 0.
WZKIT_EXPORT double WzZoomFactor(int level);

// Grows a side by a positive margin and crops it by a negative one (l columns on the left, t rows on top,
// r on the right, b at the bottom). New pixels of a canvas are empty with the colour's blue, green, red;
// new pixels of any other image take colour[0] in every channel. Crops past the opposite side leave an
// empty image.
WZKIT_EXPORT cv::Mat WzResizeMargins(const cv::Mat& image, int l, int t, int r, int b,
                                     const cv::Scalar& colour);

// Resampled to trunc(width x f) by trunc(height x f) for the level's factor f: each pixel is the mean of
// its 1/f x 1/f block, so a block-aligned part of the image gives the same pixels as the whole. Empty for
// an unknown level or a result without pixels.
WZKIT_EXPORT cv::Mat WzResizeToLevel(const cv::Mat& image, int level);
// Resampled to the size; empty for a size without pixels.
WZKIT_EXPORT cv::Mat WzResizeTo(const cv::Mat& image, cv::Size size);

// Turned clockwise by 0, 90, 180 or 270 degrees; other angles give an empty image.
WZKIT_EXPORT cv::Mat WzRotateClockwise(const cv::Mat& image, int degrees);

// 8-bit mask of the area of a canvas, 255 where covered; parts of the area outside the canvas count as
// empty. bounds receives the bounding rectangle of the covered pixels relative to the area (empty when
// nothing is covered).
WZKIT_EXPORT cv::Mat WzCoverageMask(const cv::Mat& canvas, const cv::Rect& area, cv::Rect* bounds);

// Bounding rectangle of the covered pixels of a canvas; empty when nothing is covered.
WZKIT_EXPORT cv::Rect WzCoveredBounds(const cv::Mat& canvas);
