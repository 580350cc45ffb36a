#pragma once
// Where the print library keeps what lasts between calls: its registry values under
// HKEY_CURRENT_USER\Software\<registry key>\<module name>\<section>, and its files in the per-user
// folder quendal/ReportBook of the XDG config folder.

#include <mfc/CString.h>

#include <string>

namespace reportbook {

// The registry key of the library ("보고서 생생기") and the module's name ("ReportBook" for the Korean
// build).
void SetProfileNames(const CString& registryKey, const CString& moduleName);
CString ProfileKey(const char* section);
// The names of this build: string 7 of the current resources and the module's file name without its
// extension ("ReportBook KOR").
void UseLibraryProfileNames();

int GetProfileInt(const char* section, const char* value, int defaultValue);
bool WriteProfileInt(const char* section, const char* value, int data);
// At most kMaxProfileString bytes; a longer or non-text value gives the default.
CString GetProfileString(const char* section, const char* value, const CString& defaultValue = CString());
bool WriteProfileString(const char* section, const char* value, const CString& data);
constexpr unsigned kMaxProfileString = 4096;

// The per-user folder (created owner-only on demand) and a file inside it.
std::string SettingsFolder();
std::string SettingsFile(const std::string& name);
// Whether `path` names a file inside the per-user folder (no ".." escapes).
bool IsInsideSettingsFolder(const std::string& path);

// The print dialog's values; stored values out of range read as the defaults.
struct PrintSettings
{
    int marginTop = 10;
    int marginLeft = 10;
    int marginRight = 10;
    int marginBottom = 10;
    int columns = 1;
    int rows = 1;
    int showName = 1;
    int showSize = 1;
    int portrait = 1;

    void Read();
    bool Write() const;
};

} // namespace reportbook
