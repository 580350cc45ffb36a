/*
 * A small modal form that asks for one name. The caller passes the starting name, runs exec and
 * reads m_strName if the result is Accepted. The dialog itself changes no row.
 */
#include "CColumnNameDlg.h"

#include "ReportBookStrings.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

// Any kind other than kNew gets the rename title. The kind changes nothing else here.
CColumnNameDlg::CColumnNameDlg(int kind, const CString& name, QWidget* parent)
    : QDialog(parent), m_strName(name), m_nKind(kind)
{
    using namespace reportbook;
    setObjectName("5002");
    setWindowTitle(ToQt(LoadReportBookString(kind == kNew ? IDS_NEW_COLUMN : IDS_RENAME_COLUMN)));
    m_label = new QLabel(ToQt(LoadReportBookString(IDS_COLUMN_NAME_LABEL)), this);
    m_label->setObjectName("5004");
    m_edit = new QLineEdit(reportbook::ToQt(name), this);
    m_edit->setObjectName("5005");
    QDialogButtonBox* buttons = reportbook::OkCancelButtons(this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_edit, 0, 1);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // With the old name selected, typing replaces it at once.
    m_edit->selectAll();
    m_edit->setFocus();
}

// The text is copied only on this path, so after a cancel m_strName still holds the name passed
// in. An empty text is accepted as it is.
void CColumnNameDlg::accept()
{
    m_strName = reportbook::FromQt(m_edit->text());
    QDialog::accept();
}
