#pragma once
// Which operating system runs. On this platform the version record names no Windows system, so the
// code is LQOS_UNKNOWN (21).

#include <lqbase/lqbase_export.h>

#include <win32/SystemInfo.h>

enum LQOperatingSystem : int
{
    LQOS_WIN32S = 1,
    LQOS_WIN95,
    LQOS_WIN95_OSR2,
    LQOS_WIN98,
    LQOS_WIN98_SE,
    LQOS_WINME,
    LQOS_NT3_WORKSTATION,
    LQOS_NT3_SERVER,
    LQOS_NT4_WORKSTATION,
    LQOS_NT4_SERVER,
    LQOS_2000_PROFESSIONAL,
    LQOS_2000_SERVER,
    LQOS_2000_DATACENTER,
    LQOS_2000_ADVANCED_SERVER,
    LQOS_XP_HOME,
    LQOS_XP_PROFESSIONAL,
    LQOS_2003_STANDARD,
    LQOS_2003_WEB,
    LQOS_2003_DATACENTER,
    LQOS_2003_ENTERPRISE,
    LQOS_UNKNOWN
};

class LQBASE_EXPORT CLQWinVer
{
public:
    CLQWinVer();
    virtual ~CLQWinVer();
    CLQWinVer(const CLQWinVer&) = default;
    CLQWinVer& operator=(const CLQWinVer&) = default;

    LQOperatingSystem GetOSType() const { return m_os; }
    OSVERSIONINFOA GetOSVersion() const;
    LANGID GetLangID() const { return PRIMARYLANGID(m_langId); }
    // Low 16 bits of the build on NT platforms, -1 otherwise.
    int GetBuildNumber() const;
    // All decimal digits of the service text as one number (at most 127), -1 when it has none.
    int GetServicePack() const;

    // The code of a version record (the extended fields are used on NT platforms).
    static LQOperatingSystem Classify(const OSVERSIONINFOEXA& info);

private:
    OSVERSIONINFOEXA m_info;
    LANGID m_langId;
    LQOperatingSystem m_os;
};
