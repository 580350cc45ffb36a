#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include "CalibrationArchive.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQImage.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kBlockRoot = "Image Calibration";

struct BlockCursor
{
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t at = 0;
};

int appendBytes(void* user, void* buffer, int count)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    const auto* p = static_cast<const std::uint8_t*>(buffer);
    out->insert(out->end(), p, p + count);
    return count;
}

int takeBytes(void* user, void* buffer, int count)
{
    auto* in = static_cast<BlockCursor*>(user);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), in->size - in->at);
    std::memcpy(buffer, in->bytes + in->at, n);
    in->at += n;
    return static_cast<int>(n);
}

} // namespace

int CLQImageCalibrationInfo::Read(CLQArchiveElement* element)
{
    m_pixelBase = LQPointD(0.0, 0.0);
    m_unitBase = LQPointD(0.0, 0.0);
    lqcal::ReadDouble(element, "Pixel Base X", m_pixelBase.X);
    lqcal::ReadDouble(element, "Pixel Base Y", m_pixelBase.Y);
    lqcal::ReadDouble(element, "Unit Base X", m_unitBase.X);
    lqcal::ReadDouble(element, "Unit Base Y", m_unitBase.Y);
    CLQArchiveElement* calibration = element ? element->GetChild("Magnification") : nullptr;
    if (!calibration)
        return 0;
    return m_calibration.Read(calibration);
}

int CLQImageCalibrationInfo::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    lqcal::WriteDouble(element, "Pixel Base X", m_pixelBase.X);
    lqcal::WriteDouble(element, "Pixel Base Y", m_pixelBase.Y);
    lqcal::WriteDouble(element, "Unit Base X", m_unitBase.X);
    lqcal::WriteDouble(element, "Unit Base Y", m_unitBase.Y);
    return m_calibration.Write(element->AddChild("Magnification"));
}

int CLQImageCalibrationInfo::AttachTo(CLQImage& image) const
{
    CLQArchiveManager archive;
    if (!Write(archive.AddRootElement(kBlockRoot)))
        return 0;
    std::vector<std::uint8_t> bytes;
    if (!archive.Write(appendBytes, &bytes) || bytes.empty())
        return 0;
    void* block = std::malloc(bytes.size());
    if (!block)
        return 0;
    std::memcpy(block, bytes.data(), bytes.size());
    image.SetImageCalibrationInfo(block, static_cast<int>(bytes.size()));
    return 1;
}

int CLQImageCalibrationInfo::ReadFrom(const CLQImage& image)
{
    const void* block = image.GetImageCalibrationInfo();
    const int size = image.GetImageCalibrationSize();
    if (!block || size <= 0)
        return 0;
    BlockCursor cursor{static_cast<const std::uint8_t*>(block), static_cast<std::size_t>(size)};
    CLQArchiveManager archive;
    // Images from other sources may carry blocks of their own: only a whole record of ours is taken.
    if (!archive.Read(takeBytes, &cursor) || archive.IsDamaged())
        return 0;
    CLQArchiveElement* root = archive.GetRootElement(kBlockRoot);
    CLQImageCalibrationInfo read;
    if (!root || !read.Read(root))
        return 0;
    *this = read;
    return 1;
}
