#pragma once
// The frame source of every simulated camera: a diagonal pattern that moves by one step per frame, or the
// pixels of an image file, with the frame counter and a time stamp written into the first pixels of the
// top row, so a test or a benchmark can tell which frame it got and how old it is. Size, pixel format,
// frame rate, dropped frames and a disconnected camera are set on demand. Not thread-safe: the owning
// camera guards it.

#include <lqsimframe/lqsimframe_export.h>

#include <win32/Types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class LQSIMFRAME_EXPORT LqSimFrame
{
public:
    // Bytes of the stamp at the start of the top row: the counter (4 bytes), then microseconds (8 bytes).
    static constexpr int kStampBytes = 12;

    LqSimFrame();

    // 8, 24 or 32 bits per pixel, sizes from 1 to 16384; false (format kept) otherwise.
    bool SetFormat(int width, int height, int bitCount);
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetBitCount() const { return m_bitCount; }
    // Row size in bytes, rounded up to 4 as in a DIB.
    int GetStride() const { return (m_width * m_bitCount / 8 + 3) & ~3; }
    std::size_t GetImageSize() const { return static_cast<std::size_t>(GetStride()) * m_height; }

    // Frames per second; 0 delivers a frame at every request. The next frame is due at once.
    void SetRate(double framesPerSecond);
    // Every n-th frame is lost (0: none): it is counted but not delivered.
    void SetDropEvery(int n) { m_dropEvery = n > 0 ? n : 0; }
    // A disconnected camera delivers nothing until it is connected again.
    void SetConnected(bool connected) { m_connected = connected; }
    bool IsConnected() const { return m_connected; }

    // True when a frame is due now (connected and its time has come).
    bool IsDue() const;
    // Writes the next frame into `bits` (GetHeight() rows of `stride` bytes, bottom row first as in a
    // DIB; stride at least the row size). False, nothing written, when no frame is due or the frame is
    // dropped.
    bool Next(BYTE* bits, int stride);
    // Frames show the image file (any format Qt reads, at most kMaxImagePixels) from now on, its top-left
    // pixel at the frame's top left; what the frame has beyond the image is black. False, with the reason
    // in `error`, when the file cannot be read or is too large: the frames are the pattern then.
    static constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;
    bool SetImageFile(const std::string& path, std::string& error);
    void ClearImage();
    bool HasImage() const { return !m_image.empty(); }
    // The size an image file has, read from its header only; false with the reason as above.
    static bool ReadImageSize(const std::string& path, int& width, int& height, std::string& error);

    // Frames produced so far, dropped ones included.
    std::uint32_t GetCounter() const { return m_counter; }

    // The stamp of a frame written by Next; false when the rows are too short to hold one.
    static bool ReadStamp(const BYTE* bits, int stride, int width, int height, int bitCount,
                          std::uint32_t& counter, std::uint64_t& microseconds);
    // Microseconds of the clock the stamps use.
    static std::uint64_t Now();

private:
    void BuildPattern();
    void BuildImageRows();

    int m_width = 640;
    int m_height = 480;
    int m_bitCount = 24;
    double m_rate = 0;
    int m_dropEvery = 0;
    bool m_connected = true;
    std::uint32_t m_counter = 0;
    std::chrono::steady_clock::time_point m_last{};
    // One pattern row longer than the frame by a period, so every row is one copy at an offset.
    std::vector<BYTE> m_pattern;
    // The image file as 32-bit pixels (blue, green, red, unused), its rows top first.
    std::vector<BYTE> m_image;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    // The image in the frame's size and format, rows top first: what Next copies.
    std::vector<BYTE> m_imageRows;
};
