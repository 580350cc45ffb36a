/*
 * Runs a QFileDialog from Win32 style settings. The constructor fills m_ofn, DoModal turns it into
 * dialog options, shows the dialog through RunDialog and writes the chosen path and filter index
 * back, and the getters then read m_selected. Callers may change m_ofn between construction and
 * DoModal, which reads it afresh on each run. A hook shared by the whole process, guarded by a
 * mutex, can stand in for showing the dialog.
 */
#include <mfcwnd/CFileDialog.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>
#include <mfcwnd/WindowHandle.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include <cstring>
#include <mutex>

namespace {

std::mutex g_hookMutex;
CFileDialog::Hook g_hook;

// Reads pairs of zero-terminated strings, description then patterns, until an empty string.
// "Text", "*.txt;*.log" becomes "Text (*.txt *.log)". A description with no patterns after it is
// kept as it is and ends the list.
QStringList qtFilters(LPCSTR filter)
{
    QStringList out;
    if (!filter)
        return out;
    const char* p = filter;
    while (*p) {
        const QString description = QString::fromUtf8(p);
        p += std::strlen(p) + 1;
        if (!*p) {
            out << description;
            break;
        }
        QString patterns = QString::fromUtf8(p);
        p += std::strlen(p) + 1;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString suffix = QStringLiteral("(") + patterns.simplified() + QLatin1Char(')');
        // Qt reads the patterns from the text's last parentheses: add them unless already there.
        out << (description.endsWith(suffix) ? description : description + QLatin1Char(' ') + suffix);
    }
    return out;
}

} // namespace

// Returns the earlier hook so that a caller can put it back when done; an empty hook restores the
// real dialog.
CFileDialog::Hook CFileDialog::SetTestHook(Hook hook)
{
    std::lock_guard lock(g_hookMutex);
    Hook previous = std::move(g_hook);
    g_hook = std::move(hook);
    return previous;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defExt, LPCSTR fileName, DWORD flags, LPCSTR filter,
                         CWnd* parent)
    : m_bOpenFileDialog(openFileDialog), m_fileBuffer(MAX_PATH, '\0'), m_defExt(defExt), m_filter(filter)
{
    // The framework takes '|' as the separator of the filter given here.
    m_filter.Replace('|', '\0');
    // At most size - 1 bytes are copied into a zero-filled buffer, so a longer name is shortened
    // but still ends in a zero.
    if (fileName)
        std::strncpy(m_fileBuffer.data(), fileName, m_fileBuffer.size() - 1);
    m_ofn.hwndOwner = parent ? parent->m_hWnd : nullptr;
    // These pointers lead into this object's own members, which therefore must not be reallocated
    // while m_ofn is in use.
    m_ofn.lpstrFilter = filter ? m_filter.GetString() : nullptr;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.Flags = flags | OFN_EXPLORER;
    m_ofn.lpstrDefExt = defExt ? m_defExt.GetString() : nullptr;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal()
{
    // Cleared first, so a cancelled run does not leave the previous run's paths for the getters.
    m_selected.clear();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return IDCANCEL;
    QWidget* owner = WidgetFromHandle(m_ofn.hwndOwner);
    QFileDialog dialog(owner ? owner->window() : nullptr);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (m_bOpenFileDialog)
        dialog.setFileMode((m_ofn.Flags & OFN_ALLOWMULTISELECT) ? QFileDialog::ExistingFiles
                                                                : QFileDialog::ExistingFile);
    else
        dialog.setFileMode(QFileDialog::AnyFile);
    // The Qt option is the reverse of the Win32 flag: it is switched on when OFN_OVERWRITEPROMPT
    // is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (m_ofn.Flags & OFN_OVERWRITEPROMPT) == 0);
    if (m_ofn.lpstrTitle && *m_ofn.lpstrTitle)
        dialog.setWindowTitle(QString::fromUtf8(m_ofn.lpstrTitle));
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)
        dialog.setDirectory(QString::fromUtf8(m_ofn.lpstrInitialDir));
    const QStringList filters = qtFilters(m_ofn.lpstrFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // Filter indexes count from 1, and 0 is treated as the first filter. An index past the end
        // selects nothing and leaves Qt's default.
        const DWORD index = m_ofn.nFilterIndex ? m_ofn.nFilterIndex : 1;
        if (index <= static_cast<DWORD>(filters.size()))
            dialog.selectNameFilter(filters[static_cast<int>(index) - 1]);
    }
    if (m_ofn.lpstrDefExt && *m_ofn.lpstrDefExt)
        dialog.setDefaultSuffix(QString::fromUtf8(m_ofn.lpstrDefExt));
    // The length is bounded by nMaxFile, so a buffer without a closing zero is not read past its
    // end.
    if (m_ofn.lpstrFile && m_ofn.nMaxFile && m_ofn.lpstrFile[0]) {
        const QString initial =
            QString::fromUtf8(m_ofn.lpstrFile, static_cast<int>(strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile)));
        dialog.selectFile(initial);
    }

    const int result = RunDialog(dialog);
    // The index is stored before the result is checked, so a change of filter is reported even
    // when the user cancels.
    if (!filters.isEmpty()) {
        const auto at = filters.indexOf(dialog.selectedNameFilter());
        if (at >= 0)
            m_ofn.nFilterIndex = static_cast<DWORD>(at + 1);
    }
    if (result != IDOK)
        return IDCANCEL;
    for (const QString& f : dialog.selectedFiles())
        m_selected.emplace_back(f.toUtf8().toStdString());
    if (m_selected.empty())
        return IDCANCEL;
    const CString& first = m_selected.front();
    // The closing zero needs a byte too: a path of 260 bytes does not fit a buffer of 260. In that
    // case the selection is dropped and the call reports a cancel, so the getters and the buffer
    // cannot disagree.
    if (!m_ofn.lpstrFile || static_cast<DWORD>(first.GetLength()) + 1 > m_ofn.nMaxFile) {
        m_selected.clear();
        return IDCANCEL;
    }
    // The buffer receives the first path; with multiple selection the others are read through
    // GetNextPathName.
    std::memcpy(m_ofn.lpstrFile, first.GetString(), first.GetLength() + 1);
    return IDOK;
}

int CFileDialog::RunDialog(QFileDialog& dialog)
{
    Hook hook;
    {
        std::lock_guard lock(g_hookMutex);
        // Copied under the lock but called after its release, so a hook may itself call
        // SetTestHook without deadlock and the mutex is not held while a dialog is open.
        hook = g_hook;
    }
    return hook ? hook(dialog) : (dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL);
}

CString CFileDialog::GetPathName() const { return m_selected.empty() ? CString() : m_selected.front(); }

CString CFileDialog::GetFileName() const
{
    return CString(QFileInfo(QString::fromUtf8(GetPathName().GetString())).fileName().toUtf8().toStdString());
}

POSITION CFileDialog::GetStartPosition() const
{
    // A position is the index plus one stored in a pointer, which leaves null free to mean the
    // end.
    return m_selected.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    const auto index = reinterpret_cast<std::uintptr_t>(pos);
    if (index == 0 || index > m_selected.size()) {
        pos = nullptr;
        return CString();
    }
    // With two files, position 1 returns the first and moves to 2; position 2 returns the second
    // and becomes null, which ends the caller's loop.
    pos = index < m_selected.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return m_selected[index - 1];
}
