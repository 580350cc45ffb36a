#pragma once
// The framework's open and save dialog on QFileDialog, configured through m_ofn as the framework's is.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfc/CString.h>

#include <win32/Types.h>

#include <functional>
#include <vector>

class QFileDialog;
class CWnd;

constexpr DWORD OFN_READONLY = 0x1;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
constexpr DWORD OFN_HIDEREADONLY = 0x4;
constexpr DWORD OFN_NOCHANGEDIR = 0x8;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
constexpr DWORD OFN_EXPLORER = 0x80000;

// The fields of the dialog's settings block that this platform reads and writes.
struct OPENFILENAMEA
{
    HWND hwndOwner = nullptr;
    LPCSTR lpstrFilter = nullptr; // pairs of description and patterns ("*.bmp;*.jpg"), each ended by a
                                  // 0 byte, the list ended by one more
    DWORD nFilterIndex = 0;       // 1-based; 0 is taken as the first
    LPSTR lpstrFile = nullptr;    // in: the initial file name; out: the (first) selected path
    DWORD nMaxFile = 0;
    LPCSTR lpstrInitialDir = nullptr;
    LPCSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    LPCSTR lpstrDefExt = nullptr;
};

struct __POSITION;
using POSITION = __POSITION*;

class MFCWNDLAYER_EXPORT CFileDialog
{
public:
    // Answers a dialog in place of a person: gets the configured dialog (select files on it) and
    // returns IDOK or IDCANCEL. An empty hook runs the real dialog again. Returns the previous hook.
    using Hook = std::function<int(QFileDialog&)>;
    static Hook SetTestHook(Hook hook);
    // Runs a configured Qt file dialog (any mode) through the hook, else modally: IDOK or IDCANCEL.
    static int RunDialog(QFileDialog& dialog);

    explicit CFileDialog(BOOL openFileDialog, LPCSTR defExt = nullptr, LPCSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                         CWnd* parent = nullptr);
    virtual ~CFileDialog();
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK or IDCANCEL; IDCANCEL also when the result does not fit lpstrFile.
    virtual INT_PTR DoModal();

    CString GetPathName() const;
    CString GetFileName() const;
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    OPENFILENAMEA m_ofn;

protected:
    BOOL m_bOpenFileDialog;

private:
    std::vector<CString> m_selected;
    std::vector<char> m_fileBuffer;
    CString m_defExt;
    CString m_filter;
};
