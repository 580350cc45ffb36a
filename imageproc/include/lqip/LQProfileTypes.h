#pragma once
// Codes of the line profile: find types (also the index of the find arrays), profile types and variants.

#include <cstdint>

// Codes 0, 1 and 8 index arrays that nothing fills; only 2-7 are find types.
enum LQProfileFind
{
    LQPF_UNUSED_0 = 0,
    LQPF_UNUSED_1 = 1,
    LQPF_RISING_STEP = 2,  // centres of steps rising along the line
    LQPF_FALLING_STEP = 3, // centres of steps falling along the line
    LQPF_BLACK_EDGE = 4,   // border on the dark side of each step
    LQPF_CENTER_EDGE = 5,  // all step centres
    LQPF_WHITE_EDGE = 6,   // border on the bright side of each step
    LQPF_ANY_EDGE = 7,     // 4, 5 and 6 together
    LQPF_UNUSED_8 = 8,
    LQPF_COUNT = 9,
};

enum LQProfileType
{
    LQPT_INTENSITY = 0, // the grey values themselves (not LQPT_BASE: the display names its property bit so)
    LQPT_GRADIENT = 1,
    LQPT_LAPLACIAN = 2,
    LQPT_3RD_DIFF = 3,
    LQPT_COUNT = 4,
};

enum LQProfileData
{
    LQPD_RAW = 0,
    LQPD_SMOOTHED = 1,
    LQPD_COUNT = 2,
};

// Profile values are 64-bit: the signed squares of a strong step on a wide line leave the int32 range.
using LQProfileValue = std::int64_t;
