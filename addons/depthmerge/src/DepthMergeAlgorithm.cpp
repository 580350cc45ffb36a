#include "DepthMergeAlgorithm.h"

#include <wzkit/WzEstimator.h>
#include <wzkit/WzProcessors.h>

#include <lqip/CLQIPColorConversion.h>

#include <opencv2/imgproc.hpp>

#include <lqdata/CLQImage.h>
#include <lqdata/LQColorModel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace depthmerge {

namespace {

constexpr int kSearchRange = 64;
constexpr int kFocusWindow = 11;

bool supportedModel(int model) { return model == LQCM_GRAY8 || model == LQCM_RGB8 || model == LQCM_RGBA8; }

// The 8-bit grey copy through the image library's conversion; empty when it refuses the image.
cv::Mat greyCopy(const CLQImage& image)
{
    CLQImage grey;
    CLQIPColorConversion conversion;
    if (!conversion.SetImage(&grey, const_cast<CLQImage*>(&image), nullptr, nullptr) ||
        !conversion.CONVERTtoGRAY8() || grey.Width() != image.Width() || grey.Height() != image.Height())
        return {};
    cv::Mat out(grey.Height(), grey.Width(), CV_8UC1);
    for (int y = 0; y < grey.Height(); ++y)
        std::memcpy(out.ptr(y), grey.GetLine(y), static_cast<std::size_t>(grey.Width()));
    return out;
}

WzEstimatorSettings estimatorSettings()
{
    WzEstimatorSettings s;
    s.maxBlocks = 480;
    return s;
}

cv::Mat filtered(int processor, const cv::Mat& src, int size, const cv::Mat& mask = cv::Mat())
{
    cv::Mat dst;
    WzFilterDirect(processor, src, dst, size, mask);
    return dst;
}

// Where the label changes within 3 x 3 by more than one record. Neighbouring records of a series meet
// without a visible seam, and softening there would only blur the detail both of them hold.
cv::Mat seamMask(const cv::Mat& labels)
{
    const cv::Mat changed = filtered(WZPROC_LABEL_CHANGE, labels, 3);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3));
    cv::Mat low, high;
    cv::erode(labels, low, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::dilate(labels, high, kernel, cv::Point(-1, -1), 1, cv::BORDER_REPLICATE);
    cv::Mat jump = (high - low) > 1;
    return changed & jump;
}

void compose(const std::vector<const CLQImage*>& images, const std::vector<float>& heights,
             const std::vector<cv::Point>& placements, const cv::Mat& labels, cv::Mat& merged, cv::Mat& z)
{
    const int w = images[0]->Width();
    const int h = images[0]->Height();
    for (int y = 0; y < labels.rows; ++y) {
        const ushort* label = labels.ptr<ushort>(y);
        uchar* out = merged.ptr<uchar>(y);
        float* height = z.ptr<float>(y);
        for (int x = 0; x < labels.cols; ++x) {
            const int k = label[x];
            const int sx = x - placements[k].x;
            const int sy = y - placements[k].y;
            if (sx < 0 || sx >= w || sy < 0 || sy >= h)
                continue;
            const CLQImage& image = *images[k];
            const BYTE* pixel = image.GetLine(sy) + static_cast<std::ptrdiff_t>(sx) * image.GetByteCount();
            uchar* bgr = out + 4 * x;
            if (image.GetColorModel() == LQCM_GRAY8) {
                bgr[0] = bgr[1] = bgr[2] = pixel[0];
            } else {
                bgr[0] = pixel[0];
                bgr[1] = pixel[1];
                bgr[2] = pixel[2];
            }
            height[x] = heights[k];
        }
    }
}

} // namespace

int StepCount(int records, int align) { return (align ? records - 1 : 0) + 2 * records + 2; }

