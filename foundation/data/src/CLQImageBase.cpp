#include <lqdata/CLQImageBase.h>
#include <lqdata/LQLargeBlock.h>

#include <gdi/GdiplusRegion.h>
#include <mfc/CRect.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <memory>
#include <new>

namespace {

// Blocks start on a cache line at least, so that vector loads and stores of the first row never split one.
struct BlockDelete
{
    std::size_t bytes = 0;
    void operator()(BYTE* p) const { LQF_FreeBlock(p, bytes); }
};

} // namespace

void CLQImageContext::Progress(int& /*current*/, int& /*total*/) {}

CLQImageBase::CLQImageBase() { OnConstructed(); }

CLQImageBase::CLQImageBase(const CLQImageBase& other)
{
    OnConstructed();
    CopyBuffer(other);
}

CLQImageBase& CLQImageBase::operator=(const CLQImageBase& other)
{
    if (this != &other)
        CopyBuffer(other);
    return *this;
}

CLQImageBase::~CLQImageBase() { Destroy(); }

void CLQImageBase::OnConstructed()
{
    m_data = nullptr;
    m_rows = nullptr;
    m_dataFormat = LQIDF_GRAY8;
    m_alignment = 4;
    m_bitCount = 0;
    m_byteCount = 0;
    m_stride = 0;
    m_width = 0;
    m_height = 0;
    m_modified = 0;
    m_aoi = nullptr;
    m_context = nullptr;
}

void CLQImageBase::CopyBuffer(const CLQImageBase& other)
{
    Destroy();
    if (other.m_data) {
        Create(other.m_dataFormat, other.m_width, other.m_height, 0);
        // Same format and width give the same stride, so the block copies whole, padding included.
        std::memcpy(m_data, other.m_data, other.GetDataSize());
    } else {
        m_dataFormat = other.m_dataFormat;
        m_bitCount = other.m_bitCount;
    }
    if (other.m_aoi)
        m_aoi = new Gdiplus::Region(*other.m_aoi);
    m_context = other.m_context;
}

void CLQImageBase::SwapBase(CLQImageBase& other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_rows, other.m_rows);
    std::swap(m_dataFormat, other.m_dataFormat);
    std::swap(m_alignment, other.m_alignment);
    std::swap(m_bitCount, other.m_bitCount);
    std::swap(m_byteCount, other.m_byteCount);
    std::swap(m_stride, other.m_stride);
    std::swap(m_width, other.m_width);
    std::swap(m_height, other.m_height);
    std::swap(m_modified, other.m_modified);
    std::swap(m_aoi, other.m_aoi);
    std::swap(m_context, other.m_context);
}

int CLQImageBase::Create(int format, int width, int height, int zeroFill)
{
    if (IsCreated())
        Destroy();
    if (!LQF_IsValidDataFormat(format) || width <= 0 || height == 0 || height == INT_MIN)
        return 0;
    height = std::abs(height);
    const int bitCount = LQF_GetBitCount(format);
    const int stride = LQF_GetStride(width, bitCount, m_alignment * 8);
    if (stride <= 0 || static_cast<std::int64_t>(stride) * height > INT_MAX)
        return 0;

    const std::size_t size = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    std::unique_ptr<BYTE, BlockDelete> data(static_cast<BYTE*>(LQF_AllocateBlock(size)), BlockDelete{size});
    if (zeroFill)
        std::memset(data.get(), 0, size);
    std::unique_ptr<BYTE*[]> rows(new BYTE*[static_cast<std::size_t>(height)]);
    for (int y = 0; y < height; ++y)
        rows[y] = data.get() + static_cast<std::size_t>(height - 1 - y) * stride;

    m_dataFormat = static_cast<LQIDataFormat>(format);
    m_bitCount = bitCount;
    m_byteCount = (bitCount + 7) / 8;
    m_stride = stride;
    m_width = width;
    m_height = height;
    m_data = data.release();
    m_rows = rows.release();
    return 1;
}

int CLQImageBase::Destroy()
{
    BlockDelete{m_data ? GetDataSize() : 0}(m_data);
    delete[] m_rows;
    delete m_aoi;
    m_data = nullptr;
    m_rows = nullptr;
    m_aoi = nullptr;
    m_context = nullptr;
    m_width = 0;
    m_height = 0;
    m_byteCount = 0;
    m_stride = 0;
    m_alignment = 4;
    return 1;
}

LQRect CLQImageBase::GetRect() const { return LQRect(0, 0, m_width, m_height); }

LQSize CLQImageBase::GetSize() const { return LQSize(m_width, m_height); }

BYTE* CLQImageBase::GetLineCheck(int y)
{
    if (!m_data || y < 0 || y >= m_height)
        return nullptr;
    return m_rows[y];
}

BYTE* CLQImageBase::GetLineSafe(int y)
{
    if (!m_data)
        return nullptr;
    return m_rows[std::clamp(y, 0, m_height - 1)];
}

BYTE* CLQImageBase::GetAtCheck(int x, int y)
{
    if (!m_data || !PtInImage(x, y))
        return nullptr;
    return GetAt(x, y);
}

BYTE* CLQImageBase::GetAtSafe(int x, int y)
{
    if (!m_data)
        return nullptr;
    return GetAt(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
}

void CLQImageBase::SetAt(int x, int y, const void* value) { std::memcpy(GetAt(x, y), value, m_byteCount); }

void CLQImageBase::SetAt(int x, int y, const void* bytes, int length)
{
    if (length > 0)
        std::memcpy(GetAt(x, y), bytes, static_cast<std::size_t>(length));
}

void CLQImageBase::SetAll(const void* value)
{
    if (!m_data || !value)
        return;
    for (int y = 0; y < m_height; ++y) {
        BYTE* p = m_rows[y];
        for (int x = 0; x < m_width; ++x, p += m_byteCount)
            std::memcpy(p, value, m_byteCount);
    }
}

void CLQImageBase::SetAll(BYTE value)
{
    if (m_data)
        std::memset(m_data, value, GetDataSize());
}

void CLQImageBase::Clear() { SetAll(static_cast<BYTE>(0)); }

void CLQImageBase::ChangeValue(const void* oldValue, const void* newValue)
{
    if (!m_data || !oldValue || !newValue)
        return;
    for (int y = 0; y < m_height; ++y) {
        BYTE* p = m_rows[y];
        for (int x = 0; x < m_width; ++x, p += m_byteCount) {
            if (std::memcmp(p, oldValue, m_byteCount) == 0)
                std::memcpy(p, newValue, m_byteCount);
        }
    }
}

int CLQImageBase::SetAOIRegion(const Gdiplus::Region& region)
{
    // Copy first: the region may be our own.
    auto* copy = new Gdiplus::Region(region);
    delete m_aoi;
    m_aoi = copy;
    return 1;
}

int CLQImageBase::SetAOIRect(const LQRect& rect)
{
    return SetAOIRegion(Gdiplus::Region(QRectF(rect.X, rect.Y, rect.Width, rect.Height)));
}

int CLQImageBase::SetAOIRect(const CRect& rect)
{
    return SetAOIRegion(
        Gdiplus::Region(QRectF(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top)));
}

void CLQImageBase::RemoveAOI()
{
    delete m_aoi;
    m_aoi = nullptr;
}

int CLQImageBase::PtInAOI(int x, int y) const
{
    if (m_aoi)
        return m_aoi->IsVisible(static_cast<float>(x), static_cast<float>(y));
    return PtInImage(x, y);
}
