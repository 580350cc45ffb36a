#pragma once
// Where a sorted list box or combo box puts a new string: after the items that compare equal or less,
// ignoring case, as the original controls do.

#include <QString>

template <class TextAt> int SortedPlace(int count, TextAt textAt, const char* text)
{
    const QString s = QString::fromUtf8(text ? text : "");
    int at = 0;
    while (at < count && QString::compare(textAt(at), s, Qt::CaseInsensitive) <= 0)
        ++at;
    return at;
}
