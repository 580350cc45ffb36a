#pragma once
// An OpenCV view of our images, for tests that check an operator against OpenCV. Kept apart from
// TestImages.h so that only those tests need OpenCV.

#include <lqdata/CLQImage.h>

#include <opencv2/core.hpp>

#include <cstring>

namespace lqtest {

// Rows are stored bottom-up with their own stride, so the view copies row by row.
inline cv::Mat ToMat(const CLQImage& img, int type)
{
    cv::Mat m(img.Height(), img.Width(), type);
    const std::size_t bytes = static_cast<std::size_t>(img.Width()) * img.GetByteCount();
    for (int y = 0; y < img.Height(); ++y)
        std::memcpy(m.ptr(y), img.GetLine(y), bytes);
    return m;
}

// Number of bytes that differ between the image and the matrix inside [x0, x1) x [y0, y1).
inline int CountDiff(const CLQImage& img, const cv::Mat& m, int x0, int y0, int x1, int y1)
{
    int diff = 0;
    const int bpp = img.GetByteCount();
    for (int y = y0; y < y1; ++y)
        for (int i = x0 * bpp; i < x1 * bpp; ++i)
            diff += img.GetLine(y)[i] != m.ptr(y)[i];
    return diff;
}

} // namespace lqtest
