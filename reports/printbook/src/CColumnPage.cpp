/*
 * Shows the information rows of the shared generator state in a list and writes each change back
 * to that state. List row i and infoRows entry i stand for the same row, so whatever adds, moves
 * or removes one must do the same to the other. Names are changed in a dialog, texts in an edit
 * laid over the second cell, and check marks are copied to the state by Synchronise. OnInitDialog
 * has to run to fill the list, as the constructor only builds the widgets.
 */
#include "CColumnPage.h"

#include "CColumnNameDlg.h"
#include "ReportBookStrings.h"
#include "ReportGeneratorState.h"
#include "ReportTimer.h"

#include <mfcwnd/MessageBox.h>

#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using reportbook::FromQt;
using reportbook::GeneratorState;
using reportbook::LoadReportBookString;
using reportbook::ToQt;

// The parent must not be null, as its font is taken over.
CInPlaceEdit::CInPlaceEdit(QWidget* parent, int row, int column, const QString& text, Done done)
    : QLineEdit(text, parent), m_nRow(row), m_nColumn(column), m_done(std::move(done))
{
    setFont(parent->font());
}

// Enter, Esc and loss of focus all lead here. The flag is set before hide, because hiding a
// focused widget sends a focus-out event that calls End again.
void CInPlaceEdit::End()
{
    if (m_ended)
        return;
    m_ended = true;
    // The callback is moved to a local, so it runs from there and not from a member of the edit.
    // text() can still be read below, since deleteLater only deletes once control is back in the
    // event loop.
    const Done done = std::move(m_done);
    hide();
    deleteLater();
    if (done)
        done(m_nRow, m_nColumn, m_bCancelled ? std::nullopt : std::optional<CString>(FromQt(text())));
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        End();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The flag must be set before End, which turns it into an empty optional so that the page
        // keeps the old text.
        m_bCancelled = true;
        End();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CInPlaceEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    End();
}

CColumnPage::CColumnPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::number(kTemplateId));
    setWindowTitle(reportbook::ReportText(reportbook::IDS_PAGE_COLUMNS));
    auto* label = new QLabel(reportbook::ReportText(reportbook::IDS_COLUMNS_HELP), this);
    label->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName("5000");
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list's own label editing is refused: the second cell has an edit of its own.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse presses arrive at the viewport of a Qt item view, not at the view, so the filter sits
    // there.
    m_list->viewport()->installEventFilter(this);

    auto* up = new QPushButton(reportbook::ReportText(reportbook::IDS_MOVE_UP), this);
    up->setObjectName("5001");
    auto* down = new QPushButton(reportbook::ReportText(reportbook::IDS_MOVE_DOWN), this);
    down->setObjectName("5002");
    auto* group = new QGroupBox(reportbook::ReportText(reportbook::IDS_SELECT), this);
    m_all = new QRadioButton(reportbook::ReportText(reportbook::IDS_ALL), group);
    m_all->setObjectName("5003");
    m_none = new QRadioButton(reportbook::ReportText(reportbook::IDS_NONE), group);
    m_none->setObjectName("5004");
    // Neither is set while some rows are shown and some are not.
    m_all->setAutoExclusive(false);
    // With auto-exclusion on, Qt would not let the checked button of the group be unchecked, and
    // the mixed state could not be shown.
    m_none->setAutoExclusive(false);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(m_all);
    groupLayout->addWidget(m_none);
    auto* add = new QPushButton(reportbook::ReportText(reportbook::IDS_NEW), this);
    add->setObjectName("5005");
    auto* rename = new QPushButton(reportbook::ReportText(reportbook::IDS_RENAME), this);
    rename->setObjectName("5006");
    auto* remove = new QPushButton(reportbook::ReportText(reportbook::IDS_DELETE_NAME), this);
    remove->setObjectName("5007");

    auto* buttons = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{up, down, group, add, rename, remove})
        buttons->addWidget(w);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(buttons, 1, 1);

    connect(up, &QPushButton::clicked, this, [this] { OnMoveUp(); });
    connect(down, &QPushButton::clicked, this, [this] { OnMoveDown(); });
    connect(m_all, &QRadioButton::clicked, this, [this] { OnAll(); });
    connect(m_none, &QRadioButton::clicked, this, [this] { OnNone(); });
    connect(add, &QPushButton::clicked, this, [this] { OnNew(); });
    connect(rename, &QPushButton::clicked, this, [this] { OnRename(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDeleteName(); });
}

CColumnPage::~CColumnPage()
{
    // The timer's callback captures this page, so it must not fire after the page is gone.
    GetReportTimerClock().KillTimer(this, kSyncTimer);
    // The edit is a child of the list and is deleted later, by the QWidget destructor. Forget
    // keeps a focus loss on the way from calling back into a page already being destroyed.
    if (m_edit)
        m_edit->Forget();
}

