#pragma once
// One V4L2 sample into RGB32 (B, G, R, 0 per pixel, rows bottom first, stride width * 4), through
// libv4lconvert. Any bytes and length are safe: a sample that is short, corrupt or of an unknown format
// gives false and leaves nothing half-written behind.

#include <lqcapturelayer/lqcapturelayer_export.h>

#include <win32/Types.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct v4lconvert_data;

class LQCAPTURELAYER_EXPORT LqFrameConverter
{
public:
    LqFrameConverter();
    ~LqFrameConverter();
    LqFrameConverter(const LqFrameConverter&) = delete;
    LqFrameConverter& operator=(const LqFrameConverter&) = delete;

    // Source format: the V4L2 pixel format, size and row length (0: the format's own).
    bool SetSource(std::uint32_t pixelFormat, int width, int height, int bytesPerLine);
    // `out` holds width * 4 * height bytes afterwards when true.
    bool Convert(const BYTE* data, std::size_t length, std::vector<BYTE>& out);
    std::size_t GetOutputSize() const { return static_cast<std::size_t>(m_width) * 4 * m_height; }

private:
    v4lconvert_data* m_data = nullptr;
    std::uint32_t m_pixelFormat = 0;
    int m_width = 0;
    int m_height = 0;
    int m_bytesPerLine = 0;
    std::vector<BYTE> m_bgr;
};
