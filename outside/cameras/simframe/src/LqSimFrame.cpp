#include <lqsimframe/LqSimFrame.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPeriod = 256;
constexpr int kMaxSide = 16384;

} // namespace

LqSimFrame::LqSimFrame() { BuildPattern(); }

bool LqSimFrame::SetFormat(int width, int height, int bitCount)
{
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        (bitCount != 8 && bitCount != 24 && bitCount != 32))
        return false;
    m_width = width;
    m_height = height;
    m_bitCount = bitCount;
    BuildPattern();
    return true;
}

void LqSimFrame::BuildPattern()
{
    const int bytes = m_bitCount / 8;
    m_pattern.resize(static_cast<std::size_t>(m_width + kPeriod) * bytes);
    for (int x = 0; x < m_width + kPeriod; ++x)
        for (int c = 0; c < bytes; ++c)
            m_pattern[static_cast<std::size_t>(x) * bytes + c] = static_cast<BYTE>(x + c * 85);
}

void LqSimFrame::SetRate(double framesPerSecond)
{
    m_rate = framesPerSecond > 0 ? framesPerSecond : 0;
    m_last = {};
}

bool LqSimFrame::IsDue() const
{
    if (!m_connected)
        return false;
    if (m_rate <= 0)
        return true;
    const auto period = std::chrono::duration<double>(1.0 / m_rate);
    return std::chrono::steady_clock::now() - m_last >= period;
}

bool LqSimFrame::Next(BYTE* bits, int stride)
{
    if (!bits || stride < GetStride() || !IsDue())
        return false;
    m_last = std::chrono::steady_clock::now();
    ++m_counter;
    if (m_dropEvery > 0 && m_counter % static_cast<std::uint32_t>(m_dropEvery) == 0)
        return false;
    const int bytes = m_bitCount / 8;
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * bytes;
    for (int y = 0; y < m_height; ++y) {
        // Image row y (from the top) is stored at DIB row height - 1 - y.
        const int shift = static_cast<int>((static_cast<std::uint32_t>(y) + m_counter) % kPeriod);
        std::memcpy(bits + static_cast<std::ptrdiff_t>(m_height - 1 - y) * stride,
                    m_pattern.data() + static_cast<std::size_t>(shift) * bytes, rowBytes);
    }
    if (rowBytes >= kStampBytes) {
        BYTE* top = bits + static_cast<std::ptrdiff_t>(m_height - 1) * stride;
        const std::uint64_t now = Now();
        std::memcpy(top, &m_counter, 4);
        std::memcpy(top + 4, &now, 8);
    }
    return true;
}

bool LqSimFrame::ReadStamp(const BYTE* bits, int stride, int width, int height, int bitCount,
                           std::uint32_t& counter, std::uint64_t& microseconds)
{
    if (!bits || height < 1 || width < 1 || static_cast<long long>(width) * (bitCount / 8) < kStampBytes)
        return false;
    const BYTE* top = bits + static_cast<std::ptrdiff_t>(height - 1) * stride;
    std::memcpy(&counter, top, 4);
    std::memcpy(&microseconds, top + 4, 8);
    return true;
}

std::uint64_t LqSimFrame::Now()
{
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}
