/*
 * Runs one report at a time: Process checks the path, reads the XML into m_data and hands that to
 * a new CExcelReportConnection, with this dialog as the ReportOutput both write to. Log lines and
 * progress come back through Log, SetProgressRange and StepProgress, which look their controls up
 * by the IDs set in MainTemplate. OnInitDialog starts the run when the constructor was given a
 * path, and otherwise opens the file chooser. The window menu is a QMenu whose choice is sent as a
 * kSysCommand message, so WindowProc opens the About box.
 */
#include "CGVReportExcelDlg.h"

#include "CExcelReportConnection.h"

#include <mfcwnd/CEdit.h>
#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CProgressCtrl.h>
#include <mfcwnd/CStatic.h>
#include <mfcwnd/DialogMessages.h>
#include <mfcwnd/MessageBox.h>

#include <win32/Message.h>
#include <win32/WindowInput.h>

#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>

#include <cstdio>
#include <sys/stat.h>

namespace {

// Each item's four numbers are x, y, width and height in template units. The OK button ends at 174
// + 34 = 208 of 210 across and 77 + 14 = 91 of 93 down, so resizing the dialog means moving the
// items too.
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

DialogTemplate AboutTemplate()
{
    DialogTemplate t;
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    t.cx = 235;
    t.cy = 55;
    t.pointSize = 8;
    t.faceName = "Tahoma";
    t.caption = "About VARezizeZozov2000";
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // Its text is empty because CAboutDlg::OnInitDialog sets the picture, finding the control by
    // this ID.
    t.items.push_back({CGVReportExcelDlg::IDC_ABOUT_ICON, child | SS_ICON, 11, 17, 20, 20, "STATIC", "", 0});
    t.items.push_back({CGVReportExcelDlg::IDC_ABOUT_TEXT, child | SS_NOPREFIX, 40, 10, 119, 8, "STATIC",
                       "VARezizeZozov2000 Version 1.0", 0});
    t.items.push_back(
        {IDOK, child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 178, 7, 50, 14, "BUTTON", "OK", 0});
    return t;
}

// The program's icon (128): a sheet with a grid under a green title band.
QPixmap ProgramIcon()
{
    // A QPixmap needs a running QApplication, so this must not be called for a static object.
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.fillRect(3, 3, 26, 26, Qt::white);
    p.fillRect(3, 3, 26, 7, QColor(33, 115, 70));
    p.setPen(QColor(160, 160, 160));
    for (int y = 16; y < 29; y += 6)
        p.drawLine(3, y, 28, y);
    for (int x = 11; x < 29; x += 8)
        p.drawLine(x, 10, x, 28);
    p.setPen(QColor(64, 64, 64));
    // Drawn last so that the frame covers the ends of the grid lines. A one-pixel pen makes the
    // outline 25 + 1 = 26 pixels wide, the size of the white fill.
    p.drawRect(3, 3, 25, 25);
    return icon;
}

class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(CWnd* parent) { InitModalIndirect(AboutTemplate(), parent); }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        setWindowIcon(QIcon(ProgramIcon()));
        // The cast gives null for a missing control or one of another class, and the box then
        // opens without its picture.
        if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(CGVReportExcelDlg::IDC_ABOUT_ICON)))
            icon->SetIcon(ProgramIcon());
        return TRUE;
    }
};

// Pairs of label and pattern parted by "|", with "||" closing the list, as CFileDialog expects.
constexpr const char* kFilter = "XML Files (*.xml)|*.xml|All Files (*.*)|*.*||";

// A report XML is a regular file (not a link) named by absolute path and ending in ".xml".
bool IsReportXmlPath(const std::string& path)
{
    struct stat st
    {
    };
    // The length is tested first, so path[0] and the last four characters exist; "/.xml" is the
    // shortest name that can pass. lstat looks at a link itself, where stat would accept it for
    // its target.
    if (path.size() < 5 || path[0] != '/' || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::string ext = path.substr(path.size() - 4);
    // tolower is undefined for negative values, hence the cast; ".XML" passes as well.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".xml";
}

} // namespace

CGVReportExcelDlg::CGVReportExcelDlg(const CString& xmlPath, CWnd* parent) : m_strXmlPath(xmlPath)
{
    // The path is only kept here. The run waits for OnInitDialog, when the log and progress
    // controls can be found.
    InitModalIndirect(MainTemplate(), parent);
    OnCommand(IDC_OPEN, BN_CLICKED, [this] { OnOpen(); });
}

