#pragma once
// The report program's main dialog (1000): the log, the progress bar, "OPEN" and "OK". Given a report XML
// file it processes it while it initialises; success ends the dialog, after a failure it stays with its
// log.

#include "CReportXmlData.h"

#include <mfcwnd/CDialog.h>

class CEdit;
class CProgressCtrl;

class CGVReportExcelDlg : public CDialog, public ReportOutput
{
public:
    enum
    {
        IDD = 1000,
        IDC_PROGRESS = 1001,
        IDC_LOG = 1002,
        IDC_OPEN = 1003
    };

    explicit CGVReportExcelDlg(const CString& xmlPath = CString(), CWnd* parent = nullptr);

    // One run on a report XML file: read, fill, then delete the XML. false after a failure (the XML stays).
    bool Process(const CString& xmlPath);
    // The result of the last run; false before any.
    bool LastRunSucceeded() const { return m_lastResult; }
    CString GetLogText() const;

    BOOL OnInitDialog() override;

    void Log(const CString& line) override;
    void SetProgressRange(int lower, int upper) override;
    void StepProgress() override;

private:
    void OnOpen();

    CString m_strXmlPath;
    CReportXmlData m_data;
    bool m_lastResult = false;
};
