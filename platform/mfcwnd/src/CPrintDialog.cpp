/*
 * Shows a page setup or print dialog on a printer object it owns and reduces the outcome to IDOK
 * or IDCANCEL. The user's choices stay in that printer after DoModal returns. A hook shared by all
 * instances replaces both dialogs while it is set.
 */
#include <mfcwnd/CPrintDialog.h>

#include <mfcwnd/CWnd.h>
#include <mfcwnd/MessageBox.h>

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
CPrintDialog::ModalHook& Hook()
{
    static CPrintDialog::ModalHook hook;
    return hook;
}
} // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_setupOnly(printSetupOnly),
      m_flags(flags), m_parent(parent)
{
}

void CPrintDialog::SetPrinter(std::unique_ptr<QPrinter> printer)
{
    // Null is ignored, so the printer already held stays in use.
    if (printer)
        m_printer = std::move(printer);
}

void CPrintDialog::SetModalHook(ModalHook hook) { Hook() = std::move(hook); }

// Defined here because unique_ptr needs the complete QPrinter type to delete it.
CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal()
{
    if (Hook())
        return Hook()(*this);
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_setupOnly) {
        QPageSetupDialog setup(m_printer.get(), m_parent);
        return setup.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
    }
    QPrintDialog dialog(m_printer.get(), m_parent);
    // Starts from Qt's own options and only clears bits, so the flags can take choices away but
    // not add them.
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
