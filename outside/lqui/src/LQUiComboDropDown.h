#pragma once
// What a command-bar combo opens: the list it drops below its box, and the field it is typed into in
// place. Both are children of the bar (a popup and a child widget) and free themselves once closed; the
// callback runs after they closed, only for a choice.

#include <QFont>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

namespace lqui {

// The list below box (owner coordinates), width pixels wide, the current entry marked; fonts, when
// given, one per item. chosen gets the index of the entry clicked or taken with Return.
QWidget* ShowComboList(QWidget* owner, const QRect& box, int width, const QStringList& items,
                       const std::vector<QFont>& fonts, int current, std::function<void(int)> chosen);

// The field over rect (owner coordinates) with the text selected; done gets the text on Return. Escape
// or leaving the field drops the typing.
QWidget* StartComboEdit(QWidget* owner, const QRect& rect, const QString& text,
                        std::function<void(const QString&)> done);

} // namespace lqui
