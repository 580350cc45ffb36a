#pragma once
// One INI file read and written through the private-profile functions (win32/Profile.h): names of
// sections and keys compare without regard to case, a missing file reads as one without keys, every
// write replaces the file atomically. The readers are bounded by the profile functions' own limits.

#include <mfc/CArray.h>
#include <mfc/CString.h>
#include <win32/Types.h>

class CIniFile
{
public:
    // Keeps a copy of the name; null empties it (every read then gives its default).
    void SetFileName(const char* fileName);
    const CString& GetFileName() const { return m_fileName; }

    // The section names in file order, each once.
    void GetSectionNames(CStringArray& names) const;
    // The key's text, or `defaultText` ("" when null).
    CString GetString(const char* section, const char* key, const char* defaultText = nullptr) const;
    // The first 64 characters read as an unsigned 32-bit number in base 2, 8 or 16 when that base is
    // given, else base 10, returned signed ("-6" gives -6); an empty or missing text gives the default.
    int GetInt(const char* section, const char* key, int defaultValue, int base = 10) const;
    // "true" or "yes" in any case give TRUE, else a nonzero decimal number does; empty gives the default.
    BOOL GetBool(const char* section, const char* key, BOOL defaultValue) const;

    BOOL WriteString(const char* section, const char* key, const char* value) const;
    // Base 2, 8 and 16 write the unsigned digits in that base (lower case), any other base the decimal
    // number with its sign.
    BOOL WriteInt(const char* section, const char* key, int value, int base = 10) const;
    // "1" for a nonzero flag, else "0".
    BOOL WriteBool(const char* section, const char* key, BOOL flag) const;

private:
    CString m_fileName;
};
