#pragma once
// The depth merge on the image kit: grey copies, alignment along the series, the focus chain, the choice
// of the sharpest record per pixel with its confidence, one smoothing pass of the choice, composition of
// colours and heights, and seam softening. No window, no message: the caller shows the messages and
// drives the progress.

#include <opencv2/core.hpp>

#include <vector>

class CLQImage;

namespace depthmerge {

struct Settings
{
    int align = 0;
    int heightMap = 0;
    // 0 soft images, 1 coarse.
    int imageStatus = 0;
};

// One step of the work is done; false asks the merge to end now.
class Progress
{
public:
    virtual bool Step() = 0;
    // Asked inside a long step (the alignment's block search); false asks the merge to end now.
    virtual bool KeepGoing() { return true; }

protected:
    ~Progress() = default;
};

enum class Result
{
    Done,
    SizesDiffer,
    UnsupportedFormat,
    Stopped,
};

struct Output
{
    // 8-bit BGRA, fourth byte 0; 32-bit float heights (only with the height map).
    cv::Mat merged;
    cv::Mat heights;
    // Placement of each record in the output frame.
    std::vector<cv::Point> placements;
};

// Steps the merge reports to its progress: one per aligned pair, two per record, two at the end.
int StepCount(int records, int align);

// Every record's image must be created, of model 8, 106 or 155 and of the first one's size; checked for
// every record before any work.
Result Check(const std::vector<const CLQImage*>& images);

Result Merge(const std::vector<const CLQImage*>& images, const std::vector<float>& heights,
             const Settings& settings, Progress& progress, Output& output);

// The focus measure of an 8-bit grey image, 32-bit so that it never saturates; larger is sharper.
cv::Mat FocusMeasure(const cv::Mat& grey, int imageStatus);

// Per pixel of the 32-bit focus images: the label of the largest value (the later record on ties, so the
// last where all are 0) as 16-bit, that value as 32-bit, and the confidence as 8-bit.
void Choose(const std::vector<cv::Mat>& focus, cv::Mat& labels, cv::Mat& best, cv::Mat& confidence);

// One pass of the confidence-weighted 3 x 3 mean of the labels (weights confidence x best); a pixel
// without weight around it keeps its label.
void SmoothChoice(cv::Mat& labels, const cv::Mat& confidence, const cv::Mat& best, int records);

// The seam softening: in place on an 8-bit four-channel image, each pixel where the 8-bit mask is
// nonzero takes the rounded mean of its 3 x 3 neighbourhood as it was (edges replicated), as the kit's
// masked smoothing gives it.
void SoftenMasked(cv::Mat& image, const cv::Mat& mask);

} // namespace depthmerge
