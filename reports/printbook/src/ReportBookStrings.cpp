/*
 * Loads interface texts from the current resource module, so a caller needs this library's module
 * state in place first.
 */
#include "ReportBookStrings.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace reportbook {

CString LoadReportBookString(UINT id)
{
    CString text;
    // The result is not checked, as text simply stays empty when loading fails.
    text.LoadString(id);
    return text;
}

QString ReportText(UINT id) { return ToQt(LoadReportBookString(id)); }

QDialogButtonBox* OkCancelButtons(QDialog* dialog)
{
    // The dialog is the parent and deletes the box; Qt's own button texts are then replaced by the
    // library's.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ReportText(IDS_OK));
    buttons->button(QDialogButtonBox::Cancel)->setText(ReportText(IDS_CANCEL));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace reportbook
