#pragma once
// "New Name" (dialog 16550): one line of text. OK reads the edit into the name; Cancel leaves the name as
// it was. With masking on the edit shows no characters (a password), and the typed text leaves the edit
// when the dialog closes.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

constexpr UINT IDD_LQUI_RENAME = 16550;
constexpr UINT IDC_LQUI_RENAME_EDIT = 16551;
constexpr UINT IDI_LQUI_RENAME = 12150;

class LQUIMANAGER_EXPORT CLQUIRenameDlg : public CDialog
{
public:
    // An empty title keeps the template's caption.
    CLQUIRenameDlg(const CString& title, const CString& name, CWnd* parent = nullptr);

    void SetMasked(BOOL masked) { m_bMasked = masked; }
    BOOL IsMasked() const { return m_bMasked; }
    CString GetName() const { return m_strName; }
    // Clears the name (after a masked entry has been used).
    void ClearName() { m_strName.Empty(); }

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void ClearMaskedEdit();

    CString m_strTitle;
    CString m_strName;
    BOOL m_bMasked = FALSE;
};
