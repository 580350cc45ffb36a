#pragma once
// The report program's main dialog (1000): the log, the progress bar, "OPEN" and "OK". Given a report XML
// file it processes it while it initialises; success ends the dialog, after a failure it stays with its
// log. Its window menu holds the About box (dialog 100).

#include "CReportXmlData.h"

#include <mfcwnd/CDialog.h>

class CEdit;
class CProgressCtrl;
class QMenu;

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
    // The About box and its window-menu command (system commands 16 to 31 open it).
    enum
    {
        IDD_ABOUTBOX = 100,
        IDC_ABOUT_ICON = 1100,
        IDC_ABOUT_TEXT = 1101,
        IDM_ABOUTBOX = 0x0010
    };
    static constexpr UINT kSysCommand = 0x0112; // WM_SYSCOMMAND
    static constexpr const char* kAboutMenuText = "&About VARezizeZozov2000...";

    explicit CGVReportExcelDlg(const CString& xmlPath = CString(), CWnd* parent = nullptr);

    // One run on a report XML file: read, fill, then delete the XML. false after a failure (the XML stays).
    bool Process(const CString& xmlPath);
    // The result of the last run; false before any.
    bool LastRunSucceeded() const { return m_lastResult; }
    CString GetLogText() const;

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // This platform's windows have no system menu of their own: the dialog's window menu opens with the
    // right button anywhere on the dialog but the log, with the context-menu key and with Alt+Space.
    // Null before the window is made.
    QMenu* GetSystemMenu() const { return m_systemMenu; }
    // Runs dialog 100 modally.
    static INT_PTR ShowAboutBox(CWnd* parent);

    void Log(const CString& line) override;
    void SetProgressRange(int lower, int upper) override;
    void StepProgress() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnOpen();
    void makeSystemMenu();
    void popUpSystemMenu(QPoint global);

    CString m_strXmlPath;
    CReportXmlData m_data;
    bool m_lastResult = false;
    QMenu* m_systemMenu = nullptr;
};
