/*
 * Turns a braced identifier literal into a GUID during compilation. GEMakeGUID checks the braces
 * and dashes, then hexField reads each run of digits through hexDigit. A throw reached in constant
 * evaluation is a compile error, so a malformed literal stops the build.
 */
#pragma once
// Identifiers written in the braced text form, turned into GUID values at compile time.

#include <win32/Uuid.h>

namespace gedetail {

constexpr unsigned hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    throw "not a hexadecimal digit"; // only ever evaluated at compile time
}

constexpr unsigned long long hexField(const char* text, int digits)
{
    unsigned long long v = 0;
    // Each step moves the value up one hexadecimal place: "3E" gives 3, then 3 * 16 + 14 = 62.
    for (int i = 0; i < digits; ++i)
        v = v * 16 + hexDigit(text[i]);
    return v;
}

} // namespace gedetail

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
consteval GUID GEMakeGUID(const char (&text)[39])
{
    // The 39 characters are 38 visible ones and the closing null, so a literal of another length
    // does not bind.
    if (text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' ||
        text[37] != '}')
        throw "not a braced identifier";
    GUID g{};
    g.Data1 = static_cast<DWORD>(gedetail::hexField(text + 1, 8));
    g.Data2 = static_cast<WORD>(gedetail::hexField(text + 10, 4));
    g.Data3 = static_cast<WORD>(gedetail::hexField(text + 15, 4));
    g.Data4[0] = static_cast<BYTE>(gedetail::hexField(text + 20, 2));
    g.Data4[1] = static_cast<BYTE>(gedetail::hexField(text + 22, 2));
    for (int i = 0; i < 6; ++i)
        g.Data4[2 + i] = static_cast<BYTE>(gedetail::hexField(text + 25 + 2 * i, 2));
    return g;
}
