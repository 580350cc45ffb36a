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
    const int across = target.cols / kBlock, down = target.rows / kBlock;
    const int limit = std::max(settings.maxBlocks, 0);
    // Past the limit, the most textured block of each cell of a coarse grid votes, so that the votes stay
    // spread over the overlap instead of crowding on its one strongest feature.
    int cell = 1;
    while (limit > 0 && ((across + cell - 1) / cell) * ((down + cell - 1) / cell) > limit)
        ++cell;
    std::vector<Candidate> blocks;
    for (int cy = 0; cy < down; cy += cell) {
        for (int cx = 0; cx < across; cx += cell) {
            Candidate best{0.0, {-1, -1}};
            for (int by = cy; by < std::min(cy + cell, down); ++by) {
                for (int bx = cx; bx < std::min(cx + cell, across); ++bx) {
                    const cv::Rect r(bx * kBlock, by * kBlock, kBlock, kBlock);
                    if (!mask.empty() && cv::countNonZero(mask(r)) < kBlock * kBlock)
                        continue;
                    cv::Scalar mean, sd;
                    cv::meanStdDev(target(r), mean, sd);
                    if (sd[0] >= settings.minStdDev && sd[0] > best.stdDev)
                        best = {sd[0], r.tl()};
                }
            }
            if (best.corner.x >= 0)
                blocks.push_back(best);
        }
    }
    if (blocks.size() > static_cast<std::size_t>(limit))
        blocks.resize(static_cast<std::size_t>(limit));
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
        double best = 0, runnerUp = -1;
        cv::Point at;
        cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
        if (best < settings.minCorrelation)
            continue;
        // A block on a straight edge or a repeating pattern fits equally well elsewhere: no vote.
        cv::rectangle(scores, cv::Rect(at.x - 1, at.y - 1, 3, 3), cv::Scalar(-1.0), cv::FILLED);
        if (scores.total() > 1)
            cv::minMaxLoc(scores, nullptr, &runnerUp);
        if (best - runnerUp < settings.minPeakMargin)
            continue;
        dxs.push_back(window.x + at.x - block.corner.x);
        dys.push_back(window.y + at.y - block.corner.y);
    }
    if (dxs.empty())
        return {};
    const int votes = static_cast<int>(dxs.size());
    return {median(dxs), median(dys), votes};
}
