#include "LQAcqDibSettings.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kBitFields = 3;
constexpr LONG kMaxSide = 1 << 16;

struct DibLayout
{
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    std::size_t stride = 0;
    int tableEntries = 0;
    BYTE* table = nullptr;
    BYTE* bits = nullptr;
};

bool layoutOf(BITMAPINFOHEADER* dib, DibLayout& out)
{
    if (!dib || dib->biSize < sizeof(BITMAPINFOHEADER) || dib->biWidth <= 0 || dib->biWidth > kMaxSide ||
        dib->biHeight == 0 || std::labs(dib->biHeight) > kMaxSide || dib->biBitCount == 0 ||
        dib->biBitCount > 32)
        return false;
    const int bits = dib->biBitCount;
    out.width = dib->biWidth;
    out.height = static_cast<int>(std::labs(dib->biHeight));
    out.bytesPerPixel = (bits + 7) / 8;
    out.stride = ((static_cast<std::size_t>(out.width) * bits + 31) / 32) * 4;
    if (bits <= 8)
        out.tableEntries = dib->biClrUsed > 0 && dib->biClrUsed <= (1u << bits)
                               ? static_cast<int>(dib->biClrUsed)
                               : 1 << bits;
    BYTE* base = reinterpret_cast<BYTE*>(dib) + dib->biSize;
    out.table = out.tableEntries ? base : nullptr;
    out.bits = base + out.tableEntries * 4 + (dib->biCompression == kBitFields ? 12 : 0);
    return true;
}

void invert(const DibLayout& d)
{
    if (d.table) {
        for (int i = 0; i < d.tableEntries; ++i)
            for (int c = 0; c < 3; ++c)
                d.table[i * 4 + c] = static_cast<BYTE>(255 - d.table[i * 4 + c]);
        return;
    }
    const std::size_t size = d.stride * static_cast<std::size_t>(d.height);
    for (std::size_t i = 0; i < size; ++i)
        d.bits[i] = static_cast<BYTE>(~d.bits[i]);
}

// One row's pixel units in reverse order; the unit size is fixed so that each move is one load and store.
template <std::size_t Unit> void reverseUnits(BYTE* to, const BYTE* from, std::size_t rowBytes)
{
    for (std::size_t x = 0; x < rowBytes; x += Unit)
        std::memcpy(to + x, from + rowBytes - Unit - x, Unit);
}

// Rows reversed top to bottom and/or pixel units reversed within each row, from a copy kept per thread so
// that a live loop allocates only for its first frame (and when the frame grows).
void flip(const DibLayout& d, bool vertical, bool mirror)
{
    thread_local std::vector<BYTE> copy;
    const std::size_t size = d.stride * static_cast<std::size_t>(d.height);
    if (copy.size() < size)
        copy.resize(size);
    std::memcpy(copy.data(), d.bits, size);
    const std::size_t rowBytes =
        static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.bytesPerPixel);
    void (*reverse)(BYTE*, const BYTE*, std::size_t) = d.bytesPerPixel == 4   ? reverseUnits<4>
                                                       : d.bytesPerPixel == 3 ? reverseUnits<3>
                                                       : d.bytesPerPixel == 2 ? reverseUnits<2>
                                                                              : reverseUnits<1>;
    for (int y = 0; y < d.height; ++y) {
        const BYTE* from = copy.data() + static_cast<std::size_t>(vertical ? d.height - 1 - y : y) * d.stride;
        BYTE* to = d.bits + static_cast<std::size_t>(y) * d.stride;
        if (mirror)
            reverse(to, from, rowBytes);
        else
            std::memcpy(to, from, rowBytes);
    }
}

} // namespace

void LQF_ApplyDibSettings(BITMAPINFOHEADER* dib, const CLQAcquisitionDeviceProperty& property)
{
    DibLayout d;
    if (!layoutOf(dib, d))
        return;
    if (property.m_Negative.IsSoftware())
        invert(d);
    const bool vertical = property.m_VerticalFlip.IsSoftware();
    const bool mirror = property.m_HorizontalFlip.IsSoftware();
    if (vertical || mirror)
        flip(d, vertical, mirror);
}
