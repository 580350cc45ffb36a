#include <lqip/CLQIPUtility.h>

#include "LQIPBorder.h"

#include <lqdata/CLQGImage.h>
#include <lqdata/CLQImage.h>

#include <mfc/CRect.h>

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
    CRect r;
    CLQGImage mask;
    src->GetAOIInfo(r, mask);
    if (!mask.IsCreated())
        return true;
    long long total = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        const BYTE* s = src->GetLine(y);
        const BYTE* m = mask.GetLine(y);
        for (int x = r.left; x < r.right; ++x)
            if (m[x]) {
                total += s[x];
                ++count;
            }
    }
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
