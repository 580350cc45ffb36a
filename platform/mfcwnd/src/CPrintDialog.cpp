#include <mfcwnd/CPrintDialog.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <QPrintDialog>
#include <QPrinter>

CPrintDialog::CPrintDialog(BOOL, DWORD flags, CWnd* parent)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_flags(flags), m_parent(parent)
{
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    QPrintDialog dialog(m_printer.get(), m_parent);
    QAbstractPrintDialog::PrintDialogOptions options = dialog.options();
    if (m_flags & PD_NOSELECTION)
        options &= ~QAbstractPrintDialog::PrintSelection;
    if (m_flags & PD_NOPAGENUMS)
        options &= ~QAbstractPrintDialog::PrintPageRange;
    if (m_flags & PD_HIDEPRINTTOFILE)
        options &= ~QAbstractPrintDialog::PrintToFile;
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}
