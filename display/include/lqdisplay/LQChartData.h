#pragma once
// Types and uses of the reticle data records, stored as 32-bit integers in the configuration.

// The record class a type stands for; 0 only as the header read before the class is known.
enum LQChartType
{
    LQCT_NONE = 0,
    LQCT_INTERVAL = 1,
    LQCT_INTERVALS = 2,
    LQCT_ANGLE = 3,
};

// Uniform: one value repeated at regular steps; custom: the angle record's own list of angles.
enum LQChartUse
{
    LQCU_UNIFORM = 1,
    LQCU_CUSTOM = 2,
};
