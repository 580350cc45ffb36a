#pragma once
// A read-only window of a text file (the update history): the first kLimit bytes of the file, with a
// note when there is more.

#include <mfcwnd/CDialog.h>

class CLQTextViewDlg : public CDialog
{
public:
    static constexpr std::size_t kLimit = std::size_t(1) << 20;
    static constexpr UINT kTextId = 100;

    CLQTextViewDlg(const CString& title, const CString& path, CWnd* parent = nullptr);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    // The file's first kLimit bytes; false when it cannot be read.
    static bool ReadBounded(const CString& path, CString* text, bool* cut);

private:
    CString m_strTitle;
    CString m_strPath;
};
