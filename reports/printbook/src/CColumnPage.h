#pragma once
// Page "기본 정보" of the report manager: the information rows with their shown flags, edited in place.

#include <mfc/CString.h>

#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The edit over a row's second cell. Enter ends it, Esc cancels it; either way, or when it loses the
// focus, it tells its page once and goes.
class CInPlaceEdit : public QLineEdit
{
public:
    using Done = std::function<void(int row, int column, std::optional<CString> text)>;
    CInPlaceEdit(QWidget* parent, int row, int column, const QString& text, Done done);

    void End();
    // The page goes first: nothing is told any more.
    void Forget() { m_ended = true; }

    int m_nRow;
    int m_nColumn;
    bool m_bCancelled = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Done m_done;
    bool m_ended = false;
};

class CColumnPage : public QWidget
{
public:
    static constexpr int kTemplateId = 5000;
    static constexpr int kSyncTimer = 100;
    static constexpr int kSyncDelayMs = 500;

    explicit CColumnPage(QWidget* parent = nullptr);
    ~CColumnPage() override;

    void OnInitDialog();
    void Synchronise();
    void OnMoveUp();
    void OnMoveDown();
    void OnAll();
    void OnNone();
    void OnNew();
    void OnRename();
    void OnDeleteName();
    void OnEndLabelEdit(int row, int column, const std::optional<CString>& text);

    QTreeWidget* List() const { return m_list; }
    QRadioButton* AllRadio() const { return m_all; }
    QRadioButton* NoneRadio() const { return m_none; }
    CInPlaceEdit* InPlaceEdit() const { return m_edit; }
    // The text a row shows: today's date for a name with "DATE", else its stored text.
    static CString ShownText(const CString& name, const CString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidgetItem* MakeRow(const CString& name, const CString& text, bool checked);
    int SelectedRow() const;
    void SelectRow(int row);
    void OpenEdit(int row);
    void MoveRow(int from, int to);

    QTreeWidget* m_list;
    QRadioButton* m_all;
    QRadioButton* m_none;
    CInPlaceEdit* m_edit = nullptr;
    bool m_editing = false;
};
