#pragma once
// Changes the stored values of an image pixel by pixel inside the area of interest: every channel alike
// (alpha included), on the storage format rather than the colour model (an indexed image has its indices
// changed). Each operation returns 1 when done and 0 when the operator is unbound or the storage format is
// not supported, in which case no pixel is written.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>

class LQIP_EXPORT CLQIPColorControl : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;

    // Complement of every value (1 - v for floats). Not for three 16-bit channels or three floats.
    int Invert();
    // Adds the offset to every channel, saturating at 0 and at the format's maximum. Four-channel pixels
    // add or subtract the offset's magnitude modulo 256 (times 257 for 16-bit channels). Floats are not
    // clamped below. Not for three-channel, 24-bit gray, 64-bit gray or three-float pixels.
    int ChangeBrightness(int offset);
    // Moves every value away from (factor above 1) or towards the centre value, saturated to the
    // format's range; the same formats as ChangeBrightness.
    int ChangeContrast(float factor, int centre);
};
