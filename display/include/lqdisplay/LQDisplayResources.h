#pragma once
// Resource ids of the display library.

#include <win32/Types.h>

constexpr UINT IDC_LQ_HAND = 7344;      // open hand, hot spot (8, 8)
constexpr UINT IDC_LQ_CROSSHAIR = 7345; // cross-hair with a dotted frame, hot spot (5, 5)
