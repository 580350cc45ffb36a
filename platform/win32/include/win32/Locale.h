#pragma once
// Locale information of the user's locale, as Qt reads it from the environment (or as QLocale::setDefault
// set it).

#include <win32/win32layer_export.h>

#include <win32/Types.h>

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
using LCTYPE = DWORD;
constexpr LCTYPE LOCALE_SLIST = 0x0000000C;
constexpr LCTYPE LOCALE_SDECIMAL = 0x0000000E;

// Copies the item with its terminating zero into data and returns the characters copied (the zero
// included); with size 0 returns the size needed. 0 for an item not listed above or a buffer too
// small. The list separator is ";" where decimals are written with ",", else ",".
WIN32LAYER_EXPORT int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR data, int size);
inline int GetLocaleInfo(LCID locale, LCTYPE type, LPSTR data, int size)
{
    return GetLocaleInfoA(locale, type, data, size);
}
