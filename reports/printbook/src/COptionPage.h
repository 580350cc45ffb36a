#pragma once
// Page "도표" of the report manager: what the sheet receives (the chart options) and which data columns
// it keeps.

#include <QWidget>

class QCheckBox;
class QLabel;
class QTreeWidget;

class COptionPage : public QWidget
{
public:
    static constexpr int kTemplateId = 5003;

    explicit COptionPage(QWidget* parent = nullptr);

    void OnInitDialog();
    // The boxes into the members, the list's checks into the data columns' visible flags.
    void OnOK();
    // An "전체" box sets both of its group; a member box sets its group's "전체" when both are set.
    void OnAllClicked(QCheckBox* all);
    void OnMemberClicked(QCheckBox* member);

    int m_nSaveMeasuredValues = 1;
    int m_nSaveComments = 1;
    int m_nSheetMeasuredValues = 1;
    int m_nSheetStatistics = 1;
    int m_nShowDataFields = 1;
    // The dialog's mode: 6 locks the page.
    int m_nMode = 0;

    QCheckBox* Box(int id) const;
    QTreeWidget* List() const { return m_list; }
    QLabel* ListLabel() const { return m_listLabel; }

private:
    QCheckBox* m_saveAll;
    QCheckBox* m_saveMeasured;
    QCheckBox* m_saveComments;
    QCheckBox* m_sheetAll;
    QCheckBox* m_sheetMeasured;
    QCheckBox* m_sheetStatistics;
    QLabel* m_listLabel;
    QTreeWidget* m_list;
};
