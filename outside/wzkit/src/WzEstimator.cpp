#include <wzkit/WzEstimator.h>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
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

// Whether every pixel of the block at (x, y) is nonzero.
bool covered(const cv::Mat& mask, int x, int y)
{
    for (int r = 0; r < kBlock; ++r) {
        const uchar* m = mask.ptr(y + r) + x;
        for (int c = 0; c < kBlock; ++c)
            if (!m[c])
                return false;
    }
    return true;
}

// The grey standard deviation of the block at (x, y), from integer sums as meanStdDev gives it, without
// the call's cost for every block of the image.
double deviation(const cv::Mat& image, int x, int y)
{
    int sum = 0, squares = 0;
    for (int r = 0; r < kBlock; ++r) {
        const uchar* p = image.ptr(y + r) + x;
        for (int c = 0; c < kBlock; ++c) {
            sum += p[c];
            squares += p[c] * p[c];
        }
    }
    constexpr double scale = 1.0 / (kBlock * kBlock);
    const double mean = sum * scale;
    return std::sqrt(std::max(squares * scale - mean * mean, 0.0));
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
                    const int x = bx * kBlock, y = by * kBlock;
                    if (!mask.empty() && !covered(mask, x, y))
                        continue;
                    const double sd = deviation(target, x, y);
                    if (sd >= settings.minStdDev && sd > best.stdDev)
                        best = {sd, cv::Point(x, y)};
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

struct Votes
{
    std::vector<int> dx, dy;
    int tried = 0;
};

// How a block's best fit earns its vote.
enum class Search
{
    // Over the whole range: a confident fit that nothing outside its 3 x 3 comes close to.
    Full,
    // Around a coarse answer: a confident fit inside the window, not on its rim (the true fit would lie
    // beyond it). A window this small says nothing about ambiguity, and on soft images the fits next to
    // the best are always close to it: the coarse search already weighed the whole range.
    Refine,
};

// Each block searches centre +- range; confident best fits vote as the search asks.
Votes vote(const cv::Mat& reference, const cv::Mat& target, const std::vector<Candidate>& blocks,
           cv::Point centre, int range, const WzEstimatorSettings& settings, Search search = Search::Full)
{
    Votes votes;
    const cv::Rect bounds(0, 0, reference.cols, reference.rows);
    cv::Mat scores;
    for (const Candidate& block : blocks) {
        if (settings.keepGoing && !settings.keepGoing())
            return {};
        const cv::Rect window = cv::Rect(block.corner + centre - cv::Point(range, range),
                                         cv::Size(kBlock + 2 * range, kBlock + 2 * range)) &
                                bounds;
        if (window.width < kBlock || window.height < kBlock)
            continue;
        ++votes.tried;
        cv::matchTemplate(reference(window), target(cv::Rect(block.corner, cv::Size(kBlock, kBlock))), scores,
                          cv::TM_CCOEFF_NORMED);
        // A flat reference patch divides by zero; such positions cannot win.
        cv::patchNaNs(scores, -1.0);
        double best = 0, runnerUp = -1;
        cv::Point at;
        cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
        if (best < settings.minCorrelation)
            continue;
        const cv::Point found(window.x + at.x - block.corner.x, window.y + at.y - block.corner.y);
        if (search == Search::Refine) {
            if (std::abs(found.x - centre.x) == range || std::abs(found.y - centre.y) == range)
                continue;
        } else {
            // A block on a straight edge or a repeating pattern fits equally well elsewhere: no vote.
            cv::rectangle(scores, cv::Rect(at.x - 1, at.y - 1, 3, 3), cv::Scalar(-1.0), cv::FILLED);
            if (scores.total() > 1)
                cv::minMaxLoc(scores, nullptr, &runnerUp);
            if (best - runnerUp < settings.minPeakMargin)
                continue;
        }
        votes.dx.push_back(found.x);
        votes.dy.push_back(found.y);
    }
    return votes;
}

WzShift answer(Votes& votes)
{
    if (votes.dx.empty())
        return {};
    const int n = static_cast<int>(votes.dx.size());
    return {median(votes.dx), median(votes.dy), n};
}

// Large ranges are searched on half-size images first, then refined around twice that answer.
constexpr int kCoarseAbove = 16;
constexpr int kRefineRange = 3;

cv::Mat half(const cv::Mat& m)
{
    cv::Mat out;
    cv::resize(m, out, cv::Size(m.cols / 2, m.rows / 2), 0, 0, cv::INTER_AREA);
    return out;
}

} // namespace

WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask, int searchRange)
{
    return WzEstimateShift(reference, target, mask, searchRange, WzEstimatorSettings{});
}

WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask, int searchRange,
                        const WzEstimatorSettings& given)
{
    // Once the caller said stop, neither the coarse nor the full search asks again.
    WzEstimatorSettings settings = given;
    if (given.keepGoing)
        settings.keepGoing = [ask = given.keepGoing, stopped = std::make_shared<bool>(false)] {
            if (!*stopped && !ask())
                *stopped = true;
            return !*stopped;
        };
    if (reference.type() != CV_8UC1 || target.type() != CV_8UC1 || reference.size() != target.size() ||
        searchRange < 0)
        return {};
    if (!mask.empty() && (mask.type() != CV_8UC1 || mask.size() != target.size()))
        return {};

    // No displacement can exceed the image, and the window arithmetic stays inside int.
    searchRange = std::min(searchRange, std::max(reference.cols, reference.rows));
    const std::vector<Candidate> blocks = texturedBlocks(target, mask, settings);
    if (blocks.empty())
        return {};
    if (searchRange > kCoarseAbove && reference.cols >= 8 * kBlock && reference.rows >= 8 * kBlock) {
        cv::Mat halfMask;
        // A half-size pixel may vote only where all four of its pixels could.
        if (!mask.empty())
            halfMask = half(cv::Mat(mask != 0)) == 255;
        const WzShift coarse =
            WzEstimateShift(half(reference), half(target), halfMask, (searchRange + 1) / 2, settings);
        if (settings.keepGoing && !settings.keepGoing())
            return {};
        if (coarse.votes > 0) {
            const int reach = std::max(searchRange - kRefineRange, 0);
            const cv::Point centre(std::clamp(2 * coarse.dx, -reach, reach),
                                   std::clamp(2 * coarse.dy, -reach, reach));
            Votes fine = vote(reference, target, blocks, centre, std::min(kRefineRange, searchRange),
                              settings, Search::Refine);
            // A coarse answer most blocks disagree with came from aliasing: search in full instead.
            if (2 * static_cast<int>(fine.dx.size()) >= fine.tried)
                return answer(fine);
        }
    }
    Votes full = vote(reference, target, blocks, {0, 0}, searchRange, settings);
    return answer(full);
}
