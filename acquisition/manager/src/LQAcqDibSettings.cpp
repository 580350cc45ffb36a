#include "LQAcqDibSettings.h"

#include <lqacquisitionmanager/CLQAcquisitionDeviceProperty.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>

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
    cv::Mat bytes(d.height, static_cast<int>(d.stride), CV_8UC1, d.bits);
    cv::bitwise_not(bytes, bytes);
}

// Rows reversed top to bottom and/or B-byte pixel units reversed within each row, in place (OpenCV swaps
// from both ends, so no copy is needed). A row of units narrower than a byte (1 and 4 bits) has no more
// units than its stride holds.
void flip(const DibLayout& d, bool vertical, bool mirror)
{
    const int units = static_cast<int>(
        std::min<std::size_t>(static_cast<std::size_t>(d.width), d.stride / d.bytesPerPixel));
    const std::size_t all = static_cast<std::size_t>(units) * d.height;
    // Rows without padding turn by 180 degrees as one row reversed: one pass instead of two.
    if (vertical && mirror && d.stride == static_cast<std::size_t>(units) * d.bytesPerPixel &&
        all <= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        cv::Mat pixels(1, static_cast<int>(all), CV_8UC(d.bytesPerPixel), d.bits);
        cv::flip(pixels, pixels, 1);
        return;
    }
    cv::Mat pixels(d.height, units, CV_8UC(d.bytesPerPixel), d.bits, d.stride);
    cv::flip(pixels, pixels, vertical && mirror ? -1 : vertical ? 0 : 1);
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
