#pragma once
// A path split into drive, folder, name and extension. The drive is a letter and a colon or empty; the
// folder runs up to and including the last '/' or '\'; the extension starts at the name's last dot.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class LQBASE_EXPORT CLQPathName
{
public:
    CLQPathName() = default;
    CLQPathName(const char* path) { SetPathName(path); }
    CLQPathName(const CLQPathName&) = default;
    CLQPathName& operator=(const CLQPathName&) = default;

    void SetPathName(const char* path);
    const CString& GetPathName() const { return m_strPathName; }
    CString GetDrive() const { return m_strDrive; }
    CString GetName() const { return m_strName; }
    CString GetExtension() const { return m_strExtension; }
    // The folder; with a nonzero flag followed by '/'.
    CString GetPath(int slash = 0) const;

    static CString GetDrive(const char* path);
    static CString GetPath(const char* path);
    static CString GetName(const char* path);
    static CString GetExtension(const char* path);

    // Replaces any trailing '/' or '\' by exactly one '/'; 0 for an empty text, else 1.
    static int EnsurePathSlash(CString& path);

    // Size of a regular file; 0 when it cannot be examined.
    static ULONGLONG GetFileSize(const char* path);
    // "1023 bytes", "1.5 KB", "2.0 MB", "3.2 GB": one decimal rounded half away from zero.
    static CString GetFileSizeString(ULONGLONG size);
    static CString GetFileSizeString(const char* path);

private:
    CString m_strPathName;
    CString m_strDrive;
    CString m_strPath;
    CString m_strName;
    CString m_strExtension;
};
