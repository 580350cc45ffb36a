#pragma once
// The result-name kinds; the number is also the kind's position in the result-name manager and its file.

#include <gaugeengine/gaugeengine_export.h>

enum GEResultString : int
{
    GERS_NONE = 0,
    GERS_POINT = 1,
    GERS_POINT_X = 2,
    GERS_POINT_Y = 3,
    GERS_POINT_Z = 4,
    GERS_POLAR = 5,
    GERS_POLAR_RADIUS = 6,
    GERS_POLAR_AZIMUTH = 7,
    GERS_POLAR_COLATITUDE = 8,
    GERS_DISTANCE = 9,
    GERS_DIFFERENCE = 10,
    GERS_DIFFERENCE_X = 11,
    GERS_DIFFERENCE_Y = 12,
    GERS_DIFFERENCE_Z = 13,
    GERS_ANGLE = 14,
    GERS_RADIUS = 15,
    GERS_DIAMETER = 16,
    GERS_AREA = 17,
    GERS_CIRCUMFERENCE = 18,
    GERS_MAJOR_RADIUS = 19,
    GERS_MINOR_RADIUS = 20,
    GERS_MAJOR_DIAMETER = 21,
    GERS_MINOR_DIAMETER = 22,
    GERS_LENGTH = 23,
    GERS_POSITION = 24,
    GERS_STRAIGHTNESS = 25,
    GERS_CIRCULARITY = 26,
    GERS_FLATNESS = 27,
    GERS_PARALLELISM = 28,
    GERS_PERPENDICULARITY = 29,
    GERS_ANGULARITY = 30,
    GERS_CONCENTRICITY = 31,
    GERS_PROFILE = 32,
    GERS_PROFILE_PLUS = 33,
    GERS_PROFILE_MINUS = 34,
    GERS_CIRCULAR_MIL_AREA = 35,
};

constexpr int GERS_FIRST = GERS_POINT;
constexpr int GERS_LAST = GERS_CIRCULAR_MIL_AREA;

// The kind's name ("Point X" ...), also its element name in "ResultString.cfg"; null outside 1 to 35.
GAUGEENGINE_EXPORT const char* GEGetResultStringName(int kind);
