/*
 * Clears the border of the source or destination image in place, and computes the sum and mean of
 * an 8-bit gray source over its area of interest. Both statistics rescan the pixels on each call
 * through one shared helper, so nothing is cached between calls.
 */
#include <lqip/CLQIPUtility.h>

#include "LQHwyPixels.h"
#include "LQIPAoiSpans.h"
#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <atomic>
#include <cstddef>

int CLQIPUtility::EraseBorder(int n, int onSource)
{
    CLQImage* img = onSource ? GetSrcImage() : GetDstImage();
    if (!img || !img->IsCreated())
        return 0;
    lqip::ClearBorder(*img, n);
    return 1;
}

bool CLQIPUtility::sumInside(double& sum, long long& count) const
{
    sum = 0.0;
    count = 0;
    const CLQImage* src = GetSrcImage();
    if (!src || !src->IsCreated() || src->GetDataFormat() != LQIDF_GRAY8)
        return false;
    // Bands add to this total from inside their callback, hence the atomic; each adds once, after
    // its own rows.
    std::atomic<unsigned long long> total{0};
    lqip::ForEachAoiRect(*src, [&](int top, int bottom, int left, int right) {
        const std::size_t n = static_cast<std::size_t>(right - left);
        // Exact integer sums: the same total however the rows are split.
        lqip::ForEachRowBand(top, bottom, right - left, [&](int a, int b) {
            unsigned long long part = 0;
            // Rows that follow each other in memory (no padding, the whole width) are summed as one run.
            const BYTE* run = nullptr;
            std::size_t length = 0;
            lqip::ForEachRowInMemoryOrder(a, b, [&](int y) {
                const BYTE* s = src->GetLine(y) + left;
                // With 640-byte rows stored back to back, the second row starts at run + 640 and
                // length grows to 1280; a gap ends the run.
                if (run && s == run + length) {
                    length += n;
                    return;
                }
                if (run)
                    part += lqip::SumBytes(run, length);
                run = s;
                length = n;
            });
            // The last run has no later row to flush it; a fully contiguous band is summed only
            // here.
            if (run)
                part += lqip::SumBytes(run, length);
            total += part;
        });
        count += static_cast<long long>(bottom - top) * (right - left);
    });
    sum = static_cast<double>(total);
    return true;
}

double CLQIPUtility::GetSum(int)
{
    double sum;
    long long count;
    return sumInside(sum, count) ? sum : 0.0;
}

double CLQIPUtility::GetMean(int)
{
    double sum;
    long long count;
    // An empty area gives 0.0 instead of dividing by zero, so callers cannot tell it from an
    // unsupported format or an all-black image.
    if (!sumInside(sum, count) || count == 0)
        return 0.0;
    return sum / static_cast<double>(count);
}
