#pragma once
// Block-matching shift estimator of the image kit: each textured 8 x 8 block of the target inside the mask
// votes for the displacement, within |dx|, |dy| <= search range, at which its normalised correlation with the
// reference is best; the answer is the median of the confident votes, the integer displacement that moves
// the target onto the reference. (0, 0) without a textured block.

#include <wzkit/wzkit_export.h>

#include <opencv2/core.hpp>

#include <functional>

struct WzShift
{
    int dx = 0;
    int dy = 0;
    // Confident votes behind the answer; 0 when no block was textured enough to vote.
    int votes = 0;
};

// Tuning of the estimator; the defaults suit camera tiles with noise and vignetting.
struct WzEstimatorSettings
{
    // Blocks whose grey standard deviation is below this do not vote.
    double minStdDev = 4.0;
    // A vote counts only when its best normalised correlation reaches this.
    double minCorrelation = 0.6;
    // ... and only when no position outside the 3 x 3 around its best comes this close to it.
    double minPeakMargin = 0.02;
    // At most this many blocks vote, the most textured of each part of the overlap, so large overlaps
    // stay fast.
    int maxBlocks = 256;
    // Asked before each block is searched, when set; false ends the search at once with no votes, so a
    // long search can be stopped within one block.
    std::function<bool()> keepGoing;
};

// reference and target: 8-bit grey images of one size. mask: empty (every block may vote) or 8-bit of that
// size, nonzero where blocks may vote. The answer (dx, dy) satisfies
// target(x, y) ~ reference(x + dx, y + dy). Other types or sizes give (0, 0) with no votes.
// Ranges above 16 are searched on half-size images first and refined within 3 pixels of that answer;
// without a coarse answer, or when most blocks find no confident fit inside that window, the whole range
// is searched at full size.
WZKIT_EXPORT WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask,
                                     int searchRange);
WZKIT_EXPORT WzShift WzEstimateShift(const cv::Mat& reference, const cv::Mat& target, const cv::Mat& mask,
                                     int searchRange, const WzEstimatorSettings& settings);
