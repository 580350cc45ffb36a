#pragma once
// One detected angle of the Hough line detection with its distance bins and, per distance bin, the two
// end points of the line on the border of the area of interest.

#include <lqip/lqip_export.h>

#include <lqdata/LQPointFArray.h>

#include <mfc/CArray.h>

class LQIP_EXPORT CLQThetaRho
{
public:
    CLQThetaRho() = default;
    ~CLQThetaRho() = default;

    // For lines at a constant spacing: drops distance bins off the dominant spacing and fills the gaps
    // of missing lines. 1 when the list was rebuilt, 0 (list unchanged) with fewer than 3 bins or no
    // dominant spacing.
    int RefineRhoSameDivision();

    int m_theta = 0;
    CArray<int, int> m_rhos;
    LQPointFArray m_firstPoints;
    LQPointFArray m_secondPoints;
};
