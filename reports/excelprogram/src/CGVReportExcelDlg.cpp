#include "CGVReportExcelDlg.h"

#include "CExcelReportConnection.h"

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Message.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

DialogTemplate MainTemplate()
{
    DialogTemplate t;
    t.style = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    t.cx = 210;
    t.cy = 93;
    t.pointSize = 9;
    t.faceName = "Tahoma";
    t.caption = "VOVaruviDuzavadud for Microsoft Excel 2000";
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.items.push_back({IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 174, 77, 34, 14, "BUTTON", "OK", 0});
    t.items.push_back(
        {CGVReportExcelDlg::IDC_PROGRESS, child | WS_BORDER, 2, 77, 133, 14, "msctls_progress32", "", 0});
    t.items.push_back({CGVReportExcelDlg::IDC_LOG,
                       child | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 2, 2,
                       206, 73, "EDIT", "", 0});
    t.items.push_back({CGVReportExcelDlg::IDC_OPEN, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 138, 77, 34, 14,
                       "BUTTON", "OPEN", 0});
    return t;
}

constexpr const char* kFilter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||";

// A report XML is a regular file (not a link) named by absolute path and ending in ".xml".
bool IsReportXmlPath(const std::string& path)
{
    struct stat st
    {
    };
    if (path.size() < 5 || path[0] != '/' || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".xml";
}

} // namespace

CGVReportExcelDlg::CGVReportExcelDlg(const CString& xmlPath, CWnd* parent) : m_strXmlPath(xmlPath)
{
    InitModalIndirect(MainTemplate(), parent);
    OnCommand(IDC_OPEN, BN_CLICKED, [this] { OnOpen(); });
}

BOOL CGVReportExcelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A long report's log passes the edit's default 32767 characters.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_LOG)))
        edit->SetLimitText(16 * 1024 * 1024);
    if (!m_strXmlPath.IsEmpty()) {
        if (Process(m_strXmlPath))
            EndDialog(IDOK);
        return TRUE;
    }
    OnOpen();
    return TRUE;
}

void CGVReportExcelDlg::OnOpen()
{
    CFileDialog dialog(TRUE, "*.xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    if (dialog.DoModal() == IDOK)
        Process(dialog.GetPathName());
}

bool CGVReportExcelDlg::Process(const CString& xmlPath)
{
    m_lastResult = false;
    m_data.Bind(this);
    m_data.Clear();
    if (!IsReportXmlPath(xmlPath.str())) {
        Log("[Error]\tnot a report XML file: " + xmlPath);
        AfxMessageBox("Well Formed XML Error");
        return false;
    }
    if (!m_data.Read(xmlPath)) {
        AfxMessageBox("Well Formed XML Error");
        return false;
    }
    CExcelReportConnection connection;
    if (!connection.Fill(m_data, this))
        return false;
    // Only the XML goes; the images it names stay.
    std::remove(xmlPath.GetString());
    m_lastResult = true;
    return true;
}

CString CGVReportExcelDlg::GetLogText() const
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_LOG));
    return edit ? edit->GetWindowText() : CString();
}

void CGVReportExcelDlg::Log(const CString& line)
{
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_LOG));
    if (!edit)
        return;
    const int length = edit->GetWindowTextLength();
    edit->SetSel(length, length);
    edit->ReplaceSel(length > 0 ? "\r\n" + line : line);
}

void CGVReportExcelDlg::SetProgressRange(int lower, int upper)
{
    if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) {
        bar->SetRange32(lower, upper);
        bar->SetStep(1);
        bar->SetPos(lower);
    }
}

void CGVReportExcelDlg::StepProgress()
{
    if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)))
        bar->StepIt();
}
