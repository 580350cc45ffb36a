#include <lquimanager/CLQWindowLayout.h>

#include <lquimanager/CLQWindowLayoutManager.h>

#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>

#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/Registry.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kExportHeader = "LQ WINDOW LAYOUT 1";
constexpr const char* kUserRoot = "HKEY_CURRENT_USER\\";
constexpr const char* kUserRootShort = "HKCU\\";

bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The path below HKEY_CURRENT_USER of a key written with its root; empty when it is not one or has
// empty parts.
std::string UserSubKey(const std::string& key)
{
    std::string sub;
    if (StartsWithNoCase(key, kUserRoot))
        sub = key.substr(std::char_traits<char>::length(kUserRoot));
    else if (StartsWithNoCase(key, kUserRootShort))
        sub = key.substr(std::char_traits<char>::length(kUserRootShort));
    else
        return {};
    if (sub.empty() || sub.front() == '\\' || sub.back() == '\\' || sub.find("\\\\") != std::string::npos)
        return {};
    return sub;
}

// A file name beside `file` that does not exist yet; empty when none can be made.
std::string FreshNameBeside(const std::string& file)
{
    std::string pattern = file + ".hive-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return {};
    ::close(fd);
    std::remove(pattern.c_str());
    return pattern;
}

bool ReadBounded(const std::string& path, std::size_t limit, std::string* text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text->assign(limit + 1, '\0');
    in.read(text->data(), static_cast<std::streamsize>(text->size()));
    const std::size_t got = static_cast<std::size_t>(in.gcount());
    if (got > limit)
        return false;
    text->resize(got);
    return true;
}

} // namespace

CLQWindowLayout::CLQWindowLayout() { m_id.Create(); }

CLQWindowLayout::~CLQWindowLayout() { m_id.Remove(); }

bool CLQWindowLayout::IsIDText(const CString& text)
{
    if (text.GetLength() != 38 || text[0] != '{' || text[37] != '}')
        return false;
    for (int i = 1; i < 37; ++i) {
        const char c = text[i];
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

CString CLQWindowLayout::GetFileBase() const { return IsIDText(m_strID) ? m_strID : m_id.ToString(); }

CString CLQWindowLayout::GetConfigFilePath(const CString& suffix) const
{
    CString path = (m_pManager ? m_pManager->GetLayoutFolder() : CString()) + GetFileBase();
    if (!suffix.IsEmpty())
        path += " " + suffix;
    return path + ".reg";
}

CString CLQWindowLayout::GetBitmapFilePath() const
{
    return (m_pManager ? m_pManager->GetLayoutFolder() : CString()) + GetFileBase() + ".bmp";
}

BOOL CLQWindowLayout::Save(const CString& key, const CString& file)
{
    const std::string sub = UserSubKey(key.GetString());
    if (sub.empty() || file.IsEmpty())
        return FALSE;
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, sub.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return FALSE;
    const std::string hive = FreshNameBeside(file.GetString());
    const bool saved = !hive.empty() && RegSaveKeyA(handle, hive.c_str(), nullptr) == ERROR_SUCCESS;
    RegCloseKey(handle);
    std::string body;
    const bool read = saved && ReadBounded(hive, kMaxFileBytes, &body);
    if (!hive.empty())
        std::remove(hive.c_str());
    if (!read)
        return FALSE;
    std::string text(kExportHeader);
    text.append("\n").append(kUserRoot).append(sub).append("\n").append(body);
    return win32::ReplaceFile(file.GetString(), text, win32::ReplaceMode::OwnerOnly) == ERROR_SUCCESS;
}

BOOL CLQWindowLayout::Load(const CString& file)
{
    std::string text;
    if (file.IsEmpty() || !ReadBounded(file.GetString(), kMaxFileBytes, &text))
        return FALSE;
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos || text.compare(0, first, kExportHeader) != 0)
        return FALSE;
    const std::string sub = UserSubKey(text.substr(first + 1, second - first - 1));
    const std::string root = LQF_GetGlobalAppInfo().GetRegistryTotalRootKey().GetString();
    // Only the product's own settings: a file naming any other key is refused.
    if (sub.empty() || root.empty() || !StartsWithNoCase(sub, root + "\\"))
        return FALSE;
    const std::string hive = FreshNameBeside(file.GetString());
    if (hive.empty() || win32::ReplaceFile(hive, std::string_view(text).substr(second + 1),
                                           win32::ReplaceMode::OwnerOnly) != ERROR_SUCCESS) {
        if (!hive.empty())
            std::remove(hive.c_str());
        return FALSE;
    }
    HKEY handle = nullptr;
    DWORD disposition = 0;
    LONG result = RegCreateKeyExA(HKEY_CURRENT_USER, sub.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                  KEY_ALL_ACCESS, nullptr, &handle, &disposition);
    if (result == ERROR_SUCCESS) {
        result = RegRestoreKeyA(handle, hive.c_str(), REG_FORCE_RESTORE);
        if (result == ERROR_SUCCESS)
            RegFlushKey(handle);
        RegCloseKey(handle);
        // A refused file leaves no key of its own behind.
        if (result != ERROR_SUCCESS && disposition == REG_CREATED_NEW_KEY)
            RegDeleteKeyA(HKEY_CURRENT_USER, sub.c_str());
    }
    std::remove(hive.c_str());
    return result == ERROR_SUCCESS;
}
