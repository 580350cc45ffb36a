#include <wzkit/WzProcessors.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <limits>

namespace {

bool isOddSize(int size) { return size >= 1 && size % 2 == 1; }

bool isGrey(const cv::Mat& m) { return !m.empty() && m.channels() == 1; }

bool isGrey8or16(const cv::Mat& m) { return isGrey(m) && (m.depth() == CV_8U || m.depth() == CV_16U); }

bool isGreyInteger(const cv::Mat& m) { return isGrey8or16(m) || (isGrey(m) && m.depth() == CV_32S); }

cv::Mat saturate16(const cv::Mat& m)
{
    cv::Mat out;
    m.convertTo(out, CV_16U);
    return out;
}

// Whether the sums of size x size windows of a 32-bit image's values (or of their squares) fit 32 bits,
// so that they can be summed exactly in integers.
bool sumsFit32(const cv::Mat& src, int size, bool squared)
{
    double lowest = 0.0, highest = 0.0;
    cv::minMaxLoc(src, &lowest, &highest);
    const double largest = std::max(-lowest, highest);
    return (squared ? largest * largest : largest) * size * size <= double(std::numeric_limits<int>::max());
}

// Plain sums of 16-bit values over windows up to 15 x 15 stay below 2^24, exact in float; other squares
// and 32-bit sums that might not fit 32 bits are summed in double, so that nothing overflows or rounds
// (a running float sum would leave a residue in flat areas after strong detail) before the result is
// stored.
cv::Mat boxSum(const cv::Mat& src, int size, bool squared)
{
    const bool wideSource = src.depth() == CV_32S;
    cv::Mat sum;
    if (wideSource && sumsFit32(src, size, squared)) {
        cv::boxFilter(squared ? cv::Mat(src.mul(src)) : src, sum, CV_32S, cv::Size(size, size),
                      cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
        return sum;
    }
    cv::Mat wide;
    src.convertTo(wide, squared || wideSource || size > 15 ? CV_64F : CV_32F);
    if (squared)
        wide = wide.mul(wide);
    cv::boxFilter(wide, sum, wide.depth(), cv::Size(size, size), cv::Point(-1, -1), false,
                  cv::BORDER_REPLICATE);
    if (!wideSource)
        return saturate16(sum);
    // The conversion from double does not saturate by itself.
    cv::Mat clamped = cv::min(cv::max(sum, double(std::numeric_limits<int>::min())),
                              double(std::numeric_limits<int>::max()));
    cv::Mat out;
    clamped.convertTo(out, CV_32S);
    return out;
}

cv::Mat smooth(const cv::Mat& src, int size)
{
    cv::Mat out;
    // 8-bit sums of windows up to 15 x 15 are exact in 16 bits, and a window's mean is never within
    // 1/450 of a half, far beyond the float scaling's error: rounded as exactly, without a float image.
    if (src.depth() == CV_8U && size <= 15) {
        cv::Mat sum;
        cv::boxFilter(src, sum, CV_16U, cv::Size(size, size), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
        sum.convertTo(out, src.type(), 1.0 / (size * size));
        return out;
    }
    if (src.depth() == CV_32F || src.depth() == CV_64F) {
        cv::blur(src, out, cv::Size(size, size), cv::Point(-1, -1), cv::BORDER_REPLICATE);
        return out;
    }
    // Integer images round the mean rather than letting the filter's fixed-point path decide; float
    // holds the sums of 16-bit windows up to 15 x 15 exactly, 32-bit integers or double those of 32-bit
    // values.
    if (src.depth() == CV_32S && sumsFit32(src, size, false)) {
        cv::boxFilter(src, out, CV_32S, cv::Size(size, size), cv::Point(-1, -1), false, cv::BORDER_REPLICATE);
        out.convertTo(out, CV_32S, 1.0 / (size * size));
        return out;
    }
    cv::Mat wide;
    src.convertTo(wide, size > 15 || src.depth() == CV_32S ? CV_64F : CV_32F);
    cv::blur(wide, wide, cv::Size(size, size), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    wide.convertTo(out, src.type());
    return out;
}

cv::Mat labelChange(const cv::Mat& labels, int size)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(size, size));
    cv::Mat low, high;
    cv::erode(labels, low, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(labels, high, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::Mat changed;
    cv::compare(low, high, changed, cv::CMP_NE);
    return changed;
}

} // namespace

bool WzFilterDirect(int processor, const cv::Mat& src, cv::Mat& dst, int kernelSize, const cv::Mat& mask)
{
    if (!isOddSize(kernelSize) || src.empty())
        return false;
    if (!mask.empty() && (mask.type() != CV_8UC1 || mask.size() != src.size()))
        return false;
    cv::Mat out;
    switch (processor) {
    case WZPROC_ABS_LAPLACIAN: {
        if (kernelSize != 3 || !isGrey8or16(src))
            return false;
        // 8-bit responses lie within +-1020, exact in 16 bits.
        cv::Mat response;
        cv::Laplacian(src, response, src.depth() == CV_8U ? CV_16S : CV_32F, 1, 1.0, 0.0,
                      cv::BORDER_REPLICATE);
        out = saturate16(cv::abs(response));
        break;
    }
    case WZPROC_BOX_SUM:
    case WZPROC_BOX_SUM_SQUARED:
        if (!isGreyInteger(src))
            return false;
        out = boxSum(src, kernelSize, processor == WZPROC_BOX_SUM_SQUARED);
        break;
    case WZPROC_SMOOTH:
        if (!isGreyInteger(src))
            return false;
        out = smooth(src, kernelSize);
        break;
    case WZPROC_SMOOTH_MASKED: {
        if (src.channels() > 4)
            return false;
        out = smooth(src, kernelSize);
        if (!mask.empty()) {
            // Unmasked pixels keep the source. The smoothing went to an image of its own, so dst that is
            // src takes it in place.
            if (dst.data == src.data && dst.size() == src.size() && dst.type() == src.type() &&
                dst.step == src.step) {
                out.copyTo(dst, mask);
                return true;
            }
            cv::Mat merged = src.clone();
            out.copyTo(merged, mask);
            out = merged;
        }
        break;
    }
    case WZPROC_LABEL_CHANGE:
        if (!isGrey8or16(src))
            return false;
        out = labelChange(src, kernelSize);
        break;
    default:
        return false;
    }
    dst = out;
    return true;
}

int WzLabel(const cv::Mat& binary, cv::Mat& labels, std::vector<cv::Rect>& rects)
{
    if (binary.type() != CV_8UC1)
        return -1;
    rects.clear();
    if (binary.empty()) {
        labels.release();
        return 0;
    }
    cv::Mat stats, centroids;
    const int count = cv::connectedComponentsWithStats(binary, labels, stats, centroids, 8, CV_32S);
    for (int i = 1; i < count; ++i)
        rects.emplace_back(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
    return count - 1;
}

cv::Mat WzToGray(const cv::Mat& image)
{
    if (image.empty() || image.depth() != CV_8U)
        return {};
    if (image.channels() == 1)
        return image.clone();
    if (image.channels() != 3 && image.channels() != 4)
        return {};
    cv::Mat grey(image.size(), CV_8UC1);
    const int step = image.channels();
    for (int y = 0; y < image.rows; ++y) {
        const uchar* in = image.ptr<uchar>(y);
        uchar* out = grey.ptr<uchar>(y);
        for (int x = 0; x < image.cols; ++x, in += step)
            out[x] = static_cast<uchar>((307 * in[2] + 604 * in[1] + 113 * in[0]) >> 10);
    }
    return grey;
}

double WzMean(const cv::Mat& image)
{
    if (image.empty())
        return 0.0;
    return cv::mean(image)[0];
}

cv::Mat WzThreshold(const cv::Mat& image, double lower, double upper)
{
    if (image.empty() || image.channels() != 1)
        return {};
    cv::Mat mask;
    cv::inRange(image, cv::Scalar(lower), cv::Scalar(upper), mask);
    return mask;
}
