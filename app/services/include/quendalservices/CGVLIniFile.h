#pragma once
// Reads Windows profile (INI) files: sections of "key=value" lines, as the partner program writes them.
// Built on the private-profile functions, so keys keep their file order and values are taken as written
// (no escapes decoded, no splitting at commas). Size queries grow their buffer until the answer fits.

#include <mfc/CArray.h>
#include <mfc/CString.h>

#include <win32/Types.h>

class CGVLIniFile
{
public:
    CGVLIniFile() = default;
    virtual ~CGVLIniFile();
    CGVLIniFile(const CGVLIniFile&) = delete;
    CGVLIniFile& operator=(const CGVLIniFile&) = delete;

    // The profile file read by every call; null empties the stored path.
    void SetPathName(const char* path);
    // The stored path; null when none is set.
    const char* GetPathName() const { return m_pszPathName; }

    // The key's value, or `defaultValue` ("" when null) when the file, section or key is missing; with a
    // null section or key a copy of `defaultValue`. A new zero-terminated string the caller frees with
    // FreeString (delete[]); never null.
    char* GetString(const char* section, const char* key, const char* defaultValue);
    static void FreeString(char* text) { delete[] text; }
    // The same as a CString.
    CString GetStringText(const char* section, const char* key, const char* defaultValue);

    // The section's "key=value" lines, each zero-terminated, the list closed by a second zero. With a
    // buffer: what GetPrivateProfileSection writes into it (first byte cleared first); with a null buffer
    // the size the whole section needs including its two closing zeros. A null section gives 0.
    DWORD GetSection(const char* section, char* buffer, DWORD size);
    // The section names in file order as such a list; a null buffer gives the size needed.
    DWORD GetSectionNames(char* buffer, DWORD size);
    // The section's key names as such a list, blanks around each name dropped; lines without "=" or
    // starting with "=" give none. Returns the bytes written (or, with a null buffer, needed) without the
    // final zero, so a buffer needs the count plus one byte.
    DWORD GetKeyNames(char* buffer, DWORD size, const char* section);

    // Empty the array, then append the section names, or the section's key names, in file order.
    void GetSectionNames(CStringArray* names);
    void GetKeyNames(CStringArray* names, const char* section);

private:
    char* m_pszPathName = nullptr;
};
