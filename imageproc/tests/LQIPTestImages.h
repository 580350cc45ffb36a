#pragma once
// Small image builders and an OpenCV view of our images for the operator tests.

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <opencv2/core.hpp>

#include <cstring>
#include <random>

namespace lqiptest {

inline CLQImage Make(int model, int w, int h, BYTE fill = 0)
{
    CLQImage img;
    img.Create(model, w, h, 1);
    if (fill)
        for (int y = 0; y < h; ++y)
            std::memset(img.GetLine(y), fill, static_cast<std::size_t>(w) * img.GetByteCount());
    return img;
}

inline CLQImage Random(int model, int w, int h, unsigned seed, int levels = 256)
{
    CLQImage img = Make(model, w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y) {
        BYTE* p = img.GetLine(y);
        for (int i = 0; i < w * img.GetByteCount(); ++i)
            p[i] = static_cast<BYTE>(rng() % levels * (255 / (levels - 1)));
    }
    return img;
}

inline BYTE& At(CLQImage& img, int x, int y, int channel = 0)
{
    return img.GetLine(y)[static_cast<std::size_t>(x) * img.GetByteCount() + channel];
}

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

} // namespace lqiptest