BOOL CGVReportExcelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    makeSystemMenu();
    setWindowIcon(QIcon(ProgramIcon()));
    // A long report's log passes the edit's default 32767 characters.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_LOG)))
        edit->SetLimitText(16 * 1024 * 1024);
    // With a path given, a failed run leaves the dialog open so that the user can read the log or
    // choose another file.
    if (!m_strXmlPath.IsEmpty()) {
        if (Process(m_strXmlPath))
            EndDialog(IDOK);
        return TRUE;
    }
    // The result of a run started from the chooser is not used here, so the dialog stays open even
    // after a success.
    OnOpen();
    return TRUE;
}

void CGVReportExcelDlg::makeSystemMenu()
{
    // A second pass would add another Alt+Space shortcut and replace the menu pointer.
    if (m_systemMenu)
        return;
    m_systemMenu = new QMenu(this);
    m_systemMenu->addSeparator();
    // The command travels as the action's data, which popUpSystemMenu reads back; the separator
    // has none.
    m_systemMenu->addAction(QString::fromUtf8(kAboutMenuText))->setData(static_cast<uint>(IDM_ABOUTBOX));
    // Alt+Space opens a window menu on the original platform; taken before a focused button sees Space.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
    QObject::connect(shortcut, &QShortcut::activated, this,
                     [this] { popUpSystemMenu(mapToGlobal(QPoint())); });
    // The controls answer the right button with the window menu too, all but the log's own edit menu.
    for (const int id : {static_cast<int>(IDOK), static_cast<int>(IDC_PROGRESS), static_cast<int>(IDC_OPEN)})
        if (CWnd* control = GetDlgItem(id))
            control->installEventFilter(this);
}

void CGVReportExcelDlg::popUpSystemMenu(QPoint global)
{
    // exec blocks until the menu closes and returns null when nothing was chosen.
    const QAction* chosen = m_systemMenu->exec(global);
    if (chosen && chosen->data().isValid())
        SendMessage(kSysCommand, chosen->data().toUInt(), 0);
}

bool CGVReportExcelDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Sees the events of the controls that makeSystemMenu registered. A menu asked for by key has
    // no useful pointer position, so it opens at the dialog's top left corner.
    if (event->type() == QEvent::ContextMenu && m_systemMenu) {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        popUpSystemMenu(menu->reason() == QContextMenuEvent::Mouse ? menu->globalPos()
                                                                   : mapToGlobal(QPoint()));
        // True ends the event here, so the control cannot open a menu of its own.
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

LRESULT CGVReportExcelDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The low four bits of a system command are reserved for the system and must be masked off:
    // 0x0013 & 0xFFF0 gives 0x0010, which matches.
    if (message == kSysCommand && (wParam & 0xFFF0) == IDM_ABOUTBOX) {
        ShowAboutBox(this);
        return 0;
    }
    if (message == WM_CONTEXTMENU && m_systemMenu) {
        // Both coordinates are -1 when the menu was asked for from the keyboard. The macros keep
        // the sign, so a screen left of or above the main one works.
        const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        popUpSystemMenu(x == -1 && y == -1 ? mapToGlobal(QPoint()) : QPoint(x, y));
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

INT_PTR CGVReportExcelDlg::ShowAboutBox(CWnd* parent)
{
    CAboutDlg about(parent);
    return about.DoModal();
}

void CGVReportExcelDlg::OnOpen()
{
    CFileDialog dialog(TRUE, "*.xml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, this);
    // Cancelling leaves the log, the data and the last result as they were.
    if (dialog.DoModal() == IDOK)
        Process(dialog.GetPathName());
}

bool CGVReportExcelDlg::Process(const CString& xmlPath)
{
    // Reset before anything can fail, so that each early return leaves the run marked as failed.
    m_lastResult = false;
    // Bound before Read, or the reader's log lines and steps would be dropped. Clearing here also
    // keeps a refused path from leaving the previous report's data behind.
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
    // Made anew for each run and destroyed when Process returns, so no engine or book state passes
    // from one run to the next through it.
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
    // An empty selection at the end makes ReplaceSel append, wherever the user has put the caret.
    // The line break goes before each line but the first, so "a" and then "b" give "a\r\nb" with
    // no blank line at either end.
    const int length = edit->GetWindowTextLength();
    edit->SetSel(length, length);
    edit->ReplaceSel(length > 0 ? "\r\n" + line : line);
}

void CGVReportExcelDlg::SetProgressRange(int lower, int upper)
{
    if (auto* bar = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) {
        // The position goes back to the lower end, so a second run from OPEN starts with an empty
        // bar.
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
