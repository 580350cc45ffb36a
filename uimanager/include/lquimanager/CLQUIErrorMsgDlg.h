#pragma once
// "Error Message" (dialog 16540): the error's status, code, value and text, read-only; "Save" appends
// them with the time to a text file the user picks.

#include <lquimanager/lquimanager_export.h>

#include <mfcwnd/CDialog.h>

class LQUIMANAGER_EXPORT CLQUIErrorMsgDlg : public CDialog
{
public:
    explicit CLQUIErrorMsgDlg(CWnd* parent = nullptr);

    void SetMessage(const CString& message) { m_strMessage = message; }
    CString GetMessage() const { return m_strMessage; }

    BOOL OnInitDialog() override;
    // Appends the time and the message to the file; FALSE when it cannot be written.
    static BOOL AppendToFile(const CString& path, const CString& message);

protected:
    virtual void OnSave();

private:
    CString m_strMessage;
};