Result Check(const std::vector<const CLQImage*>& images)
{
    if (images.empty() || !images[0] || !images[0]->IsCreated())
        return Result::UnsupportedFormat;
    for (const CLQImage* image : images) {
        if (!image || !image->IsCreated())
            return Result::UnsupportedFormat;
        if (image->Width() != images[0]->Width() || image->Height() != images[0]->Height())
            return Result::SizesDiffer;
        if (!supportedModel(image->GetColorModel()))
            return Result::UnsupportedFormat;
    }
    return Result::Done;
}

cv::Mat FocusMeasure(const cv::Mat& grey, int imageStatus)
{
    // The Laplacian of 8-bit grey stays below 1021; its sums over the window, squared ones above all,
    // do not fit 16 bits on high-contrast detail, and saturated values would tie sharp and blurred records.
    cv::Mat focus;
    filtered(WZPROC_ABS_LAPLACIAN, grey, 3).convertTo(focus, CV_32S);
    focus = filtered(imageStatus == 1 ? WZPROC_BOX_SUM_SQUARED : WZPROC_BOX_SUM, focus, kFocusWindow);
    focus = filtered(WZPROC_SMOOTH, focus, 3);
    return filtered(WZPROC_SMOOTH_MASKED, focus, 3);
}

void Choose(const std::vector<cv::Mat>& focus, cv::Mat& labels, cv::Mat& best, cv::Mat& confidence)
{
    const cv::Size size = focus.front().size();
    labels.create(size, CV_16UC1);
    best.create(size, CV_32SC1);
    confidence.create(size, CV_8UC1);
    std::vector<const int*> rows(focus.size());
    for (int y = 0; y < size.height; ++y) {
        for (std::size_t i = 0; i < focus.size(); ++i)
            rows[i] = focus[i].ptr<int>(y);
        ushort* label = labels.ptr<ushort>(y);
        int* top = best.ptr<int>(y);
        uchar* sure = confidence.ptr<uchar>(y);
        for (int x = 0; x < size.width; ++x) {
            // The two largest values are all the descending order is needed for; ">=" lets the later
            // record win a tie and pushes the tied value into second place.
            // The measure is never negative.
            std::uint64_t first = 0, second = 0;
            unsigned k = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const auto v = static_cast<std::uint64_t>(rows[i][x]);
                if (v >= first) {
                    second = first;
                    first = v;
                    k = static_cast<unsigned>(i);
                } else if (v > second) {
                    second = v;
                }
            }
            label[x] = static_cast<ushort>(k);
            top[x] = static_cast<int>(first);
            sure[x] = second == 0
                          ? 0
                          : static_cast<uchar>(std::min<std::uint64_t>((first - second) * 255 / first, 255));
        }
    }
}

