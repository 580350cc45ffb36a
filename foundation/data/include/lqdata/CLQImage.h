#pragma once
// Image with a colour model: the model fixes the storage format of the buffer. Owns a palette, an
// optional alpha plane, optional codec information and an optional calibration block; copies are deep.

#include <lqdata/lqdata_export.h>
#include <lqdata/CLQImageBase.h>
#include <lqdata/CLQImageCodecInfo.h>
#include <lqdata/CLQPalette.h>
#include <lqdata/LQColorModel.h>

struct LQ_COLOR
{
    DWORD lo;
    DWORD hi;
};
static_assert(sizeof(LQ_COLOR) == 8);

class LQDATA_EXPORT CLQImage : public CLQImageBase
{
public:
    CLQImage() = default;
    CLQImage(const CLQImage& other);
    CLQImage& operator=(const CLQImage& other);
    ~CLQImage() override;
    // Exchanges the whole image (pixels, palette, alpha, codec and calibration records) with `other`
    // without copying a pixel: how a reader hands over a decoded frame.
    void Swap(CLQImage& other) noexcept;

    // 0 (image left empty) for a model without a storage format or a size Create refuses.
    int Create(int colorModel, int width, int height, int zeroFill);
    int Remove();
    int GetColorModel() const { return m_colorModel; }

    CLQPalette& GetPalette() { return m_palette; }
    const CLQPalette& GetPalette() const { return m_palette; }
    void SetPalette(const CLQPalette& palette) { m_palette = palette; }

    CLQImageBase* GetAlphaBuffer() const { return m_alpha; }
    // Returns the existing alpha buffer unchanged, else a new zero-filled one (null when the format or
    // size is refused).
    CLQImageBase* CreateAlphaBuffer(int format, int width, int height);

    // The calibration block travels with the picture and is copied whole, so its size is kept with it.
    void* const& GetImageCalibrationInfo() const { return m_calibration; }
    int GetImageCalibrationSize() const { return m_calibrationSize; }
    // Frees the current block and takes ownership of `block`, allocated with std::malloc and holding
    // byteCount bytes; null (or a byte count below 1) removes the block.
    void SetImageCalibrationInfo(void* block, int byteCount);

    CLQImageCodecInfo* GetImageCodecInfo() const { return m_codecInfo; }
    CLQImageCodecInfo* GetImageCodecInfo(DWORD codecType) const;
    // Stores a clone of the argument; returns 0 and changes nothing for null.
    int SetImageCodecInfo(const CLQImageCodecInfo* info);

    LQ_COLOR GetPixel(int x, int y) const;
    int SetPixel(int x, int y, const LQ_COLOR* color);

    // "Color Model", child "Palette", the buffer of CLQImageBase and, when present, the raw
    // "Calibration Info" block. Read returns 0 and leaves the image empty for a damaged record.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element) const;

private:
    void removeCompanions();

    CLQPalette m_palette;
    CLQImageBase* m_alpha = nullptr;
    int m_colorModel = LQCM_NONE;
    CLQImageCodecInfo* m_codecInfo = nullptr;
    void* m_calibration = nullptr;
    int m_calibrationSize = 0;
};
