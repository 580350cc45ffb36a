/*
 * Scales the step between two points to length one, without dividing by zero.
 */
#include "LQDIMLayout.h"

LQPointF LQF_UnitBetween(LQPointF a, LQPointF b)
{
    const float d = GetDistance(a, b);
    if (d == 0.0f)
        return LQPointF();
    return LQPointF((b.X - a.X) / d, (b.Y - a.Y) / d);
}
