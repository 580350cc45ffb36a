#pragma once
// The kit's folder browser: a modal dialog that picks an existing folder, starting at a given one. Runs
// through CFileDialog's test hook like every file dialog.

#include <lqui/lquilayer_export.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class CWnd;

class LQUILAYER_EXPORT LQUiBrowseFolder
{
public:
    explicit LQUiBrowseFolder(CWnd* parent = nullptr, const CString& title = CString());

    void SetTitle(const CString& title) { m_title = title; }
    // The folder the dialog opens in, and after IDOK the chosen one (without a final "/").
    void SetSelPath(const CString& folder) { m_path = folder; }
    CString GetSelPath() const { return m_path; }

    // IDOK with the chosen folder, or IDCANCEL (the path stays as it was).
    INT_PTR DoModal();

private:
    CWnd* m_parent;
    CString m_title;
    CString m_path;
};
