#pragma once
// Settings of the calibration workflow that the calibration store keeps and stores for it.

#include <cstdint>

// The device whose positions and output unit the calibration workflow follows.
enum LQCalibrationSync : std::int32_t
{
    LQCS_NONE = 0,
    LQCS_STAGE = 1,
    LQCS_HARDNESS = 2,
};

enum LQCalibrationMethod : std::int32_t
{
    LQCM_LINE = 0,
    LQCM_CIRCLE = 1,
    LQCM_FOUR_CIRCLES = 2, // needs a synchronised device
};

enum LQCalibrationCircleMethod : std::int32_t
{
    LQCCM_THREE_POINTS = 0,
    LQCCM_PROFILE = 1,
};