// "DATE" may stand anywhere in the name. The date is month-day-year without padding, so 5 March
// 2024 gives "3-5-2024". The stored text is left as it is.
CString CColumnPage::ShownText(const CString& name, const CString& text)
{
    if (name.Find("DATE") < 0)
        return text;
    const QDate today = QDate::currentDate();
    CString date;
    date.Format("%d-%d-%d", today.month(), today.day(), today.year());
    return date;
}

QTreeWidgetItem* CColumnPage::MakeRow(const CString& name, const CString& text, bool checked)
{
    auto* item = new QTreeWidgetItem(QStringList{ToQt(name), ToQt(text)});
    // The flags leave out Qt::ItemIsEditable, so the list cannot open an editor of its own on the
    // row.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

void CColumnPage::OnInitDialog()
{
    m_list->clear();
    m_list->setHeaderLabels({ToQt(LoadReportBookString(reportbook::IDS_COLUMN_NAME)),
                             ToQt(LoadReportBookString(reportbook::IDS_MY_INFORMATION))});
    // Each column gets half the visible width, and at least 1 pixel while the viewport has no
    // width yet.
    const int half = std::max(1, m_list->viewport()->width() / 2);
    m_list->header()->resizeSection(0, half);
    m_list->header()->resizeSection(1, half);
    const CReportColumnList& rows = GeneratorState().infoRows;
    for (int i = 0; i < rows.GetCount(); ++i) {
        const ReportColumnInfo row = rows.Get(i);
        m_list->addTopLevelItem(MakeRow(row.name, ShownText(row.name, row.text), row.visible != 0));
    }
    Synchronise();
}

// The check marks in the list are the source; the visible flags and both radio buttons follow from
// them. setChecked does not emit clicked, so OnAll and OnNone are not called from here.
void CColumnPage::Synchronise()
{
    CReportColumnList& rows = GeneratorState().infoRows;
    int checked = 0;
    const int count = m_list->topLevelItemCount();
    for (int i = 0; i < count && i < rows.GetCount(); ++i) {
        const bool on = m_list->topLevelItem(i)->checkState(0) == Qt::Checked;
        rows.SetVisible(i, on ? 1 : 0);
        checked += on ? 1 : 0;
    }
    // With 3 rows, 2 of them checked, neither button is set. An empty list sets both, as 0 equals
    // both limits.
    m_all->setChecked(checked == count);
    m_none->setChecked(checked == 0);
}

// Gives -1 when nothing is selected, which the callers test before using the index.
int CColumnPage::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->indexOfTopLevelItem(selected.first());
}

void CColumnPage::SelectRow(int row)
{
    // topLevelItem gives null for an index out of range, so callers may pass -1 or one past the
    // end and nothing happens.
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    if (!item)
        return;
    m_list->setFocus();
    m_list->setCurrentItem(item);
    item->setSelected(true);
}

