#pragma once
// The switch's input report: port 0, then port 1, alone or padded to eight bytes.

#include <lqdelcomlayer/lqdelcomlayer_export.h>

#include <win32/Types.h>

#include <cstddef>

inline constexpr std::size_t DELCOM_REPORT_SHORT = 2;
inline constexpr std::size_t DELCOM_REPORT_PADDED = 8;

// 1 and the two ports for a report of either length; 0 for anything else, the ports untouched.
LQDELCOMLAYER_EXPORT int DelcomMapInputReport(const BYTE* data, std::size_t size, BYTE& port0, BYTE& port1);
