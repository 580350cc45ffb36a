#pragma once
// What the titled list controls share in drawing their header strips.

#include <win32/Types.h>

namespace lqheader {

// Each channel moved from `from` towards `to` by the factor: c = from - (from - to) * factor, truncated.
inline COLORREF MixColor(COLORREF from, COLORREF to, double factor)
{
    const auto channel = [&](BYTE a, BYTE b) { return static_cast<BYTE>(a - (a - b) * factor); };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

} // namespace lqheader
