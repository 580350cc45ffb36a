#pragma once
// Interpolation of the geometric operators; only nearest neighbour is implemented.

enum LQIPInterpolation : int
{
    LQIPI_NEARESTNEIGHBOR = 0,
};
