#pragma once
// Size of each length unit in nanometres: whole numbers, so every factor is exact in a double and a
// conversion rounds only twice.

#include <lqcalibrationmanager/LQCalibrationUnit.h>

namespace lqcal {

// 0 for pixel and for codes outside the table.
inline double NanometresPerUnit(int code)
{
    static constexpr double kTable[LQCU_COUNT] = {
        0.0,             // pixel
        1.0,             // nm
        1e3,             // um
        1e6,             // mm
        1e7,             // cm
        1e9,             // m
        1e12,            // km
        25400.0,         // mil
        25400000.0,      // inch
        304800000.0,     // feet
        914400000.0,     // yard
        1609344000000.0, // mile
    };
    return LQF_IsCalibrationUnit(code) ? kTable[code] : 0.0;
}

} // namespace lqcal
