/*
 * Stores a calibration with its pixel and unit base points as an archive record, and carries that
 * record inside an image as a block of bytes. AttachTo writes the record through BlockWriter into
 * a buffer and hands a copy to the image; ReadFrom runs the image's block back through BlockReader
 * and the same Read.
 */
#include <lqcalibrationmanager/CLQImageCalibrationInfo.h>

#include "CalibrationArchive.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQImage.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct BlockWriter
{
    std::vector<BYTE> bytes;
    static int Put(void* user, void* buffer, int count)
    {
        auto* self = static_cast<BlockWriter*>(user);
        const auto* p = static_cast<const BYTE*>(buffer);
        self->bytes.insert(self->bytes.end(), p, p + count);
        return count;
    }
};

struct BlockReader
{
    const BYTE* at;
    std::size_t left;
    static int Get(void* user, void* buffer, int count)
    {
        auto* self = static_cast<BlockReader*>(user);
        // A request past the end gets the bytes that are left, and a negative count gets none, so
        // memcpy stays inside the block.
        const std::size_t n = std::min(self->left, static_cast<std::size_t>(std::max(count, 0)));
        std::memcpy(buffer, self->at, n);
        self->at += n;
        self->left -= n;
        return static_cast<int>(n);
    }
};

} // namespace

// Base points missing from the record become 0. They are already replaced when a missing
// "Magnification" child makes this return 0, so ReadFrom goes through a temporary to keep its own
// object whole.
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
    CLQArchiveElement record;
    record.SetName("Calibration");
    BlockWriter out;
    if (!Write(&record) || !record.Write(&BlockWriter::Put, &out) || out.bytes.empty())
        return 0;
    // The image gets a malloc block of its own, as out.bytes ends with this method; the block is
    // not freed here after the hand-over.
    void* block = std::malloc(out.bytes.size());
    if (!block)
        return 0;
    std::memcpy(block, out.bytes.data(), out.bytes.size());
    image.SetImageCalibrationInfo(block, static_cast<int>(out.bytes.size()));
    return 1;
}

int CLQImageCalibrationInfo::ReadFrom(const CLQImage& image)
{
    const void* block = image.GetImageCalibrationInfo();
    const int size = image.GetImageCalibrationSize();
    if (!block || size <= 0)
        return 0;
    BlockReader in{static_cast<const BYTE*>(block), static_cast<std::size_t>(size)};
    CLQArchiveElement record;
    // Bytes left over after the record are refused too, so the block must hold exactly one record.
    if (!record.Read(&BlockReader::Get, &in) || in.left != 0)
        return 0;
    CLQImageCalibrationInfo read;
    if (!read.Read(&record))
        return 0;
    *this = read;
    return 1;
}
