/*
 * Numbers the tool commands; two names share 5, so one switch cannot have a case for both.
 */
#pragma once
// Kinds of tool-palette commands.

enum GEToolType : int
{
    GETOOL_NONE = 0,
    GETOOL_INPUT = 1,
    GETOOL_ALIGN = 2,
    GETOOL_CONSTRUCT = 3,
    GETOOL_RELATION = 4,
    GETOOL_MEASURE = 5,
    GETOOL_MEASURE_PROGRAM = 5,
    GETOOL_PART_PROGRAM = 6,
    GETOOL_TEMPLATE = 7,
};
