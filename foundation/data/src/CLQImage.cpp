#include <lqdata/CLQImage.h>

#include <cstdlib>
#include <cstring>
#include <utility>

CLQImage::CLQImage(const CLQImage& other) : CLQImageBase() { *this = other; }

CLQImage& CLQImage::operator=(const CLQImage& other)
{
    if (this == &other)
        return *this;
    Remove();
    if (!other.IsCreated())
        return *this;
    // The base copy keeps pixels even of an image without a colour model.
    CopyBuffer(other);
    m_colorModel = other.m_colorModel;
    m_palette = other.m_palette;
    if (other.m_alpha)
        m_alpha = new CLQImageBase(*other.m_alpha);
    if (other.m_codecInfo)
        m_codecInfo = other.m_codecInfo->GetClone();
    if (other.m_calibration && other.m_calibrationSize > 0) {
        void* block = std::malloc(static_cast<std::size_t>(other.m_calibrationSize));
        if (!block)
            throw std::bad_alloc();
        std::memcpy(block, other.m_calibration, static_cast<std::size_t>(other.m_calibrationSize));
        m_calibration = block;
        m_calibrationSize = other.m_calibrationSize;
    }
    return *this;
}

CLQImage::~CLQImage() { Remove(); }

void CLQImage::Swap(CLQImage& other) noexcept
{
    if (this == &other)
        return;
    SwapBase(other);
    std::swap(m_palette, other.m_palette);
    std::swap(m_alpha, other.m_alpha);
    std::swap(m_colorModel, other.m_colorModel);
    std::swap(m_codecInfo, other.m_codecInfo);
    std::swap(m_calibration, other.m_calibration);
    std::swap(m_calibrationSize, other.m_calibrationSize);
}

int CLQImage::Create(int colorModel, int width, int height, int zeroFill)
{
    Remove();
    const int format = LQF_GetColorModelDataFormat(colorModel);
    if (format < 0)
        return 0;
    if (!CLQImageBase::Create(format, width, height, zeroFill)) {
        Remove();
        return 0;
    }
    m_colorModel = colorModel;
    return 1;
}

void CLQImage::removeCompanions()
{
    m_palette.Remove();
    delete m_alpha;
    m_alpha = nullptr;
    delete m_codecInfo;
    m_codecInfo = nullptr;
    std::free(m_calibration);
    m_calibration = nullptr;
    m_calibrationSize = 0;
}

int CLQImage::Remove()
{
    Destroy();
    m_colorModel = LQCM_NONE;
    removeCompanions();
    return 1;
}

CLQImageBase* CLQImage::CreateAlphaBuffer(int format, int width, int height)
{
    if (m_alpha)
        return m_alpha;
    auto* alpha = new CLQImageBase;
    if (!alpha->Create(format, width, height, 1)) {
        delete alpha;
        return nullptr;
    }
    m_alpha = alpha;
    return m_alpha;
}

void CLQImage::SetImageCalibrationInfo(void* block, int byteCount)
{
    if (block == m_calibration) {
        m_calibrationSize = block && byteCount > 0 ? byteCount : 0;
        if (!m_calibrationSize) {
            std::free(m_calibration);
            m_calibration = nullptr;
        }
        return;
    }
    std::free(m_calibration);
    m_calibration = nullptr;
    m_calibrationSize = 0;
    if (!block)
        return;
    if (byteCount <= 0) {
        std::free(block);
        return;
    }
    m_calibration = block;
    m_calibrationSize = byteCount;
}

CLQImageCodecInfo* CLQImage::GetImageCodecInfo(DWORD codecType) const
{
    return m_codecInfo && m_codecInfo->GetCodecType() == codecType ? m_codecInfo : nullptr;
}

int CLQImage::SetImageCodecInfo(const CLQImageCodecInfo* info)
{
    if (!info)
        return 0;
    CLQImageCodecInfo* clone = info->GetClone();
    delete m_codecInfo;
    m_codecInfo = clone;
    return 1;
}

LQ_COLOR CLQImage::GetPixel(int /*x*/, int /*y*/) const { return LQ_COLOR{0, 0}; }

int CLQImage::SetPixel(int /*x*/, int /*y*/, const LQ_COLOR* /*color*/) { return 1; }
