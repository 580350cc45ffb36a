#include "LQUiComboDropDown.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kMaxVisibleItems = 16;

class DropList : public QListWidget
{
public:
    DropList(QWidget* owner, std::function<void(int)> chosen)
        : QListWidget(owner), m_chosen(std::move(chosen))
    {
        setWindowFlags(Qt::Popup);
        setAttribute(Qt::WA_DeleteOnClose);
        setMouseTracking(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The entry under the mouse is the one Return would take.
        connect(this, &QListWidget::itemEntered, this,
                [this](QListWidgetItem* item) { setCurrentItem(item); });
        connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(row(item)); });
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (currentRow() >= 0)
                Choose(currentRow());
            else
                close();
            return;
        default:
            QListWidget::keyPressEvent(e);
        }
    }

private:
    void Choose(int index)
    {
        if (index < 0 || m_done)
            return;
        m_done = true;
        // The callback may rebuild the bar that owns the list.
        auto chosen = std::move(m_chosen);
        close();
        if (chosen)
            chosen(index);
    }

    std::function<void(int)> m_chosen;
    bool m_done = false;
};

class InplaceEdit : public QLineEdit
{
public:
    InplaceEdit(QWidget* owner, std::function<void(const QString&)> done)
        : QLineEdit(owner), m_done(std::move(done))
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setFrame(false);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Escape:
            Finish(false);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish(true);
            return;
        default:
            QLineEdit::keyPressEvent(e);
        }
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        Finish(false);
    }

private:
    void Finish(bool take)
    {
        if (m_finished)
            return;
        m_finished = true;
        auto done = std::move(m_done);
        const QString typed = text();
        close();
        if (take && done)
            done(typed);
    }

    std::function<void(const QString&)> m_done;
    bool m_finished = false;
};

} // namespace

namespace lqui {

QWidget* ShowComboList(QWidget* owner, const QRect& box, int width, const QStringList& items,
                       const std::vector<QFont>& fonts, int current, std::function<void(int)> chosen)
{
    auto* list = new DropList(owner, std::move(chosen));
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QListWidgetItem(items[i], list);
        if (static_cast<size_t>(i) < fonts.size())
            item->setFont(fonts[static_cast<size_t>(i)]);
    }
    if (current >= 0 && current < list->count())
        list->setCurrentRow(current);
    int rowHeight = list->sizeHintForRow(0);
    if (rowHeight <= 0)
        rowHeight = list->fontMetrics().height() + 2;
    const int rows = std::clamp(static_cast<int>(items.size()), 1, kMaxVisibleItems);
    const int height = rows * rowHeight + 2 * list->frameWidth();
    QPoint at = owner->mapToGlobal(box.bottomLeft() + QPoint(0, 1));
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        if (at.y() + height > room.bottom())
            at.setY(owner->mapToGlobal(box.topLeft()).y() - height);
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width)));
        at.setY(std::max(at.y(), room.top()));
    }
    list->setGeometry(at.x(), at.y(), std::max(width, 20), height);
    list->show();
    if (list->currentItem())
        list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
    list->setFocus();
    return list;
}

QWidget* StartComboEdit(QWidget* owner, const QRect& rect, const QString& text,
                        std::function<void(const QString&)> done)
{
    auto* edit = new InplaceEdit(owner, std::move(done));
    edit->setText(text);
    edit->selectAll();
    edit->setGeometry(rect);
    edit->show();
    edit->setFocus();
    return edit;
}

} // namespace lqui
