#pragma once
// The peak resident memory a piece of work adds, for loose bounds that catch an unbounded reader: the
// process's peak is reset at construction (Linux clear_refs). Works() is false where that is refused.

#include <cstddef>
#include <fstream>
#include <string>

namespace lqtest {

class PeakMemory
{
public:
    PeakMemory() : m_works(Reset()), m_start(Field("VmRSS:")) {}

    bool Works() const { return m_works; }
    // A bound of `bytes` for a plain build. AddressSanitizer pads every block and keeps freed ones in its
    // quarantine (256 MB), so its builds get three times the bound and the quarantine.
    static std::size_t Bound(std::size_t bytes)
    {
#if defined(__SANITIZE_ADDRESS__)
        return 3 * bytes + (std::size_t(256) << 20);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return 3 * bytes + (std::size_t(256) << 20);
#else
        return bytes;
#endif
#else
        return bytes;
#endif
    }
    // Peak resident bytes above the resident size at construction.
    std::size_t GrowthBytes() const
    {
        const std::size_t peak = Field("VmHWM:");
        return peak > m_start ? peak - m_start : 0;
    }

private:
    static bool Reset()
    {
        std::ofstream out("/proc/self/clear_refs");
        out << "5";
        out.flush();
        return static_cast<bool>(out);
    }
    static std::size_t Field(const std::string& name)
    {
        std::ifstream in("/proc/self/status");
        for (std::string line; std::getline(in, line);)
            if (line.rfind(name, 0) == 0)
                return std::stoull(line.substr(name.size())) * 1024; // kB
        return 0;
    }

    bool m_works;
    std::size_t m_start;
};

} // namespace lqtest
