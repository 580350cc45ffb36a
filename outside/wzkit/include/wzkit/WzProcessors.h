#pragma once
// The image kit's processors by number, labelling, grey conversion, mean and threshold.

#include <wzkit/wzkit_export.h>

#include <opencv2/core.hpp>

#include <vector>

// Processor numbers of the kit. 8- and 16-bit images give 16-bit results that saturate to 0..65535; the
// accumulations and smoothings also take 32-bit integer images and give 32-bit results, so that sums
// which would saturate 16 bits keep their size.
enum WzProcessor : int
{
    // Mean of the kernel-size square, rounded; 8-, 16- or 32-bit in, the same depth out.
    WZPROC_SMOOTH = 10143,
    // The same smoothing, changing only the pixels where the mask is nonzero (all without a mask); any
    // depth and 1 to 4 channels, so it also smooths colour and float images.
    WZPROC_SMOOTH_MASKED = 10145,
    // Unnormalised sum over the kernel-size square ("soft" accumulation).
    WZPROC_BOX_SUM = 10148,
    // 255 where the label differs anywhere within the kernel-size square, else 0; 8- or 16-bit labels
    // in, 8-bit out.
    WZPROC_LABEL_CHANGE = 10152,
    // Absolute 3 x 3 Laplacian (4-neighbour kernel, edges replicated); 16-bit out.
    WZPROC_ABS_LAPLACIAN = 10159,
    // Sum of squared values over the kernel-size square ("coarse" accumulation).
    WZPROC_BOX_SUM_SQUARED = 10160,
};

// Runs a processor on a single-channel image (WZPROC_SMOOTH_MASKED: 1 to 4 channels) into dst (a fresh
// image unless dst is src). kernelSize: odd and at least 1; the Laplacian takes 3 only. mask: empty or 8-bit
// of src's size. false, dst untouched, for an unknown processor, a wrong kernel size, depth or mask.
WZKIT_EXPORT bool WzFilterDirect(int processor, const cv::Mat& src, cv::Mat& dst, int kernelSize,
                                 const cv::Mat& mask = cv::Mat());

// 8-connected components of the nonzero pixels of an 8-bit image: labels (32-bit, 0 background, 1..count)
// and each component's bounding rectangle at index label - 1. Returns the count; -1 for another input.
WZKIT_EXPORT int WzLabel(const cv::Mat& binary, cv::Mat& labels, std::vector<cv::Rect>& rects);

// 8-bit grey from 8-bit grey, BGR or BGRA (integer luma (307 R + 604 G + 113 B) >> 10, as the image
// library's). An empty image for another input.
WZKIT_EXPORT cv::Mat WzToGray(const cv::Mat& image);

// Mean of a single-channel image, 0 when empty.
WZKIT_EXPORT double WzMean(const cv::Mat& image);

// 8-bit mask: 255 where lower <= value <= upper, else 0; single-channel input of any depth.
WZKIT_EXPORT cv::Mat WzThreshold(const cv::Mat& image, double lower, double upper);
