#pragma once
// The version information of a module (see win32/Version.h): its fixed version words and the twelve
// texts of the translation that best fits the user's language.

#include <lqbase/lqbase_export.h>

#include <mfc/CString.h>
#include <mfc/CTime.h>
#include <win32/Types.h>
#include <win32/Version.h>

class LQBASE_EXPORT CLQProcessInfo
{
public:
    explicit CLQProcessInfo(LPCTSTR moduleFileName);
    // Null means the program itself.
    explicit CLQProcessInfo(HMODULE module = nullptr);
    CLQProcessInfo(const CLQProcessInfo&) = default;
    CLQProcessInfo& operator=(const CLQProcessInfo&) = default;
    virtual ~CLQProcessInfo();

    // Clears everything, then reads the module's version information; 1 when it was read.
    int SetModule(LPCTSTR moduleFileName);
    int SetModule(HMODULE module);

    // One 16-bit part: 0 the build (last) number, 1 the third, 2 the second, 3 the major; 0 for others.
    WORD GetFileVersion(int part) const;
    WORD GetProductVersion(int part) const;
    DWORD GetFileFlagsMask() const { return m_fixed.dwFileFlagsMask; }
    DWORD GetFileFlags() const { return m_fixed.dwFileFlags; }
    DWORD GetFileOs() const { return m_fixed.dwFileOS; }
    DWORD GetFileType() const { return m_fixed.dwFileType; }
    DWORD GetFileSubtype() const { return m_fixed.dwFileSubtype; }
    // The file date as local time; CTime(0) when its year is before 1900. Raises COleException
    // (E_INVALIDARG) when the date cannot be converted.
    CTime GetFileDate() const;

    CString GetCompanyName() const { return m_texts[0]; }
    CString GetFileDescription() const { return m_texts[1]; }
    CString GetFileVersion() const { return m_texts[2]; }
    CString GetInternalName() const { return m_texts[3]; }
    CString GetLegalCopyright() const { return m_texts[4]; }
    CString GetOriginalFileName() const { return m_texts[5]; }
    CString GetProductName() const { return m_texts[6]; }
    CString GetProductVersion() const { return m_texts[7]; }
    CString GetComments() const { return m_texts[8]; }
    CString GetLegalTrademarks() const { return m_texts[9]; }
    CString GetPrivateBuild() const { return m_texts[10]; }
    CString GetSpecialBuild() const { return m_texts[11]; }

    // The module's full file name (at most 512 characters), its folder with the final "/", and its
    // file name with extension; empty when the module is not known.
    static CString GetPathName(HMODULE module);
    static CString GetPath(HMODULE module);
    static CString GetName(HMODULE module);

protected:
    virtual void Reset();

private:
    VS_FIXEDFILEINFO m_fixed{};
    CString m_texts[12];
};
