#pragma once
// The open and save dialog of the libraries: title, '|'-separated filter, default extension, initial
// folder, multiple selection, and the filter index remembered under a registry value.

#include <lqbase/lqbase_export.h>

#include <mfc/CArray.h>
#include <mfcwnd/CFileDialog.h>
#include <mfc/CString.h>

class LQBASE_EXPORT CLQFileDialog : public CFileDialog
{
public:
    CLQFileDialog();
    CLQFileDialog(LPCSTR title, LPCSTR fileTypes, LPCSTR defaultExt);

    void SetTitle(const CString& s) { m_title = s; }
    CString GetTitle() const { return m_title; }
    void SetFileTypes(const CString& s) { m_fileTypes = s; }
    CString GetFileTypes() const { return m_fileTypes; }
    void SetDefaultExt(const CString& s) { m_defaultExt = s; }
    CString GetDefaultExt() const { return m_defaultExt; }
    // Key path below HKEY_CURRENT_USER under which the filter index is remembered.
    void SetRootKey(const CString& s) { m_rootKey = s; }
    CString GetRootKey() const { return m_rootKey; }
    void SetInitDir(const CString& s) { m_initDir = s; }
    CString GetInitDir() const { return m_initDir; }
    void SetInitFile(const CString& s) { m_initFile = s; }
    CString GetInitFile() const { return m_initFile; }
    void SetAllFileInfo(const CString& s) { m_allFileInfo = s; }
    CString GetAllFileInfo() const { return m_allFileInfo; }
    void SetMultiSelect(int flag) { m_multiSelect = flag; }
    int IsMultiSelect() const { return m_multiSelect; }

    // IDOK or IDCANCEL. A non-empty value name restores and remembers the filter index.
    int Open(LPCSTR valueName = nullptr);
    int Save(LPCSTR valueName = nullptr);

    // Paths chosen by the last multi-select Open.
    int GetFileCount() const { return static_cast<int>(m_paths.GetSize()); }
    // Empty at or above the count; a negative index raises CInvalidArgException.
    CString GetFilePath(int index) const;

protected:
    // 0 when the key or the value is missing.
    virtual DWORD GetLastUsedFormat(LPCSTR valueName);
    // Only into an existing key (it is opened, never created).
    virtual void SetLastUsedFormat(LPCSTR valueName, DWORD index);

private:
    int Run(bool open, LPCSTR valueName);

    CString m_title, m_fileTypes, m_defaultExt, m_rootKey, m_initFile, m_initDir, m_allFileInfo;
    CString m_filter;
    CStringArray m_paths;
    int m_multiSelect = 0;
    std::vector<char> m_names;
};
