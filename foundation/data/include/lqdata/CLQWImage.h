#pragma once
// 16-bit gray image. Pixel access has no bounds check.

#include <lqdata/lqdata_export.h>
#include <lqdata/CLQImage.h>

class LQDATA_EXPORT CLQWImage : public CLQImage
{
public:
    CLQWImage() = default;
    CLQWImage(const CLQWImage& other) = default;
    CLQWImage& operator=(const CLQWImage& other) = default;
    ~CLQWImage() override = default;

    int Create(int width, int height, int zeroFill)
    {
        return CLQImage::Create(LQCM_GRAY16, width, height, zeroFill);
    }
    WORD GetAt(int x, int y) const;
    void SetAt(int x, int y, WORD value);
    // Every pixel; the padding is left as it is.
    void SetAll(WORD value);
    void ChangeValue(WORD oldValue, WORD newValue);
};
