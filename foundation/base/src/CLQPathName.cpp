#include <lqbase/CLQPathName.h>

#include <cmath>
#include <string>

#include <sys/stat.h>

namespace {

struct Parts
{
    CString drive, folder, name, extension;
};

Parts split(const char* path)
{
    Parts parts;
    const std::string_view s = path ? path : "";
    std::size_t start = 0;
    if (s.size() >= 2 && s[1] == ':' && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'))) {
        parts.drive = CString(s.substr(0, 2));
        start = 2;
    }
    const std::string_view rest = s.substr(start);
    const std::size_t slash = rest.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    parts.folder = CString(rest.substr(0, nameStart));
    const std::string_view file = rest.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos) {
        parts.name = CString(file);
    } else {
        parts.name = CString(file.substr(0, dot));
        parts.extension = CString(file.substr(dot));
    }
    return parts;
}

} // namespace

void CLQPathName::SetPathName(const char* path)
{
    Parts parts = split(path);
    m_strPathName = path ? path : "";
    m_strDrive = parts.drive;
    m_strPath = parts.folder;
    m_strName = parts.name;
    m_strExtension = parts.extension;
}

CString CLQPathName::GetPath(int slash) const { return slash ? m_strPath + '/' : m_strPath; }

CString CLQPathName::GetDrive(const char* path) { return split(path).drive; }
CString CLQPathName::GetPath(const char* path) { return split(path).folder; }
CString CLQPathName::GetName(const char* path) { return split(path).name; }
CString CLQPathName::GetExtension(const char* path) { return split(path).extension; }

int CLQPathName::EnsurePathSlash(CString& path)
{
    if (path.IsEmpty())
        return 0;
    const auto isSlash = [](char c) { return c == '/' || c == '\\'; };
    const std::string& text = path.str();
    if (!isSlash(text.back())) {
        path += '/';
        return 1;
    }
    // A path that already ends in a separator keeps it, whichever kind it is; only a run collapses to one.
    std::size_t end = text.size();
    while (end >= 2 && isSlash(text[end - 2]))
        --end;
    if (end != text.size())
        path = CString(text.substr(0, end));
    return 1;
}

ULONGLONG CLQPathName::GetFileSize(const char* path)
{
    struct stat st
    {
    };
    if (!path || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<ULONGLONG>(st.st_size);
}

CString CLQPathName::GetFileSizeString(ULONGLONG size)
{
    static constexpr struct
    {
        ULONGLONG bytes;
        const char* unit;
    } units[] = {{ULONGLONG(1) << 30, "GB"}, {ULONGLONG(1) << 20, "MB"}, {ULONGLONG(1) << 10, "KB"}};
    CString text;
    for (const auto& u : units) {
        if (size >= u.bytes) {
            const double x = static_cast<double>(size) / static_cast<double>(u.bytes);
            const auto tenths = static_cast<long long>(std::round(x * 10.0));
            text.Format("%lld.%lld %s", tenths / 10, tenths % 10, u.unit);
            return text;
        }
    }
    text.Format("%llu bytes", static_cast<unsigned long long>(size));
    return text;
}

CString CLQPathName::GetFileSizeString(const char* path) { return GetFileSizeString(GetFileSize(path)); }
