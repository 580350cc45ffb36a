#pragma once
// Clicks a day of a QCalendarWidget the way a user does: on the cell of its month view that shows the day
// of the shown month (days of the neighbouring months are skipped). Header-only.

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QTest>

namespace lqtest {

// False when the shown month has no such day on the view.
inline bool ClickCalendarDay(QCalendarWidget* calendar, int day)
{
    auto* view = calendar ? calendar->findChild<QAbstractItemView*>() : nullptr;
    if (!view)
        return false;
    const QAbstractItemModel* model = view->model();
    // The first rows may show the end of the previous month, the last ones the next month's start.
    bool inMonth = false;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            bool isDay = false;
            const int shown = model->data(index, Qt::DisplayRole).toInt(&isDay);
            if (!isDay)
                continue;
            if (shown == 1)
                inMonth = !inMonth;
            if (inMonth && shown == day) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                return true;
            }
        }
    return false;
}

} // namespace lqtest
