#include <lqbase/CLQProcessInfo.h>

#include <mfc/Exceptions.h>
#include <win32/LastError.h>
#include <win32/ModuleName.h>
#include <win32/SystemInfo.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kKeys[12] = {"CompanyName",    "FileDescription",  "FileVersion",  "InternalName",
                                   "LegalCopyright", "OriginalFileName", "ProductName",  "ProductVersion",
                                   "Comments",       "LegalTrademarks",  "PrivateBuild", "SpecialBuild"};

struct Translation
{
    WORD language;
    WORD codePage;
};

// The user's language, then the same primary language, then neutral, then English, then the first.
Translation chooseTranslation(const std::vector<Translation>& table)
{
    const WORD user = GetUserDefaultLangID();
    const auto find = [&](auto pred) -> const Translation* {
        for (const Translation& t : table)
            if (pred(t.language))
                return &t;
        return nullptr;
    };
    for (const Translation* t :
         {find([&](WORD l) { return l == user; }), find([&](WORD l) { return (l & 0xFF) == (user & 0xFF); }),
          find([](WORD l) { return l == 0 || (l & 0xFF) == 0; }),
          find([](WORD l) { return l == 9 || (l & 0xFF) == 9; })})
        if (t)
            return *t;
    return table.front();
}

WORD versionPart(DWORD ms, DWORD ls, int part)
{
    switch (part) {
    case 0:
        return LOWORD(ls);
    case 1:
        return HIWORD(ls);
    case 2:
        return LOWORD(ms);
    case 3:
        return HIWORD(ms);
    default:
        return 0;
    }
}

} // namespace

CLQProcessInfo::CLQProcessInfo(LPCTSTR moduleFileName) { SetModule(moduleFileName); }

CLQProcessInfo::CLQProcessInfo(HMODULE module) { SetModule(module); }

CLQProcessInfo::~CLQProcessInfo() = default;

void CLQProcessInfo::Reset()
{
    m_fixed = VS_FIXEDFILEINFO{};
    for (CString& text : m_texts)
        text.Empty();
}

int CLQProcessInfo::SetModule(HMODULE module)
{
    Reset();
    const CString file = GetPathName(module);
    return file.IsEmpty() ? 0 : SetModule(file.GetString());
}

int CLQProcessInfo::SetModule(LPCTSTR moduleFileName)
{
    Reset();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(moduleFileName, &handle);
    if (size == 0)
        return 0;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoA(moduleFileName, handle, size, block.data()))
        return 0;
    LPVOID value = nullptr;
    UINT len = 0;
    if (VerQueryValueA(block.data(), "\\", &value, &len) && len == sizeof(VS_FIXEDFILEINFO))
        std::memcpy(&m_fixed, value, sizeof m_fixed);

    std::vector<Translation> table;
    if (VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", &value, &len)) {
        const auto* p = static_cast<const BYTE*>(value);
        for (UINT i = 0; i + 4 <= len; i += 4)
            table.push_back({WORD(p[i] | p[i + 1] << 8), WORD(p[i + 2] | p[i + 3] << 8)});
    }
    if (table.empty())
        return 1;
    const Translation t = chooseTranslation(table);
    for (int i = 0; i < 12; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "\\StringFileInfo\\%04X%04X\\%s", unsigned(t.language),
                      unsigned(t.codePage), kKeys[i]);
        if (VerQueryValueA(block.data(), path, &value, &len))
            m_texts[i] = static_cast<const char*>(value);
    }
    return 1;
}

WORD CLQProcessInfo::GetFileVersion(int part) const
{
    return versionPart(m_fixed.dwFileVersionMS, m_fixed.dwFileVersionLS, part);
}

WORD CLQProcessInfo::GetProductVersion(int part) const
{
    return versionPart(m_fixed.dwProductVersionMS, m_fixed.dwProductVersionLS, part);
}

CTime CLQProcessInfo::GetFileDate() const
{
    // 100 ns ticks since 1601-01-01 UTC.
    const unsigned long long ticks =
        (static_cast<unsigned long long>(m_fixed.dwFileDateMS) << 32) | m_fixed.dwFileDateLS;
    constexpr long long kUnixEpoch = 11644473600LL; // seconds from 1601 to 1970
    constexpr long long k1900 = -2208988800LL;      // 1900-01-01 UTC in Unix seconds
    const long long seconds = static_cast<long long>(ticks / 10000000ULL) - kUnixEpoch;
    if (seconds < k1900)
        return CTime(0);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local))
        AfxThrowOleException(E_INVALIDARG);
    return CTime(t);
}

CString CLQProcessInfo::GetPathName(HMODULE module)
{
    char name[513] = {};
    const DWORD n = GetModuleFileNameA(module, name, 512);
    return n == 0 || n >= 512 ? CString() : CString(name);
}

CString CLQProcessInfo::GetPath(HMODULE module)
{
    const CString path = GetPathName(module);
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

CString CLQProcessInfo::GetName(HMODULE module)
{
    const CString path = GetPathName(module);
    return path.Mid(path.ReverseFind('/') + 1);
}
