#pragma once
// An angle turned as an angle property asks: clockwise to counterclockwise when its direction is clockwise,
// then re-expressed for its calculation mode. The decimal and the DMS forms take the same steps.

#include <gaugeengine/CGEAngleProperty.h>

#include <lqmath/LQAngleConversion.h>

namespace geangle {

template <class A> A TurnDirection(const CGEAngleProperty& property, A angle)
{
    return property.GetAngleDirection() == GEANGLE_DIRECTION_CW ? ConvertCWToCCW(angle) : angle;
}

// Whether the mode converts at all (1 to 6).
inline bool ModeConverts(const CGEAngleProperty& property)
{
    const int mode = property.GetAngleCalculate();
    return mode >= GEANGLE_CALCULATE_POLAR90 && mode <= GEANGLE_CALCULATE_INTERSECT_Y;
}

template <class A> A ConvertMode(const CGEAngleProperty& property, A angle)
{
    switch (property.GetAngleCalculate()) {
    case GEANGLE_CALCULATE_POLAR90:
        return ConvertPolarToPolar90(angle);
    case GEANGLE_CALCULATE_POLAR180:
        return ConvertPolarToPolar180(angle);
    case GEANGLE_CALCULATE_POLAR270:
        return ConvertPolarToPolar270(angle);
    case GEANGLE_CALCULATE_POLAR360:
        return ConvertPolarToPolar360(angle);
    case GEANGLE_CALCULATE_INTERSECT_X:
        return ConvertPolarToIntersectX(angle);
    case GEANGLE_CALCULATE_INTERSECT_Y:
        return ConvertPolarToIntersectY(angle);
    default:
        return angle;
    }
}

template <class A> A Convert(const CGEAngleProperty& property, A angle)
{
    return ConvertMode(property, TurnDirection(property, angle));
}

} // namespace geangle
