#pragma once
// Binary and thresholded images, the white-pixel count of the last binary image, invert and border erase.
// Tests read the first byte of each source pixel. Methods return 0 when no image is bound.

#include <lqip/lqip_export.h>
#include <lqip/CLQIPBase.h>

class CLQGImage;
class CLQImage;

class LQIP_EXPORT CLQIPImageThreshold : public CLQIPBase
{
public:
    using CLQIPBase::CLQIPBase;
    CLQIPImageThreshold() = default;
    CLQIPImageThreshold(const CLQIPImageThreshold& other) = default;
    CLQIPImageThreshold& operator=(const CLQIPImageThreshold& other) = default;

    // 255 in `out` where the AOI pixel lies in [low, high] (counted), 0 elsewhere in the AOI when
    // clearOthers is nonzero; other pixels of `out` keep their values. `out` is (re)created at the
    // source's size, zero-filled, when it has no pixels or another size.
    int GetBinaryImage(CLQGImage& out, int low, int high, int clearOthers);
    int GetBinaryImage(CLQGImage& out) { return GetBinaryImage(out, 0, 255, 1); }
    int GetBinaryImage(CLQGImage& out, int low, int clearOthers)
    {
        return GetBinaryImage(out, low, 255, clearOthers);
    }
    // A copy of the source whose AOI-rectangle pixels outside the mask or outside [low, high] are 0.
    int GetThresholdImage(CLQImage& out, int low, int high);
    int GetThresholdImage(CLQImage& out, int low) { return GetThresholdImage(out, low, 255); }

    // White count over the whole source's pixel count (not the AOI's); 0 for an empty source.
    float GetWhiteRatio() const;
    int GetWhitePixelCount() const { return m_whiteCount; }

    // 255 - value over the whole source, in place; 8-bit gray only (else 0).
    int InvertImage();
    // The n outermost rows and columns of the source become 0.
    int EraseBorder(int n);

private:
    int m_whiteCount = 0;
};
