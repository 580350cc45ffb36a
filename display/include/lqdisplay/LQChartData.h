#pragma once
// Types and uses of the reticle data records, stored as 32-bit integers in the configuration. Both hold
// any stored value (a damaged file may give one without a meaning), which then matches no record.

// The record class a type stands for; 0 only as the header read before the class is known.
enum LQChartType : int
{
    LQCT_NONE = 0,
    LQCT_INTERVAL = 1,
    LQCT_INTERVALS = 2,
    LQCT_ANGLE = 3,
};

// Uniform: one value repeated at regular steps; custom: the angle record's own list of angles.
enum LQChartUse : int
{
    LQCU_UNIFORM = 1,
    LQCU_CUSTOM = 2,
};