bool CColumnPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The check box changes only after the click: look again half a second later.
        GetReportTimerClock().SetTimer(this, kSyncTimer, kSyncDelayMs, [this] {
            // Killing the timer in its own callback makes it fire once for a click.
            GetReportTimerClock().KillTimer(this, kSyncTimer);
            Synchronise();
        });
        QTreeWidgetItem* item = m_list->itemAt(mouse->position().toPoint());
        // A press below the last row hits no item and gives -1.
        const int row = item ? m_list->indexOfTopLevelItem(item) : -1;
        const int firstColumnRight =
            m_list->header()->sectionViewportPosition(0) + m_list->header()->sectionSize(0);
        // The filter runs before the list handles the press, so SelectedRow is still the selection
        // from before it. The first click on a row therefore only selects it, and a later click in
        // the second column opens the edit. With a first column from 0 to 150, x = 150 does not
        // count and x = 151 does.
        if (mouse->button() == Qt::LeftButton && row >= 0 && row == SelectedRow() &&
            mouse->position().x() > firstColumnRight && !m_editing) {
            OpenEdit(row);
            // The press is consumed, so the list does not handle it while the new edit has the
            // focus.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The edit covers the cell from the right end of the first column to the right end of the row. It
// is a child of the viewport, so the item's rectangle can be used without converting coordinates.
void CColumnPage::OpenEdit(int row)
{
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    const QRect cell = m_list->visualItemRect(item);
    const int left = m_list->header()->sectionViewportPosition(0) + m_list->header()->sectionSize(0);
    m_editing = true;
    m_edit = new CInPlaceEdit(m_list->viewport(), row, 1, item->text(1),
                              [this](int r, int c, std::optional<CString> text) {
                                  // The pointer is cleared first because the edit deletes itself
                                  // after telling the page; the destructor would otherwise reach a
                                  // deleted object.
                                  m_edit = nullptr;
                                  OnEndLabelEdit(r, c, text);
                              });
    m_edit->setFont(font());
    m_edit->setGeometry(left, cell.top(), cell.right() - left + 1, cell.height());
    m_edit->show();
    m_edit->selectAll();
    m_edit->setFocus();
}

// Editing is allowed again before any check, so a cancelled edit does not block the next one. A
// cancel arrives as an empty optional, while an emptied text is a value and is stored.
void CColumnPage::OnEndLabelEdit(int row, int column, const std::optional<CString>& text)
{
    m_editing = false;
    QTreeWidgetItem* item = m_list->topLevelItem(row);
    CReportColumnList& rows = GeneratorState().infoRows;
    if (!text || !item || column != 1 || row >= rows.GetCount())
        return;
    item->setText(1, ToQt(*text));
    rows.SetText(row, *text);
}

// The state swaps two entries while the list takes one out and puts it back, which agrees only for
// neighbours. Moving row 3 of a, b, c, d to 0 would give d, b, c, a in the state but d, a, b, c in
// the list. Both callers pass neighbouring rows.
void CColumnPage::MoveRow(int from, int to)
{
    CReportColumnList& rows = GeneratorState().infoRows;
    if (from < 0 || to < 0 || from >= rows.GetCount() || to >= rows.GetCount() ||
        from >= m_list->topLevelItemCount() || to >= m_list->topLevelItemCount())
        return;
    // The mark is read from the list, because the state's flag can lag behind a click until the
    // timer has run.
    const bool checked = m_list->topLevelItem(from)->checkState(0) == Qt::Checked;
    rows.Swap(from, to);
    // takeTopLevelItem passes ownership to the caller, so the item must be deleted here.
    delete m_list->takeTopLevelItem(from);
    const ReportColumnInfo moved = rows.Get(to);
    m_list->insertTopLevelItem(to, MakeRow(moved.name, moved.text, checked));
    SelectRow(to);
}

void CColumnPage::OnMoveUp()
{
    const int row = SelectedRow();
    // Row 0 has nothing above it, and -1 means no selection.
    if (row > 0)
        MoveRow(row, row - 1);
}

void CColumnPage::OnMoveDown()
{
    const int row = SelectedRow();
    if (row >= 0 && row + 1 < m_list->topLevelItemCount())
        MoveRow(row, row + 1);
}

void CColumnPage::OnAll()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(0, Qt::Checked);
    // A click toggles the button by itself, so clicking one that is already set would clear it.
    // Synchronise sets both again from the rows and stores the flags.
    Synchronise();
}

void CColumnPage::OnNone()
{
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        m_list->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    Synchronise();
}

void CColumnPage::OnNew()
{
    CColumnNameDlg dialog(CColumnNameDlg::kNew, CString(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The row goes to the end of both the list and the state, which keeps their indexes equal. It
    // starts checked and with no text.
    m_list->addTopLevelItem(MakeRow(dialog.m_strName, CString(), true));
    GeneratorState().infoRows.Add(dialog.m_strName, CString(), 1);
    SelectRow(m_list->topLevelItemCount() - 1);
}

void CColumnPage::OnRename()
{
    const int row = SelectedRow();
    CReportColumnList& rows = GeneratorState().infoRows;
    if (row < 0 || row >= rows.GetCount())
        return;
    // The dialog starts with the stored name; a cancel leaves list and state untouched.
    CColumnNameDlg dialog(CColumnNameDlg::kRename, rows.Get(row).name, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_list->topLevelItem(row)->setText(0, ToQt(dialog.m_strName));
    rows.SetName(row, dialog.m_strName);
    SelectRow(row);
}

void CColumnPage::OnDeleteName()
{
    const int row = SelectedRow();
    CReportColumnList& rows = GeneratorState().infoRows;
    if (row < 0 || row >= rows.GetCount())
        return;
    // The question comes before either side is changed, so anything but OK keeps the row in both.
    if (AfxMessageBox(LoadReportBookString(reportbook::IDS_DELETE_COLUMN), MB_OKCANCEL) != IDOK)
        return;
    delete m_list->takeTopLevelItem(row);
    rows.RemoveAt(row);
    // The row that moved up into the gap is selected, or the new last one: deleting row 2 of 3
    // selects row 1. Deleting the only row passes -1, which SelectRow ignores.
    SelectRow(row < m_list->topLevelItemCount() ? row : row - 1);
}
