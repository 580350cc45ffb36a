#pragma once
// Numbers of the dialogs' registry keys, stored as text with "." whatever the locale, in the shortest
// form that reads back to the same double.

#include <lqbase/CLQRegistry.h>

#include <charconv>
#include <cmath>
#include <cstring>

inline void GEPutRegistryNumber(CLQRegistry& reg, const char* name, double value)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text - 1, value);
    *end.ptr = '\0';
    reg.SetValue(name, text);
}

// A stored number that is no number, not finite or larger than limit leaves the value alone; blanks
// around it are allowed, anything else after it is not.
inline void GEGetRegistryNumber(CLQRegistry& reg, const char* name, double& value, double limit)
{
    CString stored;
    if (!reg.GetValue(name, stored))
        return;
    const char* text = stored.GetString();
    const char* last = text + std::strlen(text);
    while (text < last && (*text == ' ' || *text == '\t'))
        ++text;
    while (last > text && (last[-1] == ' ' || last[-1] == '\t'))
        --last;
    if (text < last && *text == '+')
        ++text;
    double read = 0.0;
    const auto result = std::from_chars(text, last, read);
    if (result.ec == std::errc() && result.ptr == last && std::isfinite(read) && std::fabs(read) <= limit)
        value = read;
}
