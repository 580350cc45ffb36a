#pragma once
// Border erase and the gray sum and mean of the source's own area of interest.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>

class LQIP_EXPORT CLQIPUtility : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;

    // The n outermost rows and columns of the source (onSource nonzero) or the destination become 0.
    // 0 when that image is not bound.
    int EraseBorder(int n, int onSource);
    // Sum and mean of an 8-bit gray source over the area-of-interest region the source itself carries
    // (the whole image without one); 0 for other formats, an unbound source or an AOI with no pixel in the
    // picture. The argument is not used.
    double GetSum(int unused = 0);
    double GetMean(int unused = 0);

private:
    // Sum and pixel count; false when the source is not 8-bit gray.
    bool sumInside(double& sum, long long& count) const;
};
