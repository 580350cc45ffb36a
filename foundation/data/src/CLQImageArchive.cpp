// Archive form of images and palettes. Sizes from the archive are checked against the bytes the record
// holds before anything is allocated, so a damaged record fails cleanly.

#include <lqdata/CLQArchiveAttribute.h>
#include <lqdata/CLQArchiveElement.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQImage.h>
#include <lqdata/CLQImageBase.h>
#include <lqdata/CLQPalette.h>
#include <lqdata/LQDataType.h>

#include <lqbase/CLQString.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int addInt(CLQArchiveElement* e, const char* name, int v)
{
    CLQDataCell c;
    c.SetData(v);
    return e->AddAttribute(c, name);
}

int addRaw(CLQArchiveElement* e, const char* name, const void* bytes, int length)
{
    CLQDataCell c;
    if (length > 0)
        c.SetData(bytes, length);
    else
        CLQDataCell::Alloc(c, 0);
    return e->AddAttribute(c, name);
}

// 1 when present and holding an integer; absent leaves v unchanged and gives 0.
int readInt(const CLQArchiveElement* e, const char* name, int& v, bool& damaged)
{
    const CLQArchiveAttribute* a = e->GetAttribute(name);
    if (!a)
        return 0;
    int value = 0;
    if (a->GetData().GetDataType() != LQDT_INT || !a->GetData().GetData(value)) {
        damaged = true;
        return 0;
    }
    v = value;
    return 1;
}

const CLQDataCell* rawCell(const CLQArchiveAttribute* a)
{
    if (!a || a->GetData().GetDataType() != LQDT_RAW)
        return nullptr;
    return &a->GetData();
}

} // namespace

int CLQImageBase::Write(CLQArchiveElement* element) const
{
    if (!element || !IsCreated())
        return 0;
    addInt(element, "DataFormat", m_dataFormat);
    addInt(element, "Width", m_width);
    addInt(element, "Height", m_height);
    CLQArchiveElement* buffer = element->AddChild("ImageBuffer");
    if (!buffer)
        return 1;
    for (int y = 0; y < m_height; ++y)
        addRaw(buffer, CLQString::IntToString(y), m_rows[y], m_stride);
    return 1;
}

int CLQImageBase::Read(CLQArchiveElement* element)
{
    Destroy();
    if (!element)
        return 0;
    bool damaged = false;
    int format = m_dataFormat, width = 0, height = 0;
    readInt(element, "DataFormat", format, damaged);
    readInt(element, "Width", width, damaged);
    readInt(element, "Height", height, damaged);
    if (damaged)
        return 0;
    if (width == 0 || height == 0) {
        // No sizes: an empty image, as written for nothing.
        m_dataFormat = static_cast<LQIDataFormat>(LQF_IsValidDataFormat(format) ? format : m_dataFormat);
        return 1;
    }
    if (!LQF_IsValidDataFormat(format) || width < 0 || height < 0)
        return 0;
    const int stride = LQF_GetStride(width, LQF_GetBitCount(format), m_alignment * 8);
    if (stride <= 0 || static_cast<std::int64_t>(stride) * height > INT_MAX)
        return 0;

    // Every row must be there with exactly the stride's bytes before the block is allocated.
    const CLQArchiveElement* buffer = element->GetChild("ImageBuffer");
    if (!buffer || buffer->GetAttributeCount() != height)
        return 0;
    for (int y = 0; y < height; ++y) {
        const CLQDataCell* cell = rawCell(buffer->GetAttribute(y));
        if (!cell || cell->GetDataSize() != stride)
            return 0;
    }
    if (!Create(format, width, height, 0))
        return 0;
    for (int y = 0; y < height; ++y) {
        int size = 0;
        const CLQDataCell* cell = rawCell(buffer->GetAttribute(y));
        cell->GetData(static_cast<void*>(nullptr), size);
        if (size != stride) {
            Destroy();
            return 0;
        }
        cell->GetData(static_cast<void*>(m_rows[y]), size);
    }
    return 1;
}

int CLQPalette::Write(CLQArchiveElement* element) const
{
    if (!element)
        return 0;
    addInt(element, "Palette Num", m_count);
    addRaw(element, "Palette", m_entries, m_count * static_cast<int>(sizeof(LQ_BGRA8)));
    return 1;
}

int CLQPalette::Read(CLQArchiveElement* element)
{
    Remove();
    if (!element)
        return 0;
    bool damaged = false;
    int count = 0;
    readInt(element, "Palette Num", count, damaged);
    if (damaged || count < 0)
        return 0;
    if (count == 0)
        return 1;
    // The count is bounded by the stored entries, never taken on trust.
    const CLQDataCell* cell = rawCell(element->GetAttribute("Palette"));
    if (!cell || cell->GetDataSize() / static_cast<int>(sizeof(LQ_BGRA8)) < count)
        return 0;
    std::vector<BYTE> bytes(static_cast<std::size_t>(cell->GetDataSize()));
    int size = 0;
    cell->GetData(static_cast<void*>(bytes.data()), size);
    Create(count);
    std::memcpy(m_entries, bytes.data(), sizeof(LQ_BGRA8) * static_cast<std::size_t>(count));
    return 1;
}

int CLQImage::Write(CLQArchiveElement* element) const
{
    if (!element || !IsCreated())
        return 0;
    addInt(element, "Color Model", m_colorModel);
    if (CLQArchiveElement* palette = element->AddChild("Palette"))
        m_palette.Write(palette);
    CLQImageBase::Write(element);
    if (m_calibration && m_calibrationSize > 0)
        addRaw(element, "Calibration Info", m_calibration, m_calibrationSize);
    return 1;
}

int CLQImage::Read(CLQArchiveElement* element)
{
    Remove();
    if (!element)
        return 0;
    bool damaged = false;
    int model = LQCM_NONE;
    readInt(element, "Color Model", model, damaged);
    if (damaged)
        return 0;
    if (CLQArchiveElement* palette = element->GetChild("Palette")) {
        if (!m_palette.Read(palette)) {
            Remove();
            return 0;
        }
    }
    if (!CLQImageBase::Read(element)) {
        Remove();
        return 0;
    }
    // A known model must agree with the stored format, or converters would misread the pixels.
    if (model != LQCM_NONE && IsCreated() && LQF_GetColorModelDataFormat(model) != GetDataFormat()) {
        Remove();
        return 0;
    }
    m_colorModel = model;
    if (const CLQDataCell* cell = rawCell(element->GetAttribute("Calibration Info"))) {
        const int size = cell->GetDataSize();
        if (size > 0) {
            void* block = std::malloc(static_cast<std::size_t>(size));
            if (!block)
                throw std::bad_alloc();
            int got = 0;
            cell->GetData(block, got);
            SetImageCalibrationInfo(block, size);
        }
    }
    return 1;
}
