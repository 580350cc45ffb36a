#include <lqbase/CLQWinVer.h>

#include <cctype>
#include <cstring>

CLQWinVer::CLQWinVer()
{
    std::memset(&m_info, 0, sizeof m_info);
    m_info.dwOSVersionInfoSize = sizeof m_info;
    GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&m_info));
    m_langId = GetSystemDefaultLangID();
    m_os = Classify(m_info);
}

CLQWinVer::~CLQWinVer() = default;

OSVERSIONINFOA CLQWinVer::GetOSVersion() const
{
    OSVERSIONINFOA v;
    std::memcpy(&v, &m_info, sizeof v);
    v.dwOSVersionInfoSize = sizeof v;
    return v;
}

int CLQWinVer::GetBuildNumber() const
{
    return m_info.dwPlatformId == VER_PLATFORM_WIN32_NT ? static_cast<int>(m_info.dwBuildNumber & 0xFFFF)
                                                        : -1;
}

int CLQWinVer::GetServicePack() const
{
    int value = -1;
    for (size_t i = 0; i < sizeof m_info.szCSDVersion && m_info.szCSDVersion[i]; ++i) {
        const char c = m_info.szCSDVersion[i];
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (c - '0');
            if (value > 127)
                return 127;
        }
    }
    return value;
}

LQOperatingSystem CLQWinVer::Classify(const OSVERSIONINFOEXA& v)
{
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(v.szCSDVersion[1])));
    const bool server = v.wProductType == VER_NT_SERVER || v.wProductType == VER_NT_DOMAIN_CONTROLLER;
    switch (v.dwPlatformId) {
    case VER_PLATFORM_WIN32s:
        return LQOS_WIN32S;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (v.dwMajorVersion == 4 && v.dwMinorVersion == 0)
            return letter == 'B' || letter == 'C' ? LQOS_WIN95_OSR2 : LQOS_WIN95;
        if (v.dwMajorVersion == 4 && v.dwMinorVersion == 10)
            return letter == 'A' ? LQOS_WIN98_SE : LQOS_WIN98;
        if (v.dwMajorVersion == 4 && v.dwMinorVersion == 90)
            return LQOS_WINME;
        return LQOS_UNKNOWN;
    case VER_PLATFORM_WIN32_NT:
        if (v.dwMajorVersion == 3 || v.dwMinorVersion == 51)
            return v.wProductType == VER_NT_SERVER ? LQOS_NT3_SERVER : LQOS_NT3_WORKSTATION;
        if (v.dwMajorVersion == 4)
            return v.wProductType == VER_NT_SERVER ? LQOS_NT4_SERVER : LQOS_NT4_WORKSTATION;
        if (v.dwMajorVersion == 5 && v.dwMinorVersion == 0) {
            if (!server)
                return LQOS_2000_PROFESSIONAL;
            if (v.wSuiteMask & VER_SUITE_DATACENTER)
                return LQOS_2000_DATACENTER;
            return v.wSuiteMask & VER_SUITE_ENTERPRISE ? LQOS_2000_ADVANCED_SERVER : LQOS_2000_SERVER;
        }
        if (v.dwMajorVersion == 5 && v.dwMinorVersion == 1)
            return v.wProductType == VER_NT_WORKSTATION && (v.wSuiteMask & VER_SUITE_PERSONAL)
                       ? LQOS_XP_HOME
                       : LQOS_XP_PROFESSIONAL;
        if (v.dwMajorVersion == 5 && v.dwMinorVersion == 2 && server) {
            if (v.wSuiteMask & VER_SUITE_BLADE)
                return LQOS_2003_WEB;
            if (v.wSuiteMask & VER_SUITE_DATACENTER)
                return LQOS_2003_DATACENTER;
            return v.wSuiteMask & VER_SUITE_ENTERPRISE ? LQOS_2003_ENTERPRISE : LQOS_2003_STANDARD;
        }
        return LQOS_UNKNOWN;
    default:
        return LQOS_UNKNOWN;
    }
}
