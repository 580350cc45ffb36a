/*
 * Lets the user pick an existing folder in a Qt file dialog; m_path is the starting folder going
 * in and the cleaned choice coming out, and DoModal rewrites it only when it returns IDOK.
 */
#include <lqui/LQUiBrowseFolder.h>

#include <mfcwnd/CFileDialog.h>
#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

LQUiBrowseFolder::LQUiBrowseFolder(CWnd* parent, const CString& title) : m_parent(parent), m_title(title) {}

INT_PTR LQUiBrowseFolder::DoModal()
{
    QFileDialog dialog(m_parent, QString::fromUtf8(m_title.GetString()));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QString start = QString::fromUtf8(m_path.GetString());
    // A start path that is empty or no longer a folder is skipped, leaving the dialog at its own
    // default.
    if (!start.isEmpty() && QFileInfo(start).isDir())
        dialog.setDirectory(start);
    if (CFileDialog::RunDialog(dialog) != IDOK)
        return IDCANCEL;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || !QFileInfo(chosen.front()).isDir())
        return IDCANCEL;
    QString folder = QDir::cleanPath(chosen.front());
    m_path = CString(folder.toUtf8().toStdString());
    return IDOK;
}
