/*
 * Shows two groups of check boxes and a list of data columns, and carries their state between the
 * widgets and plain int members. OnInitDialog fills the widgets from the members and from the
 * column list in GeneratorState(), and OnOK writes both back. The clicks in between change widgets
 * only, so a page closed without OnOK leaves the members and the shared columns as they were.
 */
#include "COptionPage.h"

#include "ReportBookStrings.h"
#include "ReportGeneratorState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using reportbook::GeneratorState;

namespace {

// The decimal id becomes the object name, which is the key Box() searches by.
QCheckBox* MakeBox(const QString& text, int id, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::number(id));
    return box;
}

} // namespace

COptionPage::COptionPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(reportbook::ReportText(reportbook::IDS_PAGE_CHART));
    // A group of its reportbook::ReportText(reportbook::IDS_ALL) box and two members.
    const auto group = [this](const QString& title, int firstId, const QString& second, const QString& third,
                              QCheckBox*& all, QCheckBox*& a, QCheckBox*& b) {
        auto* box = new QGroupBox(title, this);
        all = MakeBox(reportbook::ReportText(reportbook::IDS_ALL), firstId, box);
        // The three boxes take consecutive ids: 5007 gives 5007 to 5009 and 5010 gives 5010 to
        // 5012. The locking loop in OnInitDialog counts on this unbroken run.
        a = MakeBox(second, firstId + 1, box);
        b = MakeBox(third, firstId + 2, box);
        auto* layout = new QVBoxLayout(box);
        for (QCheckBox* c : {all, a, b})
            layout->addWidget(c);
        return box;
    };
    QGroupBox* save =
        group(reportbook::ReportText(reportbook::IDS_SAVE), 5007,
              reportbook::ReportText(reportbook::IDS_MEASURED_VALUES),
              reportbook::ReportText(reportbook::IDS_COMMENTS), m_saveAll, m_saveMeasured, m_saveComments);
    QGroupBox* sheet = group(reportbook::ReportText(reportbook::IDS_SHEET), 5010,
                             reportbook::ReportText(reportbook::IDS_MEASURED_VALUES),
                             reportbook::ReportText(reportbook::IDS_STATISTICS), m_sheetAll, m_sheetMeasured,
                             m_sheetStatistics);
    m_listLabel = new QLabel(reportbook::ReportText(reportbook::IDS_DATA_FIELDS), this);
    m_listLabel->setObjectName("5028");
    m_list = new QTreeWidget(this);
    m_list->setObjectName("5024");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* layout = new QGridLayout(this);
    layout->addWidget(save, 0, 0);
    layout->addWidget(sheet, 1, 0);
    layout->addWidget(m_listLabel, 0, 1, Qt::AlignBottom);
    layout->addWidget(m_list, 1, 1);

    // The handlers hang on clicked, which setChecked does not emit. A handler can therefore set
    // the other boxes of its group without starting the other handler in turn.
    for (QCheckBox* all : {m_saveAll, m_sheetAll})
        connect(all, &QCheckBox::clicked, this, [this, all] { OnAllClicked(all); });
    for (QCheckBox* member : {m_saveMeasured, m_saveComments, m_sheetMeasured, m_sheetStatistics})
        connect(member, &QCheckBox::clicked, this, [this, member] { OnMemberClicked(member); });
}

// Gives null when no check box has that id; a label or list with the id does not count, because
// the search is by type too.
QCheckBox* COptionPage::Box(int id) const { return findChild<QCheckBox*>(QString::number(id)); }

void COptionPage::OnInitDialog()
{
    m_listLabel->setVisible(m_nShowDataFields != 0);
    m_list->setVisible(m_nShowDataFields != 0);
    m_saveMeasured->setChecked(m_nSaveMeasuredValues != 0);
    m_saveComments->setChecked(m_nSaveComments != 0);
    m_sheetMeasured->setChecked(m_nSheetMeasuredValues != 0);
    m_sheetStatistics->setChecked(m_nSheetStatistics != 0);
    // The "all" state has no member of its own; it is worked out from the two flags, so measured
    // values 1 and comments 0 leave it unchecked.
    m_saveAll->setChecked(m_nSaveMeasuredValues && m_nSaveComments);
    m_sheetAll->setChecked(m_nSheetMeasuredValues && m_nSheetStatistics);
    // Emptying the list first lets the page be initialised again without doubling its rows.
    m_list->clear();
    m_list->setHeaderLabels(
        {reportbook::ToQt(reportbook::LoadReportBookString(reportbook::IDS_COLUMN_NAME))});
    // Row i must stand for column i, since OnOK matches rows to columns by index alone. Sorting or
    // filtering the list would break that.
    const CReportColumnList& columns = GeneratorState().dataColumns;
    for (int i = 0; i < columns.GetCount(); ++i) {
        const ReportColumnInfo column = columns.Get(i);
        auto* item = new QTreeWidgetItem(QStringList{reportbook::ToQt(column.name)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, column.visible ? Qt::Checked : Qt::Unchecked);
        m_list->addTopLevelItem(item);
    }
    // Locking only disables the widgets. They still show the loaded values, and OnOK still writes
    // those back.
    if (m_nMode == 6) {
        for (int id = 5007; id <= 5012; ++id)
            Box(id)->setEnabled(false);
        m_list->setEnabled(false);
    }
}

void COptionPage::OnAllClicked(QCheckBox* all)
{
    const bool on = all->isChecked();
    if (all == m_saveAll) {
        m_saveMeasured->setChecked(on);
        m_saveComments->setChecked(on);
    } else {
        m_sheetMeasured->setChecked(on);
        m_sheetStatistics->setChecked(on);
    }
}

// Recomputes the "all" box from both members, so clearing one member clears it and setting the
// second one sets it.
void COptionPage::OnMemberClicked(QCheckBox* member)
{
    if (member == m_saveMeasured || member == m_saveComments)
        m_saveAll->setChecked(m_saveMeasured->isChecked() && m_saveComments->isChecked());
    else
        m_sheetAll->setChecked(m_sheetMeasured->isChecked() && m_sheetStatistics->isChecked());
}

void COptionPage::OnOK()
{
    m_nSaveMeasuredValues = m_saveMeasured->isChecked() ? 1 : 0;
    m_nSaveComments = m_saveComments->isChecked() ? 1 : 0;
    m_nSheetMeasuredValues = m_sheetMeasured->isChecked() ? 1 : 0;
    m_nSheetStatistics = m_sheetStatistics->isChecked() ? 1 : 0;
    CReportColumnList& columns = GeneratorState().dataColumns;
    // Stops at the shorter of list and columns, so a column count that changed since OnInitDialog
    // cannot lead to an index past either end.
    for (int i = 0; i < m_list->topLevelItemCount() && i < columns.GetCount(); ++i)
        columns.SetVisible(i, m_list->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0);
}
