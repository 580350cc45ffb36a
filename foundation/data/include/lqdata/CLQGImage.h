#pragma once
// 8-bit gray image, the type of every area-of-interest mask (255 inside, 0 outside). Pixel access has no
// bounds check.

#include <lqdata/lqdata_export.h>
#include <lqdata/CLQImage.h>

class LQDATA_EXPORT CLQGImage : public CLQImage
{
public:
    CLQGImage() = default;
    CLQGImage(const CLQGImage& other) = default;
    CLQGImage& operator=(const CLQGImage& other) = default;
    ~CLQGImage() override = default;

    int Create(int width, int height, int zeroFill)
    {
        return CLQImage::Create(LQCM_GRAY8, width, height, zeroFill);
    }
    BYTE GetAt(int x, int y) const;
    void SetAt(int x, int y, BYTE value);
    // Every byte of the block, padding included.
    void SetAll(BYTE value);
    void ChangeValue(BYTE oldValue, BYTE newValue);
};
