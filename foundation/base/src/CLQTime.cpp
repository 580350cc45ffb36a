#include <lqbase/CLQTime.h>

namespace {
constexpr std::int64_t kHour = 3'600'000'000;
constexpr std::int64_t kMinute = 60'000'000;
constexpr std::int64_t kSecond = 1'000'000;
} // namespace

CLQTime::CLQTime(int hours, int minutes, int seconds, int milliseconds, int microseconds)
{
    // Unsigned arithmetic wraps modulo 2^32 by definition; the conversion back is two's complement.
    const std::uint32_t total =
        static_cast<std::uint32_t>(hours) * 3'600'000'000u +
        static_cast<std::uint32_t>(minutes) * 60'000'000u + static_cast<std::uint32_t>(seconds) * 1'000'000u +
        static_cast<std::uint32_t>(milliseconds) * 1000u + static_cast<std::uint32_t>(microseconds);
    m_nTotal = static_cast<std::int32_t>(total);
}

int CLQTime::GetHour() const { return static_cast<int>(m_nTotal / kHour); }
int CLQTime::GetMin() const { return static_cast<int>(m_nTotal % kHour / kMinute); }
int CLQTime::GetSec() const { return static_cast<int>(m_nTotal % kHour % kMinute / kSecond); }
int CLQTime::GetMiliSec() const { return static_cast<int>(m_nTotal % kHour % kMinute % kSecond / 1000); }
int CLQTime::GetMicroSec() const { return static_cast<int>(m_nTotal % kHour % kMinute % kSecond % 1000); }
