#pragma once
// Codes of the engine property records.

enum GEAngleOutput : int
{
    GEANGLE_OUTPUT_DMS = 0,     // degree-minute-second
    GEANGLE_OUTPUT_DECIMAL = 1, // decimal degree
};

enum GEAngleDirection : int
{
    GEANGLE_DIRECTION_CCW = 0,
    GEANGLE_DIRECTION_CW = 1,
};

enum GEAngleCalculate : int
{
    GEANGLE_CALCULATE_POLAR = 0,
    GEANGLE_CALCULATE_POLAR90 = 1,  // 90 minus the polar angle
    GEANGLE_CALCULATE_POLAR180 = 2, // 180 minus the polar angle
    GEANGLE_CALCULATE_POLAR270 = 3, // 270 minus the polar angle
    GEANGLE_CALCULATE_POLAR360 = 4, // 360 minus the polar angle
    GEANGLE_CALCULATE_INTERSECT_X = 5,
    GEANGLE_CALCULATE_INTERSECT_Y = 6,
};

// Steps of an input tool; 0 occurs only in the manual list.
enum GEExecution : int
{
    GEEXECUTION_NONE = 0,
    GEEXECUTION_GET_POINT = 1,
    GEEXECUTION_FINISH = 2,
};
