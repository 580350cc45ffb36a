#include <lqip/CLQIPUtility.h>

#include "LQIPAoiSpans.h"
#include "LQIPBorder.h"
#include "LQIPRowBands.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

#include <algorithm>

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
    unsigned long long total = 0;
    lqip::ForEachAoiRect(*src, [&](int top, int bottom, int left, int right) {
        lqip::ForEachRowInMemoryOrder(top, bottom, [&](int y) {
            const BYTE* s = src->GetLine(y);
            // 32-bit partial sums vectorise; 2^23 bytes cannot overflow them.
            for (int x0 = left; x0 < right; x0 += 1 << 23) {
                const int x1 = std::min(right, x0 + (1 << 23));
                unsigned int part = 0;
                for (int x = x0; x < x1; ++x)
                    part += s[x];
                total += part;
            }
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
    if (!sumInside(sum, count) || count == 0)
        return 0.0;
    return sum / static_cast<double>(count);
}
