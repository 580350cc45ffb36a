#include <wzkit/WzEstimator.h>

WzShift WzEstimateShift(const cv::Mat&, const cv::Mat&, const cv::Mat&, int)
{
    return {};
}