void SmoothChoice(cv::Mat& labels, const cv::Mat& confidence, const cv::Mat& best, int records)
{
    // Sums over the 3 x 3 neighbourhood with a zero border, which is skipping the neighbours outside.
    cv::Mat q, k, l;
    best.convertTo(q, CV_64F);
    confidence.convertTo(k, CV_64F);
    labels.convertTo(l, CV_64F, 1.0, 1.0);
    q = q.mul(k);
    cv::Mat s, t;
    cv::boxFilter(q, s, CV_64F, cv::Size(3, 3), cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
    cv::boxFilter(q.mul(l), t, CV_64F, cv::Size(3, 3), cv::Point(-1, -1), false, cv::BORDER_CONSTANT);
    for (int y = 0; y < labels.rows; ++y) {
        const double* sum = s.ptr<double>(y);
        const double* weighted = t.ptr<double>(y);
        ushort* out = labels.ptr<ushort>(y);
        for (int x = 0; x < labels.cols; ++x)
            if (sum[x] > 0.0)
                out[x] = static_cast<ushort>(
                    std::clamp(static_cast<int>(std::round(weighted[x] / sum[x])) - 1, 0, records - 1));
    }
}

Result Merge(const std::vector<const CLQImage*>& images, const std::vector<float>& heights,
             const Settings& settings, Progress& progress, Output& output)
{
    if (const Result checked = Check(images); checked != Result::Done)
        return checked;
    const int n = static_cast<int>(images.size());
    const int w = images[0]->Width();
    const int h = images[0]->Height();

    std::vector<cv::Mat> grey(images.size());
    for (int i = 0; i < n; ++i) {
        grey[i] = greyCopy(*images[i]);
        if (grey[i].empty())
            return Result::UnsupportedFormat;
    }

    std::vector<cv::Mat> measures(images.size());
    for (int i = 0; i < n; ++i)
        measures[i] = FocusMeasure(grey[i], settings.imageStatus);

    // Each record is matched against its neighbour, so the offsets add up along the series.
    std::vector<cv::Point> offsets(images.size(), cv::Point(0, 0));
    for (int i = 0; i + 1 < n; ++i) {
        cv::Point shift(0, 0);
        if (settings.align) {
            WzEstimatorSettings search = estimatorSettings();
            search.keepGoing = [&progress] { return progress.KeepGoing(); };
            const WzShift found = WzEstimateShift(grey[i], grey[i + 1], cv::Mat(), kSearchRange, search);
            shift = cv::Point(found.dx, found.dy);
        }
        offsets[i + 1] = offsets[i] + shift;
        if (settings.align && !progress.Step())
            return Result::Stopped;
    }
    cv::Point low = offsets[0], high = offsets[0];
    for (const cv::Point& o : offsets) {
        low = cv::Point(std::min(low.x, o.x), std::min(low.y, o.y));
        high = cv::Point(std::max(high.x, o.x), std::max(high.y, o.y));
    }
    const cv::Size frame(w + high.x - low.x, h + high.y - low.y);
    std::vector<cv::Point> placements;
    for (const cv::Point& o : offsets)
        placements.push_back(o - low);

    std::vector<cv::Mat> focus(images.size());
    for (int i = 0; i < n; ++i) {
        if (!progress.Step())
            return Result::Stopped;
        // Without offsets the measure already fills the frame.
        if (frame == measures[i].size()) {
            focus[i] = measures[i];
        } else {
            focus[i] = cv::Mat::zeros(frame, CV_32SC1);
            measures[i].copyTo(focus[i](cv::Rect(placements[i], cv::Size(w, h))));
        }
        measures[i].release();
        if (!progress.Step())
            return Result::Stopped;
    }
    grey.clear();

    cv::Mat labels, best, confidence;
    Choose(focus, labels, best, confidence);
    focus.clear();
    SmoothChoice(labels, confidence, best, n);

    // 8 bits of the 16-bit scale: a measure above it counts as fully in focus.
    cv::Mat best8;
    best.convertTo(best8, CV_8U, 1.0 / 256.0);
    const int mean = static_cast<int>(WzMean(best8));
    const cv::Mat lowFocus = WzThreshold(best8, 0, static_cast<int>(mean * 0.33));

    cv::Mat merged = cv::Mat::zeros(frame, CV_8UC4);
    cv::Mat z = cv::Mat::zeros(frame, CV_32FC1);
    compose(images, heights, placements, labels, merged, z);
    if (!progress.Step())
        return Result::Stopped;

    const cv::Mat seam = seamMask(labels);
    WzFilterDirect(WZPROC_SMOOTH_MASKED, merged, merged, 3, seam);
    if (settings.heightMap)
        WzFilterDirect(WZPROC_SMOOTH_MASKED, z, z, 3, seam);
    if (settings.imageStatus == 1) {
        WzFilterDirect(WZPROC_SMOOTH_MASKED, merged, merged, 3, lowFocus);
        if (settings.heightMap)
            WzFilterDirect(WZPROC_SMOOTH_MASKED, z, z, 3, seam);
    }
    // The last step comes before the results are handed over, so a Stop there still changes nothing.
    if (!progress.Step())
        return Result::Stopped;
    output.merged = merged;
    output.heights = settings.heightMap ? z : cv::Mat();
    output.placements = placements;
    return Result::Done;
}

} // namespace depthmerge
