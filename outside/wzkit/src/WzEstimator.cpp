#include <wzkit/WzEstimator.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace {

constexpr int kBlock = 8;

struct Candidate
{
    double stdDev;
    cv::Point corner;
};

// Lower median: an even count never invents a displacement no block voted for.
int median(std::vector<int>& values)
{
    auto mid = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
    std::nth_element(values.begin(), mid, values.end());
    return *mid;
}

std::vector<Candidate> texturedBlocks(const cv::Mat& target, const cv::Mat& mask,
                                      const WzEstimatorSettings& settings)
{
    std::vector<Candidate> blocks;
    for (int y = 0; y + kBlock <= target.rows; y += kBlock) {
        for (int x = 0; x + kBlock <= target.cols; x += kBlock) {
            const cv::Rect r(x, y, kBlock, kBlock);
            if (!mask.empty() && cv::countNonZero(mask(r)) < kBlock * kBlock)
                continue;
            cv::Scalar mean, sd;
            cv::meanStdDev(target(r), mean, sd);
            if (sd[0] >= settings.minStdDev)
                blocks.push_back({sd[0], {x, y}});
        }
    }
    const auto keep = static_cast<std::size_t>(std::max(settings.maxBlocks, 0));
    if (blocks.size() > keep) {
        std::nth_element(blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(keep), blocks.end(),
                         [](const Candidate& a, const Candidate& b) { return a.stdDev > b.stdDev; });
        blocks.resize(keep);
    }
    return blocks;
}

} // namespace

WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask, int searchRange)
{
    return WzEstimateShift(reference, target, mask, searchRange, WzEstimatorSettings{});
}

WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask, int searchRange,
                        const WzEstimatorSettings& settings)
{
    if (reference.type() != CV_8UC1 || target.type() != CV_8UC1 || reference.size() != target.size() ||
        searchRange < 0)
        return {};
    if (!mask.empty() && (mask.type() != CV_8UC1 || mask.size() != target.size()))
        return {};

    // No displacement can exceed the image, and the window arithmetic stays inside int.
    searchRange = std::min(searchRange, std::max(reference.cols, reference.rows));
    std::vector<int> dxs, dys;
    const cv::Rect bounds(0, 0, reference.cols, reference.rows);
    cv::Mat scores;
    for (const Candidate& block : texturedBlocks(target, mask, settings)) {
        const cv::Rect window = cv::Rect(block.corner.x - searchRange, block.corner.y - searchRange,
                                         kBlock + 2 * searchRange, kBlock + 2 * searchRange) &
                                bounds;
        cv::matchTemplate(reference(window), target(cv::Rect(block.corner, cv::Size(kBlock, kBlock))), scores,
                          cv::TM_CCOEFF_NORMED);
        // A flat reference patch divides by zero; such positions cannot win.
        cv::patchNaNs(scores, -1.0);
        double best = 0;
        cv::Point at;
        cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
        if (best < settings.minCorrelation)
            continue;
        dxs.push_back(window.x + at.x - block.corner.x);
        dys.push_back(window.y + at.y - block.corner.y);
    }
    if (dxs.empty())
        return {};
    const int votes = static_cast<int>(dxs.size());
    return {median(dxs), median(dys), votes};
}
