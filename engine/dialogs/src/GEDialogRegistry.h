#pragma once
// Numbers of the dialogs' registry keys, stored as text in the C locale so that every value keeps its
// full precision.

#include <lqbase/CLQRegistry.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

inline void GEPutRegistryNumber(CLQRegistry& reg, const char* name, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    reg.SetValue(name, text);
}

// A stored number that is no number, not finite or larger than limit leaves the value alone.
inline void GEGetRegistryNumber(CLQRegistry& reg, const char* name, double& value, double limit)
{
    CString text;
    if (!reg.GetValue(name, text))
        return;
    char* end = nullptr;
    const double read = std::strtod(text.GetString(), &end);
    if (end != text.GetString() && std::isfinite(read) && std::fabs(read) <= limit)
        value = read;
}
