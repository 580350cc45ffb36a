#pragma once
// The name of an information row, new or renamed.

#include <mfc/CString.h>

#include <QDialog>

class QLabel;
class QLineEdit;

class CColumnNameDlg : public QDialog
{
public:
    static constexpr int kNew = 1;
    static constexpr int kRename = 0;

    CColumnNameDlg(int kind, const CString& name, QWidget* parent = nullptr);

    // Takes the edit's text as the name.
    void accept() override;

    CString m_strName;
    int m_nKind;

    QLineEdit* Edit() const { return m_edit; }
    QLabel* Label() const { return m_label; }

private:
    QLabel* m_label;
    QLineEdit* m_edit;
};
