/*
 * Stores and reads the library's settings in the registry and names its per-user files. The
 * registry path is built from two process-wide names, so UseLibraryProfileNames or SetProfileNames
 * has to run before values are read or written under the right key. The integer and string
 * functions open the key for each call through Key and close it on return. PrintSettings builds on
 * the integer functions and checks ranges when reading.
 */
#include "ReportBookProfile.h"

#include <win32/FileReplace.h>
#include <win32/LastError.h>
#include <win32/ModuleName.h>
#include <win32/Registry.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace reportbook {
namespace {

// A static inside the function is built on first use, so it is ready even for a caller that runs
// during static initialization.
CString& RegistryKey()
{
    static CString key("보고서 생생기");
    return key;
}

CString& ModuleName()
{
    static CString name("ReportBook");
    return name;
}

// Holds a registry key open for one scope. Reading opens an existing key without creating it;
// writing creates it when missing. It can't be copied, since two copies would close the same
// handle.
class Key
{
public:
    Key(const char* section, bool create)
    {
        const CString path = ProfileKey(section);
        m_ok = create ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_ALL_ACCESS, nullptr, &m_key, nullptr) == ERROR_SUCCESS
                      : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &m_key) == ERROR_SUCCESS;
    }
    ~Key()
    {
        if (m_ok)
            RegCloseKey(m_key);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    explicit operator bool() const { return m_ok; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
    bool m_ok = false;
};

int InRange(int v, int low, int high, int fallback) { return v >= low && v <= high ? v : fallback; }

} // namespace

void SetProfileNames(const CString& registryKey, const CString& moduleName)
{
    RegistryKey() = registryKey;
    ModuleName() = moduleName;
}

// String 7 comes from the current resource module, so a ModuleStateScope must already be in place.
// Without the string, the key name set so far stays.
void UseLibraryProfileNames()
{
    CString key;
    if (!key.LoadString(7))
        key = RegistryKey();
    // The module's file name without its extension ("ReportBook KOR"); built into a program, the default.
    CString module = ModuleName();
    // The address of this very function identifies the module that contains the code, whichever
    // program loaded it.
    if (HMODULE self = GetModuleHandleFromAddress(reinterpret_cast<const void*>(&UseLibraryProfileNames))) {
        char path[4096] = {};
        if (GetModuleFileNameA(self, path, sizeof path) > 0) {
            const std::filesystem::path file(path);
            module = CString(file.stem().string().c_str());
        }
    }
    SetProfileNames(key, module);
}

// With the default module name, section MARGIN ends in \ReportBook\MARGIN.
CString ProfileKey(const char* section)
{
    return "Software\\" + RegistryKey() + "\\" + ModuleName() + "\\" + section;
}

int GetProfileInt(const char* section, const char* value, int defaultValue)
{
    const Key key(section, false);
    if (!key)
        return defaultValue;
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof data;
    // A value of another type or size counts as absent, so data is used only when all four bytes
    // were filled.
    if (RegQueryValueExA(key.get(), value, nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof data)
        return defaultValue;
    return static_cast<int>(data);
}

// Success includes the flush; a value that was set but could not be flushed reports false.
bool WriteProfileInt(const char* section, const char* value, int data)
{
    const Key key(section, true);
    const auto v = static_cast<DWORD>(data);
    return key &&
           RegSetValueExA(key.get(), value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v) ==
               ERROR_SUCCESS &&
           RegFlushKey(key.get()) == ERROR_SUCCESS;
}

// Asks for type and size first, then reads into a buffer of that size.
CString GetProfileString(const char* section, const char* value, const CString& defaultValue)
{
    const Key key(section, false);
    if (!key)
        return defaultValue;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(key.get(), value, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_SZ || size > kMaxProfileString)
        return defaultValue;
    // The extra zero byte ends the text even when the stored value has no terminator; the result
    // stops at the first zero.
    std::vector<char> buffer(size + 1, '\0');
    if (RegQueryValueExA(key.get(), value, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) !=
        ERROR_SUCCESS)
        return defaultValue;
    return CString(buffer.data());
}

bool WriteProfileString(const char* section, const char* value, const CString& data)
{
    const Key key(section, true);
    // The length includes the terminating zero, as REG_SZ data should.
    return key &&
           RegSetValueExA(key.get(), value, 0, REG_SZ, reinterpret_cast<const BYTE*>(data.GetString()),
                          static_cast<DWORD>(data.GetLength() + 1)) == ERROR_SUCCESS &&
           RegFlushKey(key.get()) == ERROR_SUCCESS;
}

// A relative XDG_CONFIG_HOME or HOME is passed over. Each call creates the folder when it is
// missing, so a path from SettingsFile has its folder in place.
std::string SettingsFolder()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.config";
    else
        base = "/tmp";
    const std::string folder = base + "/quendal/ReportBook";
    win32::CreateFolders(folder);
    return folder;
}

std::string SettingsFile(const std::string& name) { return SettingsFolder() + "/" + name; }

// Compares normalized text, so the file need not exist. "sub/../a.txt" under the folder is
// accepted as "a.txt", while "sub/a.txt" is refused because its parent is another folder.
bool IsInsideSettingsFolder(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(SettingsFolder()).lexically_normal();
    const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
    if (!file.is_absolute() || file.parent_path() != folder || !file.has_filename())
        return false;
    return file.filename() != "." && file.filename() != "..";
}

void PrintSettings::Read()
{
    // A fresh object supplies the defaults, so values already held by this one don't matter. Each
    // value is checked alone: a stored top margin of 150 reads as 10 and the others keep theirs.
    const PrintSettings d;
    // Stored values a dialog could not have written read as the defaults, so the print goes on.
    marginTop = InRange(GetProfileInt("MARGIN", "Top", d.marginTop), 0, 100, d.marginTop);
    marginLeft = InRange(GetProfileInt("MARGIN", "Left", d.marginLeft), 0, 100, d.marginLeft);
    marginRight = InRange(GetProfileInt("MARGIN", "Right", d.marginRight), 0, 100, d.marginRight);
    marginBottom = InRange(GetProfileInt("MARGIN", "Bottom", d.marginBottom), 0, 100, d.marginBottom);
    columns = InRange(GetProfileInt("TABLE", "Horizontal", d.columns), 1, 100, d.columns);
    rows = InRange(GetProfileInt("TABLE", "Vertical", d.rows), 1, 100, d.rows);
    showName = InRange(GetProfileInt("DISPLAY", "Name", d.showName), 0, 1, d.showName);
    showSize = InRange(GetProfileInt("DISPLAY", "Size", d.showSize), 0, 1, d.showSize);
    portrait = InRange(GetProfileInt("PAPER", "Direction", d.portrait), 0, 1, d.portrait);
}

bool PrintSettings::Write() const
{
    bool ok = WriteProfileInt("MARGIN", "Top", marginTop);
    // The call stands before "&& ok" so that it runs even after an earlier write failed; the other
    // way round, the first failure would skip the rest.
    ok = WriteProfileInt("MARGIN", "Left", marginLeft) && ok;
    ok = WriteProfileInt("MARGIN", "Right", marginRight) && ok;
    ok = WriteProfileInt("MARGIN", "Bottom", marginBottom) && ok;
    ok = WriteProfileInt("TABLE", "Horizontal", columns) && ok;
    ok = WriteProfileInt("TABLE", "Vertical", rows) && ok;
    ok = WriteProfileInt("DISPLAY", "Name", showName) && ok;
    ok = WriteProfileInt("DISPLAY", "Size", showSize) && ok;
    return WriteProfileInt("PAPER", "Direction", portrait) && ok;
}

} // namespace reportbook
