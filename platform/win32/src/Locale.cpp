/*
 * Answers two locale queries, the list separator and the decimal point, from the default QLocale.
 */
#include <win32/Locale.h>

#include <win32/LastError.h>

#include <QLocale>

#include <cstring>

int GetLocaleInfoA(LCID, LCTYPE type, LPSTR data, int size)
{
    const QLocale locale;
    QByteArray value;
    switch (type) {
    case LOCALE_SLIST:
        // Where the comma is the decimal point, lists use a semicolon, so "1,5;2,5" stays
        // unambiguous.
        value = locale.decimalPoint() == QLatin1String(",") ? QByteArray(";") : QByteArray(",");
        break;
    case LOCALE_SDECIMAL:
        value = locale.decimalPoint().toUtf8();
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int needed = static_cast<int>(value.size()) + 1;
    // Size 0 asks for the length with the terminator: 2 for ",".
    if (size == 0)
        return needed;
    if (!data || size < needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(data, value.constData(), static_cast<std::size_t>(needed));
    return needed;
}
