#pragma once
// Length units of calibrated values. The codes are stored in files and never change; every conversion
// goes through CLQCalibrationManager::ChangeUnit.

#include <cstdint>

enum LQCalibrationUnit : std::int32_t
{
    LQCU_PIXEL = 0, // not a length: no conversion into or out of it
    LQCU_NM = 1,
    LQCU_UM = 2,
    LQCU_MM = 3,
    LQCU_CM = 4,
    LQCU_M = 5,
    LQCU_KM = 6,
    LQCU_MIL = 7,
    LQCU_INCH = 8,
    LQCU_FEET = 9,
    LQCU_YARD = 10,
    LQCU_MILE = 11,
};

constexpr int LQCU_COUNT = 12;

// True for the codes 0 to 11.
constexpr bool LQF_IsCalibrationUnit(int code) { return code >= LQCU_PIXEL && code <= LQCU_MILE; }

// True for a length unit (codes 1 to 11).
constexpr bool LQF_IsLengthUnit(int code) { return code >= LQCU_NM && code <= LQCU_MILE; }
