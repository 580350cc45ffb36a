/*
 * Lets the user pick the image folder of the acquisition emulator and keeps it in a registry value
 * of the current user. OnInitDialog reads the stored path and remembers it as the opening value,
 * the data exchange carries it to and from the edit, and browsing rewrites the edit's text. OnOK
 * compares the result with the opening value, and only a difference leads to a registry write and
 * a message.
 */
#include <lquimanager/CLQAcquisitionEmulatorPropertyDlg.h>

#include "common/CLQUIManageState.h"
#include "common/UIResources.h"

#include <lquiex/LQUIExMessages.h>

#include <mfcwnd/CDataExchange.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowFunctions.h>

#include <win32/LastError.h>
#include <win32/Registry.h>
#include <win32/Resource.h>

#include <QDir>

#include <vector>

namespace {

constexpr UINT IDS_LQACQ_RESTART = 2276;
constexpr UINT IDS_LQACQ_NO_IMAGE = 2277;

// Windows matches the pattern without case; QDir's filters do too unless asked otherwise.
bool HasJpeg(const CString& folder)
{
    // Only files directly in the folder count, not those in subfolders; sorting is off because one
    // match is enough.
    const QDir dir(QString::fromLocal8Bit(folder.GetString()), "*.jpg", QDir::NoSort, QDir::Files);
    return dir.exists() && !dir.entryList().isEmpty();
}

} // namespace

CLQAcquisitionEmulatorPropertyDlg::CLQAcquisitionEmulatorPropertyDlg(CWnd* parent)
    : CLQResizeDialog(IDD_LQACQ_EMULATOR, parent)
{
    SetSection("AcquisitionEmulator Window");
}

INT_PTR CLQAcquisitionEmulatorPropertyDlg::DoModal()
{
    CLQUIManageState state;
    return CLQResizeDialog::DoModal();
}

void CLQAcquisitionEmulatorPropertyDlg::DoDataExchange(CDataExchange* dx)
{
    CLQResizeDialog::DoDataExchange(dx);
    // The control is attached before its text is exchanged, so m_editPath is usable once the first
    // exchange has run.
    DDX_Control(dx, static_cast<int>(IDC_LQACQ_EMULATOR_PATH), m_editPath);
    DDX_Text(dx, static_cast<int>(IDC_LQACQ_EMULATOR_PATH), m_strPath);
}

CString CLQAcquisitionEmulatorPropertyDlg::ReadImagePath()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return CString();
    CString path;
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks only for type and size, the second fetches the text. A missing key,
    // another type or a failed second query all give an empty path.
    if (RegQueryValueExA(key, kRegistryValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ && size > 0) {
        // One zero byte more than the stored size, because a registry string may lack its
        // terminator: 4 stored characters get a buffer of 5 and still end in zero.
        std::vector<BYTE> text(size + 1, 0);
        if (RegQueryValueExA(key, kRegistryValue, nullptr, &type, text.data(), &size) == ERROR_SUCCESS)
            path = reinterpret_cast<const char*>(text.data());
    }
    RegCloseKey(key);
    return path;
}

BOOL CLQAcquisitionEmulatorPropertyDlg::OnInitDialog()
{
    // Has to precede the base call, whose data exchange fills the edit from m_strPath.
    m_strOpenedPath = ReadImagePath();
    m_strPath = m_strOpenedPath;
    CLQResizeDialog::OnInitDialog();
    const QPixmap icon = UILoadImage(IDI_LQACQ, RT_ICON);
    if (!icon.isNull())
        setWindowIcon(QIcon(icon));
    m_editPath.Initialize(this, CLQBrowseEdit::BES_FOLDER);
    SetResize(IDC_LQACQ_EMULATOR_PATH, 0, 0, 1, 0);
    SetResize(IDOK, 1, 1, 1, 1);
    SetResize(IDCANCEL, 1, 1, 1, 1);
    // Width only.
    setFixedHeight(height());
    return TRUE;
}

BOOL CLQAcquisitionEmulatorPropertyDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == LQUXM_BROWSE) {
        OnBrowse();
        if (result)
            *result = 1;
        return TRUE;
    }
    return CLQResizeDialog::OnWndMsg(message, wParam, lParam, result);
}

void CLQAcquisitionEmulatorPropertyDlg::OnBrowse()
{
    CString folder = m_editPath.GetWindowText();
    // The path gets a closing slash unless it has one of either kind: D:/img becomes D:/img/,
    // while a path ending in a backslash stays as it is.
    if (folder.IsEmpty() || (folder.Right(1) != "/" && folder.Right(1) != "\\"))
        folder += "/";
    // Only a notice: a folder without a JPEG file is still put into the edit.
    if (!HasJpeg(folder))
        AfxMessageBox(UILoadString(IDS_LQACQ_NO_IMAGE), MB_OK);
    m_editPath.SetWindowText(folder);
}

void CLQAcquisitionEmulatorPropertyDlg::OnOK()
{
    // A failed exchange keeps the dialog open with nothing written.
    if (!UpdateData(TRUE))
        return;
    if (m_strPath != m_strOpenedPath) {
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, kRegistryKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
            // The length counts the terminating zero, as REG_SZ data should include it.
            RegSetValueExA(key, kRegistryValue, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(m_strPath.GetString()),
                           static_cast<DWORD>(m_strPath.GetLength() + 1));
            RegCloseKey(key);
        }
        AfxMessageBox(UILoadString(IDS_LQACQ_RESTART), MB_OK);
    }
    EndDialog(IDOK);
}
